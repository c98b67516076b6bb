#pragma once

namespace vistrel {

// Takes the primary screen's logical dots per inch as the screen's resolution of the
// measurement units and switches them to it. Call once the QGuiApplication exists.
void ReadScreenResolution();

} // namespace vistrel

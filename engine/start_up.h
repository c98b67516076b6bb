#pragma once
// The engine's start-up, called once at the top of every program's main before anything
// else of the engine runs: the settings' defaults, AppDir, and the system's own picture
// classes in the picture-format list (after the standard ones, so they win).

namespace vistrel {

void StartUpEngine();

} // namespace vistrel

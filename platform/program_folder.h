#pragma once

#include <string>

namespace vistrel {

// The folder of the running program, with a trailing '/'.
std::string ProgramFolder();

} // namespace vistrel

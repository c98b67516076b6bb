#pragma once

#include <string>

namespace vistrel {

// The running program's file (the target of /proc/self/exe); empty when unknown.
std::string ProgramFileName();

// The folder of the running program, with a trailing '/'.
std::string ProgramFolder();

} // namespace vistrel

#pragma once

namespace vistrel {

// The editor program: the application with its German Qt texts, title and services, the
// pipette cursor, then the start-up from the command line. Returns the exit code.
int VistrelMain(int argc, char** argv);

} // namespace vistrel

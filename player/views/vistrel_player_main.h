#pragma once

namespace vistrel {

// The player program: the application with its German Qt texts, title and services,
// then the start-up from the command line. Returns the exit code.
int VistrelPlayerMain(int argc, char** argv);

} // namespace vistrel

#pragma once

#include <string>

namespace vistrel {

// The user's home folder without a trailing '/': $HOME when it is absolute, else the
// password database's entry; empty when neither names an absolute folder.
std::string HomeFolder();

} // namespace vistrel

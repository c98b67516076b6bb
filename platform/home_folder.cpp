/*
 * Tries two sources in turn; the getpwuid string is copied at once because a later call may
 * overwrite it.
 */
#include "platform/home_folder.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace vistrel {

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
        return home;
    }
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/') {
        return pw->pw_dir;
    }
    return {};
}

} // namespace vistrel

#pragma once
// Shell open through QDesktopServices: a file name as a local file URL of its absolute
// name, anything with a scheme as the URL it is.

#include "platform/shell_open.h"

#include <QUrl>

namespace vistrel {

class QtShellOpenService final : public ShellOpenService {
public:
    bool Open(const std::string& fileOrURL) override;
};

// The URL that Open hands to the desktop; an empty or invalid one opens nothing.
QUrl ShellOpenTarget(const std::string& fileOrURL);

} // namespace vistrel

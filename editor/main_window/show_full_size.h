#pragma once
// The full-size window: one picture of the show at its own size, shown modally. The main
// window reaches it through this interface; the window itself is made at start-up.

#include <string>

namespace vistrel {

class ShowFullSize {
public:
    virtual ~ShowFullSize() = default;
    // Loads FileName (as the list stores it, resolved against the show's file
    // ShowFileName) into the window, the error picture when it cannot be loaded, and shows
    // the window modally; returns when it is closed.
    virtual void ShowPicture(const std::string& FileName, const std::string& ShowFileName) = 0;
};

} // namespace vistrel

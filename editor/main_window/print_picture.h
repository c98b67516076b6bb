#pragma once
// Printing a picture: the main window loads it and hands it over through this interface;
// the print component behind it runs its print window.

namespace vistrel {

class TPicture;

class PrintPicture {
public:
    virtual ~PrintPicture() = default;
    // Runs the print window for Picture modally and returns when it is closed. The picture
    // stays the caller's, who frees it afterwards. Running out of memory raises
    // EOutOfMemory or std::bad_alloc, which the caller reports.
    virtual void Print(TPicture& Picture) = 0;
};

} // namespace vistrel

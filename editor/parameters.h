#pragma once
// The editor's command line. The arguments arrive already split (Qt has taken its own out);
// each one is one token, whole, however long. Only '-' starts a switch: a '/' starts a path.
// A pair of equal quotes (double or single) around a whole argument, or around a switch's
// value, is taken off; every other quote is part of the name ("Summer's.vsq"). An argument
// that is empty, or only such a pair, is no token at all.

#include <string>
#include <vector>

namespace vistrel {

class Parameters {
public:
    Parameters() = default;
    // The program's path first, then its arguments.
    explicit Parameters(const std::vector<std::string>& arguments);

    // Tokens after the program's path.
    int GetParamCount() const;
    bool HasParams() const { return GetParamCount() != 0; }
    // Token 0 is the program's path; empty outside 0 ... GetParamCount.
    std::string GetParam(int Index) const;

    // The first token from 1 on that is '-' and the letter (either case) with its value
    // glued on, whole; empty when there is none.
    std::string FindSwitch(char Letter) const;
    bool SwitchPresent(char Letter) const { return !FindSwitch(Letter).empty(); }
    // The switch's value without its wrapping quotes; empty without the switch.
    std::string GetSwitchValue(char Letter) const;

    // Tokens from 1 on that do not start with '-'.
    int PlainParamCount() const;
    // The n-th of them, from 1; empty when there are fewer.
    std::string GetPlainParam(int n) const;

private:
    std::vector<std::string> tokens_;
};

// The three ways the editor can start.
struct EditorRoad {
    enum class Kind {
        Show,       // switch S: play FileName in the presentation window
        Wallpaper,  // switch B: set a wallpaper from the show FileName, no window
        MainWindow, // the main window, opening FileName (the first plain argument) if any
    };
    Kind kind = Kind::MainWindow;
    // Absolute; empty stays empty (a lone "-s", or no plain argument).
    std::string FileName;

    friend bool operator==(const EditorRoad&, const EditorRoad&) = default;
};

// S before B before the main window; plain arguments count on the main window's road only.
EditorRoad ChooseEditorRoad(const Parameters& Params);

} // namespace vistrel

/*
 * Cleans the raw arguments once, in the constructor, and answers later queries from the stored
 * tokens. Index 0 is the program's path, so the searches start at 1. ChooseEditorRoad combines the
 * switch and plain queries to pick how the editor starts.
 */
#include "editor/parameters.h"

#include "platform/file_names.h"

#include <cctype>

namespace vistrel {

namespace {

bool IsQuote(char c) {
    return c == '"' || c == '\'';
}

// A quote pair around the whole text goes; a lone or unmatched quote stays.
std::string Unwrapped(const std::string& text) {
    // Without the length test a lone quote mark would match itself as both ends and be lost.
    if (text.size() >= 2 && IsQuote(text.front()) && text.back() == text.front()) {
        return text.substr(1, text.size() - 2);
    }
    return text;
}

bool IsSwitchOf(const std::string& token, char letter) {
    return token.size() >= 2 && token[0] == '-' &&
           std::tolower(static_cast<unsigned char>(token[1])) ==
               std::tolower(static_cast<unsigned char>(letter));
}

// Needs a non-empty token for front(); the constructor drops empty arguments after index 0, and
// the callers start at 1.
bool IsPlain(const std::string& token) {
    return token.front() != '-';
}

} // namespace

Parameters::Parameters(const std::vector<std::string>& arguments) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string token = Unwrapped(arguments[i]);
        // The program's path keeps its place even if empty; an empty argument is nothing.
        if (i == 0 || !token.empty()) {
            tokens_.push_back(std::move(token));
        }
    }
}

int Parameters::GetParamCount() const {
    return tokens_.empty() ? 0 : static_cast<int>(tokens_.size()) - 1;
}

std::string Parameters::GetParam(int Index) const {
    if (Index < 0 || static_cast<size_t>(Index) >= tokens_.size()) {
        return {};
    }
    return tokens_[static_cast<size_t>(Index)];
}

std::string Parameters::FindSwitch(char Letter) const {
    for (size_t i = 1; i < tokens_.size(); ++i) {
        if (IsSwitchOf(tokens_[i], Letter)) {
            return tokens_[i];
        }
    }
    return {};
}

std::string Parameters::GetSwitchValue(char Letter) const {
    const std::string token = FindSwitch(Letter);
    // A found token has at least two characters, so substr(2) stays in range: "-s" gives an empty
    // value.
    return token.empty() ? std::string() : Unwrapped(token.substr(2));
}

int Parameters::PlainParamCount() const {
    int count = 0;
    for (size_t i = 1; i < tokens_.size(); ++i) {
        count += IsPlain(tokens_[i]) ? 1 : 0;
    }
    return count;
}

std::string Parameters::GetPlainParam(int n) const {
    // For n = 2 and the tokens path, -x, a, b, the switch leaves n alone, a lowers it to 1 and b
    // to 0, so b is returned; n below 1 skips the loop.
    for (size_t i = 1; i < tokens_.size() && n > 0; ++i) {
        if (IsPlain(tokens_[i]) && --n == 0) {
            return tokens_[i];
        }
    }
    return {};
}

EditorRoad ChooseEditorRoad(const Parameters& Params) {
    if (Params.SwitchPresent('S')) {
        return {EditorRoad::Kind::Show, ExpandFileName(Params.GetSwitchValue('S'))};
    }
    if (Params.SwitchPresent('B')) {
        return {EditorRoad::Kind::Wallpaper, ExpandFileName(Params.GetSwitchValue('B'))};
    }
    return {EditorRoad::Kind::MainWindow, ExpandFileName(Params.GetPlainParam(1))};
}

} // namespace vistrel

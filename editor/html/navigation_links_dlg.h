#pragma once
// The navigation link dialog's state and decisions: centring, and the three link texts,
// each tested on OK by the same check the settings get everywhere.

#include <array>
#include <cstdint>
#include <string>

namespace vistrel {

class THTMLAssistentController;

class THTMLFormatNavigationLinksController {
public:
    enum Edit : int32_t { NavPrevEdit, NavNextEdit, NavBackEdit };

    // Works on the wizard's settings, which must outlive the dialog.
    explicit THTMLFormatNavigationLinksController(THTMLAssistentController& Wizard);

    void FormActivate();
    void NavCenterCheckClick(bool Checked) { navCenter_ = Checked; }
    void TextChanged(Edit Which, const std::string& Text);
    // The editor button of an edit: the wizard's small editor.
    void ComboEditor(Edit Which);
    // OK: the centring is kept at once; then the three texts are tested in order. True
    // when they were stored; otherwise the message came up and FocusedEdit names the
    // first text that failed.
    bool Button1Click();

    bool NavCenter() const { return navCenter_; }
    const std::string& Text(Edit Which) const { return texts_[static_cast<size_t>(Which)]; }
    int32_t FocusedEdit() const { return focused_; }

private:
    THTMLAssistentController& wizard_;
    bool navCenter_ = false;
    std::array<std::string, 3> texts_;
    int32_t focused_ = NavPrevEdit;
};

} // namespace vistrel

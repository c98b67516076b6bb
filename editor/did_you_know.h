#pragma once
// The tip of the day: the component's properties, the tip window's state (which tip, the
// caption) over a view, and the splitting of a tip's text into lines.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/canvas.h"

namespace vistrel {

using TTipStrings = std::vector<std::string>;

// The lines of a text split at carriage returns; two in a row give an empty line, a final
// one gives no empty last line.
std::vector<std::string> SplitTipLines(const std::string& Text);

// The tip window as its state drives it.
class TipView {
public:
    virtual ~TipView() = default;

    virtual void SetWindowCaption(const std::string& Caption) = 0;
    virtual void SetHeading(const std::string& Heading) = 0;
    virtual void SetTipFont(const TFont& Font) = 0;
    // Replaces the tip text and scrolls it to its beginning.
    virtual void SetTipLines(const std::vector<std::string>& Lines) = 0;
    virtual void SetShowTipsChecked(bool Checked) = 0;
    virtual bool ShowTipsChecked() const = 0;
    // Runs NextBtnClick when the user asks for the next tip.
    virtual void SetOnNextTip(std::function<void()> OnNextTip) = 0;
    // Shows the window modally; returns when it is closed.
    virtual void ShowModal() = 0;
};

// What the tip window does with its tips; it borrows both the view and the list.
class DidYouKnowState {
public:
    explicit DidYouKnowState(TipView& View) : view_(View) {}

    // With a tip list: tip N when it is one of them, else tip 0; with no tips nothing.
    void ShowTip(int32_t N);
    // The tip after the current one, tip 0 after the last.
    void NextTip();
    // "%s (%d von %d)" with the tip's number and the count when numbering, else Title.
    void SetTitle(const std::string& Title);
    void NextBtnClick() { NextTip(); }

    // -1 until a tip is shown.
    int32_t TipNr = -1;
    std::string TitleText;
    bool ShowTipNr = false;
    const TTipStrings* Tips = nullptr;

private:
    TipView& view_;
};

class TDidYouKnow {
public:
    using ViewFactory = std::function<std::unique_ptr<TipView>()>;

    // Makes the window for each Execute.
    explicit TDidYouKnow(ViewFactory CreateView) : createView_(std::move(CreateView)) {}

    // Shows the tip window modally when ShowTip or Force is on, then takes the window's
    // check box into ShowTip and the tip after the one shown last into StartTipNr.
    bool Execute();

    bool ShowTip = true;
    TTipStrings Tips;
    std::string Title = "Tipp des Tages";
    std::string Caption = "Wussten Sie schon...";
    bool RandomTips = true;
    TFont Font;
    int32_t StartTipNr = 0;
    bool Force = false;
    bool ShowTipNr = false;

private:
    ViewFactory createView_;
};

} // namespace vistrel

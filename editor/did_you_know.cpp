/*
 * Runs the tip window for one Execute: a view is created, a DidYouKnowState on the stack drives it
 * while it is shown modally, and the results are then copied back into the component.
 */
#include "editor/did_you_know.h"

#include "platform/random.h"
#include "platform/text_split.h"

namespace vistrel {

std::vector<std::string> SplitTipLines(const std::string& Text) {
    std::vector<std::string_view> pieces = SplitAt(Text, '\r');
    // A closing line break starts no line.
    if (pieces.back().empty()) {
        // Only one empty piece is dropped: "A\r\rB\r" gives "A", "" and "B".
        pieces.pop_back();
    }
    return {pieces.begin(), pieces.end()};
}

void DidYouKnowState::ShowTip(int32_t N) {
    if (Tips == nullptr || Tips->empty()) {
        return;
    }
    // This is also how NextTip wraps: with 3 tips, the number after 2 is 3, which becomes 0.
    if (N < 0 || static_cast<size_t>(N) >= Tips->size()) {
        N = 0;
    }
    // Must be set before SetTitle, which puts the number into the caption.
    TipNr = N;
    view_.SetTipLines(SplitTipLines((*Tips)[static_cast<size_t>(N)]));
    SetTitle(TitleText);
}

void DidYouKnowState::NextTip() {
    ShowTip(TipNr + 1);
}

void DidYouKnowState::SetTitle(const std::string& Title) {
    TitleText = Title;
    if (!ShowTipNr) {
        view_.SetWindowCaption(Title);
        return;
    }
    const size_t count = Tips != nullptr ? Tips->size() : 0;
    const std::string caption =
        Title + " (" + std::to_string(TipNr + 1) + " von " + std::to_string(count) + ")";
    view_.SetWindowCaption(caption);
}

bool TDidYouKnow::Execute() {
    if (!ShowTip && !Force) {
        return true;
    }
    const std::unique_ptr<TipView> view = createView_();
    DidYouKnowState form(*view);
    view->SetShowTipsChecked(ShowTip);
    form.Tips = &Tips;
    view->SetHeading(Caption);
    view->SetTipFont(Font);
    form.ShowTipNr = ShowTipNr;
    view->SetOnNextTip([&form] { form.NextBtnClick(); });

    form.ShowTip(RandomTips ? Random(static_cast<int32_t>(Tips.size())) : StartTipNr);
    // Stores the title that later calls of ShowTip repeat; until here TitleText was empty.
    form.SetTitle(Title);
    view->ShowModal();

    ShowTip = view->ShowTipsChecked();
    // May equal the number of tips; the next ShowTip then starts again at 0.
    StartTipNr = form.TipNr + 1;
    return true;
}

} // namespace vistrel

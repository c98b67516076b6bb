#pragma once
// The tip of the day's window: a picture, the heading, the tip's text (read only, without a
// caret, scrolled to its top), the box that keeps tips on, and the next and close buttons.

#include <QDialog>

#include <functional>

#include "editor/did_you_know.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vistrel {

class TDidYouKnowForm final : public QDialog, public TipView {
public:
    // Centred on owner (the main window).
    explicit TDidYouKnowForm(QWidget* owner = nullptr);

    void SetWindowCaption(const std::string& Caption) override;
    void SetHeading(const std::string& Heading) override;
    void SetTipFont(const TFont& Font) override;
    void SetTipLines(const std::vector<std::string>& Lines) override;
    void SetShowTipsChecked(bool Checked) override;
    bool ShowTipsChecked() const override;
    void SetOnNextTip(std::function<void()> OnNextTip) override;
    void ShowModal() override;

    // Sized for the tips' lines in its font (ShowModal does it first).
    void FitToTips();

    QFrame* Panel = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* DidYouKnowLabel = nullptr;
    QPlainTextEdit* DidYouKnowEdit = nullptr;
    QCheckBox* ShowTipsCheck = nullptr;
    QPushButton* NextBtn = nullptr;
    QPushButton* CloseBtn = nullptr;

private:
    QWidget* owner_;
    std::function<void()> onNextTip_;
};

// The tip of the day with its window over owner.
TDidYouKnow::ViewFactory DidYouKnowWindows(QWidget* owner);

} // namespace vistrel

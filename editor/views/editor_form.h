#pragma once
// The small editor's window: the editing area, OK and Cancel centred below it, and a
// status bar with the caret's line and column.

#include <QDialog>

#include "editor/small_editor.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;

namespace vistrel {

class TEditorForm final : public QDialog, public SmallEditorView {
public:
    explicit TEditorForm(QWidget* parent = nullptr);

    void SetCaption(const std::string& Caption) override;
    void SetEditorFont(const TFont& Font) override;
    void SetText(const std::string& Text) override;
    std::string GetText() const override;
    void SetWordWrap(bool WordWrap) override;
    void SetBorderStyle(TFormBorderStyle Style) override;
    void SetSizeGrip(bool Shown) override;
    void SetStatusBarVisible(bool Visible) override;
    void SetSize(int32_t Width, int32_t Height) override;
    bool ShowModal() override;

    void UpdateCaretPos();

    QFrame* EditorPanel = nullptr;
    QPlainTextEdit* Editor = nullptr;
    QFrame* ButtonResizePanel = nullptr;
    QFrame* ButtonPanel = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QStatusBar* StatusBar = nullptr;
    QLabel* CaretPanel = nullptr;

private:
    bool sizeable_ = false;
};

// The small editor with its window over parent.
TSmallEditor::ViewFactory EditorForms(QWidget* parent);

} // namespace vistrel

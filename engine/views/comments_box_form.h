#pragma once
// The comments box: a small tool window above the show with the current picture's comment
// as plain, read-only text. Its keys act on the show; its menu sets the text's font and
// colours through the show's dialogs (not stored: every new box starts plain).

#include <QPalette>
#include <QWidget>

class QAction;
class QPlainTextEdit;

namespace vistrel {

class TShowForm;

class TCommentsBoxForm final : public QWidget {
public:
    // Owner: the presentation window, above which the box stays.
    explicit TCommentsBoxForm(QWidget* owner);
    ~TCommentsBoxForm() override;

    void Font1Click();
    void Vordergrundfarbe1Click();
    void Hintergrundfarbe1Click();
    void SchliessenClick();

    QPlainTextEdit* CommentsMemo = nullptr;
    QAction* Font1 = nullptr;
    QAction* Vordergrundfarbe1 = nullptr;
    QAction* Hintergrundfarbe1 = nullptr;
    QAction* Schliessen = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    template <class Choose> void WithShowDialog(Choose choose);
    void ChooseMemoColor(QPalette::ColorRole role);
};

// The comments box, or nullptr while none exists.
extern TCommentsBoxForm* CommentsBoxForm;

} // namespace vistrel

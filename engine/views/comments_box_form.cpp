/*
 * Builds a tool window around a read-only memo and ties it to the show through two globals,
 * CommentsBoxForm and ShowForm. Keys that reach the memo are passed to the show by an event
 * filter, and menu choices borrow the show's font and colour dialogs. Closing runs through the
 * show's controller while a show exists. Either global may be null, so each use of ShowForm is
 * guarded.
 */
#include "engine/views/comments_box_form.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QFontDialog>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "engine/views/show_form.h"
#include "engine/views/window_flags.h"

namespace vistrel {

TCommentsBoxForm* CommentsBoxForm = nullptr;

TCommentsBoxForm::TCommentsBoxForm(QWidget* owner)
    : QWidget(owner,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
    CommentsBoxForm = this;
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Kommentar"));
    // No sizing frame: the size of the design.
    setFixedSize(339, 207);
    move(0, 0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* menuBar = new QMenuBar(this);
    QMenu* view = menuBar->addMenu(QStringLiteral("&Ansicht"));
    Font1 = view->addAction(QStringLiteral("&Font..."), this, [this] { Font1Click(); });
    Vordergrundfarbe1 = view->addAction(QStringLiteral("&Vordergrundfarbe..."), this,
                                        [this] { Vordergrundfarbe1Click(); });
    Hintergrundfarbe1 = view->addAction(QStringLiteral("&Hintergrundfarbe..."), this,
                                        [this] { Hintergrundfarbe1Click(); });
    view->addSeparator();
    Schliessen = view->addAction(QStringLiteral("&Schließen"), this, [this] { SchliessenClick(); });
    layout->setMenuBar(menuBar);

    CommentsMemo = new QPlainTextEdit(this);
    CommentsMemo->setReadOnly(true);
    CommentsMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(CommentsMemo);

    // Key preview: every key reaches the memo first (it holds the box's focus) and is
    // handed to the show there; what the memo passes on to the box is not handed again.
    setFocusProxy(CommentsMemo);
    // The filter must sit on the memo and not on the box, because the focus proxy sends the box's
    // focus there.
    CommentsMemo->installEventFilter(this);
}

TCommentsBoxForm::~TCommentsBoxForm() {
    // WA_DeleteOnClose frees a closed box later, and a newer box may have registered itself by
    // then; the comparison keeps its pointer intact.
    if (CommentsBoxForm == this) {
        CommentsBoxForm = nullptr;
    }
}

// Only watches: the base filter returns false, so the memo still handles the key itself, for
// example to scroll.
bool TCommentsBoxForm::eventFilter(QObject* watched, QEvent* event) {
    if (ShowForm != nullptr && watched == CommentsMemo) {
        if (event->type() == QEvent::KeyPress) {
            ShowForm->KeyDown(static_cast<const QKeyEvent&>(*event));
        } else if (event->type() == QEvent::KeyRelease) {
            ShowForm->KeyUp(static_cast<const QKeyEvent&>(*event));
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Runs choose with the show while the box is temporarily not on top. The dialogs inside choose
// block in exec(), so the flag returns only after the dialog has closed. Without a show nothing
// happens, as the dialogs belong to it.
template <class Choose> void TCommentsBoxForm::WithShowDialog(Choose choose) {
    if (ShowForm == nullptr) {
        return;
    }
    // The dialog must not open behind the box.
    SetWindowFlagKeepShown(*this, Qt::WindowStaysOnTopHint, false);
    choose(*ShowForm);
    SetWindowFlagKeepShown(*this, Qt::WindowStaysOnTopHint, true);
}

// Changes one role in a copy of the memo's palette, so the other colour chosen earlier survives; a
// cancelled dialog changes nothing.
void TCommentsBoxForm::ChooseMemoColor(QPalette::ColorRole role) {
    WithShowDialog([&](TShowForm& show) {
        if (show.ColorDialog1().exec() == QDialog::Accepted) {
            QPalette palette = CommentsMemo->palette();
            palette.setColor(role, show.ColorDialog1().selectedColor());
            CommentsMemo->setPalette(palette);
        }
    });
}

void TCommentsBoxForm::Font1Click() {
    WithShowDialog([&](TShowForm& show) {
        if (show.FontDialog1().exec() == QDialog::Accepted) {
            CommentsMemo->setFont(show.FontDialog1().selectedFont());
        }
    });
}

void TCommentsBoxForm::Vordergrundfarbe1Click() {
    ChooseMemoColor(QPalette::Text);
}

void TCommentsBoxForm::Hintergrundfarbe1Click() {
    ChooseMemoColor(QPalette::Base);
}

// With a show the controller does the closing; without one the box closes itself, and closeEvent
// then clears the global.
void TCommentsBoxForm::SchliessenClick() {
    if (ShowForm != nullptr) {
        ShowForm->Controller().CloseComments();
    } else {
        close();
    }
}

void TCommentsBoxForm::closeEvent(QCloseEvent* event) {
    // Closed by the window manager: the show learns that it has no box any more.
    if (CommentsBoxForm == this) {
        // Cleared before the controller is told, so that code run by CloseComments finds no
        // registered box and cannot close this one a second time through the global.
        CommentsBoxForm = nullptr;
        if (ShowForm != nullptr) {
            ShowForm->Controller().CloseComments();
        }
    }
    QWidget::closeEvent(event);
}

} // namespace vistrel

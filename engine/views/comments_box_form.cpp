#include "engine/views/comments_box_form.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QFontDialog>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "engine/views/show_form.h"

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
    CommentsMemo->installEventFilter(this);
}

TCommentsBoxForm::~TCommentsBoxForm() {
    if (CommentsBoxForm == this) {
        CommentsBoxForm = nullptr;
    }
}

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

void TCommentsBoxForm::SetStayOnTop(bool value) {
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == value) {
        return;
    }
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, value);
    if (visible) {
        show();
    }
}

void TCommentsBoxForm::Font1Click() {
    if (ShowForm == nullptr) {
        return;
    }
    SetStayOnTop(false);
    if (ShowForm->FontDialog1->exec() == QDialog::Accepted) {
        CommentsMemo->setFont(ShowForm->FontDialog1->selectedFont());
    }
    SetStayOnTop(true);
}

void TCommentsBoxForm::Vordergrundfarbe1Click() {
    if (ShowForm == nullptr) {
        return;
    }
    SetStayOnTop(false);
    if (ShowForm->ColorDialog1->exec() == QDialog::Accepted) {
        QPalette palette = CommentsMemo->palette();
        palette.setColor(QPalette::Text, ShowForm->ColorDialog1->selectedColor());
        CommentsMemo->setPalette(palette);
    }
    SetStayOnTop(true);
}

void TCommentsBoxForm::Hintergrundfarbe1Click() {
    if (ShowForm == nullptr) {
        return;
    }
    SetStayOnTop(false);
    if (ShowForm->ColorDialog1->exec() == QDialog::Accepted) {
        QPalette palette = CommentsMemo->palette();
        palette.setColor(QPalette::Base, ShowForm->ColorDialog1->selectedColor());
        CommentsMemo->setPalette(palette);
    }
    SetStayOnTop(true);
}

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
        CommentsBoxForm = nullptr;
        if (ShowForm != nullptr) {
            ShowForm->Controller().CloseComments();
        }
    }
    QWidget::closeEvent(event);
}

} // namespace vistrel

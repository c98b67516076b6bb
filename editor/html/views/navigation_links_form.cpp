/*
 * Shows three link templates and a centring option in a dialog whose values live in controller_.
 * Typing and clicks go straight to the controller; Refresh carries its state back into the
 * widgets, at the end of construction and after a field's editor action has run. OK lets the
 * controller store the values and closes the dialog only if that worked, while Cancel rejects
 * without calling the controller.
 */
#include "editor/html/views/navigation_links_form.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "editor/html/views/dialog_layout.h"
#include "engine/views/window_flags.h"
#include "platform/qt/context_help.h"

namespace vistrel {

THTMLFormatNavigationLinks::THTMLFormatNavigationLinks(THTMLAssistentController& Wizard,
                                                       QWidget* parent)
    : QDialog(parent, DialogWindowFlags), controller_(Wizard) {
    setObjectName(QStringLiteral("HTMLFormatNavigationLinks"));
    setWindowTitle(QStringLiteral("Navigationslinks formatieren"));
    auto* outer = new QVBoxLayout(this);
    NavCenterCheck = new QCheckBox(QStringLiteral("Navigation&links zentrieren"));
    NavCenterCheck->setObjectName(QStringLiteral("NavCenterCheck"));
    outer->addWidget(NavCenterCheck);
    auto* note = new QLabel(QStringLiteral(
        "Achtung: das \"%s\"-Zeichen ist Platzhalter für den Dateinamen/Internetadresse und darf "
        "weder fehlen noch doppelt vorkommen. Das \"%\"-Zeichen darf nicht noch einmal auftauchen. "
        "Wenn Sie das \"%\"-Zeichen verwenden möchten, dann schreiben Sie \"%%\". Beispiel: "
        "[<A HREF=\"%s\">Voriges Bild</A>]"));
    // The text contains an <A HREF> example. With the label's automatic format Qt could take it
    // for rich text and render the tag instead of showing it.
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    outer->addWidget(note);
    auto* grid = new QGridLayout;
    const char* labels[] = {"&Voriges Bild:", "&Nächstes Bild:", "&Zurück zur Übersicht:"};
    const char* names[] = {"NavPrevEdit", "NavNextEdit", "NavBackEdit"};
    for (int i = 0; i < 3; ++i) {
        auto* edit = new QLineEdit;
        edit->setObjectName(QString::fromLatin1(names[i]));
        QAction* editor =
            edit->addAction(QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                            QLineEdit::TrailingPosition);
        // The loop index doubles as the controller's Edit value, so labels, names, the enum and
        // Edits() must keep one order: i = 1 is the "&Nächstes Bild:" row, NavNextEdit and Edit 1.
        const auto which = static_cast<THTMLFormatNavigationLinksController::Edit>(i);
        connect(editor, &QAction::triggered, this, [this, which] {
            controller_.ComboEditor(which);
            Refresh();
        });
        // textEdited reports only what the user types, unlike textChanged, so a setText in Refresh
        // is not sent back to the controller.
        connect(edit, &QLineEdit::textEdited, this, [this, which](const QString& text) {
            controller_.TextChanged(which, text.toStdString());
        });
        PressButtonByAltDown(*edit);
        SetHelpContext(*edit, 711);
        auto* label = new QLabel(QString::fromUtf8(labels[i]));
        label->setBuddy(edit);
        grid->addWidget(label, i, 0);
        grid->addWidget(edit, i, 1);
        (i == 0 ? NavPrevEdit : i == 1 ? NavNextEdit : NavBackEdit) = edit;
    }
    outer->addLayout(grid);
    outer->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    Button1 = new QPushButton(QStringLiteral("&OK"));
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("A&bbrechen"));
    Button2->setObjectName(QStringLiteral("Button2"));
    for (QPushButton* button : {Button1, Button2}) {
        // Push buttons in a QDialog are auto-default from the start; left so, one of them would
        // become the default button.
        button->setAutoDefault(false);
        button->setDefault(false);
        buttons->addWidget(button);
    }
    outer->addLayout(buttons);

    connect(NavCenterCheck, &QCheckBox::clicked, this,
            [this](bool on) { controller_.NavCenterCheckClick(on); });
    connect(Button1, &QPushButton::clicked, this, [this] {
        const bool stored = controller_.Button1Click();
        // The focus moves to the field the controller names whether or not storing worked; after a
        // refusal the dialog stays open with the cursor there.
        Edits()[static_cast<size_t>(controller_.FocusedEdit())]->setFocus();
        if (stored) {
            accept();
        }
    });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    Refresh();
    EnableDialogHelp(*this);
    FitWindow(*this, 396, 240);
}

THTMLFormatNavigationLinks::~THTMLFormatNavigationLinks() = default;

// Swallows Return and Enter before QDialog looks for a button to press; other keys, such as Escape
// for reject, still reach the base class.
void THTMLFormatNavigationLinks::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        return; // neither button is the default one
    }
    QDialog::keyPressEvent(event);
}

void THTMLFormatNavigationLinks::Refresh() {
    NavCenterCheck->setChecked(controller_.NavCenter());
    for (int i = 0; i < 3; ++i) {
        const QString text = QString::fromStdString(
            controller_.Text(static_cast<THTMLFormatNavigationLinksController::Edit>(i)));
        // setText moves the cursor to the end and drops the undo history, so a field that already
        // shows the right text is left alone.
        if (Edits()[static_cast<size_t>(i)]->text() != text) {
            Edits()[static_cast<size_t>(i)]->setText(text);
        }
    }
}

} // namespace vistrel

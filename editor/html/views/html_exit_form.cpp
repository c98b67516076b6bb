/*
 * Asks whether to leave the wizard. The constructor builds the text and a row of four buttons, and
 * Qt's own accept and reject slots end the dialog, so the caller takes the answer from the
 * dialog's result code. The browser and help buttons are wired to the controller alone, which is
 * made from the gallery's result, so the question stays open after them.
 */
#include "editor/html/views/html_exit_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/html/views/dialog_layout.h"

namespace vistrel {

// With CustomizeWindowHint Qt adds no title bar parts of its own, so the bar shows just the title
// asked for here.
THTMLExitDlg::THTMLExitDlg(const TGalleryResult& Result, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      controller_(Result) {
    setObjectName(QStringLiteral("HTMLExitDlg"));
    setWindowTitle(QStringLiteral("Bestätigen"));
    auto* outer = new QVBoxLayout(this);
    auto* text = new QLabel(QStringLiteral(
        "Die Webseiten wurden erfolgreich erstellt. Klicken Sie jetzt auf \"Webbrowser starten\", "
        "um die erstellten Seiten mit dem Standardbrowser anzuschauen.\n\nMöchten Sie den "
        "HTML-Assistent jetzt beenden?\n\nAchtung: Wenn Sie jetzt beenden gehen alle "
        "HTML-Einstellungen verloren, wenn Sie sie nicht zuvor gespeichert haben. Um die "
        "Einstellungen jetzt zu speichern, klicken Sie auf \"Nein\" und klicken danach auf den "
        "\"HTML-Einstellungen speichern\"-Button."));
    // Keeps the \n\n pairs as blank lines; read as rich text they would collapse into spaces.
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    outer->addWidget(text, 1);
    auto* buttons = new QHBoxLayout;
    YesBtn = new QPushButton(QStringLiteral("&Ja"));
    YesBtn->setObjectName(QStringLiteral("YesBtn"));
    NoBtn = new QPushButton(QStringLiteral("&Nein"));
    NoBtn->setObjectName(QStringLiteral("NoBtn"));
    StartBrowserBtn = new QPushButton(QStringLiteral("&Webbrowser starten"));
    StartBrowserBtn->setObjectName(QStringLiteral("StartBrowserBtn"));
    HelpBtn = new QPushButton(QStringLiteral("&Hilfe"));
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    for (QPushButton* button : {YesBtn, NoBtn, StartBrowserBtn, HelpBtn}) {
        // Buttons in a QDialog are auto-default unless told otherwise, and a focused one would
        // then take Enter. With this off, Enter goes to YesBtn even when the focus is on another
        // button.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    YesBtn->setDefault(true);
    outer->addLayout(buttons);
    connect(YesBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(NoBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(StartBrowserBtn, &QPushButton::clicked, this,
            [this] { controller_.StartBrowserBtnClick(); });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { controller_.HelpBtnClick(); });
    EnableDialogHelp(*this, [] { return THTMLExitController::HelpContext; });
    FitWindow(*this, 394, 187);
}

} // namespace vistrel

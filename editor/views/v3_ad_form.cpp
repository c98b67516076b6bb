/*
 * Shows a fixed announcement text with a single OK button. The constructor builds the whole
 * window, fixes its size to its contents and centres it on its owner; the button then only closes
 * it.
 */
#include "editor/views/v3_ad_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/views/dialog_parts.h"
#include "engine/views/centre_on_window.h"
#include "engine/views/window_flags.h"

namespace vistrel {

TV3AdForm::TV3AdForm(QWidget* owner) : QDialog(owner, DialogWindowFlags) {
    setObjectName(QStringLiteral("V3AdForm"));
    setWindowTitle(QStringLiteral("Vistrel 3.0"));
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral(
        "Die Velm-Software arbeitet bereits an der nächsten Version von Vistrel. Vistrel 3.0 "
        "wird unter anderem Folgendes bieten:"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    layout->addWidget(Label1);
    Memo1 = new QPlainTextEdit;
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setPlainText(QStringLiteral("- mehrere Vistrels gleichzeitig bearbeiten\n"
                                       "- eigene Überblendungen für jedes Bild\n"
                                       "- Texte und Rahmen direkt im Bild gestalten\n"
                                       "- eine Vorschau der Vistrel im Fenster\n"
                                       "- eine Musikliste statt einer Hintergrundmusik\n"
                                       "- Bilder drehen und zuschneiden\n"
                                       "- Vistrels als Bildschirmschoner verwenden"));
    const QFontMetrics metrics(Memo1->font());
    // Room for about 52 average characters and nine lines. The text has seven lines, so it fits
    // without scrolling as long as no more than two are added or wrapped; at a line spacing of 16
    // the minimum height is 144.
    Memo1->setMinimumSize(metrics.averageCharWidth() * 52, metrics.lineSpacing() * 9);
    layout->addWidget(Memo1);
    auto* row = new QHBoxLayout;
    row->addStretch();
    Button1 = new QPushButton(QStringLiteral("&OK"));
    Button1->setObjectName(QStringLiteral("Button1"));
    // Enter closes the window even while the button lacks the focus.
    Button1->setDefault(true);
    row->addWidget(Button1);
    row->addStretch();
    layout->addLayout(row);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // The size has to be settled first, because centring depends on it.
    adjustSize();
    CentreOnWindow(*this, owner);
}

void TV3AdForm::Button1Click() {
    accept();
}

} // namespace vistrel

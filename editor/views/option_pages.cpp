/*
 * Makes the option dialogs' controls and adds each to the layout it is given, through which the
 * widget that holds the layout comes to own it. Nothing is kept between calls. OptionGroup hands
 * back the column into which the controls that belong in the box are then put.
 */
#include "editor/views/option_pages.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "editor/option_values.h"
#include "platform/qt/context_help.h"

namespace vistrel {

// column is written on every call and must not be null.
QGroupBox* OptionGroup(const char* title, QBoxLayout* into, QVBoxLayout** column) {
    auto* group = new QGroupBox(QString::fromUtf8(title));
    *column = new QVBoxLayout(group);
    into->addWidget(group);
    return group;
}

namespace {

// Fits widgets whose constructor takes the caption alone.
template <class Control>
Control* Named(const char* name, const char* caption, int helpContext, QBoxLayout* into) {
    auto* control = new Control(QString::fromUtf8(caption));
    control->setObjectName(QString::fromUtf8(name));
    SetHelpContext(*control, helpContext);
    into->addWidget(control);
    return control;
}

} // namespace

QCheckBox* OptionCheck(const char* name, const char* caption, int helpContext, QBoxLayout* into) {
    return Named<QCheckBox>(name, caption, helpContext, into);
}

QRadioButton* OptionRadio(const char* name, const char* caption, int helpContext,
                          QBoxLayout* into) {
    return Named<QRadioButton>(name, caption, helpContext, into);
}

QSpinBox* PauseSpinEdit(const char* name, int helpContext, QBoxLayout* into) {
    auto* label = new QLabel(QStringLiteral("Zeitintervall bis zum Bild&wechsel (in ms):"));
    auto* spin = new QSpinBox;
    spin->setObjectName(QString::fromUtf8(name));
    spin->setRange(MinPauseValue, MaxPauseValue);
    spin->setSingleStep(500);
    // The spin edit has no caption of its own; as the label's buddy it gets the focus when the
    // label's shortcut, Alt+W, is pressed.
    label->setBuddy(spin);
    SetHelpContext(*label, helpContext);
    SetHelpContext(*spin, helpContext);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(spin);
    row->addStretch();
    into->addLayout(row);
    return spin;
}

DialogButtons AddDialogButtons(QDialog& dialog, QBoxLayout* into) {
    DialogButtons buttons;
    auto* row = new QHBoxLayout;
    row->addStretch();
    const auto add = [&](const char* name, const char* caption) {
        auto* button = new QPushButton(QString::fromUtf8(caption), &dialog);
        button->setObjectName(QString::fromUtf8(name));
        // With auto-default off, Cancel and Help do not take over the default when they get the
        // focus.
        button->setAutoDefault(false);
        row->addWidget(button);
        return button;
    };
    buttons.OK = add("OKBtn", "&OK");
    buttons.OK->setDefault(true);
    buttons.Cancel = add("CancelBtn", "&Abbrechen");
    buttons.Help = add("HelpBtn", "&Hilfe");
    // Only Cancel is connected here; the caller has to connect OK and Help, whose work depends on
    // the dialog.
    QObject::connect(buttons.Cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    into->addLayout(row);
    return buttons;
}

} // namespace vistrel

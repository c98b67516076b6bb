/*
 * Builds the controls and the common frame of the settings dialogs in code. The option helpers
 * create a control, name it, attach its help context and add it to a given layout, whose widget
 * then owns it. TSettingsDialog opens with an empty column that derived dialogs fill before
 * AddButtons appends the button row, while PauseInSpinEdit carries a delay through a spin edit
 * whose range may not hold it.
 */
#include "editor/views/dialog_parts.h"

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
#include "engine/views/window_flags.h"
#include "platform/qt/context_help.h"

namespace vistrel {

QGroupBox* OptionGroup(const char* title, QBoxLayout* into, QVBoxLayout** column) {
    auto* group = new QGroupBox(QString::fromUtf8(title));
    *column = new QVBoxLayout(group);
    into->addWidget(group);
    return group;
}

namespace {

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
    // The buddy makes the & in the caption work: Alt+W moves the focus to the spin edit.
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

void PauseInSpinEdit::Show(QSpinBox& spin, int32_t stored) {
    spin.setValue(stored);
    stored_ = stored;
    // setValue clamps to the range, so the value is read back: a stored 0 in a field starting at 1
    // is shown as 1.
    shown_ = spin.value();
}

int32_t PauseInSpinEdit::Taken(QSpinBox& spin) const {
    // Takes in digits still being typed before the comparison. An unchanged 1 then gives back the
    // stored 0, while an entered 500 gives 500.
    spin.interpretText();
    return spin.value() == shown_ ? stored_ : spin.value();
}

TSettingsDialog::TSettingsDialog(QWidget* parent, const char* name, const char* caption)
    : QDialog(parent, DialogWindowFlags), column_(new QVBoxLayout(this)) {
    setObjectName(QString::fromUtf8(name));
    setWindowTitle(QString::fromUtf8(caption));
}

void TSettingsDialog::AddButtons() {
    auto* row = new QHBoxLayout;
    row->addStretch();
    const auto add = [&](const char* name, const char* caption) {
        auto* button = new QPushButton(QString::fromUtf8(caption), this);
        button->setObjectName(QString::fromUtf8(name));
        // Keeps Enter on OK when Cancel or Help has the focus; a push button in a dialog is
        // auto-default otherwise.
        button->setAutoDefault(false);
        row->addWidget(button);
        return button;
    };
    OKBtn = add("OKBtn", "&OK");
    OKBtn->setDefault(true);
    CancelBtn = add("CancelBtn", "&Abbrechen");
    HelpBtn = add("HelpBtn", "&Hilfe");
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
    column_->addLayout(row);
    EnableContextHelp(*this, [this] { HelpBtnClick(); });
}

} // namespace vistrel

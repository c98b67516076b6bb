#pragma once
// What the editor's dialogs are built from: the frame of the settings dialogs (OK, Cancel
// and Help, F1 and What's This), and the controls of their pages, named, with their help
// context, in group boxes laid out from the font.

#include <QDialog>

#include <cstdint>

class QBoxLayout;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QVBoxLayout;

namespace vistrel {

// A settings dialog: its pages in Column(), then "&OK" (the default), "&Abbrechen" and
// "&Hilfe" at the bottom right. OK and Help run the dialog's handlers, so do F1 (Help)
// and the title bar's "?" and Shift+F1 (each control's own topic).
class TSettingsDialog : public QDialog {
public:
    TSettingsDialog(QWidget* parent, const char* name, const char* caption);

    virtual void OKBtnClick() = 0;
    virtual void HelpBtnClick() = 0;

    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

protected:
    QVBoxLayout* Column() const { return column_; }
    // The button row below the pages; the constructor of the dialog calls it last.
    void AddButtons();

private:
    QVBoxLayout* column_;
};

// A group box with a column of controls.
QGroupBox* OptionGroup(const char* title, QBoxLayout* into, QVBoxLayout** column);
QCheckBox* OptionCheck(const char* name, const char* caption, int helpContext, QBoxLayout* into);
QRadioButton* OptionRadio(const char* name, const char* caption, int helpContext, QBoxLayout* into);
// The delay's caption and its spin edit, 1 to 999999999 in steps of 500.
QSpinBox* PauseSpinEdit(const char* name, int helpContext, QBoxLayout* into);

// A delay in its spin edit: a stored value the field cannot show stays unless the user
// changes the value; typed text counts without Enter.
class PauseInSpinEdit {
public:
    void Show(QSpinBox& spin, int32_t stored);
    int32_t Taken(QSpinBox& spin) const;

private:
    int32_t stored_ = 0;
    int32_t shown_ = 0;
};

} // namespace vistrel

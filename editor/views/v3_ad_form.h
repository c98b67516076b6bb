#pragma once
// The window that tells of the next version of the program and what it will bring.

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vistrel {

class TV3AdForm final : public QDialog {
public:
    // Centred on owner (the main window).
    explicit TV3AdForm(QWidget* owner = nullptr);

    void Button1Click();

    QLabel* Label1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Button1 = nullptr;
};

} // namespace vistrel

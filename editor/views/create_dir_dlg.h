#pragma once
// The create-folder dialog: the caller puts the base folder into DirNameEdit, shows the
// dialog and reads DirNameEdit afterwards. OK leaves the made folder's absolute name there;
// a failure (told in a box) and Cancel leave the base folder, so a caller reading only the
// edit always finds an existing folder. The current folder is never changed.

#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vistrel {

class TCreateDirDlg final : public QDialog {
public:
    explicit TCreateDirDlg(QWidget* parent = nullptr);
    ~TCreateDirDlg() override;

    // Takes the base folder from DirNameEdit, shows the dialog modally and returns its result.
    int Execute();

    void FormActivate();
    void OKBtnClick();
    void CancelBtnClick();

    QLabel* Label1 = nullptr;
    QLineEdit* DirNameEdit = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // Cancel, Esc and the window's close: the base folder goes back into the edit.
    void reject() override;

private:
    std::string baseFolder_;
};

// The create-folder dialog of the run, or nullptr.
extern TCreateDirDlg* CreateDirDlg;

} // namespace vistrel

/*
 * Asks for a folder name, creates the folder and hands the result back through the text field that
 * also delivered the base folder. FormActivate remembers that base before the user can edit it; OK
 * replaces the text with the created name, while giving up ends in reject, which restores the
 * base. Execute must be the way in, since showing the dialog directly would leave an older or
 * empty base to restore.
 */
#include "editor/views/create_dir_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/create_folder.h"
#include "editor/views/dialog_parts.h"
#include "engine/views/centre_on_screen.h"
#include "engine/views/window_flags.h"
#include "platform/message_service.h"

namespace vistrel {

TCreateDirDlg* CreateDirDlg = nullptr;

TCreateDirDlg::TCreateDirDlg(QWidget* parent) : QDialog(parent, DialogWindowFlags) {
    CreateDirDlg = this;
    setObjectName(QStringLiteral("CreateDirDlg"));
    setWindowTitle(QStringLiteral("Verzeichnis erstellen"));
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(
        QStringLiteral("Geben Sie den Namen des Verzeichnisses an, das Sie erstellen wollen."));
    layout->addWidget(Label1);
    DirNameEdit = new QLineEdit;
    DirNameEdit->setObjectName(QStringLiteral("DirNameEdit"));
    layout->addWidget(DirNameEdit);
    auto* row = new QHBoxLayout;
    row->addStretch();
    OKBtn = new QPushButton(QStringLiteral("&OK"));
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("&Abbrechen"));
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    // Without this, Cancel would become the default button while it has the focus, and Enter would
    // press it.
    CancelBtn->setAutoDefault(false);
    row->addWidget(OKBtn);
    row->addWidget(CancelBtn);
    layout->addLayout(row);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    CentreOnScreen(*this);
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
}

TCreateDirDlg::~TCreateDirDlg() {
    if (CreateDirDlg == this) {
        CreateDirDlg = nullptr;
    }
}

int TCreateDirDlg::Execute() {
    FormActivate();
    return exec();
}

void TCreateDirDlg::FormActivate() {
    baseFolder_ = DirNameEdit->text().toStdString();
    DirNameEdit->selectAll();
    DirNameEdit->setFocus();
}

void TCreateDirDlg::OKBtnClick() {
    const std::string text = DirNameEdit->text().toStdString();
    if (const auto made = CreateFolder(baseFolder_, text)) {
        // accept does not pass through reject, so the created name stays in the field.
        DirNameEdit->setText(QString::fromStdString(*made));
        accept();
        return;
    }
    MessageDlg(CreateFolderFailedText(text), TMsgDlgType::mtError, mbOK, 0);
    // A failure closes the dialog just as Cancel does; the message above uses the typed text
    // before reject overwrites the field.
    CancelBtnClick();
}

void TCreateDirDlg::CancelBtnClick() {
    reject();
}

void TCreateDirDlg::reject() {
    DirNameEdit->setText(QString::fromStdString(baseFolder_));
    QDialog::reject();
}

} // namespace vistrel

/*
 * Keeps a folder tree, a label and a box of volumes in step. Changes of the tree's current folder,
 * by the user or by SetDirectory, go through Changed, which stores the folder, updates the label
 * and then calls OnChange. The box takes that callback in SetDirList and so follows the tree,
 * while a volume picked in the box goes back to the tree through SetDirectory.
 */
#include "editor/cd/views/folder_lists.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QStorageInfo>

#include "engine/views/file_label.h"

namespace vistrel {

void ShowFolderInLabel(TFileLabel& Label, const std::string& Folder) {
    Label.SetFileName(Folder);
    Label.setToolTip(QString::fromStdString(Folder));
}

TDirectoryListBox::TDirectoryListBox(QWidget* parent) : QTreeView(parent) {
    model_ = new QFileSystemModel(this);
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model_->setRootPath(QStringLiteral("/"));
    setModel(model_);
    for (int column = 1; column < model_->columnCount(); ++column) {
        hideColumn(column);
    }
    header()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // SetDirectory calls Changed itself, so the signal from its setCurrentIndex is
                // held back; otherwise one call would run OnChange twice.
                if (current.isValid() && !settingDirectory_) {
                    Changed(QDir::cleanPath(model_->filePath(current)).toStdString());
                }
            });
    SetDirectory(QDir::currentPath().toStdString());
}

void TDirectoryListBox::SetDirectory(const std::string& Folder) {
    // A relative name counts from the process's current folder, and cleaning turns "/data/x/../y/"
    // into "/data/y".
    const QString path =
        QDir::cleanPath(QFileInfo(QString::fromStdString(Folder)).absoluteFilePath());
    if (!QFileInfo(path).isDir()) {
        return;
    }
    const QModelIndex index = model_->index(path);
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent()) {
        expand(parent);
    }
    settingDirectory_ = true;
    setCurrentIndex(index);
    settingDirectory_ = false;
    scrollTo(index);
    // Whether or not the model has read the folder yet, it is the current one at once.
    Changed(path.toStdString());
}

void TDirectoryListBox::Changed(const std::string& Folder) {
    directory_ = Folder;
    ShowInLabel();
    // Runs last, so a handler that asks for Directory() gets the new folder.
    if (OnChange) {
        OnChange();
    }
}

void TDirectoryListBox::SetDirLabel(TFileLabel* Label) {
    label_ = Label;
    ShowInLabel();
}

void TDirectoryListBox::ShowInLabel() {
    if (label_) {
        ShowFolderInLabel(*label_, directory_);
    }
}

TDriveComboBox::TDriveComboBox(QWidget* parent) : QComboBox(parent) {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath())) {
            roots << volume.rootPath();
        }
    }
    roots.sort();
    for (const QString& root : roots) {
        addItem(root, root);
    }
    // activated comes only from a choice by the user, so setCurrentIndex in ShowVolumeOf does not
    // send the tree to the volume's root.
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (list_) {
            list_->SetDirectory(itemData(index).toString().toStdString());
        }
    });
}

void TDriveComboBox::SetDirList(TDirectoryListBox* List) {
    // List must not be null. Its OnChange is replaced, and as the new one captures this box, the
    // box has to live as long as the list can change folders.
    list_ = List;
    ShowVolumeOf(list_->Directory());
    list_->OnChange = [this] { ShowVolumeOf(list_->Directory()); };
}

void TDriveComboBox::ShowVolumeOf(const std::string& Folder) {
    const int index = findData(QStorageInfo(QString::fromStdString(Folder)).rootPath());
    // A folder on a volume that was not listed at construction leaves the box as it is.
    if (index >= 0) {
        setCurrentIndex(index);
    }
}

} // namespace vistrel

#pragma once
// The wizard's folder choice: a tree of the file system's folders whose current folder a
// label shows, and a box of the mounted volumes that moves the tree to a volume's root.

#include <QComboBox>
#include <QTreeView>

#include <functional>
#include <string>

class QFileSystemModel;

namespace vistrel {

class TFileLabel;

// Shows Folder in Label, shortened as a path to the label's width, and whole in its tool tip.
void ShowFolderInLabel(TFileLabel& Label, const std::string& Folder);

class TDirectoryListBox final : public QTreeView {
public:
    // Starts at the process's current folder.
    explicit TDirectoryListBox(QWidget* parent = nullptr);

    // The current folder, absolute, without a trailing '/' (but "/").
    const std::string& Directory() const { return directory_; }
    // Makes Folder the current folder and shows it; a name that is no folder is ignored.
    void SetDirectory(const std::string& Folder);
    // The label that shows the current folder (ShowFolderInLabel).
    void SetDirLabel(TFileLabel* Label);
    // Told after every change of the current folder.
    std::function<void()> OnChange;

private:
    void Changed(const std::string& Folder);
    void ShowInLabel();

    QFileSystemModel* model_;
    std::string directory_;
    TFileLabel* label_ = nullptr;
    bool settingDirectory_ = false;
};

class TDriveComboBox final : public QComboBox {
public:
    explicit TDriveComboBox(QWidget* parent = nullptr);

    // The list that shows the root of the volume chosen here; the box shows the volume of
    // the list's folder and follows it.
    void SetDirList(TDirectoryListBox* List);

private:
    void ShowVolumeOf(const std::string& Folder);

    TDirectoryListBox* list_ = nullptr;
};

} // namespace vistrel

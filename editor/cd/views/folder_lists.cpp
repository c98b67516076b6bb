#include "editor/cd/views/folder_lists.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QStorageInfo>

#include <algorithm>

#include "engine/views/text_runs_past.h"

namespace vistrel {

namespace {

constexpr char FolderShortenedProperty[] = "folderShortened";

// Shortens the folder in a label's tool tip to the label's width at every resize.
class FolderShortening final : public QObject {
public:
    explicit FolderShortening(QLabel& label) : QObject(&label) { label.installEventFilter(this); }

    static void Shorten(QLabel& label) {
        label.setText(
            label.fontMetrics().elidedText(label.toolTip(), Qt::ElideMiddle, label.width()));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange) {
            Shorten(*static_cast<QLabel*>(watched));
        }
        return false;
    }
};

} // namespace

void ShowFolderInLabel(QLabel& Label, const std::string& Folder) {
    if (!Label.property(FolderShortenedProperty).toBool()) {
        Label.setProperty(FolderShortenedProperty, true);
        new FolderShortening(Label);
        MarkTextRunsPast(Label);
    }
    Label.setToolTip(QString::fromStdString(Folder));
    FolderShortening::Shorten(Label);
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
                if (current.isValid() && !settingDirectory_) {
                    Changed(QDir::cleanPath(model_->filePath(current)).toStdString());
                }
            });
    SetDirectory(QDir::currentPath().toStdString());
}

void TDirectoryListBox::SetDirectory(const std::string& Folder) {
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
    if (OnChange) {
        OnChange();
    }
}

void TDirectoryListBox::SetDirLabel(QLabel* Label) {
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
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (list_) {
            list_->SetDirectory(itemData(index).toString().toStdString());
        }
    });
}

void TDriveComboBox::SetDirList(TDirectoryListBox* List) {
    list_ = List;
    ShowVolumeOf(list_->Directory());
    list_->OnChange = [this] { ShowVolumeOf(list_->Directory()); };
}

void TDriveComboBox::ShowVolumeOf(const std::string& Folder) {
    const int index = findData(QStorageInfo(QString::fromStdString(Folder)).rootPath());
    if (index >= 0) {
        setCurrentIndex(index);
    }
}

} // namespace vistrel

/*
 * Packs the editor's drags into QMimeData and reads dropped data back. The two custom format names
 * tie both sides together: FileNamesDragData writes the process id that FromOtherEditor compares,
 * and SortRowDragData writes the token that IsOwnSortRow compares. The last two functions
 * translate between Qt's actions and DropEffect. Nothing here keeps state except the token, which
 * is fixed at its first use.
 */
#include "editor/main_window/views/drag_data.h"

#include <QUrl>

#include <unistd.h>

#include <random>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/bitmap_painter.h"

namespace vistrel {

namespace {

const QString EditorMarkerType = QStringLiteral("application/x-vistrel-editor-process");
const QString SortRowType = QStringLiteral("application/x-vistrel-sort-row");

// The id travels as decimal text, so process 4711 writes the bytes "4711". The writer and the
// comparison both call this, which keeps the two forms equal.
QByteArray ProcessId() {
    return QByteArray::number(static_cast<qint64>(getpid()));
}

// Drawn once per process: a row of another editor never passes for one of ours.
const QByteArray& SortRowToken() {
    // The static makes every call return the same bytes; a fresh draw per call would make
    // IsOwnSortRow refuse this process's own rows.
    static const QByteArray token = [] {
        std::random_device random;
        // Each draw gives 32 bits, so two of them fill the 64-bit value. A value of 255 in process
        // 42 would give the token "ff.42".
        const uint64_t value = (static_cast<uint64_t>(random()) << 32) ^ random();
        return QByteArray::number(static_cast<qulonglong>(value), 16) + '.' + ProcessId();
    }();
    return token;
}

} // namespace

std::unique_ptr<QMimeData> FileNamesDragData(const std::vector<std::string>& Names) {
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const std::string& name : Names) {
        urls << QUrl::fromLocalFile(QString::fromStdString(name));
    }
    data->setUrls(urls);
    data->setData(EditorMarkerType, ProcessId());
    return data;
}

std::unique_ptr<QMimeData> BitmapDragData(const TBitmap& Bitmap) {
    auto data = std::make_unique<QMimeData>();
    data->setImageData(BitmapToQImage(Bitmap));
    return data;
}

std::unique_ptr<QMimeData> SortRowDragData() {
    auto data = std::make_unique<QMimeData>();
    data->setData(SortRowType, SortRowToken());
    return data;
}

// Data without URLs gives an empty vector, as does a list in which no URL passes the test, so
// callers need only check for empty.
std::vector<std::string> LocalFileNames(const QMimeData& Data) {
    std::vector<std::string> names;
    if (!Data.hasUrls()) {
        return names;
    }
    for (const QUrl& url : Data.urls()) {
        // A file URL naming another host is no file here.
        const bool here = url.host().isEmpty() || url.host() == QLatin1String("localhost");
        if (url.isLocalFile() && here && !url.toLocalFile().isEmpty()) {
            names.push_back(url.toLocalFile().toStdString());
        }
    }
    return names;
}

// A missing or blank marker counts as not from an editor. With this process numbered 4712, the
// marker "4711" gives true and "4712" gives false.
bool FromOtherEditor(const QMimeData& Data) {
    if (!Data.hasFormat(EditorMarkerType)) {
        return false;
    }
    const QByteArray process = Data.data(EditorMarkerType).trimmed();
    return !process.isEmpty() && process != ProcessId();
}

bool IsOwnSortRow(const QMimeData& Data) {
    return Data.hasFormat(SortRowType) && Data.data(SortRowType) == SortRowToken();
}

DropEffect EffectOf(Qt::DropAction Action) {
    switch (Action) {
    case Qt::CopyAction:
        return DropEffect::Copy;
    case Qt::MoveAction:
    case Qt::TargetMoveAction:
        return DropEffect::Move;
    case Qt::LinkAction:
        return DropEffect::Link;
    default:
        return DropEffect::None;
    }
}

// Not an exact inverse of EffectOf: TargetMoveAction becomes Move there and comes back as plain
// MoveAction, and an action EffectOf doesn't know comes back as IgnoreAction.
Qt::DropAction ActionOf(DropEffect Effect) {
    switch (Effect) {
    case DropEffect::Copy:
        return Qt::CopyAction;
    case DropEffect::Move:
        return Qt::MoveAction;
    case DropEffect::Link:
        return Qt::LinkAction;
    case DropEffect::None:
        break;
    }
    return Qt::IgnoreAction;
}

} // namespace vistrel

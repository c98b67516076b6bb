#include "platform/qt/backing_store_pages.h"

#include <QBackingStore>
#include <QImage>
#include <QRegion>
#include <QWidget>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace vistrel {

void BackingStorePages::Prepare(QWidget& window) {
    if (prepared_) {
        return;
    }
    prepared_ = true;
    QBackingStore* store = window.backingStore();
    if (store == nullptr) {
        return;
    }
    // The first paint keeps a backing store of the window's size, and with it this memory.
    store->resize(window.size());
    // The paint device is the image only while painting; nothing is painted here.
    store->beginPaint(QRegion());
    const auto* image = dynamic_cast<const QImage*>(store->paintDevice());
    const uintptr_t pageSize = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    uintptr_t begin = 0;
    uintptr_t end = 0;
    if (image != nullptr && !image->isNull() && pageSize > 0) {
        begin = reinterpret_cast<uintptr_t>(image->constBits()) & ~(pageSize - 1);
        end = reinterpret_cast<uintptr_t>(image->constBits()) +
              static_cast<uintptr_t>(image->sizeInBytes());
    }
    store->endPaint();
    if (begin == end) {
        return;
    }
    // Should the store be resized meanwhile, the call fails or makes other pages of this
    // process present: it changes no byte either way.
    pages_.Start([begin, end] {
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
    });
}

} // namespace vistrel

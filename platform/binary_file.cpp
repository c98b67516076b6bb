/*
 * Wraps a stdio stream as a file addressed in bytes that keeps its own position and size, so
 * bounds are checked without asking the system. The Try methods do the work and return false on
 * failure; the raising ones call them and turn that into an exception. Opening resets the shared
 * state, transfers advance the position, and SwitchTo repositions the stream when the direction
 * changes. Written data is forced to disk only on closing through TryClose.
 */
#include "platform/binary_file.h"

#include "platform/exceptions.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel {

namespace {

// The run-time library's code for a read beyond the end of a file.
constexpr int kReadBeyondEnd = 100;

} // namespace

BinaryFile::~BinaryFile() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

// stat follows links, so a link whose target is gone counts as absent.
bool BinaryFile::Exists(const std::string& fileName) {
    struct stat st {};
    return ::stat(fileName.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

// Whatever was open is closed first and the result of that is dropped; a caller that must know
// whether earlier data reached the disk calls TryClose itself. After a failed open the object
// stays closed.
bool BinaryFile::TryOpen(const std::string& fileName, OpenMode mode) {
    TryClose();
    // Without O_NONBLOCK, opening a pipe for reading would wait for a writer before the check for
    // a regular file could refuse it.
    int flags = O_CLOEXEC | O_NONBLOCK;
    const char* streamMode = "rb";
    switch (mode) {
    case OpenMode::Read:
        flags |= O_RDONLY;
        break;
    case OpenMode::ReadWrite:
        flags |= O_RDWR;
        streamMode = "r+b";
        break;
    case OpenMode::Create:
        flags |= O_RDWR | O_CREAT | O_TRUNC;
        streamMode = "w+b";
        break;
    }
    // A file without any write permission is read-only, as on Windows, even for root;
    // checked before the open, which would already truncate it.
    struct stat existing {};
    if (mode != OpenMode::Read && ::stat(fileName.c_str(), &existing) == 0 &&
        S_ISREG(existing.st_mode) && (existing.st_mode & 0222) == 0) {
        errno = EACCES;
        return false;
    }
    const int fd = ::open(fileName.c_str(), flags, 0666);
    if (fd < 0) {
        return false;
    }
    struct stat st {};
    // Asks the descriptor, not the name, so kind and size belong to the file actually opened.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return false;
    }
    std::FILE* file = ::fdopen(fd, streamMode);
    if (file == nullptr) {
        // close may overwrite errno, which has to tell the caller why fdopen failed.
        const int error = errno;
        ::close(fd);
        errno = error;
        return false;
    }
    file_ = file;
    name_ = fileName;
    position_ = 0;
    size_ = mode == OpenMode::Create ? 0 : static_cast<int64_t>(st.st_size);
    last_ = LastAccess::None;
    written_ = false;
    return true;
}

void BinaryFile::Open(const std::string& fileName, OpenMode mode) {
    if (!TryOpen(fileName, mode)) {
        RaiseInOutError(errno, fileName);
    }
}

bool BinaryFile::SwitchTo(LastAccess access) {
    // A stream must be positioned between reading and writing.
    if (last_ != LastAccess::None && last_ != access &&
        ::fseeko(file_, static_cast<off_t>(position_), SEEK_SET) != 0) {
        return false;
    }
    last_ = access;
    return true;
}

bool BinaryFile::TryRead(void* buffer, size_t count) {
    // BytesLeft is never negative, so the cast keeps its value: at position 90 of 100, a count of
    // 10 passes and 11 fails.
    if (file_ == nullptr || count > static_cast<uint64_t>(BytesLeft())) {
        return false;
    }
    if (count == 0) {
        return true;
    }
    if (!SwitchTo(LastAccess::Reading)) {
        return false;
    }
    const size_t got = std::fread(buffer, 1, count, file_);
    // Counts what did arrive, even on a short read, to stay in step with the stream.
    position_ += static_cast<int64_t>(got);
    return got == count;
}

bool BinaryFile::TryWrite(const void* buffer, size_t count) {
    if (file_ == nullptr) {
        return false;
    }
    if (count == 0) {
        return true;
    }
    if (!SwitchTo(LastAccess::Writing)) {
        return false;
    }
    // Set before the transfer, so that even a partial write is synced on closing.
    written_ = true;
    const size_t put = std::fwrite(buffer, 1, count, file_);
    position_ += static_cast<int64_t>(put);
    // Overwriting inside the file leaves the size alone; 20 bytes written at 90 of 100 make it
    // 110.
    if (position_ > size_) {
        size_ = position_;
    }
    return put == count;
}

bool BinaryFile::TrySeek(int64_t position) {
    if (file_ == nullptr || position < 0) {
        errno = EINVAL;
        return false;
    }
    if (::fseeko(file_, static_cast<off_t>(position), SEEK_SET) != 0) {
        return false;
    }
    position_ = position;
    // The seek itself allows either direction next, so SwitchTo need not seek again.
    last_ = LastAccess::None;
    return true;
}

void BinaryFile::RaiseReadError() const {
    // With no stream error recorded, the failure is reported as a read past the end.
    if (file_ != nullptr && std::ferror(file_)) {
        RaiseInOutError(errno, name_);
    }
    throw EInOutError(kReadBeyondEnd, "E/A-Fehler " + std::to_string(kReadBeyondEnd) +
                                          " (Lesen über das Dateiende hinaus): " + name_);
}

void BinaryFile::Read(void* buffer, size_t count) {
    if (!TryRead(buffer, count)) {
        RaiseReadError();
    }
}

void BinaryFile::Write(const void* buffer, size_t count) {
    if (!TryWrite(buffer, count)) {
        RaiseInOutError(errno, name_);
    }
}

void BinaryFile::Seek(int64_t position) {
    if (!TrySeek(position)) {
        RaiseInOutError(errno, name_);
    }
}

void BinaryFile::RequireBytes(int64_t count) const {
    if (count < 0 || count > BytesLeft()) {
        RaiseReadError();
    }
}

bool BinaryFile::TryClose() {
    if (file_ == nullptr) {
        return true;
    }
    bool ok = true;
    if (written_) {
        // fflush must come first: it hands the buffered bytes to the system, and fsync can only
        // sync what has arrived there.
        ok = std::fflush(file_) == 0 && ::fsync(::fileno(file_)) == 0;
    }
    // fclose stands left of the && so that it runs even when the flush failed; otherwise the
    // stream would leak.
    ok = std::fclose(file_) == 0 && ok;
    file_ = nullptr;
    return ok;
}

} // namespace vistrel

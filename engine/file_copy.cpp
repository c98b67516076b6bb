/*
 * Copies a regular file's bytes, access and modification times and mode bits, reporting progress
 * through optional callbacks. The data goes to a temporary file in the destination's directory,
 * which is renamed over the destination as the last step that can fail, so until then an existing
 * destination keeps its content. Two scope guards clean up on early returns: one closes
 * descriptors, the other unlinks the temporary file unless the copy was committed. Failures,
 * including exceptions thrown during the copy, come out as a false result.
 */
#include "engine/file_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

namespace vistrel {

namespace {

namespace fs = std::filesystem;

// A failing progress display must not stop the copy.
template <class F, class... A> void Report(const F& f, A... args) {
    if (!f) {
        return;
    }
    try {
        f(args...);
    } catch (...) {
    }
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // Gives up the descriptor before closing it, so the destructor cannot close the same number
    // again. The result matters for a written file, because close can report a write error that
    // write itself did not.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// The temporary destination, removed unless the copy is committed.
class PendingFile {
public:
    explicit PendingFile(std::string name) : name_(std::move(name)) {}
    ~PendingFile() {
        if (!committed_) {
            ::unlink(name_.c_str());
        }
    }
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    const std::string& name() const { return name_; }
    void Commit() { committed_ = true; }

private:
    std::string name_;
    bool committed_ = false;
};

bool WriteAll(int fd, const uint8_t* data, size_t size) {
    // write may accept fewer bytes than asked, so the loop goes on from the first unwritten byte;
    // an interrupted call is simply repeated.
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool ReadExactly(int fd, uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::read(fd, data, size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // 0 is the end of the file: the source became shorter than the requested size, and the
        // copy fails instead of ending short.
        if (n <= 0) {
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    // Compares the files themselves, not the spelling of the paths, so links to one file match. A
    // path that cannot be resolved, such as a destination not yet created, counts as a different
    // file.
    return fs::equivalent(a, b, ec) && !ec;
}

bool CopyContent(const std::string& Source, const std::string& Dest, const CopyProgress* progress) {
    FileDescriptor source(::open(Source.c_str(), O_RDONLY | O_CLOEXEC));
    if (source.get() < 0) {
        return false;
    }
    struct stat info {};
    if (::fstat(source.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return false;
    }
    const uint64_t size = static_cast<uint64_t>(info.st_size);
    if (progress) {
        Report(progress->SetMaximum, size);
    }

    // An existing destination that may not be written is not replaced.
    struct stat destInfo {};
    // rename needs write permission on the directory, not on the file it replaces, so without the
    // access test a read-only destination would be overwritten.
    if (::stat(Dest.c_str(), &destInfo) == 0 &&
        (!S_ISREG(destInfo.st_mode) || ::access(Dest.c_str(), W_OK) != 0)) {
        return false;
    }
    const fs::path destPath(Dest);
    // The temporary file sits beside the destination because rename cannot cross file systems. For
    // "out/a.txt" the pattern is "out/.a.txt.XXXXXX"; mkostemp replaces the X's in place, so
    // afterwards the string holds the real name.
    std::string pattern =
        (destPath.parent_path() / ("." + destPath.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    PendingFile pending(pattern);
    FileDescriptor dest(fd);

    // An empty source gives an empty buffer and skips the loop, but still produces an empty
    // destination.
    std::vector<uint8_t> buffer(static_cast<size_t>(std::min<uint64_t>(size, CopyBlockSize)));
    uint64_t remaining = size;
    while (remaining > 0) {
        const size_t block = static_cast<size_t>(std::min<uint64_t>(remaining, CopyBlockSize));
        if (!ReadExactly(source.get(), buffer.data(), block) ||
            !WriteAll(dest.get(), buffer.data(), block)) {
            return false;
        }
        remaining -= block;
        if (progress) {
            Report(progress->SetPosition, size - remaining);
            Report(progress->ProcessMessages);
        }
    }

    // Set after the last write, which would change the modification time again, and before Close,
    // because futimens needs the open descriptor.
    const struct timespec times[2] = {info.st_atim, info.st_mtim};
    if (::futimens(dest.get(), times) != 0 || !dest.Close()) {
        return false;
    }
    // mkostemp creates the file with access for its owner only, so the source's mode is applied
    // here; the mask drops the file type bits from st_mode.
    if (::chmod(pending.name().c_str(), info.st_mode & 07777) != 0) {
        return false;
    }
    if (::rename(pending.name().c_str(), Dest.c_str()) != 0) {
        return false;
    }
    // The temporary name is gone after the rename, so the guard must no longer unlink it.
    pending.Commit();
    return true;
}

} // namespace

bool CopyFileWithProgress(const std::string& Source, const std::string& Dest,
                          const CopyProgress* progress) {
    if (progress) {
        Report(progress->SetPosition, uint64_t{0});
    }
    bool result = true;
    // Copying a file onto itself counts as success and leaves it untouched.
    if (!SameFile(Source, Dest)) {
        try {
            result = CopyContent(Source, Dest, progress);
        } catch (...) {
            result = false;
        }
    }
    if (progress) {
        Report(progress->SetPosition, uint64_t{0});
    }
    return result;
}

} // namespace vistrel

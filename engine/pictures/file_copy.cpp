/*
 * Copies a regular file in blocks and reports each step to optional callbacks.
 * CopyFileWithProgress is the entry: it skips the work when both names already mean one file;
 * otherwise CopyContent fills a ReplacementFile, carries over times and permissions and commits
 * last, so an early return leaves the destination as it was. Exceptions on the way become a false
 * result. BarMaximum and BarPosition bring byte counts into an int's range for a progress bar.
 */
#include "engine/pictures/file_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <vector>

#include "platform/replacement_file.h"

namespace vistrel {

namespace {

constexpr uint64_t kBarLimit = std::numeric_limits<int32_t>::max();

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

// A read may deliver fewer bytes than asked, so it is repeated until the block is full. The end of
// the file before that counts as failure, so a source that shrinks during the copy fails it.
bool ReadExactly(int fd, uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::read(fd, data, size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Whether Dest already is Source's file. A link at Dest is a file of its own, which the
// copy replaces, even when it names Source.
bool SameFile(const std::string& Source, const std::string& Dest) {
    struct stat source {
    }, dest{};
    return ::stat(Source.c_str(), &source) == 0 && ::lstat(Dest.c_str(), &dest) == 0 &&
           source.st_dev == dest.st_dev && source.st_ino == dest.st_ino;
}

bool CopyContent(const std::string& Source, const std::string& Dest, const CopyProgress* progress) {
    FileDescriptor source(::open(Source.c_str(), O_RDONLY | O_CLOEXEC));
    if (source.get() < 0) {
        return false;
    }
    struct stat info {};
    // Asked of the open descriptor, so size and type belong to the very file being read.
    if (::fstat(source.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return false;
    }
    const uint64_t size = static_cast<uint64_t>(info.st_size);
    if (progress) {
        Report(progress->SetMaximum, size);
    }

    // An existing destination that may not be written is not replaced, a link there is;
    // a failure leaves only the temporary file, which goes with the ReplacementFile.
    ReplacementFile dest(Dest, LinkAtName::Replace, CommitSync::None);
    std::vector<uint8_t> buffer(static_cast<size_t>(std::min<uint64_t>(size, CopyBlockSize)));
    uint64_t remaining = size;
    while (remaining > 0) {
        const size_t block = static_cast<size_t>(std::min<uint64_t>(remaining, CopyBlockSize));
        if (!ReadExactly(source.get(), buffer.data(), block)) {
            return false;
        }
        dest.Write(std::string_view(reinterpret_cast<const char*>(buffer.data()), block));
        remaining -= block;
        if (progress) {
            Report(progress->SetPosition, size - remaining);
            Report(progress->ProcessMessages);
        }
    }
    // Set after the last write, which would move the modification time again, and before the
    // commit, so the file has both when it takes its name.
    const struct timespec times[2] = {info.st_atim, info.st_mtim};
    if (::futimens(dest.fd(), times) != 0 || ::fchmod(dest.fd(), info.st_mode & 07777) != 0) {
        return false;
    }
    dest.Commit();
    return true;
}

} // namespace

bool CopyFileWithProgress(const std::string& Source, const std::string& Dest,
                          const CopyProgress* progress) {
    if (progress) {
        Report(progress->SetPosition, uint64_t{0});
    }
    bool result = true;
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

int32_t BarMaximum(uint64_t Maximum) {
    return static_cast<int32_t>(std::min(Maximum, kBarLimit));
}

int32_t BarPosition(uint64_t Position, uint64_t Maximum) {
    Position = std::min(Position, Maximum);
    if (Maximum <= kBarLimit) {
        return static_cast<int32_t>(Position);
    }
    // The product can exceed 64 bits, hence the wider type. With Maximum 4294967294, Position
    // 2147483647 gives 1073741823. A Maximum of 0 took the branch above, so nothing divides by
    // zero.
    return static_cast<int32_t>(static_cast<unsigned __int128>(Position) * kBarLimit / Maximum);
}

} // namespace vistrel

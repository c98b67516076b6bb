#include "platform/file_contents.h"

#include "platform/exceptions.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel {

namespace {

// An open file descriptor; closed on destruction.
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
    // Closes now and reports the result (a late write error shows up here).
    int close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// The temporary file of a replacement: removed again unless it was renamed into place.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string name) : name_(std::move(name)) {}
    ~TemporaryFile() {
        if (!name_.empty()) {
            ::unlink(name_.c_str());
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::string& name() const { return name_; }
    void release() { name_.clear(); }

private:
    std::string name_;
};

void WriteAll(int fd, std::string_view bytes, const std::string& fileName) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            RaiseInOutError(errno, fileName);
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

// The file that a write to fileName really changes: the target of a symbolic link.
std::string ResolveTarget(const std::string& fileName) {
    struct stat st {};
    if (::lstat(fileName.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        std::error_code ec;
        const auto target = std::filesystem::weakly_canonical(fileName, ec);
        if (ec) {
            RaiseInOutError(ec.value(), fileName);
        }
        return target.string();
    }
    return fileName;
}

// Opens a new file beside target with a name nobody uses; mode 0666 less the umask.
int CreateTemporaryBeside(const std::string& target, std::string& tempName) {
    const std::filesystem::path path(target);
    const std::string stem = (path.parent_path() / ("." + path.filename().string())).string();
    const auto ticks = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        tempName = stem + ".tmp" + std::to_string(::getpid()) + "-" +
                   std::to_string((ticks + attempt) % 1000000007ULL);
        const int fd = ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

} // namespace

std::optional<std::string> ReadFileContents(const std::string& fileName) {
    int fd;
    do {
        fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        RaiseInOutError(errno, fileName);
    }
    FileDescriptor file(fd);
    std::string contents;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            RaiseInOutError(errno, fileName);
        }
        if (got == 0) {
            break;
        }
        contents.append(buffer, static_cast<size_t>(got));
    }
    return contents;
}

void WriteFileAtomically(const std::string& fileName, std::string_view contents) {
    const std::string target = ResolveTarget(fileName);

    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) {
        RaiseInOutError(errno, fileName);
    }
    if (exists) {
        if (S_ISDIR(st.st_mode)) {
            RaiseInOutError(EISDIR, fileName);
        }
        if (!S_ISREG(st.st_mode)) {
            RaiseInOutError(EINVAL, fileName);
        }
        // The rename would replace a read-only file; refuse as the file itself would.
        if ((st.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0) {
            RaiseInOutError(EACCES, fileName);
        }
    }

    std::string tempName;
    const int fd = CreateTemporaryBeside(target, tempName);
    if (fd < 0) {
        RaiseInOutError(errno, fileName);
    }
    FileDescriptor file(fd);
    TemporaryFile temp(tempName);

    WriteAll(file.get(), contents, fileName);
    if (exists && ::fchmod(file.get(), st.st_mode & 07777) != 0) {
        RaiseInOutError(errno, fileName);
    }
    if (::fsync(file.get()) != 0 || file.close() != 0) {
        RaiseInOutError(errno, fileName);
    }
    if (::rename(temp.name().c_str(), target.c_str()) != 0) {
        RaiseInOutError(errno, fileName);
    }
    temp.release();
}

std::vector<std::string> SplitLines(std::string_view text, bool* crlf) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
            if (crlf) {
                *crlf = true;
            }
        }
        lines.emplace_back(line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

} // namespace vistrel

/*
 * Puts a file's new contents into a temporary file in the target's folder and renames it over the
 * target, so a reader finds either the old file or the new one whole. The constructor that takes a
 * file name settles and checks the target before the other one creates the temporary file with the
 * mode the result shall have. Write then adds bytes, and Commit closes the file and renames it;
 * without that rename the destructor deletes the temporary file. Write and Commit name the target
 * in their errors, not the temporary file.
 */
#include "platform/replacement_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/exceptions.h"

namespace vistrel {

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

void FileDescriptor::Reset(int fd) {
    if (fd_ >= 0) {
        ::close(fd_);
    }
    fd_ = fd;
}

bool FileDescriptor::Close() {
    const int fd = fd_;
    // Forgotten before the close, so the destructor cannot close a number that may by then belong
    // to another file.
    fd_ = -1;
    return fd < 0 || ::close(fd) == 0;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // write may take fewer bytes than offered: when 4 of 10 are taken, the next round offers
        // the other 6.
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

std::string ReplacementTarget(const std::string& fileName) {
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

void CheckReplaceable(const std::string& target) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0) {
        if (errno != ENOENT) {
            RaiseInOutError(errno, target);
        }
        return;
    }
    if (S_ISLNK(st.st_mode)) {
        return;
    }
    if (S_ISDIR(st.st_mode)) {
        RaiseInOutError(EISDIR, target);
    }
    if (!S_ISREG(st.st_mode)) {
        RaiseInOutError(EINVAL, target);
    }
    // The rename would replace a read-only file; refuse as the file itself would.
    if ((st.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0) {
        RaiseInOutError(EACCES, target);
    }
}

ReplacementFile::ReplacementFile(std::string target, CommitSync sync)
    : target_(std::move(target)), sync_(sync) {
    // A short name of its own, so that it fits wherever the target's name fits (a name
    // may have 255 bytes).
    temporary_ = (std::filesystem::path(target_).parent_path() / ".vistrel-XXXXXX").string();
    // Fills in the six X in place, so temporary_ then holds the real name for the rename and the
    // unlink.
    const int fd = ::mkostemp(temporary_.data(), O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        temporary_.clear();
        RaiseInOutError(error, target_);
    }
    file_.Reset(fd);
    // mkstemp makes 0600; a new file gets what the umask allows, an existing one keeps its
    // mode. A link it replaces counts as no file.
    struct stat st {};
    mode_t mode;
    if (::lstat(target_.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        // Drops the file type and keeps the permission, set-id and sticky bits: 0100644 gives
        // 0644.
        mode = st.st_mode & 07777;
    } else {
        // umask can be read only by setting it, hence the second call that puts it back. A mask of
        // 022 gives a new file 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);
}

namespace {

std::string CheckedTarget(const std::string& fileName, LinkAtName links) {
    std::string target = links == LinkAtName::Follow ? ReplacementTarget(fileName) : fileName;
    CheckReplaceable(target);
    return target;
}

} // namespace

ReplacementFile::ReplacementFile(const std::string& fileName, LinkAtName links, CommitSync sync)
    : ReplacementFile(CheckedTarget(fileName, links), sync) {}

ReplacementFile::~ReplacementFile() {
    if (!committed_ && !temporary_.empty()) {
        ::unlink(temporary_.c_str());
    }
}

void ReplacementFile::Write(std::string_view bytes) {
    if (!WriteAll(file_.get(), bytes)) {
        RaiseInOutError(errno, target_);
    }
}

void ReplacementFile::Commit() {
    // The sync must come before the rename, or a crash could leave the target's name on incomplete
    // data. The close is checked even without a sync, as some file systems report a failed write
    // only then.
    if ((sync_ == CommitSync::ToDisk && ::fsync(file_.get()) != 0) || !file_.Close()) {
        RaiseInOutError(errno, target_);
    }
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        RaiseInOutError(errno, target_);
    }
    committed_ = true;
    if (sync_ == CommitSync::None) {
        return;
    }
    // Make the rename itself durable; the data already is.
    const std::string folder = std::filesystem::path(target_).parent_path().string();
    // A target without a folder part, such as "a.txt", lies in the current folder, so "." is
    // opened.
    FileDescriptor dir(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) {
        ::fsync(dir.get());
    }
}

} // namespace vistrel

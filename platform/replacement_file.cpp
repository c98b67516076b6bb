#include "platform/replacement_file.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel {

namespace {

// A symbolic link keeps pointing at the document: replace the file it names.
std::string ResolvedTarget(const std::string& name) {
    char resolved[PATH_MAX];
    if (::realpath(name.c_str(), resolved) != nullptr) {
        return resolved;
    }
    return name;
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

ReplacementFile::ReplacementFile(std::string targetName) : targetName_(std::move(targetName)) {}

ReplacementFile::~ReplacementFile() {
    if (!committed_ && !temporaryName_.empty()) {
        ::unlink(temporaryName_.c_str());
    }
}

bool ReplacementFile::Create() {
    const std::string target = ResolvedTarget(targetName_);
    mode_t mode = NewFileMode();
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            errno = EISDIR;
            return false;
        }
        // A file the user may not change stays as it is, as it would if it were opened.
        if (::access(target.c_str(), W_OK) != 0) {
            return false;
        }
        mode = st.st_mode & 07777;
    }
    const std::filesystem::path path(target);
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    std::string pattern = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    ::fchmod(fd, mode);
    ::close(fd);
    targetName_ = target;
    temporaryName_ = pattern;
    return true;
}

bool ReplacementFile::Commit() {
    if (temporaryName_.empty() || committed_) {
        return committed_;
    }
    if (std::rename(temporaryName_.c_str(), targetName_.c_str()) != 0) {
        return false;
    }
    committed_ = true;
    // Make the rename itself durable; the data already is.
    const std::string folder = std::filesystem::path(targetName_).parent_path().string();
    const int dir =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

} // namespace vistrel

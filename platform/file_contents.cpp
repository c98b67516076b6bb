/*
 * Reads a whole file into a string, replaces one through ReplacementFile, and cuts text into
 * lines. System calls interrupted by a signal are repeated, and other failures surface as
 * EInOutError, except those that mean there is no such file.
 */
#include "platform/file_contents.h"

#include "platform/exceptions.h"
#include "platform/replacement_file.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel {

std::optional<std::string> ReadFileContents(const std::string& fileName, LinkAtName links) {
    const int flags = O_RDONLY | O_CLOEXEC | (links == LinkAtName::Replace ? O_NOFOLLOW : 0);
    int fd;
    do {
        fd = ::open(fileName.c_str(), flags);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // With O_NOFOLLOW a symbolic link as the last part of the path fails with ELOOP and counts
        // as no file; when links are followed, ELOOP means a circle of links and is raised.
        if (errno == ENOENT || (errno == ELOOP && links == LinkAtName::Replace)) {
            return std::nullopt;
        }
        RaiseInOutError(errno, fileName);
    }
    // Owns the descriptor from here on, so a raise in the loop below still closes it.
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

void WriteFileAtomically(const std::string& fileName, std::string_view contents, CommitSync sync,
                         LinkAtName links) {
    ReplacementFile file(fileName, links, sync);
    file.Write(contents);
    file.Commit();
}

// "a\r\n\nb" gives "a", "" and "b"; a final line end adds no empty line. crlf is only ever set to
// true, so the caller must start it at false.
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

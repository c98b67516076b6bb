#pragma once
// Files that are written completely or not at all: a new file is written beside the one it
// replaces and renamed over it only when every byte is on disk.

#include <string>
#include <string_view>

namespace vistrel {

// An open file descriptor, closed on destruction.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    // Takes another descriptor, closing the one held.
    void Reset(int fd);
    // Closes now; false when the close reported an error (a late write failure).
    bool Close();

private:
    int fd_;
};

// Writes all bytes; false (errno set) on failure.
bool WriteAll(int fd, std::string_view bytes);

// What a write does with a symbolic link standing at the file's name. The system's own files
// (settings, a show the user saves) are changed where the link points; an output written
// into a folder the user chose replaces the link itself and leaves what it names alone.
enum class LinkAtName { Follow, Replace };

// The file a write to fileName really changes: the target of a symbolic link.
std::string ReplacementTarget(const std::string& fileName);

// Raises EInOutError when an existing target cannot be replaced: a folder, no regular file,
// or read-only (no write permission bit, as the Windows read-only flag, even for root). A
// symbolic link at target is replaceable: the rename replaces the link, not what it names.
void CheckReplaceable(const std::string& target);

// Whether a commit waits until the bytes are on disk. Copies of files that stay where they
// came from need not: a crash may lose the copy, but no reader ever sees half of one.
enum class CommitSync { ToDisk, None };

class ReplacementFile {
public:
    // Creates the temporary file beside target, a hidden one with a short random name;
    // raises EInOutError when it cannot.
    explicit ReplacementFile(std::string target, CommitSync sync = CommitSync::ToDisk);
    // The file that replaces fileName, or the target of a link there (as links says), once
    // CheckReplaceable allows it; raises EInOutError naming the file that would change.
    ReplacementFile(const std::string& fileName, LinkAtName links,
                    CommitSync sync = CommitSync::ToDisk);
    // Removes the temporary file unless Commit succeeded.
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    int fd() const { return file_.get(); }
    // The temporary file, for writers that open it by name.
    const std::string& TemporaryName() const { return temporary_; }
    const std::string& Target() const { return target_; }
    // Raises EInOutError naming the target.
    void Write(std::string_view bytes);
    // Syncs (as asked), closes and renames over the target; raises EInOutError on failure.
    void Commit();

private:
    std::string target_;
    std::string temporary_;
    FileDescriptor file_;
    CommitSync sync_;
    bool committed_ = false;
};

} // namespace vistrel

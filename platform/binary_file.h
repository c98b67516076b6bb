#pragma once
// An untyped file addressed in single bytes, as the run-time library's file of bytes: open,
// position, size, seek and block transfers. The Try forms report a failure by their result
// (errno tells why); the others raise EInOutError. Only regular files open, so a folder,
// a pipe or a device never blocks or feeds a reader endlessly.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace vistrel {

class BinaryFile {
public:
    enum class OpenMode { Read, ReadWrite, Create };

    BinaryFile() = default;
    ~BinaryFile(); // closes without reporting
    BinaryFile(const BinaryFile&) = delete;
    BinaryFile& operator=(const BinaryFile&) = delete;

    // True when the name denotes something other than a folder (the class library's
    // FileExists).
    static bool Exists(const std::string& fileName);

    bool TryOpen(const std::string& fileName, OpenMode mode);
    void Open(const std::string& fileName, OpenMode mode);
    bool IsOpen() const { return file_ != nullptr; }
    const std::string& Name() const { return name_; }

    int64_t Position() const { return position_; }
    int64_t Size() const { return size_; }
    int64_t BytesLeft() const { return size_ > position_ ? size_ - position_ : 0; }

    // A read that would reach past the end fails before it touches the file.
    bool TryRead(void* buffer, size_t count);
    bool TryWrite(const void* buffer, size_t count);
    bool TrySeek(int64_t position);

    void Read(void* buffer, size_t count);
    void Write(const void* buffer, size_t count);
    void Seek(int64_t position);
    // Raises EInOutError unless 0 <= count <= BytesLeft(): lets a reader refuse a stored
    // length before it allocates anything for it.
    void RequireBytes(int64_t count) const;

    // Closes; a written file is flushed to the disk first. False when written data may be
    // lost. Closing a closed file succeeds.
    bool TryClose();

private:
    enum class LastAccess { None, Reading, Writing };

    [[noreturn]] void RaiseReadError() const;
    bool SwitchTo(LastAccess access);

    std::FILE* file_ = nullptr;
    std::string name_;
    int64_t position_ = 0;
    int64_t size_ = 0;
    LastAccess last_ = LastAccess::None;
    bool written_ = false;
};

} // namespace vistrel

#pragma once
// The chunked container file of documents and HTML presets: a 32-byte header, then chunks
// of a 12-byte chunk header and a payload, every number little-endian. Every failure of a
// container operation raises EQVFileError; direct use of the open file (position, size,
// seek, raw blocks) raises EInOutError, and callers rely on that difference.

#include "platform/binary_file.h"
#include "platform/exceptions.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vistrel {

struct TQVFileHeader {
    std::array<char, 4> Magic{}; // "QVSF"
    uint32_t Zero = 0;
    uint32_t Version = 0;  // 0x00010001 in a new header
    uint32_t FileType = 0; // 0x501 document, 0x401 HTML preset
    int32_t ChunkCount = 0;
    std::array<uint8_t, 12> Reserved{};
};

struct TChunkHeader {
    std::array<char, 4> Magic{}; // "CHNK"
    uint32_t Id = 0;
    int32_t Size = 0; // header and payload
};

constexpr size_t QVFileHeaderSize = 32;
constexpr size_t ChunkHeaderSize = 12;

class EQVFileError : public Exception {
public:
    EQVFileError(const std::string& FileName, const std::string& ErrorText);

    std::string FileName;
};

// A stored string's bytes as text: up to the first zero byte, "ANSI" decoded.
std::string DecodeStoredString(std::string_view bytes);

class c_qvfile {
public:
    // Requested modes of the constructor.
    static constexpr int32_t ModeCreate = 1;
    static constexpr int32_t ModeRead = 2;
    static constexpr int32_t ModeReadWrite = 3;
    // States of Mode after construction.
    static constexpr int32_t ModeNotOpen = 0;
    static constexpr int32_t ModeReading = 2;
    static constexpr int32_t ModeWriting = 3;

    // Opens or creates the file; a failure raises EQVFileError (-1, -2, -3, -7, -8, -4, -9).
    c_qvfile(const std::string& FileName, int32_t Mode);
    // Closes quietly when Close was not called: a written file's header is still
    // rewritten, but a failure of that goes unreported. Call Close to learn of it.
    ~c_qvfile();
    c_qvfile(const c_qvfile&) = delete;
    c_qvfile& operator=(const c_qvfile&) = delete;

    // Rewrites the header of a written file with at least one counted chunk, flushes and
    // closes; raises -9 when that fails (the file is closed anyway). Mode is 0 afterwards.
    void Close();

    // Header operations.
    void InitHeader(uint32_t FileType);
    void SetFileType(uint32_t FileType);
    void WriteHeader();
    void ReadHeader();

    // Chunk operations.
    int64_t BeginChunk();
    int32_t ChunkSize(int64_t Start) const;
    void WriteChunkHeader(uint32_t Id, int32_t Size);
    void IncChunkCount();
    // Raises -5 for a wrong magic and -8 for a size outside 12 ... the bytes left from the
    // chunk's start, so a reader can always seek to its end and never loops.
    void ReadChunkHeader(TChunkHeader& ChunkHeader);
    // The writing pattern's tail: fills in the chunk header begun at Start, counts the
    // chunk and moves to the end of the file for the next one.
    void EndChunk(int64_t Start, uint32_t Id);

    // Payload operations at the current position; writes raise -9, reads -8.
    void WriteByte(uint8_t Value);
    void ReadByte(uint8_t& Value);
    void WriteInteger(int32_t Value);
    void ReadInteger(int32_t& Value);
    // Written as its UTF-8 bytes.
    void WriteString(const std::string& S);
    // A length outside 0 ... the bytes left raises -8 before anything is allocated.
    void ReadString(std::string& S);

    // Direct use of the open file; failures raise EInOutError.
    int64_t FilePos() const;
    int64_t FileSize() const;
    void Seek(int64_t Position);
    void BlockRead(void* Buffer, size_t Count);
    void BlockWrite(const void* Buffer, size_t Count);

    static std::string ErrorText(int32_t Code);
    [[noreturn]] void RaiseError(int32_t Code) const;

    int32_t Mode = ModeNotOpen;
    std::string FileName;
    int32_t ChunkCount = 0;
    TQVFileHeader Header;

private:
    void ReadPayload(void* buffer, size_t count);
    void WritePayload(const void* buffer, size_t count);
    bool CloseFile(); // false when a written file may not be complete

    BinaryFile DataFile;
};

} // namespace vistrel

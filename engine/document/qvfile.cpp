/*
 * Reads and writes a container file: a header, then chunks that each begin with a magic, an id and
 * a size, all numbers little-endian. A writer puts its payload between BeginChunk and EndChunk,
 * and closing the file stores the final chunk count in the header. A reader gets the header
 * checked on opening, then calls ReadChunkHeader and the value readers in the order the data was
 * written. The payload helpers turn a failed transfer into an EQVFileError through RaiseError.
 */
#include "engine/document/qvfile.h"

#include "platform/little_endian.h"
#include "platform/text_encoding.h"

#include <cstring>
#include <limits>

namespace vistrel {

namespace {

constexpr std::array<char, 4> kFileMagic = {'Q', 'V', 'S', 'F'};
constexpr std::array<char, 4> kChunkMagic = {'C', 'H', 'N', 'K'};
constexpr uint32_t kNewHeaderVersion = 0x00010001;

} // namespace

EQVFileError::EQVFileError(const std::string& FileName, const std::string& ErrorText)
    : Exception("\nBei der Arbeit mit der Datei \"" + FileName +
                "\" trat folgender Fehler auf:\n\n" + ErrorText),
      FileName(FileName) {}

// Cuts at the first zero byte before decoding: "ab", a zero and "cd" give "ab". Without a zero,
// find returns npos and substr keeps everything.
std::string DecodeStoredString(std::string_view bytes) {
    const size_t zero = bytes.find('\0');
    return DecodeAnsiText(bytes.substr(0, zero));
}

c_qvfile::c_qvfile(const std::string& FileName, int32_t Mode) : Mode(Mode), FileName(FileName) {
    ChunkCount = 0;
    InitHeader(0);
    // Inside the constructor Mode is the parameter, the requested mode; this->Mode is the state
    // the other methods test.
    switch (Mode) {
    case ModeCreate:
        if (!DataFile.TryOpen(FileName, BinaryFile::OpenMode::Create)) {
            this->Mode = ModeNotOpen;
            RaiseError(-7);
        }
        this->Mode = ModeWriting;
        WriteHeader();
        break;
    case ModeRead:
    case ModeReadWrite:
        // Tested before opening, so a missing file is reported as not found (-3) and not as one
        // that cannot be opened (-2).
        if (!BinaryFile::Exists(FileName)) {
            this->Mode = ModeNotOpen;
            RaiseError(-3);
        }
        if (!DataFile.TryOpen(FileName, Mode == ModeRead ? BinaryFile::OpenMode::Read
                                                         : BinaryFile::OpenMode::ReadWrite)) {
            this->Mode = ModeNotOpen;
            RaiseError(-2);
        }
        // ReadWrite ends in the same state as Create. ChunkCount then starts from the stored
        // count, so added chunks are counted on top of it.
        this->Mode = Mode == ModeRead ? ModeReading : ModeWriting;
        ReadHeader();
        break;
    default:
        this->Mode = ModeNotOpen;
        RaiseError(-1);
    }
}

c_qvfile::~c_qvfile() {
    CloseFile();
}

// Safe to call twice: the first call leaves ModeNotOpen, so the destructor does nothing after
// Close. Failures come back as false because the destructor must not throw; Close turns them into
// an error.
bool c_qvfile::CloseFile() {
    if (Mode == ModeNotOpen) {
        return true;
    }
    const bool writing = Mode == ModeWriting;
    bool ok = true;
    // The count is final only now, so the header is written again. With no chunks the header on
    // disk stays as it is.
    if (writing && ChunkCount >= 1) {
        try {
            WriteHeader();
        } catch (...) { // also a failure to build the error: this runs in the destructor
            ok = false;
        }
    }
    // TryClose must stand first in the condition, or a file opened for reading would not be closed
    // here. Its failure counts only when writing, where data may be lost.
    if (!DataFile.TryClose() && writing) {
        ok = false;
    }
    Mode = ModeNotOpen;
    return ok;
}

void c_qvfile::Close() {
    if (!CloseFile()) {
        RaiseError(-9);
    }
}

void c_qvfile::InitHeader(uint32_t FileType) {
    Header = TQVFileHeader{};
    Header.Magic = kFileMagic;
    Header.Zero = 0;
    Header.Version = kNewHeaderVersion;
    Header.FileType = FileType;
    Header.ChunkCount = 0;
}

// Changes only the header in memory; the type reaches the file with the next WriteHeader.
void c_qvfile::SetFileType(uint32_t FileType) {
    Header.FileType = FileType;
}

void c_qvfile::WriteHeader() {
    // On creation the position is 0 and is not restored, which leaves the file just behind the
    // header, where the first chunk goes. A later rewrite returns to where it was.
    const int64_t position = DataFile.Position();
    Header.ChunkCount = ChunkCount;
    uint8_t bytes[QVFileHeaderSize] = {};
    std::memcpy(bytes, Header.Magic.data(), 4);
    StoreLittleEndian32(bytes + 4, Header.Zero);
    StoreLittleEndian32(bytes + 8, Header.Version);
    StoreLittleEndian32(bytes + 12, Header.FileType);
    StoreLittleEndian32(bytes + 16, static_cast<uint32_t>(Header.ChunkCount));
    std::memcpy(bytes + 20, Header.Reserved.data(), Header.Reserved.size());
    if (!DataFile.TrySeek(0) || !DataFile.TryWrite(bytes, sizeof bytes)) {
        RaiseError(-9);
    }
    if (position != 0 && !DataFile.TrySeek(position)) {
        RaiseError(-9);
    }
}

void c_qvfile::ReadHeader() {
    uint8_t bytes[QVFileHeaderSize];
    if (!DataFile.TryRead(bytes, sizeof bytes)) {
        RaiseError(-8);
    }
    std::memcpy(Header.Magic.data(), bytes, 4);
    Header.Zero = LittleEndian32(bytes + 4);
    Header.Version = LittleEndian32(bytes + 8);
    Header.FileType = LittleEndian32(bytes + 12);
    Header.ChunkCount = static_cast<int32_t>(LittleEndian32(bytes + 16));
    std::memcpy(Header.Reserved.data(), bytes + 20, Header.Reserved.size());
    if (Header.Magic != kFileMagic) {
        RaiseError(-4);
    }
    // Taken over only once the magic has matched.
    ChunkCount = Header.ChunkCount;
}

// Writes a placeholder header, since id and size are known only at the end. The caller keeps the
// returned start and hands it to EndChunk.
int64_t c_qvfile::BeginChunk() {
    const int64_t start = DataFile.Position();
    WriteChunkHeader(0, 0);
    return start;
}

// The size runs from the chunk's first byte, so it includes the chunk header: a 12-byte header and
// one integer make 16.
int32_t c_qvfile::ChunkSize(int64_t Start) const {
    const int64_t size = DataFile.Position() - Start;
    if (size < 0 || size > std::numeric_limits<int32_t>::max()) {
        RaiseError(-9); // no chunk header can hold it
    }
    return static_cast<int32_t>(size);
}

void c_qvfile::WriteChunkHeader(uint32_t Id, int32_t Size) {
    uint8_t bytes[ChunkHeaderSize];
    std::memcpy(bytes, kChunkMagic.data(), 4);
    StoreLittleEndian32(bytes + 4, Id);
    StoreLittleEndian32(bytes + 8, static_cast<uint32_t>(Size));
    WritePayload(bytes, sizeof bytes);
}

void c_qvfile::IncChunkCount() {
    ++ChunkCount;
}

void c_qvfile::ReadChunkHeader(TChunkHeader& ChunkHeader) {
    const int64_t start = DataFile.Position();
    uint8_t bytes[ChunkHeaderSize];
    ReadPayload(bytes, sizeof bytes);
    std::memcpy(ChunkHeader.Magic.data(), bytes, 4);
    ChunkHeader.Id = LittleEndian32(bytes + 4);
    ChunkHeader.Size = static_cast<int32_t>(LittleEndian32(bytes + 8));
    if (ChunkHeader.Magic != kChunkMagic) {
        RaiseError(-5);
    }
    // The size must cover its own header and end within the file: for a chunk at 100 in a file of
    // 130 bytes, at most 30. The cast keeps the comparison signed, as an unsigned one would let a
    // negative size pass.
    if (ChunkHeader.Size < static_cast<int32_t>(ChunkHeaderSize) ||
        ChunkHeader.Size > DataFile.Size() - start) {
        RaiseError(-8);
    }
}

void c_qvfile::EndChunk(int64_t Start, uint32_t Id) {
    // Measured before seeking back, so the position must be at the chunk's end when EndChunk is
    // called.
    const int32_t size = ChunkSize(Start);
    Seek(Start);
    WriteChunkHeader(Id, size);
    IncChunkCount();
    // Leaves the position at the end of the file, ready for the next chunk, not behind the header
    // just rewritten.
    Seek(FileSize());
}

void c_qvfile::ReadPayload(void* buffer, size_t count) {
    if (!DataFile.TryRead(buffer, count)) {
        RaiseError(-8);
    }
}

void c_qvfile::WritePayload(const void* buffer, size_t count) {
    if (!DataFile.TryWrite(buffer, count)) {
        RaiseError(-9);
    }
}

void c_qvfile::WriteByte(uint8_t Value) {
    WritePayload(&Value, 1);
}

void c_qvfile::ReadByte(uint8_t& Value) {
    ReadPayload(&Value, 1);
}

void c_qvfile::WriteInteger(int32_t Value) {
    uint8_t bytes[4];
    StoreLittleEndian32(bytes, static_cast<uint32_t>(Value));
    WritePayload(bytes, sizeof bytes);
}

void c_qvfile::ReadInteger(int32_t& Value) {
    uint8_t bytes[4];
    ReadPayload(bytes, sizeof bytes);
    Value = static_cast<int32_t>(LittleEndian32(bytes));
}

// Stored as a 32-bit byte count followed by the bytes, with no terminating zero. An empty string
// is just the count 0.
void c_qvfile::WriteString(const std::string& S) {
    if (S.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
        RaiseError(-9);
    }
    WriteInteger(static_cast<int32_t>(S.size()));
    WritePayload(S.data(), S.size());
}

void c_qvfile::ReadString(std::string& S) {
    int32_t length = 0;
    ReadInteger(length);
    // Checked before the buffer is allocated, so a damaged length cannot ask for up to 2 GB. S
    // changes only after the whole string has been read.
    if (length < 0 || length > DataFile.BytesLeft()) {
        RaiseError(-8);
    }
    std::string bytes(static_cast<size_t>(length), '\0');
    ReadPayload(bytes.data(), bytes.size());
    S = DecodeStoredString(bytes);
}

int64_t c_qvfile::FilePos() const {
    return DataFile.Position();
}

int64_t c_qvfile::FileSize() const {
    return DataFile.Size();
}

// Seek, BlockRead and BlockWrite call DataFile directly, so a failure there does not pass through
// RaiseError as it does in ReadPayload and WritePayload.
void c_qvfile::Seek(int64_t Position) {
    DataFile.Seek(Position);
}

void c_qvfile::BlockRead(void* Buffer, size_t Count) {
    DataFile.Read(Buffer, Count);
}

void c_qvfile::BlockWrite(const void* Buffer, size_t Count) {
    DataFile.Write(Buffer, Count);
}

std::string c_qvfile::ErrorText(int32_t Code) {
    switch (Code) {
    case 0:
        return "kein Fehler";
    case -1:
        return "Unbekannter Dateimodus!";
    case -2:
        return "Datei kann nicht geöffnet werden!";
    case -3:
        return "Datei kann nicht gefunden werden!";
    case -4:
        return "Keine QV-Software-Datei!";
    case -5:
        return "Falscher Chunkheader!";
    case -6:
        return "Falsches Dateiformat!";
    case -7:
        return "Datei konnte nicht erstellt werden!";
    case -8:
        return "Fehler beim Lesen der Datei!";
    case -9:
        return "Fehler beim Schreiben der Datei!";
    default:
        return "Unbekannter Fehler!";
    }
}

// Does not return, and callers rely on that: ChunkSize would otherwise go on to narrow a size that
// does not fit.
void c_qvfile::RaiseError(int32_t Code) const {
    throw EQVFileError(FileName, ErrorText(Code));
}

} // namespace vistrel

/*
 * Reads and writes chunked container files on top of c_qvfile. ForEachChunk steps from chunk to
 * chunk, a ChunkReader takes the fields in between, and ContainerFileWriter fills a temporary file
 * that Commit puts in the target's place.
 */
#include "engine/document/container_io.h"

#include "platform/exceptions.h"
#include "platform/replacement_file.h"

namespace vistrel {

void ChunkReader::Require(int64_t bytes) const {
    // A negative end_ switches the check off. With end_ 100 and the position at 97, three bytes
    // remain, so Integer, asking for 4, raises before it reads.
    if (end_ >= 0 && bytes > end_ - file_.FilePos()) {
        file_.RaiseError(-8);
    }
}

void WriteBoolean(c_qvfile& File, bool Value) {
    File.WriteByte(Value ? 1 : 0);
}

bool ChunkReader::Boolean() {
    return Byte() != 0;
}

uint8_t ChunkReader::Byte() {
    Require(1);
    uint8_t value = 0;
    file_.ReadByte(value);
    return value;
}

int32_t ChunkReader::Integer() {
    Require(4);
    int32_t value = 0;
    file_.ReadInteger(value);
    return value;
}

std::string ChunkReader::String() {
    std::string value;
    if (end_ >= 0) {
        // The length is only peeked at: the position goes back to it because ReadString expects to
        // stand before it.
        const int64_t start = file_.FilePos();
        const int32_t length = Integer();
        Require(length < 0 ? 0 : length);
        file_.Seek(start);
    }
    file_.ReadString(value);
    return value;
}

void ForEachChunk(c_qvfile& File, const std::function<void(uint32_t Id, int64_t End)>& Read) {
    for (int32_t i = 0; i < File.Header.ChunkCount; ++i) {
        const int64_t start = File.FilePos();
        TChunkHeader chunk;
        File.ReadChunkHeader(chunk);
        // The size counts from the start of the chunk's header, not from the position behind it.
        const int64_t end = start + chunk.Size;
        Read(chunk.Id, end);
        File.Seek(end);
    }
}

ContainerFileWriter::ContainerFileWriter(const std::string& FileName, LinkAtName Links) {
    try {
        target_ = std::make_unique<ReplacementFile>(FileName, Links);
        file_ = std::make_unique<c_qvfile>(target_->TemporaryName(), c_qvfile::ModeCreate);
    } catch (const Exception&) {
        file_.reset();
        target_.reset();
        throw EQVFileError(FileName, c_qvfile::ErrorText(-7));
    }
    file_->FileName = FileName;
}

// The container goes before its temporary file.
ContainerFileWriter::~ContainerFileWriter() {
    file_.reset();
}

void ContainerFileWriter::Commit() {
    file_->Close();
    target_->Commit();
}

} // namespace vistrel

#pragma once
// What the file kinds built on the container share: reading a chunk's fields, writing a
// boolean field, and writing a whole container file so that a failed save keeps the file
// that was there.

#include "engine/document/qvfile.h"
#include "platform/replacement_file.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace vistrel {

// Typed field reads at the container's position. With an end position, a read that would
// pass it raises the container's read error (-8), so a chunk shorter than its fields is
// damaged instead of being filled from the next chunk.
class ChunkReader {
public:
    explicit ChunkReader(c_qvfile& file, int64_t end = -1) : file_(file), end_(end) {}

    bool Boolean(); // any byte but 0 is true
    uint8_t Byte();
    int32_t Integer();
    std::string String();

private:
    void Require(int64_t bytes) const;

    c_qvfile& file_;
    int64_t end_;
};

// A boolean field as ChunkReader::Boolean reads it: one byte, 1 for true, 0 for false.
void WriteBoolean(c_qvfile& File, bool Value);

// Walks the chunks the header counts: Read gets each chunk's id and the position of its end,
// with the file standing behind the chunk's header; the walk goes on at that end however
// much Read took, so chunks a reader does not know are skipped.
void ForEachChunk(c_qvfile& File, const std::function<void(uint32_t Id, int64_t End)>& Read);

// A container file written completely or not at all: the container is made beside the
// target and renamed over it by Commit once closed and on disk. Destroyed without a
// successful Commit, it leaves the old file as it was.
class ContainerFileWriter {
public:
    // Raises EQVFileError -7 naming FileName when the file cannot be made. A link at
    // FileName is followed or replaced as Links says.
    explicit ContainerFileWriter(const std::string& FileName,
                                 LinkAtName Links = LinkAtName::Follow);
    ~ContainerFileWriter();
    ContainerFileWriter(const ContainerFileWriter&) = delete;
    ContainerFileWriter& operator=(const ContainerFileWriter&) = delete;

    // The new container; its errors name FileName.
    c_qvfile& File() { return *file_; }
    // Closes the container (rewriting its header) and replaces the target; raises what
    // failed (EQVFileError or EInOutError).
    void Commit();

private:
    std::unique_ptr<ReplacementFile> target_;
    std::unique_ptr<c_qvfile> file_;
};

} // namespace vistrel

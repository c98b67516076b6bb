/*
 * Holds what picture classes share: refusing an assignment or resize they do not support, and
 * moving whole files to and from the stream methods that each class supplies. Loading reads the
 * file completely before LoadFromStream sees it; saving encodes into memory first, so an exception
 * while encoding leaves the file untouched.
 */
#include "platform/graphics/graphic.h"

#include <string_view>

#include "platform/binary_file.h"
#include "platform/exceptions.h"
#include "platform/file_contents.h"

namespace vistrel {

void TGraphic::Assign(const TGraphic& source) {
    throw EConvertError(std::string("Kann ") + source.ClassName() + " nicht zu " + ClassName() +
                        " zuweisen");
}

void TGraphic::RefuseResize(int32_t current, int32_t wanted, const char* message) {
    // Setting the size it already has is accepted.
    if (wanted != current) {
        throw EInvalidGraphic(message);
    }
}

void TGraphic::LoadFromFile(const std::string& fileName) {
    const ByteBuffer data = ReadWholeFile(fileName, MaxPictureFileBytes);
    LoadFromStream(data);
}

void TGraphic::SaveToFile(const std::string& fileName) const {
    std::vector<uint8_t> data;
    SaveToStream(data);
    WriteWholeFile(fileName, data);
}

ByteBuffer ReadWholeFile(const std::string& fileName, uint64_t maxBytes) {
    BinaryFile file;
    file.Open(fileName, BinaryFile::OpenMode::Read);
    // The limit is tested before the buffer is allocated; a file of exactly maxBytes still passes.
    if (static_cast<uint64_t>(file.Size()) > maxBytes) {
        throw EInvalidGraphic("Die Datei ist zu groß: " + fileName);
    }
    ByteBuffer data(static_cast<size_t>(file.Size()));
    file.Read(data.data(), data.size());
    return data;
}

void WriteWholeFile(const std::string& fileName, std::span<const uint8_t> data, CommitSync sync,
                    LinkAtName links) {
    WriteFileAtomically(fileName,
                        std::string_view(reinterpret_cast<const char*>(data.data()), data.size()),
                        sync, links);
}

} // namespace vistrel

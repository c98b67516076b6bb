#include "platform/graphics/graphic.h"

#include <cerrno>
#include <cstdio>
#include <memory>

#include "platform/exceptions.h"

namespace vistrel {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

} // namespace

void TGraphic::Assign(const TGraphic& source) {
    throw EConvertError(std::string("Kann ") + source.ClassName() + " nicht zu " + ClassName() +
                        " zuweisen");
}

void TGraphic::RefuseResize(int32_t current, int32_t wanted, const char* message) {
    if (wanted != current) {
        throw EInvalidGraphic(message);
    }
}

void TGraphic::LoadFromFile(const std::string& fileName) {
    const std::vector<uint8_t> data = ReadWholeFile(fileName, MaxPictureFileBytes);
    LoadFromStream(data);
}

void TGraphic::SaveToFile(const std::string& fileName) const {
    std::vector<uint8_t> data;
    SaveToStream(data);
    WriteWholeFile(fileName, data);
}

std::vector<uint8_t> ReadWholeFile(const std::string& fileName, uint64_t maxBytes) {
    FilePtr f(std::fopen(fileName.c_str(), "rb"));
    if (!f) {
        RaiseInOutError(errno, fileName);
    }
    std::vector<uint8_t> data;
    uint8_t block[65536];
    for (;;) {
        const size_t got = std::fread(block, 1, sizeof block, f.get());
        if (got > 0) {
            if (data.size() + got > maxBytes) {
                throw EInvalidGraphic("Die Datei ist zu groß: " + fileName);
            }
            data.insert(data.end(), block, block + got);
        }
        if (got < sizeof block) {
            if (std::ferror(f.get())) {
                // A folder opens but cannot be read: EISDIR.
                RaiseInOutError(errno, fileName);
            }
            break;
        }
    }
    return data;
}

void WriteWholeFile(const std::string& fileName, std::span<const uint8_t> data) {
    FilePtr f(std::fopen(fileName.c_str(), "wb"));
    if (!f) {
        RaiseInOutError(errno, fileName);
    }
    if (!data.empty() && std::fwrite(data.data(), 1, data.size(), f.get()) != data.size()) {
        RaiseInOutError(errno, fileName);
    }
    std::FILE* raw = f.release();
    if (std::fclose(raw) != 0) {
        RaiseInOutError(errno, fileName);
    }
}

} // namespace vistrel

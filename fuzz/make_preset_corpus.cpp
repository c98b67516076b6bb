// Writes the seed corpus of preset_fuzzer into the given folder: presets as the wizard
// saves them, files with chunks left out, added or cut short, and an older file's quality 0.
#include "editor/html/html_preset.h"
#include "fuzz/corpus_files.h"
#include "tests/engine/byte_writer.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace vistrel;

// The chunks of a saved file, by their header's sizes.
std::vector<std::pair<uint32_t, std::string>> Chunks(const std::string& file) {
    std::vector<std::pair<uint32_t, std::string>> chunks;
    // Chunks start after a 32 byte file header; a chunk has a 12 byte header of its own, with the
    // id at 4 and the size at 8.
    size_t at = 32;
    const auto u32 = [&file](size_t i) {
        // Through uint8_t, so that a char of 0x80 or more is not sign-extended over the other
        // bytes.
        return static_cast<uint32_t>(static_cast<uint8_t>(file[i])) |
               static_cast<uint32_t>(static_cast<uint8_t>(file[i + 1])) << 8 |
               static_cast<uint32_t>(static_cast<uint8_t>(file[i + 2])) << 16 |
               static_cast<uint32_t>(static_cast<uint8_t>(file[i + 3])) << 24;
    };
    while (at + 12 <= file.size()) {
        const uint32_t size = u32(at + 8);
        // The size includes the chunk's header: 20 means 8 bytes of data and the next chunk 20
        // further on. The loop needs sizes of at least 12.
        chunks.emplace_back(u32(at + 4), file.substr(at + 12, size - 12));
        at += size;
    }
    return chunks;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_preset_corpus FOLDER\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";

    TMyHTMLPreset defaults;
    defaults.MainDir = "/home/anna/html-vistrel";
    defaults.SaveToFile(folder + "default.HTMLPreset");

    TMyHTMLPreset edited = defaults;
    edited.BGPicture = "Hintergrund \xC3\xBC.png";
    // Split so that d is not read as a digit of the hex escape before it.
    edited.TabHeadLine = "Urlaub in \xC5\x81\xC3\xB3"
                         "d\xC5\xBA";
    edited.TabCols = 3;
    edited.ThumbNailShadow = false;
    edited.ThumbNailWidth = 1;
    edited.TabIndex = false;
    edited.MainFilename = "";
    edited.UseSubDirs = false;
    edited.NavNext = "[<A HREF=\"%s\">100%% weiter</A>]%0:-20.5s";
    edited.PicCompression = CompressionWord(100, false);
    edited.SaveToFile(folder + "edited.HTMLPreset");

    const auto chunks = Chunks(ReadCorpusFile(folder + "edited.HTMLPreset"));
    // Wraps a chunk list with the same header values for the files below, so they differ in chunks
    // alone.
    const auto file = [](const std::vector<std::pair<uint32_t, std::string>>& parts) {
        return testing::ContainerFile(0x401, parts, -1, 0x00010001);
    };
    WriteCorpusFile(folder + "base-only.HTMLPreset", file({chunks[0]}));
    // The two real chunks in swapped order among foreign ids; 256 and 258 are the neighbours of
    // the custom chunk's 257.
    WriteCorpusFile(folder + "foreign-chunks.HTMLPreset",
                    file({{7, "fremd"}, chunks[1], {256, ""}, chunks[0], {258, "x"}}));
    std::string shortCustom = chunks[1].second;
    shortCustom.resize(shortCustom.size() - 3);
    WriteCorpusFile(folder + "short-custom.HTMLPreset", file({{257, shortCustom}, chunks[0]}));
    std::string quality0 = chunks[1].second;
    // One byte is overwritten, so the chunk keeps its length and its other data equals that of
    // edited.HTMLPreset.
    quality0[quality0.size() - 1] = '\0';
    WriteCorpusFile(folder + "quality-0.HTMLPreset", file({chunks[0], {257, quality0}}));
    return 0;
}

// Writes the seed corpus of document_fuzzer into the given folder: a few documents, older
// format files and damaged ones, each small.
#include "engine/document/document.h"
#include "engine/start_up.h"
#include "fuzz/corpus_files.h"
#include "tests/engine/byte_writer.h"

#include <cstdio>
#include <string>

namespace {

using namespace vistrel;

TPicInfoObject Picture(const std::string& name, const std::string& comment) {
    TPicInfoObject p;
    p.FileName = name;
    p.Comment = comment;
    p.ZoomImage = false;
    p.BgColor = 0x336699;
    return p;
}

// Builds the same content for either version, so the files made from 0x0102 and 0x0103 differ in
// that field alone.
std::string OldFormat(uint16_t version) {
    testing::Bytes b;
    b.Raw("VLVT").U16(version).I32(3000).U8(1).U8(1).U8(0).U8(1).U8(1).U8(0).I32(2);
    // A lone 0xF6 is a single-byte ö and not valid UTF-8, unlike the comments in show.vsq.
    b.Str("C:\\Bilder\\Haus.bmp").Str("Sch\xF6n").U8(1).U8(1).U8(1).U8(0).U8(1).I32(0);
    b.Str("Garten.JPG").Str("").U8(0).U8(1).U8(0).U8(1).U8(1).I32(0xFFFFFF);
    return b.data;
}

} // namespace

int main(int argc, char** argv) {
    // Must come before the first TVistrel, which takes its defaults from the settings.
    StartUpEngine();
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_document_corpus FOLDER\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";

    TVistrel empty;
    empty.SaveToFile(folder + "empty.vsq");

    TVistrel show;
    show.Add(Picture("Urlaub/a.jpg", "Strand"));
    // Differs from the name before only in case. The literal is split because an e right after
    // \x9F would be read as another hex digit.
    show.Add(Picture("Urlaub/A.JPG", "Gr\xC3\xBC\xC3\x9F"
                                     "e"));
    show.Add(Picture("b.png", ""));
    // The only dot is in the folder, so the file name itself has no extension.
    show.Add(Picture("C:\\x.y\\bild", "ohne Endung"));
    show.RandomOrder = true;
    show.PlayMusic = true;
    show.MusicFileName = "Musik/Lied.mid";
    show.SaveToFile(folder + "show.vsq");

    const std::string bytes = ReadCorpusFile(folder + "show.vsq");
    WriteCorpusFile(folder + "truncated.vsq", bytes.substr(0, bytes.size() * 2 / 3));
    WriteCorpusFile(folder + "old.vsq", OldFormat(0x0102));
    WriteCorpusFile(folder + "old-version.vsq", OldFormat(0x0103));
    const std::string old = OldFormat(0x0102);
    // Seven bytes are the last I32 and the three U8 before it, so the cut falls inside the second
    // record.
    WriteCorpusFile(folder + "old-truncated.vsq", old.substr(0, old.size() - 7));
    WriteCorpusFile(folder + "preset.HTMLPreset",
                    testing::ContainerFile(0x401, {{1, testing::Bytes().Str("x").data}}));
    return 0;
}

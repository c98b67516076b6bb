/*
 * Checks that a preset survives saving and loading, that bad files and values are refused, and
 * that the text helpers split lists and trim directory names as expected. BaseChunk and
 * CustomChunk lay out the two chunks by hand and PresetFile wraps them in a container, so saved
 * bytes can be compared with an independent copy. Edited supplies a preset that differs from a new
 * one; tests load over it, so a field that is not transferred, or one that a refused load has
 * changed, shows in the comparison.
 */
#include "editor/html/html_preset.h"

#include "editor/html/preset_validation.h"
#include "engine/document/qvfile.h"
#include "tests/engine/byte_writer.h"
#include "tests/engine/file_size_limit.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

namespace vistrel {
namespace {

using testing::Bytes;
using testing::ContainerFile;
using testing::ReadFileBytes;
using testing::TempDir;

// Chunk 256 and chunk 257 built from the file format's tables, apart from the code under
// test.
std::string BaseChunk(const THTMLPreset& p) {
    // The order of the calls is the layout: just the values are written, so moving one call shifts
    // the fields after it.
    Bytes b;
    b.I32(p.BGColor).I32(p.TextColor).I32(p.LinkColor).I32(p.ALinkColor).I32(p.VLinkColor);
    b.Str(p.BGPicture).I32(p.ReservedColor).I32(p.ReservedInt).I32(p.ReservedColor2);
    b.Str(p.ReservedText);
    return b.data;
}

std::string CustomChunk(const TMyHTMLPreset& p) {
    Bytes b;
    b.Str(p.TabHeadLine).Str(p.TabUserText1).Str(p.TabUserText2).I32(p.TabCols);
    b.I32(p.TabBorderWidth).U8(p.ShowPicNames).U8(p.ShowDescription).U8(p.ShowThumbNails);
    b.I32(p.ThumbNailWidth).I32(p.ThumbNailHeight).U8(p.KeepProportions).U8(p.ThumbNailShadow);
    b.I32(p.ThumbNailShadowWidth).U8(p.TabIndex).U8(p.PicturePage).Str(p.PicDir);
    b.Str(p.HTMLDir).Str(p.MainDir).U8(p.UseSubDirs).U8(p.Internet).Str(p.MainFilename);
    b.Str(p.ConvertExts).Str(p.CopyExts).Str(p.PicHeadLine).Str(p.PicUserText1);
    b.Str(p.PicUserText2).U8(p.PicShowBorder).I32(p.PicBorderWidth).U8(p.PicShowDescription);
    b.U8(p.GenerateShadow).I32(p.ShadowWidth).U8(p.CreateNavigation).Str(p.NavPrev);
    b.Str(p.NavBack).Str(p.NavNext).U8(p.NavCenter).U8(p.PicDevider).U8(p.TabDevider);
    // The word goes out low byte first: 10241 is 0x2801 and becomes 01 28. These four bytes end
    // the chunk, and the defaults test reads them from the file's tail.
    b.U8(p.PicCompression & 0xFF).U8(p.PicCompression >> 8);
    b.U8(p.ThumbNailCompression & 0xFF).U8(p.ThumbNailCompression >> 8);
    return b.data;
}

constexpr uint32_t kNewVersion = 0x00010001;

// Chunk 257 comes last, so the file ends with its two compression words.
std::string PresetFile(const TMyHTMLPreset& p) {
    return ContainerFile(0x401, {{256, BaseChunk(p)}, {257, CustomChunk(p)}}, -1, kNewVersion);
}

// A preset unlike the defaults in every kind of field.
TMyHTMLPreset Edited() {
    // The values have to stay within the accepted ranges, because the first test saves this preset
    // and SaveToFile checks them.
    TMyHTMLPreset p;
    p.BGColor = RGBColor(1, 2, 3);
    p.BGPicture = "Hintergrund ü.png";
    p.ReservedText = "frei";
    p.TabHeadLine = "Urlaub in Łódź – €";
    p.TabCols = 3;
    p.ShowPicNames = true;
    p.ThumbNailWidth = 120;
    p.PicDir = "bilder/gross";
    p.MainDir = "/srv/galerie";
    // The refusal test expects an empty name to be rejected in an otherwise default preset, while
    // this one, with TabIndex off, has to save and load.
    p.MainFilename = "";
    p.TabIndex = false;
    p.NavBack = "[<A HREF=\"%s\">100%% zurück</A>]";
    // Quality 90 without the progressive flag is 90 * 256 + 0 = 23040, which differs from the
    // default 10241 in both bytes.
    p.PicCompression = CompressionWord(90, false);
    return p;
}

TEST(HTMLPreset, TheDefaultsAreTheFormatsTableByteForByteAndLoadEqual) {
    // Has to be set before the preset is constructed, since the default MainDir is built from it.
    const testing::ScopedEnv home("HOME", "/home/anna");
    TMyHTMLPreset defaults;
    EXPECT_EQ(defaults.MainDir, "/home/anna/html-vistrel");
    EXPECT_EQ(defaults.ConvertExts, "BMP;PNG;PCX;TGA;WMF;EMF;ICO;");
    EXPECT_EQ(defaults.CopyExts, "JPG;JPEG;");
    EXPECT_EQ(defaults.PicCompression, 10241);
    EXPECT_EQ(defaults.LinkColor, RGBColor(0, 0, 0xEE));
    EXPECT_EQ(defaults.ReservedColor2, defaults.BGColor);

    TempDir dir;
    const std::string name = dir.file("a.HTMLPreset");
    defaults.SaveToFile(name);
    const std::string bytes = ReadFileBytes(name);
    EXPECT_EQ(bytes, PresetFile(defaults));
    EXPECT_EQ(bytes.substr(bytes.size() - 4), std::string("\x01\x28\x01\x28", 4));

    // Loading into a default preset would pass even if nothing were read.
    TMyHTMLPreset loaded = Edited();
    loaded.LoadFromFile(name);
    EXPECT_EQ(loaded, defaults);

    const TMyHTMLPreset edited = Edited();
    // This save goes to a name already in use, so bytes left over from the first one would break
    // the comparison.
    edited.SaveToFile(name);
    EXPECT_EQ(ReadFileBytes(name), PresetFile(edited));
    loaded.LoadFromFile(name);
    EXPECT_EQ(loaded, edited);
}

TEST(HTMLPreset, ChunksItDoesNotKnowAreSkippedAndMissingOnesKeepTheirFields) {
    TempDir dir;
    const TMyHTMLPreset edited = Edited();
    const TMyHTMLPreset defaults;
    struct Case {
        const char* what;
        std::vector<std::pair<uint32_t, std::string>> chunks;
        std::function<void(TMyHTMLPreset&)> expect;
    };
    // Chunk order is free: the third case puts 257 before 256, and the bytes after its known
    // fields are ignored. The static_cast in the first case assigns just the THTMLPreset part, so
    // the fields of chunk 257 stay at their defaults.
    const Case cases[] = {
        {"chunk 256 only",
         {{256, BaseChunk(edited)}},
         [&](TMyHTMLPreset& p) { static_cast<THTMLPreset&>(p) = edited; }},
        {"foreign chunks between and after",
         {{256, BaseChunk(edited)}, {300, "fremd"}, {257, CustomChunk(edited)}, {1, ""}},
         [&](TMyHTMLPreset& p) { p = edited; }},
        {"longer chunk 257",
         {{257, CustomChunk(edited) + "mehr"}, {256, BaseChunk(edited)}},
         [&](TMyHTMLPreset& p) { p = edited; }},
        {"quality 0 of older files",
         {{257,
           [&] {
               TMyHTMLPreset q = defaults;
               // Quality 0 with the progressive flag is the word 1. Loading raises the quality to
               // 1 and keeps the flag, so the expected word is 1 * 256 + 1 = 257.
               q.ThumbNailCompression = CompressionWord(0, true);
               return CustomChunk(q);
           }()}},
         [](TMyHTMLPreset& p) { p.ThumbNailCompression = CompressionWord(1, true); }},
    };
    for (const Case& c : cases) {
        const std::string name = dir.write("b.HTMLPreset", ContainerFile(0x401, c.chunks));
        TMyHTMLPreset loaded;
        loaded.LoadFromFile(name);
        TMyHTMLPreset expected;
        c.expect(expected);
        EXPECT_EQ(loaded, expected) << c.what;
    }
}

TEST(HTMLPreset, ABadFileIsRefusedWithItsMessageAndChangesNothing) {
    TempDir dir;
    const TMyHTMLPreset defaults;
    const std::string good = PresetFile(defaults);
    // 32 bytes stand before the first chunk and 12 more before its data. A cut here leaves chunk
    // 256 whole, yet the file is refused: its head was written for two chunks, unlike the file
    // with chunk 256 only in the test above, which loads.
    const size_t afterBase = 32 + 12 + BaseChunk(defaults).size();
    // Packs the changed preset with PresetFile and not with SaveToFile, which would throw on such
    // values before a file existed.
    const auto with = [](std::function<void(TMyHTMLPreset&)> change) {
        TMyHTMLPreset p;
        change(p);
        return PresetFile(p);
    };
    struct Case {
        std::string file;
        const char* message;
    };
    // The messages are fragments to be found in the full text. Numbers lie just outside their
    // range, such as 0 and 101 for TabCols. The largest int32_t as shadow width has to fail on its
    // own range, because a thumbnail minimum of shadow width plus one would not fit the type.
    const Case cases[] = {
        {ContainerFile(0x501, {{256, BaseChunk(defaults)}}), "Diese Datei ist kein HTML-Preset!!!"},
        {"kein Container, sondern nur ein Text", "Keine QV-Software-Datei!"},
        {good.substr(0, 0), "Fehler beim Lesen der Datei!"},
        {good.substr(0, 32), "Fehler beim Lesen der Datei!"},
        {good.substr(0, afterBase), "Fehler beim Lesen der Datei!"},
        {good.substr(0, good.size() - 1), "Fehler beim Lesen der Datei!"},
        // Chunk 257 short by its last byte, followed by a chunk whose bytes would fill it.
        {ContainerFile(0x401,
                       {{257, CustomChunk(defaults).substr(0, CustomChunk(defaults).size() - 1)},
                        {256, BaseChunk(defaults)}}),
         "Fehler beim Lesen der Datei!"},
        {with([](auto& p) { p.TabCols = 0; }),
         "\"Spaltenanzahl der Tabelle\": 0. Erlaubt sind 1 bis 100."},
        {with([](auto& p) { p.TabCols = 101; }), "Spaltenanzahl der Tabelle\": 101."},
        {with([](auto& p) { p.TabBorderWidth = -1; }),
         "\"Rahmenbreite der Tabelle\": -1. Erlaubt sind 0 bis 100."},
        {with([](auto& p) { p.PicBorderWidth = 101; }), "\"Rahmenbreite (Bilderseiten)\": 101."},
        {with([](auto& p) { p.ShadowWidth = -1; }),
         "\"Schattenbreite (Automatisches Konvertieren)\": -1."},
        {with([](auto& p) { p.ThumbNailShadowWidth = 101; }),
         "\"Schattenbreite (Thumbnaileinstellungen)\": 101."},
        {with([](auto& p) { p.ThumbNailShadowWidth = std::numeric_limits<int32_t>::max(); }),
         "\"Schattenbreite (Thumbnaileinstellungen)\": 2147483647."},
        {with([](auto& p) { p.ThumbNailWidth = 5; }),
         "\"Breite (Thumbnaileinstellungen)\": 5. Erlaubt sind 6 bis 10000, da die Schattenbreite "
         "5 ist."},
        {with([](auto& p) { p.ThumbNailHeight = 10001; }),
         "\"Höhe (Thumbnaileinstellungen)\": 10001."},
        {with([](auto& p) {
             // With the shadow off the lower bound is 1. With it on, the thumbnail has to be
             // larger than the shadow, so a shadow width of 5 makes the minimum 6.
             p.ThumbNailShadow = false;
             p.ThumbNailHeight = 0;
         }),
         "\"Höhe (Thumbnaileinstellungen)\": 0. Erlaubt sind 1 bis 10000."},
        {with([](auto& p) { p.NavPrev = "[Voriges Bild]"; }),
         "\"Voriges Bild (Navigationslinks formatieren)\". Erlaubt ist ein Text mit dem "
         "Platzhalter %s"},
        {with([](auto& p) { p.NavNext = "<A HREF=\"%d\">"; }),
         "\"Nächstes Bild (Navigationslinks formatieren)\""},
        {with([](auto& p) { p.NavBack = "%s%s"; }),
         "\"Zurück zur Übersicht (Navigationslinks formatieren)\""},
        {with([](auto& p) { p.PicDir = "bilder/../../etc"; }),
         "\"Bilder (Unterverzeichnisse)\". Erlaubt ist ein Unterverzeichnis ohne \"..\" und ohne "
         "absoluten Pfad."},
        {with([](auto& p) { p.PicDir = " \\\\server\\bilder"; }),
         "\"Bilder (Unterverzeichnisse)\""},
        {with([](auto& p) { p.PicDir = "/tmp"; }), "\"Bilder (Unterverzeichnisse)\""},
        {with([](auto& p) { p.HTMLDir = "c:\\seiten"; }), "\"HTML-Seiten (Unterverzeichnisse)\""},
        {with([](auto& p) { p.HTMLDir = "seiten\\.."; }), "\"HTML-Seiten (Unterverzeichnisse)\""},
        {with([](auto& p) { p.MainFilename = "../index.htm"; }), "\"Dateiname der Hauptseite\""},
        {with([](auto& p) { p.MainFilename = ".."; }), "\"Dateiname der Hauptseite\""},
        {with([](auto& p) { p.MainFilename = ""; }), "\"Dateiname der Hauptseite\""},
        {with([](auto& p) { p.PicCompression = CompressionWord(101, true); }),
         "\"JPEG-Kompression (Qualität)\": 101. Erlaubt sind 1 bis 100."},
        {with([](auto& p) { p.ThumbNailCompression = CompressionWord(255, false); }),
         "\"Kompression (Thumbnaileinstellungen) (Qualität)\": 255."},
    };
    for (const Case& c : cases) {
        const std::string name = dir.write("c.HTMLPreset", c.file);
        TMyHTMLPreset preset = Edited();
        try {
            preset.LoadFromFile(name);
            ADD_FAILURE() << "loaded: " << c.message;
        } catch (const EQVFileError& e) {
            EXPECT_NE(e.Message.find(c.message), std::string::npos) << c.message << e.Message;
            EXPECT_NE(e.Message.find(name), std::string::npos) << e.Message;
        }
        // A load that fails late, such as the one whose chunk 257 lacks just its last byte, must
        // not leave the fields read so far in the preset.
        EXPECT_EQ(preset, Edited()) << c.message;
    }
}

TEST(HTMLPreset, AFailedSaveRaisesAndKeepsTheOldFile) {
    TempDir dir;
    const std::string name = dir.file("d.HTMLPreset");
    const TMyHTMLPreset defaults;
    defaults.SaveToFile(name);
    const std::string old = ReadFileBytes(name);

    TMyHTMLPreset refused;
    refused.TabCols = 0;
    EXPECT_THROW(refused.SaveToFile(name), EQVFileError);
    // A refused preset must not create a file either, not even an empty one.
    EXPECT_THROW(refused.SaveToFile(dir.file("neu.HTMLPreset")), EQVFileError);
    EXPECT_FALSE(std::filesystem::exists(dir.file("neu.HTMLPreset")));

    TMyHTMLPreset large;
    large.TabUserText2 = std::string(64 * 1024, 'x');
    {
        // The text alone has 65536 bytes, so the save fails while writing. The block lifts the
        // limit before the old file is read back and the next save is tried.
        const testing::FileSizeLimit limit(4096);
        EXPECT_ANY_THROW(large.SaveToFile(name));
    }
    EXPECT_EQ(ReadFileBytes(name), old);
    EXPECT_THROW(defaults.SaveToFile(dir.file("fehlt/d.HTMLPreset")), EQVFileError);
}

TEST(HTMLPreset, ExtensionListsGoToAndFromListItems) {
    struct Case {
        const char* exts;
        std::vector<std::string> items;
    };
    for (const Case& c :
         {Case{"JPG;JPEG", {"JPG"}}, {"", {}}, {"BMP;;PNG;", {"BMP", "", "PNG"}}, {";", {""}}}) {
        // A semicolon ends an item, so text after the last one is dropped: "JPG;JPEG" gives just
        // JPG, while "BMP;;PNG;" keeps an empty item in the middle. The old entry has to be gone
        // even when the list is empty.
        std::vector<std::string> items = {"alt"};
        TMyHTMLPreset::ExtsToListBox(c.exts, items);
        EXPECT_EQ(items, c.items) << c.exts;
    }
    std::string exts = "alt";
    TMyHTMLPreset::ExtsFromListBox({}, exts);
    EXPECT_EQ(exts, "");
    // An empty item gets its semicolon too, so ExtsToListBox would read the same three items back.
    TMyHTMLPreset::ExtsFromListBox({"JPG", "", "PNG"}, exts);
    EXPECT_EQ(exts, "JPG;;PNG;");
}

TEST(TrimDirName, StripsBlanksAndOneSeparatorAtEachEnd) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Blanks go first, then one separator at each end, so doubled backslashes lose one each. The
    // leading slash in the second case is kept; otherwise an absolute path would turn into a
    // relative one.
    for (const Case c : {Case{" \\images\\ ", "images"},
                         {"/home/anna/html-vistrel/", "/home/anna/html-vistrel"},
                         {"   ", ""},
                         {"\\\\a\\\\", "\\a\\"},
                         {"a/", "a"},
                         {"", ""}}) {
        EXPECT_EQ(TrimDirName(c.in), c.out) << c.in;
    }
}

} // namespace
} // namespace vistrel

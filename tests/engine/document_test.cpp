/*
 * Checks the show document: its defaults, both file formats, the order of display, stepping,
 * sorting and saving. File contents are built byte by byte, so the loader is tested against a
 * layout written out here and not just against its own writer. Where the exact result matters, as
 * with shuffling and sorting, the document is compared with slow, literal reference versions run
 * from the same RandSeed. That seed and the program settings are globals, which is why the fixture
 * resets them and many tests set the seed again right before each of two runs. Messages are
 * recorded instead of shown.
 */
#include "engine/document/document.h"

#include "engine/document/load_messages.h"
#include "engine/document/qvfile.h"
#include "engine/settings/settings.h"
#include "platform/exceptions.h"
#include "platform/random.h"
#include "tests/engine/byte_writer.h"
#include "tests/engine/file_size_limit.h"
#include "tests/engine/literal_reference.h"
#include "tests/support/recording_messages.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel {
namespace {

using testing::Bytes;
using testing::ContainerFile;
using testing::LiteralLoadOrder;
using testing::OrderOf;
using testing::ReadFileBytes;
using testing::RecordingMessages;
using testing::TempDir;

// The marks alternate between flags and its opposite, so two neighbouring fields swapped while
// saving or loading do not compare equal.
TPicInfoObject Picture(std::string fileName, std::string comment = "", bool flags = true,
                       TColor color = clBlack) {
    TPicInfoObject p;
    p.FileName = std::move(fileName);
    p.Comment = std::move(comment);
    p.ShowImage = flags;
    p.ZoomImage = !flags;
    p.KeepProportions = flags;
    p.CenterImage = !flags;
    p.ShowComment = flags;
    p.BgColor = color;
    return p;
}

// Copies the pictures in list order, whatever the order of display is.
std::vector<TPicInfoObject> PicturesOf(const TVistrel& document) {
    std::vector<TPicInfoObject> pictures;
    for (int32_t i = 0; i < document.Count(); ++i) {
        pictures.push_back(*document.GetPicture(i));
    }
    return pictures;
}

std::vector<std::string> NamesOf(const TVistrel& document) {
    std::vector<std::string> names;
    for (const TPicInfoObject& p : PicturesOf(document)) {
        names.push_back(p.FileName);
    }
    return names;
}

// Payloads of the two chunks, as the writer lays them out.
std::string SettingsPayload(int32_t pause, bool randomOrder, const std::string& music = "") {
    // Without music this is 4 bytes of pause, 7 flags, 4 bytes for the empty name's length and 2
    // more flags: 17 bytes. With the 12 bytes of chunk header that makes the chunk size 29 seen in
    // the 77-byte file.
    return Bytes()
        .I32(pause)
        .U8(randomOrder)
        .U8(1)
        .U8(0)
        .U8(1)
        .U8(1)
        .U8(0)
        .U8(!music.empty())
        .Str(music)
        .U8(1)
        .U8(0)
        .data;
}

// One record has the same layout in both formats: name, comment, five marks and the colour. The
// third mark, KeepProportions, is the one that is off. Returns the buffer it was given, so calls
// can be chained.
Bytes& PictureRecord(Bytes& b, const std::string& name, const std::string& comment = "") {
    return b.Str(name).Str(comment).U8(1).U8(1).U8(0).U8(1).U8(1).I32(0x00FF00);
}

// A stored value of 0 or more writes that many records while the header still claims count.
// PicturesPayload(9, 4) promises nine pictures and ends after four.
std::string PicturesPayload(int32_t count, int32_t stored = -1) {
    Bytes b;
    b.I32(count);
    for (int32_t i = 0; i < (stored < 0 ? count : stored); ++i) {
        PictureRecord(b, "p" + std::to_string(i) + ".jpg");
    }
    return b.data;
}

// The header has no music, rewind or blending fields, so a load has to fill those from elsewhere.
// As above, stored below count makes a file that ends too early.
std::string OldFormatFile(uint16_t version, int32_t count, int32_t stored = -1,
                          bool randomOrder = false) {
    Bytes b;
    b.Raw("VLVT").U16(version).I32(2500).U8(randomOrder).U8(0).U8(1).U8(0).U8(1).U8(1).I32(count);
    for (int32_t i = 0; i < (stored < 0 ? count : stored); ++i) {
        // The comment is in Windows-1252. Its literal is split before the last letter because "e"
        // is a hex digit and would otherwise become part of the \xDF escape.
        PictureRecord(b, "C:\\Bilder\\alt" + std::to_string(i) + ".bmp",
                      "Gr\xFC\xDF"
                      "e");
    }
    return b.data;
}

class Document : public ::testing::Test {
protected:
    void SetUp() override {
        RestoreDefaultSettings();
        // A fixed seed, so no test depends on the draws made by the one before it.
        RandSeed = 0;
    }
    void TearDown() override { RestoreDefaultSettings(); }

    RecordingMessages messages;
    TempDir dir;
};

TEST_F(Document, NewDocumentTakesTheProgramSettings) {
    // Each value is the opposite of the built-in default that the 77-byte file below shows, so a
    // constructor that ignored the settings would fail on every one of them.
    StdPause = 1234;
    StdRandomOrder = true;
    StdShowFilenameInNavigationBar = false;
    StdShowNoDescription = true;
    StdStartFullScreen = false;
    StdShowNavigationBar = false;
    StdShowCommentsBox = true;
    TVistrel d;
    EXPECT_EQ(d.Pause, 1234);
    EXPECT_TRUE(d.RandomOrder);
    EXPECT_FALSE(d.ShowFilenameInNavigationBar);
    EXPECT_TRUE(d.ShowNoDescription);
    EXPECT_FALSE(d.StartFullScreen);
    EXPECT_FALSE(d.ShowNavigationBar);
    EXPECT_TRUE(d.ShowCommentsBox);
    // The music, rewind and blending values are not among the settings set above; they start with
    // fixed defaults.
    EXPECT_FALSE(d.PlayMusic);
    EXPECT_TRUE(d.MusicFileName.empty());
    EXPECT_TRUE(d.AutoRewind);
    EXPECT_TRUE(d.UseBlendings);
    EXPECT_EQ(d.Count(), 0);
    // -1 stands before the first picture, which is also why there is no current one.
    EXPECT_EQ(d.Position, -1);
    EXPECT_TRUE(d.FileName.empty());
    EXPECT_EQ(d.CurrentPicture(), nullptr);

    const TPicInfoObject p;
    EXPECT_TRUE(p.FileName.empty() && p.Comment.empty());
    EXPECT_TRUE(p.ShowImage && p.ZoomImage && p.KeepProportions && p.CenterImage && p.ShowComment);
    EXPECT_EQ(p.BgColor, clBlack);
}

TEST_F(Document, EmptyDocumentIsSavedAs77Bytes) {
    TVistrel d;
    const std::string name = dir.file("leer.vsq");
    EXPECT_TRUE(d.SaveToFile(name));
    // 32 bytes of file header, 29 for the settings chunk and 16 for the picture chunk make 77.
    // Chunk sizes include their own 12-byte header, so the picture chunk with just its count of 0
    // has 12 + 4 = 16.
    const std::string expected = Bytes()
                                     .Raw("QVSF")
                                     .I32(0)
                                     .I32(0x100)
                                     .I32(0x501)
                                     .I32(2)
                                     .Raw(std::string(12, '\0'))
                                     // chunk 256: pause 5000, then the Booleans
                                     .Raw("CHNK")
                                     .I32(256)
                                     .I32(29)
                                     .I32(5000)
                                     .U8(0) // RandomOrder
                                     .U8(1) // ShowFilenameInNavigationBar
                                     .U8(0) // ShowNoDescription
                                     .U8(1) // StartFullScreen
                                     .U8(1) // ShowNavigationBar
                                     .U8(0) // ShowCommentsBox
                                     .U8(0) // PlayMusic
                                     .I32(0)
                                     .U8(1) // AutoRewind
                                     .U8(1) // UseBlendings
                                     .Raw("CHNK")
                                     .I32(257)
                                     .I32(16)
                                     .I32(0)
                                     .data;
    ASSERT_EQ(expected.size(), 77u);
    EXPECT_EQ(ReadFileBytes(name), expected);
    EXPECT_TRUE(d.FileName.empty()); // saving does not name the document
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(std::filesystem::directory_iterator(dir.path())->path(), name); // no leftovers
}

// Each case is saved from one document and loaded into another with a dirty Position, so what
// matches can have come only through the file.
TEST_F(Document, SavedDocumentsReloadWithEveryField) {
    struct Case {
        const char* what;
        std::vector<TPicInfoObject> pictures;
        int32_t pause;
        bool randomOrder;
        bool flags;
        std::string music;
    };
    // The pause of -7 must come back unchanged: it is stored as a signed number and not limited.
    // The 300 equal pictures test the amount rather than the values.
    const std::vector<Case> cases = {
        {"empty", {}, 5000, false, true, ""},
        {"one picture", {Picture("a.jpg")}, 1, false, false, ""},
        {"umlauts, folders, colours",
         {Picture("/home/ü/Bild 1.png", "Grüße\r\naus Köln", true, clRed),
          Picture("rel/b.pcx", "", false, clWhite), Picture("C:\\alt\\c.bmp", "x", true, 0x123456)},
         -7,
         true,
         true,
         "Musik/Lied.mp3"},
        {"many", std::vector<TPicInfoObject>(300, Picture("same.tga", "c", false, clBlue)), 100,
         true, false, "m.wav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TVistrel d;
        d.Pause = c.pause;
        d.RandomOrder = c.randomOrder;
        // Neighbouring fields get opposite values, so a pair written or read in the wrong order is
        // noticed.
        d.ShowFilenameInNavigationBar = !c.flags;
        d.ShowNoDescription = c.flags;
        d.StartFullScreen = !c.flags;
        d.ShowNavigationBar = c.flags;
        d.ShowCommentsBox = !c.flags;
        d.PlayMusic = !c.music.empty();
        d.MusicFileName = c.music;
        d.AutoRewind = c.flags;
        d.UseBlendings = !c.flags;
        d.AddPictures(c.pictures);
        const std::string name = dir.file(std::string(c.what) + ".vsq");
        ASSERT_TRUE(d.SaveToFile(name));

        TVistrel e;
        // A position left from before must not survive a load.
        e.Position = 3;
        ASSERT_TRUE(e.LoadFromFile(name));
        EXPECT_EQ(PicturesOf(e), c.pictures);
        EXPECT_EQ(e.Pause, c.pause);
        EXPECT_EQ(e.RandomOrder, c.randomOrder);
        EXPECT_EQ(e.ShowFilenameInNavigationBar, !c.flags);
        EXPECT_EQ(e.ShowNoDescription, c.flags);
        EXPECT_EQ(e.StartFullScreen, !c.flags);
        EXPECT_EQ(e.ShowNavigationBar, c.flags);
        EXPECT_EQ(e.ShowCommentsBox, !c.flags);
        EXPECT_EQ(e.PlayMusic, !c.music.empty());
        EXPECT_EQ(e.MusicFileName, c.music);
        EXPECT_EQ(e.AutoRewind, c.flags);
        EXPECT_EQ(e.UseBlendings, !c.flags);
        EXPECT_EQ(e.Position, -1);
        // Loading names the document, whereas saving does not.
        EXPECT_EQ(e.FileName, name);
        EXPECT_EQ(e.CurrentPicture(), nullptr);
        // With a random order the exact sequence is left open here; sorted, it must be 0 to n-1,
        // so no picture is lost or repeated. Without one it has to be that sequence already.
        std::vector<int32_t> order = OrderOf(e);
        std::sort(order.begin(), order.end());
        std::vector<int32_t> identity(c.pictures.size());
        std::iota(identity.begin(), identity.end(), 0);
        EXPECT_EQ(order, identity); // a permutation
        if (!c.randomOrder) {
            EXPECT_EQ(OrderOf(e), identity);
        }
    }
    EXPECT_TRUE(messages.shown.empty());
}

// Runs damaged, foreign and valid files through LoadFromFile and ReportLoadResult and checks the
// outcome, the message, the number of pictures kept and the document's name.
TEST_F(Document, LoaderRoutesEveryKindOfFile) {
    enum class Message { None, NotFound, NotVistrel, WrongVersion };
    enum class Outcome { False, True, InOutError };
    struct Case {
        const char* what;
        std::optional<std::string> bytes; // nullopt: no such file
        Outcome outcome;
        Message message;
        int32_t count;
        // False for a missing file and for a container of another type: both leave the previous
        // name, while the broken files in the table replace it.
        bool named; // FileName is the loaded name afterwards
    };
    const std::string vsq =
        ContainerFile(0x501, {{256, SettingsPayload(700, false)}, {257, PicturesPayload(3)}});
    // The two formats fail differently. A damaged container returns false with the "not a Vistrel
    // file" message and leaves no pictures. An old file that ends too early raises EInOutError and
    // keeps the complete records: with three promised, two stored and one stray byte, two remain.
    // Counts and lengths far beyond the file, such as 0x7FFFFFFF pictures, must end in the same
    // way and not in a huge allocation. Unknown chunks are skipped, and the chunks may come in
    // either order.
    const std::vector<Case> cases = {
        {"missing file", std::nullopt, Outcome::False, Message::NotFound, 0, false},
        {"empty file", "", Outcome::InOutError, Message::None, 0, true},
        {"3-byte file", "QVS", Outcome::InOutError, Message::None, 0, true},
        {"5 bytes of an old file", "VLVT\x02", Outcome::InOutError, Message::None, 0, true},
        {"another kind of file", "GIF89a, not a show", Outcome::False, Message::NotVistrel, 0,
         true},
        {"HTML preset", ContainerFile(0x401, {{1, "x"}}), Outcome::False, Message::None, 0, false},
        {"document", vsq, Outcome::True, Message::None, 3, true},
        {"chunks in the other order",
         ContainerFile(0x501, {{257, PicturesPayload(2)}, {256, SettingsPayload(700, false)}}),
         Outcome::True, Message::None, 2, true},
        {"unknown chunks",
         ContainerFile(0x501, {{1, "abc"},
                               {256, SettingsPayload(700, false)},
                               {300, ""},
                               {257, PicturesPayload(4)}}),
         Outcome::True, Message::None, 4, true},
        {"truncated document", vsq.substr(0, vsq.size() - 5), Outcome::False, Message::NotVistrel,
         0, true},
        {"document cut inside its header", vsq.substr(0, 31), Outcome::False, Message::NotVistrel,
         0, true},
        {"chunk size 0",
         ContainerFile(0, {}).substr(0, 12) + Bytes().I32(0x501).I32(2).data +
             std::string(12, '\0') + Bytes().Raw("CHNK").I32(256).I32(0).data,
         Outcome::False, Message::NotVistrel, 0, true},
        {"chunk count beyond the chunks",
         ContainerFile(0x501, {{257, PicturesPayload(1)}}, 0x7FFFFFFF), Outcome::False,
         Message::NotVistrel, 0, true},
        {"picture count beyond the records",
         ContainerFile(0x501, {{257, PicturesPayload(0x7FFFFFFF, 2)}}), Outcome::False,
         Message::NotVistrel, 0, true},
        {"old format 0x0102", OldFormatFile(0x0102, 2), Outcome::True, Message::None, 2, true},
        {"old format 0x0103", OldFormatFile(0x0103, 2), Outcome::False, Message::WrongVersion, 0,
         true},
        {"old format, version bytes swapped", OldFormatFile(0x0201, 0), Outcome::False,
         Message::WrongVersion, 0, true},
        {"truncated old format", OldFormatFile(0x0102, 3, 2) + "\x05", Outcome::InOutError,
         Message::None, 2, true},
        {"old format, name longer than the file",
         OldFormatFile(0x0102, 1, 0) + Bytes().I32(0x7FFFFFF0).data, Outcome::InOutError,
         Message::None, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.shown.clear();
        // Without bytes the name is only formed and no file is written, which is the missing-file
        // case.
        const std::string name =
            c.bytes ? dir.write("case.vsq", *c.bytes) : dir.file("gibtsnicht.vsq");
        TVistrel d;
        d.FileName = "vorher.vsq";
        bool result = false;
        bool inOutError = false;
        try {
            const VistrelLoadResult loaded = d.LoadFromFile(name);
            ReportLoadResult(loaded, name);
            result = static_cast<bool>(loaded);
        } catch (const EInOutError&) {
            inOutError = true;
        }
        EXPECT_EQ(inOutError, c.outcome == Outcome::InOutError);
        if (!inOutError) {
            EXPECT_EQ(result, c.outcome == Outcome::True);
        }
        EXPECT_EQ(d.Count(), c.count);
        EXPECT_EQ(d.FileName, c.named ? name : "vorher.vsq");
        EXPECT_EQ(d.Position, -1);
        const std::string quoted = "\"" + name + "\"";
        // Indexed by the Message value, so the texts must stay in the order of that enum.
        const std::string expected[] = {
            "", "Die Datei " + quoted + " wurde nicht gefunden.",
            "Die Datei " + quoted + " ist keine Velm-Software Vistrel-Datei!",
            "Die Datei " + quoted +
                " ist eine Velm-Software Vistrel-Datei, hat aber eine falsche Version!"};
        if (c.message == Message::None) {
            EXPECT_TRUE(messages.shown.empty());
        } else {
            ASSERT_EQ(messages.shown.size(), 1u);
            const MessageRequest& box = messages.shown[0];
            EXPECT_EQ(box.kind, MessageRequest::Kind::MessageDlg);
            EXPECT_EQ(box.text, expected[static_cast<int>(c.message)]);
            EXPECT_EQ(box.type, TMsgDlgType::mtError);
            EXPECT_EQ(box.buttons, mbOK);
            EXPECT_EQ(box.helpContext, 0);
        }
        // Removing a file that was not written is no error, so the missing-file case can pass
        // through here too.
        std::filesystem::remove(name);
    }
}

// LoadShowDocument loads and reports in one call. The read error that LoadFromFile raises as an
// exception comes back from it as an outcome, with its text in a box.
TEST_F(Document, EveryRoadTellsWhatALoadEndedInByOneBoxOrNone) {
    using enum VistrelLoadOutcome;
    std::string readErrorText;
    // Loads the short file directly to learn the text of its read error. This also leaves kurz.vsq
    // in the folder for the last case of the table.
    try {
        TVistrel probe;
        probe.LoadFromFile(dir.write("kurz.vsq", "QVS"));
    } catch (const EInOutError& e) {
        readErrorText = e.Message;
    }
    // An empty text would mean "no box" in the table and turn the read-error case into its
    // opposite.
    ASSERT_FALSE(readErrorText.empty());
    struct Case {
        std::string name;
        VistrelLoadOutcome outcome;
        MessageRequest::Kind kind; // of the one box, when there is one
        std::string firstWords;    // empty: no box
    };
    const Case cases[] = {
        {dir.write("gut.vsq", OldFormatFile(0x0102, 1)), Loaded, {}, ""},
        {dir.write("Vorgabe.HTMLPreset", ContainerFile(0x401, {{1, "x"}})), OtherFileType, {}, ""},
        {dir.file("fehlt.vsq"), NotFound, MessageRequest::Kind::MessageDlg, "Die Datei"},
        {dir.write("bild.vsq", "GIF89a, not a show"), NotAVistrelFile,
         MessageRequest::Kind::MessageDlg, "Die Datei"},
        {dir.write("neu.vsq", OldFormatFile(0x0103, 1)), WrongVersion,
         MessageRequest::Kind::MessageDlg, "Die Datei"},
        {dir.file("kurz.vsq"), ReadError, MessageRequest::Kind::MessageBox, readErrorText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.shown.clear();
        TVistrel d;
        const VistrelLoadResult result = LoadShowDocument(d, c.name);
        EXPECT_EQ(result.Outcome, c.outcome);
        EXPECT_EQ(static_cast<bool>(result), c.outcome == Loaded);
        if (c.firstWords.empty()) {
            EXPECT_TRUE(messages.shown.empty());
            continue;
        }
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].kind, c.kind);
        // rfind with position 0 can match at the start only, so this checks how the text begins.
        EXPECT_EQ(messages.shown[0].text.rfind(c.firstWords, 0), 0u) << messages.shown[0].text;
        EXPECT_EQ(messages.shown[0].type, TMsgDlgType::mtError);
        EXPECT_EQ(messages.shown[0].buttons, mbOK);
    }

    // A load error is a plain message.
    messages.shown.clear();
    ReportLoadResult({LoadError}, "a.vsq");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MessageRequest::Kind::ShowMessage);
    EXPECT_EQ(messages.shown[0].text, "Fehler beim Laden der Datei \"a.vsq\".");
}

TEST_F(Document, OldFormatFillsItsFieldsAndTheMissingOnesFromTheFallback) {
    const std::string name = dir.write("alt.vsq", OldFormatFile(0x0102, 2));
    TVistrel d;
    // Set beforehand to show that a load clears music values the old format does not contain.
    d.PlayMusic = true;
    d.MusicFileName = "x.mid";
    ASSERT_TRUE(d.LoadFromFile(name));
    // The pause and the six flags up to ShowCommentsBox are the bytes OldFormatFile wrote; the
    // music fields, AutoRewind and UseBlendings are not in the file and come from the fallback.
    EXPECT_EQ(d.Pause, 2500);
    EXPECT_FALSE(d.RandomOrder);
    EXPECT_FALSE(d.ShowFilenameInNavigationBar);
    EXPECT_TRUE(d.ShowNoDescription);
    EXPECT_FALSE(d.StartFullScreen);
    EXPECT_TRUE(d.ShowNavigationBar);
    EXPECT_TRUE(d.ShowCommentsBox);
    EXPECT_FALSE(d.PlayMusic);
    EXPECT_TRUE(d.MusicFileName.empty());
    EXPECT_FALSE(d.AutoRewind);
    EXPECT_TRUE(d.UseBlendings);
    ASSERT_EQ(d.Count(), 2);
    const TPicInfoObject& p = *d.GetPicture(1);
    EXPECT_EQ(p.FileName, "C:\\Bilder\\alt1.bmp");
    EXPECT_EQ(p.Comment, "Gr\xC3\xBC\xC3\x9F"
                         "e"); // Windows-1252 read as UTF-8
    EXPECT_TRUE(p.ShowImage && p.ZoomImage && !p.KeepProportions && p.CenterImage && p.ShowComment);
    EXPECT_EQ(p.BgColor, 0x00FF00);
}

// Pins the shuffle to a known result, so a change of the generator or of the way it is used shows
// up even if the reference version were changed along with it.
TEST_F(Document, ShuffleFromSeedZero) {
    RandSeed = 0;
    TVistrel d;
    d.AddPictures(std::vector<TPicInfoObject>(5));
    d.SetRandomOrder(true);
    EXPECT_EQ(OrderOf(d), (std::vector<int32_t>{0, 4, 2, 3, 1}));

    RandSeed = 0;
    EXPECT_EQ(testing::LiteralShuffle(5), (std::vector<int32_t>{0, 4, 2, 3, 1}));
    const uint32_t afterLiteral = RandSeed;
    RandSeed = 0;
    d.SetRandomOrder(true);
    // An equal seed at the end means an equal number of draws, which the order alone would not
    // prove.
    EXPECT_EQ(RandSeed, afterLiteral); // five draws
}

// The load must give the result of rebuilding the order after each stored picture, including the
// state of the generator afterwards. A single shuffle at the end would leave another order and
// another seed.
TEST_F(Document, LoadingLeavesTheOrderAndTheGeneratorAsStoringEachPictureDoes) {
    // Covers no picture, one picture with nothing to swap, small counts and one just above 256.
    for (const int32_t n : {0, 1, 2, 3, 10, 257}) {
        for (const bool randomOrder : {false, true}) {
            SCOPED_TRACE(std::to_string(n) + (randomOrder ? " random" : " in order"));
            const std::string name = dir.file("order.vsq");
            {
                TVistrel d;
                d.AddPictures(std::vector<TPicInfoObject>(static_cast<size_t>(n), Picture("x")));
                d.RandomOrder = randomOrder;
                ASSERT_TRUE(d.SaveToFile(name));
            }
            RandSeed = 4242u + static_cast<uint32_t>(n);
            // The reference draws from the global seed as well, so its final value has to be kept
            // before the seed is set back for the real load.
            const std::vector<int32_t> expected = LiteralLoadOrder(n, randomOrder);
            const uint32_t expectedSeed = RandSeed;

            RandSeed = 4242u + static_cast<uint32_t>(n);
            TVistrel e;
            ASSERT_TRUE(e.LoadFromFile(name));
            EXPECT_EQ(OrderOf(e), expected);
            EXPECT_EQ(RandSeed, expectedSeed);
        }
    }
}

// The pictures are ordered while they are read, with the RandomOrder in force at that moment. The
// settings chunk that follows switches it off but does not rebuild the order, so the document ends
// with RandomOrder false and a shuffled order.
TEST_F(Document, PicturesBeforeSettingsAreOrderedByTheEarlierRandomOrder) {
    const std::string name = dir.write(
        "umgekehrt.vsq",
        ContainerFile(0x501, {{257, PicturesPayload(6)}, {256, SettingsPayload(900, false)}}));
    RandSeed = 99;
    const std::vector<int32_t> expected = LiteralLoadOrder(6, true);
    const uint32_t expectedSeed = RandSeed;

    RandSeed = 99;
    TVistrel d;
    d.RandomOrder = true; // in force until the settings chunk is read
    ASSERT_TRUE(d.LoadFromFile(name));
    EXPECT_FALSE(d.RandomOrder);
    EXPECT_EQ(d.Pause, 900);
    EXPECT_EQ(OrderOf(d), expected);
    EXPECT_EQ(RandSeed, expectedSeed);
}

TEST_F(Document, ALoadThatFailsHalfWayHasDrawnAsTheStepwiseLoadWould) {
    // Four of nine records, then the file ends: four rebuilds happened.
    const std::string name = dir.write(
        "halb.vsq",
        ContainerFile(0x501, {{256, SettingsPayload(1, true)}, {257, PicturesPayload(9, 4)}}));
    RandSeed = 5;
    // Only the draws count here, so the returned order is dropped.
    LiteralLoadOrder(4, true);
    const uint32_t expectedSeed = RandSeed;

    RandSeed = 5;
    TVistrel d;
    EXPECT_FALSE(LoadShowDocument(d, name));
    EXPECT_EQ(RandSeed, expectedSeed);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("keine Velm-Software Vistrel-Datei"), std::string::npos);

    // An old-format file cut short keeps what it read, in a valid order.
    dir.write("halb.vsq", OldFormatFile(0x0102, 9, 4, true));
    RandSeed = 5;
    const std::vector<int32_t> expected = LiteralLoadOrder(4, true);
    const uint32_t expectedOldSeed = RandSeed;
    RandSeed = 5;
    // The exception does not undo the load: the four complete pictures stay, with an order that
    // fits them.
    EXPECT_THROW(d.LoadFromFile(name), EInOutError);
    EXPECT_EQ(d.Count(), 4);
    EXPECT_EQ(OrderOf(d), expected);
    EXPECT_EQ(RandSeed, expectedOldSeed);
}

TEST_F(Document, AddingManyAtOnceEqualsAddingOneByOne) {
    std::vector<TPicInfoObject> pictures;
    for (int i = 0; i < 40; ++i) {
        pictures.push_back(Picture("p" + std::to_string(i)));
    }
    TVistrel one;
    one.SetRandomOrder(true);
    // Set after SetRandomOrder, so draws made by that call cannot influence the comparison. The
    // same holds for the second document below.
    RandSeed = 31;
    for (const TPicInfoObject& p : pictures) {
        one.Add(p);
    }
    const uint32_t seedOne = RandSeed;

    TVistrel many;
    many.SetRandomOrder(true);
    RandSeed = 31;
    many.AddPictures(pictures);
    // AddPictures has to use up as many draws as 40 single calls of Add, although it gets the
    // pictures in one go.
    EXPECT_EQ(RandSeed, seedOne);
    EXPECT_EQ(OrderOf(many), OrderOf(one));
    EXPECT_EQ(PicturesOf(many), PicturesOf(one));
}

// Next and Previous return false when they wrap or when there is nothing to show, but they still
// move Position.
TEST_F(Document, SteppingWrapsAtBothEnds) {
    TVistrel d;
    // In an empty document Next goes from -1 to 0 and Previous back to -1, both returning false.
    // Position 0 therefore does not prove that there is a picture.
    EXPECT_FALSE(d.Next());
    EXPECT_EQ(d.Position, 0);
    EXPECT_FALSE(d.Previous());
    EXPECT_EQ(d.Position, -1);

    d.AddPictures(std::vector<TPicInfoObject>{Picture("a"), Picture("b"), Picture("c")});
    EXPECT_EQ(d.CurrentPicture(), nullptr);
    // From -1 the three steps lead to 0, 1 and 2; the fourth wraps to 0 and returns false, and
    // Previous wraps back to 2.
    EXPECT_TRUE(d.Next());
    EXPECT_TRUE(d.Next());
    EXPECT_TRUE(d.Next());
    EXPECT_EQ(d.Position, 2);
    EXPECT_EQ(d.CurrentPicture()->FileName, "c");
    EXPECT_FALSE(d.Next());
    EXPECT_EQ(d.Position, 0);
    EXPECT_FALSE(d.Previous());
    EXPECT_EQ(d.Position, 2);
    EXPECT_EQ(d.GetOrder(3), -1);
    EXPECT_EQ(d.GetOrder(-1), -1);
    // SetOrder does not keep the order a permutation: picture 2 now appears twice and picture 0
    // not at all.
    d.SetOrder(0, 2);
    d.SetOrder(3, 0); // ignored
    EXPECT_EQ(OrderOf(d), (std::vector<int32_t>{2, 1, 2}));
    // Rebuilds the order from scratch, which also removes the duplicate.
    d.SetRandomOrder(false);
    EXPECT_EQ(OrderOf(d), (std::vector<int32_t>{0, 1, 2}));

    d.Clear();
    EXPECT_EQ(d.Count(), 0);
    EXPECT_EQ(d.Position, -1);
    EXPECT_EQ(d.CurrentPicture(), nullptr);
    EXPECT_EQ(d.GetPicture(0), nullptr);
}

TEST_F(Document, SettingAPictureBeyondTheEndGrowsWithDefaults) {
    TVistrel d;
    d.Add(Picture("a"));
    d.Add(Picture("b"));
    // Kept to check that growing the list does not move existing entries: a pointer from
    // GetPicture must still be valid after SetPicture.
    const TPicInfoObject* first = d.GetPicture(0);
    const TPicInfoObject p = Picture("f", "k", false, clRed);
    // Index 5 in a list of two makes six entries: 2 to 4 are filled with defaults and 5 takes the
    // picture.
    d.SetPicture(5, p);
    ASSERT_EQ(d.Count(), 6);
    EXPECT_EQ(d.GetPicture(0), first); // entries stay in place
    for (int32_t i = 2; i < 5; ++i) {
        EXPECT_EQ(*d.GetPicture(i), TPicInfoObject());
    }
    EXPECT_EQ(*d.GetPicture(5), p);
    EXPECT_EQ(OrderOf(d), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    d.SetPicture(-1, p); // ignored
    EXPECT_EQ(d.Count(), 6);

    // With a random order, growing reshuffles once per call.
    d.RandomOrder = true;
    RandSeed = 8;
    // Goes from six entries to eight but may shuffle only once, over all eight. One shuffle for
    // each added entry would leave a different seed.
    d.SetPicture(7, p);
    const uint32_t afterGrow = RandSeed;
    RandSeed = 8;
    EXPECT_EQ(OrderOf(d), testing::LiteralShuffle(8));
    EXPECT_EQ(RandSeed, afterGrow);
}

TEST_F(Document, SortsByNameAndExtension) {
    const std::vector<std::string> names = {"b.jpg", "A.png", "a.jpg"};
    struct Case {
        TPicCompare compare;
        std::vector<std::string> expected;
    };
    // Names compare without regard to case. The extension orders put the extension first and the
    // name second, so the up order places both jpg files before A.png although "A" comes before
    // "b".
    const Case cases[] = {
        {TVistrel::CompareNameUp, {"a.jpg", "A.png", "b.jpg"}},
        {TVistrel::CompareNameDown, {"b.jpg", "A.png", "a.jpg"}},
        {TVistrel::CompareExtUp, {"a.jpg", "b.jpg", "A.png"}},
        {TVistrel::CompareExtDown, {"A.png", "b.jpg", "a.jpg"}},
    };
    for (const Case& c : cases) {
        TVistrel d;
        for (const std::string& n : names) {
            d.Add(Picture(n));
        }
        // Gives the order a recognisable, even duplicate, content. Sort rearranges the pictures
        // but must leave Order and Position alone, so afterwards the same position may show
        // another picture.
        d.SetOrder(0, 2);
        d.Position = 1;
        d.Sort(c.compare);
        EXPECT_EQ(NamesOf(d), c.expected);
        EXPECT_EQ(OrderOf(d), (std::vector<int32_t>{2, 1, 2})); // untouched
        EXPECT_EQ(d.Position, 1);
    }
}

TEST_F(Document, ExtensionEndsAtFolderSeparatorsAndDrives) {
    struct Case {
        const char* a;
        const char* b;
        int sign; // of CompareExtUp(a, b)
    };
    // Upper-casing is what decides "[" against "a": 0x5B is above "A" at 0x41 but below "a" at
    // 0x61. In the last case the byte 0xC3 is 195 and sorts after "Z"; read as a signed char it
    // would be negative and sort first.
    const Case cases[] = {
        {"x.b", "y.a", 1},            // by extension first
        {"x.a", "X.A", 0},            // case-insensitive
        {"d.ir/bild", "zz", -1},      // "/" ends it: both without extension
        {"d.ir\\bild", "zz", -1},     // so does "\"
        {"c.d:bild", "zz", -1},       // and ":"
        {"d.ir/bild", "a.a", -1},     // no extension sorts first
        {"[", "a", 1},                // codes after the upper-cased letters
        {"ab", "abc", -1},            // a beginning is smaller
        {"\xC3\xA4.jpg", "z.jpg", 1}, // bytes compare unsigned
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        const int r = TVistrel::CompareExtUp(Picture(c.a), Picture(c.b));
        // Reduces the result to -1, 0 or 1, because a comparison promises just the sign.
        EXPECT_EQ((r > 0) - (r < 0), c.sign);
        // The down order must be the exact negation of the up order, not merely the opposite sign.
        EXPECT_EQ(TVistrel::CompareExtDown(Picture(c.a), Picture(c.b)), -r);
    }
}

// A comparison of a caller's own: sorts through the general road.
int CompareCommentLength(const TPicInfoObject& A, const TPicInfoObject& B) {
    // Pictures with comments of equal length count as equal, and the order of such ties is what
    // the next test looks at.
    return static_cast<int>(A.Comment.size()) - static_cast<int>(B.Comment.size());
}

// Sort has to give the result of the plain all-pairs exchange, including where equal entries end
// up. That exchange is not stable, so replacing Sort with a stable sort would pass the simple
// tests and fail here.
TEST_F(Document, SortMatchesTheLiteralAllPairsExchange) {
    // Few names in varied case: many entries compare equal but differ in their values.
    const std::vector<std::string> stems = {"a",     "A",     "b",       "B",
                                            "a.JPG", "A.jpg", "x/y.png", "b.png"};
    const TPicCompare compares[] = {TVistrel::CompareNameUp, TVistrel::CompareNameDown,
                                    TVistrel::CompareExtUp, TVistrel::CompareExtDown,
                                    CompareCommentLength};
    // A fixed seed and the generator's own numbers, without a library distribution, so the rounds
    // do not change from run to run.
    std::mt19937 rng(1234);
    for (int round = 0; round < 400; ++round) {
        // 0 to 29 pictures, so empty and single-entry lists occur as well.
        const int n = static_cast<int>(rng() % 30);
        std::vector<TPicInfoObject> pictures;
        for (int i = 0; i < n; ++i) {
            // The colour tells equal entries apart.
            pictures.push_back(Picture(stems[rng() % stems.size()], std::string(rng() % 3, 'k'),
                                       rng() % 2 == 0, static_cast<TColor>(i)));
        }
        for (const TPicCompare compare : compares) {
            // Both documents start from the same pictures, since each sort works in place.
            TVistrel fast;
            fast.AddPictures(pictures);
            TVistrel literal;
            literal.AddPictures(pictures);
            fast.Sort(compare);
            testing::LiteralExchangeSort(literal, compare);
            ASSERT_EQ(PicturesOf(fast), PicturesOf(literal)) << "round " << round;
        }
    }
}

// A save that fails while writing returns false with one message and leaves the old file byte for
// byte, so the new content may not go straight into the target.
TEST_F(Document, FailedSaveKeepsThePreviousFile) {
    const std::string name = dir.file("show.vsq");
    TVistrel small;
    small.Add(Picture("alt.jpg"));
    ASSERT_TRUE(small.SaveToFile(name));
    const std::string before = ReadFileBytes(name);

    TVistrel big;
    // 2000 names of 100 letters need at least 200,000 bytes, far more than the 4096 allowed below,
    // so the write fails on the way and not at its start.
    big.AddPictures(std::vector<TPicInfoObject>(2000, Picture(std::string(100, 'n'))));
    {
        // Limited to this block, so the checks that follow run without it.
        const testing::FileSizeLimit limit(4096); // the disk fills up half-way
        EXPECT_FALSE(big.SaveToFile(name));
    }
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MessageRequest::Kind::ShowMessage);
    EXPECT_EQ(messages.shown[0].text, "Fehler beim Speichern der Datei \"" + name + "\"");
    EXPECT_EQ(ReadFileBytes(name), before);
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        ++files;
    }
    EXPECT_EQ(files, 1u); // the temporary file is gone

    TVistrel reloaded;
    ASSERT_TRUE(reloaded.LoadFromFile(name));
    EXPECT_EQ(NamesOf(reloaded), std::vector<std::string>{"alt.jpg"});
}

// The longest names a folder takes: the temporary file beside them must fit as well.
TEST_F(Document, ShowsWithNamesUpToTheLongestSaveAndLoad) {
    // 255 is the usual limit for a file name on Linux. A temporary name made by adding a suffix to
    // the show's name would be too long at 255, and with a longer suffix at 250 already.
    for (const size_t length : {250, 255}) {
        const std::string name = dir.file(std::string(length - 4, 's') + ".vsq");
        TVistrel d;
        d.Add(Picture("lang.jpg"));
        ASSERT_TRUE(d.SaveToFile(name)) << length;
        TVistrel reloaded;
        ASSERT_TRUE(reloaded.LoadFromFile(name)) << length;
        EXPECT_EQ(NamesOf(reloaded), std::vector<std::string>{"lang.jpg"});
    }
    EXPECT_TRUE(messages.shown.empty());
}

// A target that cannot be created raises EQVFileError and shows no message, in contrast to the
// write that breaks off half-way, which returns false and shows one.
TEST_F(Document, FileThatCannotBeCreatedRaises) {
    TVistrel d;
    const std::string missingFolder = dir.file("fehlt/show.vsq");
    // A folder with the target's name is the second obstacle; it must be neither replaced nor
    // filled.
    std::filesystem::create_directory(dir.file("ordner"));
    for (const std::string& name : {missingFolder, dir.file("ordner")}) {
        try {
            d.SaveToFile(name);
            FAIL() << name;
        } catch (const EQVFileError& e) {
            EXPECT_EQ(e.FileName, name);
            EXPECT_NE(std::string(e.what()).find("Datei konnte nicht erstellt werden!"),
                      std::string::npos);
        }
    }
    EXPECT_TRUE(messages.shown.empty());
    // The failed save must not have created the missing folder, nor left a temporary file in the
    // existing one.
    EXPECT_FALSE(std::filesystem::exists(dir.file("fehlt")));
    EXPECT_TRUE(std::filesystem::is_empty(dir.file("ordner")));
}

TEST_F(Document, ReadOnlyTargetIsNotReplaced) {
    // A file without write permission counts as read-only, as on Windows, also for root.
    const std::string name = dir.write("ro.vsq", "unverändert");
    // Clears every write bit. The save has to look at these bits itself, because the system would
    // let root write in spite of them.
    chmod(name.c_str(), 0444);
    TVistrel d;
    EXPECT_THROW(d.SaveToFile(name), EQVFileError);
    EXPECT_EQ(ReadFileBytes(name), "unverändert");
}

TEST_F(Document, SavingThroughALinkReplacesTheLinkedFile) {
    const std::string real = dir.file("echt.vsq");
    const std::string link = dir.file("link.vsq");
    TVistrel d;
    ASSERT_TRUE(d.SaveToFile(real));
    // A mode that a newly created file would not usually get, so finding it afterwards shows that
    // it was carried over.
    chmod(real.c_str(), 0640);
    std::filesystem::create_symlink(real, link);
    d.Add(Picture("neu.jpg"));
    // The link has to be followed before the file is replaced, because a rename onto its path
    // would put a plain file in the link's place and leave the real one unchanged.
    ASSERT_TRUE(d.SaveToFile(link));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    TVistrel e;
    // Read through the real path: the one picture proves that the content reached the linked file.
    ASSERT_TRUE(e.LoadFromFile(real));
    EXPECT_EQ(e.Count(), 1);
    struct stat st {};
    stat(real.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u); // the permissions stay
}

} // namespace
} // namespace vistrel

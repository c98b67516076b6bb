#include "editor/html/gallery_generator.h"

#include "editor/html/html_preset.h"
#include "editor/html/preset_validation.h"
#include "engine/document/document.h"
#include "engine/settings/settings.h"
#include "platform/exceptions.h"
#include "platform/graphics/jpeg_image.h"
#include "tests/editor/main_window/fake_main_window.h"
#include "tests/editor/html/gallery_fixtures.h"
#include "tests/editor/html/recording_sink.h"
#include "tests/support/child_process.h"
#include "tests/support/recording_messages.h"
#include "tests/support/temp_dir.h"

#include <QImage>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace vistrel {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::FakePictureList;
using testing::ReadFileBytes;
using testing::RecordingMessages;
using testing::RecordingSink;
using testing::TempDir;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Every file below a folder, relative to it, sorted.
std::vector<std::string> FilesBelow(const fs::path& folder) {
    std::vector<std::string> files;
    // The recursive iterator's constructor throws for a folder that does not exist, while a run
    // that wrote nothing should simply give an empty list.
    if (!fs::exists(folder)) {
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files.push_back(fs::relative(entry.path(), folder).string());
        }
    }
    // Directory iteration has no defined order, and the tests compare the result with literal
    // lists.
    std::sort(files.begin(), files.end());
    return files;
}

// Pictures in a folder "Bilder" beside the show's file, a list over them and a gallery
// into "out".
class Gallery : public ::testing::Test {
protected:
    Gallery() {
        fs::create_directories(dir.path() / "Bilder");
        // Only the path of the show is needed, as the base for relative picture names; the file
        // itself is not created here.
        show = dir.file("Bilder/show.vsq");
        // One picture for each way into the gallery: a.bmp and c.png have to be converted to JPEG,
        // while b.jpg can be copied as it is.
        testing::WriteBMPPicture(dir.file("Bilder/a.bmp"), 40, 30, RGBColor(200, 30, 30));
        testing::WriteJPEGPicture(dir.file("Bilder/b.jpg"), 64, 48);
        QImage png(50, 20, QImage::Format_RGB888);
        png.fill(Qt::blue);
        png.save(QString::fromStdString(dir.file("Bilder/c.png")));
        preset.MainDir = dir.file("out");
    }

    // An entry that is not ticked stays in the list but is not meant for the gallery. The same
    // name may be added more than once.
    void Add(const std::string& name, bool ticked = true, const std::string& comment = {}) {
        auto entry = std::make_unique<TPicInfoObject>();
        entry->FileName = name;
        entry->Comment = comment;
        entry->ShowImage = ticked;
        list.Add(name, std::move(entry));
    }
    // The run writes its trimmed folder settings back into preset, so a later Run in the same test
    // starts from those.
    TGalleryResult Run() { return CreateWebPages(preset, list, show, sink); }
    std::string Out(const std::string& name) const { return dir.file("out/" + name); }
    std::string Page(const std::string& name) const { return ReadFileBytes(Out(name)); }
    std::vector<std::string> Written() const { return FilesBelow(dir.path() / "out"); }

    // Declared first, so the folder exists before the members after it are built and is destroyed
    // after them.
    TempDir dir;
    std::string show;
    FakePictureList list;
    TMyHTMLPreset preset;
    RecordingSink sink;
    // Not passed to Run. Tests read the dialogs that appeared from shown and set the replies to
    // questions in answers.
    RecordingMessages messages;
};

TEST_F(Gallery, DefaultsWriteTheSiteAndChainThePictures) {
    Add("a.bmp");
    Add("C:\\Fotos\\b.jpg"); // a Windows name, found by its name part beside the show
    Add("c.png");
    const TGalleryResult result = Run();
    ASSERT_TRUE(result.Completed);
    EXPECT_EQ(result.Exported, 3);
    EXPECT_TRUE(result.LeftOut.empty());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(Written(),
              (std::vector<std::string>{"html/p1.htm", "html/p2.htm", "html/p3.htm", "images/a.jpg",
                                        "images/b.jpg", "images/c.jpg", "images/tpic1.jpg",
                                        "images/tpic2.jpg", "images/tpic3.jpg", "index.htm"}));
    // Equal bytes show that the JPEG was copied. Decoding and encoding it again would lose
    // quality.
    EXPECT_EQ(ReadFileBytes(Out("images/b.jpg")), ReadFileBytes(dir.file("Bilder/b.jpg")));
    EXPECT_EQ(result.OverviewPage, Out("index.htm"));
    EXPECT_EQ(result.FirstPicturePage, Out("html/p1.htm"));
    EXPECT_EQ(result.FirstPage(), Out("index.htm"));
    // The folder settings stay the user's.
    EXPECT_EQ(preset.PicDir, "images");
    EXPECT_EQ(preset.HTMLDir, "html");

    const std::string index = Page("index.htm");
    // The overview lies in the main folder and links downwards with "./", whereas the picture
    // pages lie one level deeper and have to climb with "../".
    EXPECT_TRUE(Contains(index, "<A HREF=\"./html/p2.htm\">"));
    EXPECT_TRUE(Contains(index, "<IMAGE SRC=\"./images/tpic3.jpg\" BORDER=\"0\"><BR>"));
    const std::string first = Page("html/p1.htm");
    EXPECT_TRUE(Contains(first, "<IMAGE SRC=\"../images/a.jpg\">"));
    EXPECT_TRUE(Contains(first, "[<A HREF=\"p2.htm\">N&auml;chstes Bild</A>]"));
    EXPECT_TRUE(Contains(first, "[<A HREF=\"../index.htm\">Zur&uuml;ck zur &Uuml;bersicht</A>]"));
    EXPECT_FALSE(Contains(first, "Voriges Bild"));
    EXPECT_TRUE(Contains(Page("html/p2.htm"), "[<A HREF=\"p1.htm\">Voriges Bild</A>]"));
    // The fragment starts after the umlaut, so it would be found whether that letter was written
    // as an entity or as a raw byte.
    EXPECT_FALSE(Contains(Page("html/p3.htm"), "chstes Bild"));
    EXPECT_TRUE(Contains(first, "Velm-Software"));
    // The percentage returns to 0 when the run is over. Before that, two of three pictures give
    // 66.7, shown as 67%.
    EXPECT_EQ(sink.percents.back(), "0%");
    EXPECT_NE(std::find(sink.percents.begin(), sink.percents.end(), "67%"), sink.percents.end());
    EXPECT_EQ(sink.wholeMaximum, 3);

    // Again into the same folder: a second set beside the first, the overview replaced.
    ASSERT_TRUE(Run().Completed);
    // Names already taken get an underscore before the extension, for pictures, thumbnails and
    // pages alike. The overview keeps its name and is overwritten, so its links must lead to the
    // new set.
    for (const char* name :
         {"images/tpic1_.jpg", "images/a_.jpg", "html/p1_.htm", "html/p3_.htm"}) {
        EXPECT_TRUE(fs::exists(Out(name))) << name;
    }
    EXPECT_TRUE(Contains(Page("index.htm"), "<A HREF=\"./html/p1_.htm\">"));
    EXPECT_TRUE(Contains(Page("html/p1_.htm"), "<A HREF=\"p2_.htm\">"));
}

TEST_F(Gallery, PicturesLeftOutGetNoNumberAndTheirNeighboursLinkEachOther) {
    dir.write("Bilder/kaputt.bmp", "no picture");
    Add("a.bmp");
    Add("kaputt.bmp");
    // Not ticked, so it is skipped silently: it appears neither among the exported pictures nor in
    // LeftOut.
    Add("b.jpg", false);
    Add("fehlt.jpg");
    Add("c.png");
    const TGalleryResult result = Run();
    ASSERT_TRUE(result.Completed);
    EXPECT_EQ(result.Exported, 2);
    EXPECT_EQ(result.LeftOut, (std::vector<std::string>{"kaputt.bmp", "fehlt.jpg"}));
    // The numbers count exported pictures and not list positions: c.png is the fifth entry but
    // becomes p2 and tpic2. The links below depend on this, since p1 must lead straight to p2.
    EXPECT_EQ(Written(), (std::vector<std::string>{"html/p1.htm", "html/p2.htm", "images/a.jpg",
                                                   "images/c.jpg", "images/tpic1.jpg",
                                                   "images/tpic2.jpg", "index.htm"}));
    EXPECT_TRUE(Contains(Page("html/p1.htm"), "<A HREF=\"p2.htm\">"));
    EXPECT_TRUE(Contains(Page("html/p2.htm"), "<A HREF=\"p1.htm\">"));
    EXPECT_FALSE(Contains(Page("html/p2.htm"), "chstes Bild"));
    // One warning names all pictures left out, in list order, instead of one dialog for each.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].type, TMsgDlgType::mtWarning);
    EXPECT_TRUE(Contains(messages.shown[0].text, "\nkaputt.bmp\nfehlt.jpg"));

    // Local mode: a copy-kind picture that is not there is left out too.
    list.Clear();
    messages.shown.clear();
    preset.Internet = false;
    // With thumbnails off none has to be made from the picture, so the missing file must be
    // noticed without that step.
    preset.ShowThumbNails = false;
    Add("fehlt.jpg");
    const TGalleryResult none = Run();
    // Leaving out every picture is still a completed run; only the count of 0 and the warning tell
    // of it.
    EXPECT_TRUE(none.Completed);
    EXPECT_EQ(none.Exported, 0);
    EXPECT_EQ(none.LeftOut, std::vector<std::string>{"fehlt.jpg"});
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(Gallery, RefusedSettingsStopTheRunBeforeAnythingIsWritten) {
    const std::function<void(TMyHTMLPreset&)> changes[] = {
        [](TMyHTMLPreset& p) { p.TabCols = 0; },
        [](TMyHTMLPreset& p) { p.TabCols = -3; },
        [](TMyHTMLPreset& p) { p.NavPrev = "<A HREF=\"%d\">x</A>"; },
        [](TMyHTMLPreset& p) { p.NavNext = "%s%s"; },
        [](TMyHTMLPreset& p) { p.MainFilename = "../x.htm"; },
        [](TMyHTMLPreset& p) { p.PicDir = "../up"; },
    };
    Add("a.bmp");
    for (const auto& change : changes) {
        TMyHTMLPreset refused;
        refused.MainDir = dir.file("out");
        change(refused);
        const std::string error = PresetError(refused);
        ASSERT_FALSE(error.empty());
        messages.shown.clear();
        EXPECT_FALSE(CreateWebPages(refused, list, show, sink).Completed);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, error);
        EXPECT_FALSE(fs::exists(dir.path() / "out"));
    }
    // A main folder from Windows is no folder here.
    messages.shown.clear();
    preset.MainDir = "c:\\html-vistrel\\";
    EXPECT_FALSE(Run().Completed);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Verzeichnis \"c:\\html-vistrel\" konnte nicht erstellt "
                                      "werden. Die Erstellung der Webseite(n) wird abgebrochen.");
}

TEST_F(Gallery, WithoutSubFoldersAllLiesInTheTrimmedMainFolder) {
    // Blanks at both ends and the separator at the end are removed. With " bilder\\" a backslash
    // counts as a separator too.
    preset.MainDir = "  " + dir.file("out") + "/ ";
    preset.PicDir = " bilder\\";
    preset.UseSubDirs = false;
    Add("a.bmp");
    Add("b.jpg");
    ASSERT_TRUE(Run().Completed);
    EXPECT_EQ(preset.MainDir, dir.file("out")); // the leading "/" stays
    // The trimmed name is stored although no such folder is used in this run.
    EXPECT_EQ(preset.PicDir, "bilder");
    EXPECT_EQ(preset.HTMLDir, "html");
    EXPECT_EQ(Written(), (std::vector<std::string>{"a.jpg", "b.jpg", "index.htm", "p1.htm",
                                                   "p2.htm", "tpic1.jpg", "tpic2.jpg"}));
    // Pages and pictures share one folder here, so links are bare names without "./" or "../".
    EXPECT_TRUE(Contains(Page("index.htm"), "<A HREF=\"p1.htm\">"));
    EXPECT_TRUE(Contains(Page("p1.htm"), "<IMAGE SRC=\"a.jpg\">"));
    EXPECT_TRUE(Contains(Page("p1.htm"), "<A HREF=\"index.htm\">Zur"));
}

TEST_F(Gallery, PagesInADeeperFolderClimbEveryLevel) {
    testing::WriteJPEGPicture(dir.file("Bilder/grund.jpg"), 8, 8);
    preset.HTMLDir = "html/seiten";
    preset.BGPicture = dir.file("Bilder/grund.jpg");
    Add("a.bmp");
    ASSERT_TRUE(Run().Completed);
    const std::string page = Page("html/seiten/p1.htm");
    EXPECT_TRUE(Contains(page, "SRC=\"../../images/a.jpg\""));
    EXPECT_TRUE(Contains(page, "BACKGROUND=\"../../images/grund.jpg\""));
    EXPECT_TRUE(Contains(page, "HREF=\"../../index.htm\""));
    EXPECT_TRUE(Contains(Page("index.htm"), "BACKGROUND=\"./images/grund.jpg\""));
    EXPECT_TRUE(Contains(Page("index.htm"), "HREF=\"./html/seiten/p1.htm\""));
}

TEST_F(Gallery, ABackgroundThatCannotBeCopiedIsAskedAbout) {
    preset.BGPicture = dir.file("Bilder/fehlt.jpg");
    Add("a.bmp");
    messages.answers = {mrNo};
    // Answering No ends the run as not completed, before an overview is written.
    EXPECT_FALSE(Run().Completed);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(Contains(messages.shown[0].text, "Hintergrundbild"));
    EXPECT_EQ(messages.shown[0].buttons, unsigned{mbYes | mbNo});
    EXPECT_FALSE(fs::exists(Out("index.htm")));

    messages.answers = {mrYes};
    ASSERT_TRUE(Run().Completed);
    for (const char* page : {"index.htm", "html/p1.htm"}) {
        // After Yes the attribute stays but is empty, on both kinds of page, so nothing points to
        // the picture that could not be copied.
        EXPECT_TRUE(Contains(Page(page), "BACKGROUND=\"\"")) << page;
    }
}

// A preset may name any file as the background: only a picture a browser shows is copied.
TEST_F(Gallery, ABackgroundThatIsNoPictureIsRefusedNamingIt) {
    fs::create_directories(dir.path() / "Bilder/ordner.jpg");
    const std::string refused[] = {
        dir.write("Bilder/id_rsa", "-----BEGIN OPENSSH PRIVATE KEY-----"),
        dir.write("Bilder/notes.txt", "Notizen"),
        testing::WriteBMPPicture(dir.file("Bilder/grund.bmp"), 8, 8, clWhite),
        dir.file("Bilder/ordner.jpg"),
    };
    Add("a.bmp");
    for (const std::string& background : refused) {
        SCOPED_TRACE(background);
        preset.BGPicture = background;
        messages.shown.clear();
        EXPECT_FALSE(Run().Completed);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text,
                  "Die Datei \"" + background +
                      "\" ist kein Bild im Format JPG, JPEG, GIF oder PNG und kann nicht als "
                      "Hintergrundbild verwendet werden. Die Erstellung der Webseite(n) wird "
                      "abgebrochen.");
        EXPECT_EQ(messages.shown[0].type, TMsgDlgType::mtError);
        EXPECT_EQ(messages.shown[0].buttons, unsigned{mbOK});
        EXPECT_TRUE(Written().empty());
    }
    // Any case of the four extensions is a picture.
    testing::WriteJPEGPicture(dir.file("Bilder/GRUND.JPEG"), 8, 8);
    preset.BGPicture = dir.file("Bilder/GRUND.JPEG");
    messages.shown.clear();
    ASSERT_TRUE(Run().Completed);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(ReadFileBytes(Out("images/GRUND.JPEG")), ReadFileBytes(preset.BGPicture));
}

// Links at the names of the gallery's files are replaced, never written through.
TEST_F(Gallery, LinksAtTheGallerysNamesAreReplacedAndWhatTheyNameStays) {
    testing::WriteJPEGPicture(dir.file("Bilder/grund.jpg"), 8, 8);
    preset.BGPicture = dir.file("Bilder/grund.jpg");
    const std::string notes = dir.write("elsewhere/notes.txt", "Notizen");
    fs::create_directories(dir.path() / "out/images");
    fs::create_symlink(notes, Out("index.htm"));
    // A link to the background itself would leave the gallery without a copy of it.
    fs::create_symlink(preset.BGPicture, Out("images/grund.jpg"));
    Add("a.bmp");
    ASSERT_TRUE(Run().Completed);
    for (const char* name : {"index.htm", "images/grund.jpg"}) {
        EXPECT_FALSE(fs::is_symlink(Out(name))) << name;
    }
    EXPECT_TRUE(Contains(Page("index.htm"), "BACKGROUND=\"./images/grund.jpg\""));
    EXPECT_EQ(ReadFileBytes(Out("images/grund.jpg")), ReadFileBytes(preset.BGPicture));
    EXPECT_EQ(ReadFileBytes(notes), "Notizen");
}

TEST_F(Gallery, NamesAreEscapedAndEncodedWhileUserTextsStayMarkup) {
    // The name holds characters that matter in markup (<, &, the quote) and others that matter in
    // a URL (#, %, the blank), so that a missing or wrong kind of escaping shows.
    const std::string odd = "a<&\"#% b.bmp";
    testing::WriteBMPPicture(dir.file("Bilder/" + odd), 30, 20, clBlack);
    preset.ShowPicNames = true;
    preset.ShowDescription = true;
    preset.TabHeadLine = "<I>Urlaub</I>";
    preset.PicUserText1 = "<B>oben</B>";
    struct Case {
        bool convertTags;
        std::string comment;
    };
    for (const Case& c : {Case{false, "<B>fett</B> &amp; \xC3\xA4"},
                          Case{true, "&lt;B&gt;fett&lt;/B&gt; &amp;amp; \xC3\xA4"}}) {
        list.Clear();
        // Without this the second pass would find the names taken and write p1_.htm, while the
        // checks below would read the first pass's page.
        fs::remove_all(dir.path() / "out");
        // A global setting and not part of the preset. The test leaves it at true.
        ConvertDescriptionsTags = c.convertTags;
        Add(odd, true, "<B>fett</B> &amp; \xC3\xA4");
        ASSERT_TRUE(Run().Completed);
        const std::string index = Page("index.htm");
        // As visible text the name needs only markup escaping, so # and % stay. In the SRC
        // attribute below, the same name is percent-encoded byte by byte. The extension is .jpg in
        // both because the BMP was converted.
        EXPECT_TRUE(Contains(index, "a&lt;&amp;&quot;#% b.jpg\r\n")) << index;
        EXPECT_TRUE(Contains(index, "<H1>\r\n  <I>Urlaub</I>")) << index;
        const std::string page = Page("html/p1.htm");
        EXPECT_TRUE(Contains(page, "SRC=\"../images/a%3C%26%22%23%25%20b.jpg\"")) << page;
        EXPECT_TRUE(Contains(page, "<B>oben</B><BR>"));
        // With conversion on, the comment is shown literally, so its existing &amp; becomes
        // &amp;amp;. With it off, tags and entities pass through unchanged. The UTF-8 bytes C3 A4
        // become &auml; either way.
        const std::string expected =
            c.convertTags ? "&lt;B&gt;fett&lt;/B&gt; &amp;amp; &auml;" : "<B>fett</B> &amp; &auml;";
        EXPECT_TRUE(Contains(index, expected)) << index;
        EXPECT_TRUE(Contains(page, expected)) << page;
    }
    ConvertDescriptionsTags = true;
}

TEST_F(Gallery, LocalModeLinksCopyKindPicturesWhereTheyLie) {
    fs::create_directories(dir.path() / "Fotos \xC3\xA4");
    testing::WriteJPEGPicture(dir.file("Fotos \xC3\xA4/Bild.JPG"), 32, 32);
    preset.Internet = false;
    Add("a.bmp");
    Add("../Fotos \xC3\xA4/Bild.JPG");
    ASSERT_TRUE(Run().Completed);
    EXPECT_FALSE(fs::exists(Out("images/bild.jpg")));
    // The BMP still has to be converted, so a file of its own is written even in local mode.
    EXPECT_TRUE(fs::exists(Out("images/a.jpg")));
    // The link is absolute, with "../" already resolved against the show's folder. The blank
    // becomes %20, the umlaut's two bytes become %C3%A4, and the upper-case extension is kept.
    EXPECT_TRUE(Contains(Page("html/p2.htm"),
                         "SRC=\"file://" + dir.path().string() + "/Fotos%20%C3%A4/Bild.JPG\""));
    EXPECT_TRUE(Contains(Page("html/p1.htm"), "SRC=\"../images/a.jpg\""));
}

TEST_F(Gallery, TheLayoutFollowsColumnsAndPageKinds) {
    for (const char* name : {"a.bmp", "b.jpg", "c.png", "a.bmp"}) {
        Add(name);
    }
    preset.TabCols = 3;
    ASSERT_TRUE(Run().Completed);
    const std::string index = Page("index.htm");
    // Counts by searching again one character after each hit. It reads the first run's overview,
    // which is kept in index while later runs replace the file.
    const auto count = [&index](const std::string& part) {
        size_t n = 0;
        for (size_t at = index.find(part); at != std::string::npos; at = index.find(part, at + 1)) {
            ++n;
        }
        return n;
    };
    // Four pictures in three columns fill one row and begin a second: two rows and four cells.
    // Each cell is 100 / 3 = 33 percent wide, cut to a whole number.
    EXPECT_EQ(count("<TR>"), 2u);
    EXPECT_EQ(count("<TD WIDTH=\"33%\">"), 4u);

    // Without picture pages each cell links to its picture.
    fs::remove_all(dir.path() / "out");
    preset.PicturePage = false;
    const TGalleryResult noPages = Run();
    EXPECT_TRUE(noPages.FirstPicturePage.empty());
    EXPECT_FALSE(fs::exists(Out("html")));
    EXPECT_TRUE(Contains(Page("index.htm"), "<A HREF=\"./images/b.jpg\">"));

    // Without the overview: no thumbnails and no back link.
    fs::remove_all(dir.path() / "out");
    preset.PicturePage = true;
    preset.TabIndex = false;
    const TGalleryResult noOverview = Run();
    EXPECT_TRUE(noOverview.OverviewPage.empty());
    // FirstPage falls back to the first picture's page when there is no overview to open.
    EXPECT_EQ(noOverview.FirstPage(), Out("html/p1.htm"));
    EXPECT_FALSE(fs::exists(Out("index.htm")));
    EXPECT_FALSE(fs::exists(Out("images/tpic1.jpg")));
    EXPECT_FALSE(Contains(Page("html/p1.htm"), "bersicht"));
}

// A JPEG is otherwise copied unchanged, but a shadow has to be drawn into the picture. The output
// growing by 5 in each direction shows that b.jpg went through the conversion.
TEST_F(Gallery, ShadowsConvertEveryPicture) {
    preset.GenerateShadow = true;
    Add("b.jpg");
    ASSERT_TRUE(Run().Completed);
    TJPEGImage jpeg;
    jpeg.LoadFromFile(Out("images/b.jpg"));
    EXPECT_EQ(jpeg.GetWidth(), 64 + 5);
    EXPECT_EQ(jpeg.GetHeight(), 48 + 5);
}

TEST_F(Gallery, AnExceptionMidRunKeepsTheOlderOverviewAndLeavesNoTemporaryFile) {
    fs::create_directories(dir.path() / "out");
    dir.write("out/index.htm", "alt");
    Add("a.bmp");
    Add("b.jpg");
    Add("c.png");
    // The sink is called back during the work, so throwing at the third call breaks the run while
    // files are being produced.
    sink.onBreath = [](int breath) {
        if (breath == 3) {
            throw Exception("Abbruch");
        }
    };
    EXPECT_THROW(Run(), Exception);
    // The older overview must survive whole, so the new one may not replace it before the run has
    // got through.
    EXPECT_EQ(Page("index.htm"), "alt");
    for (const std::string& name : Written()) {
        // Temporary files are recognised by a leading dot. Finished pictures and pages may remain
        // after a broken run.
        EXPECT_NE(fs::path(name).filename().string().front(), '.') << name;
    }
}

// The write limits of a child: a copy larger than the limit leaves its picture out, a
// limit below every file ends the run with the older overview kept.
TEST_F(Gallery, WritesFailingUnderAFileSizeLimit) {
    // Noise compresses badly, which lifts this picture clearly above the child's limit of 20000
    // bytes. The size is asserted because the test would prove nothing with a smaller file.
    testing::WriteJPEGPicture(dir.file("Bilder/gross.jpg"), 600, 400, true);
    ASSERT_GT(fs::file_size(dir.file("Bilder/gross.jpg")), 30000u);
    fs::create_directories(dir.path() / "out");
    dir.write("out/index.htm", "alt");
    // A separate process takes the limit, so the test's own writes are not affected. The arguments
    // are the limit, the output folder, the show and then the picture names.
    const auto child = [this](const std::string& limit) {
        return testing::RunProgram(
            {VISTREL_GALLERY_CHILD, limit, dir.file("out"), show, "a.bmp", "gross.jpg", "c.png"},
            testing::EnvironmentWith({}), 60s);
    };
    const testing::ProgramRun big = child("20000");
    // A picture that cannot be copied does not fail the run: the child exits with 0 and names it
    // in its output.
    EXPECT_EQ(big.ExitCode, 0) << big.Errors;
    EXPECT_EQ(big.Output, "left out: gross.jpg\n");
    // c.png moves up to number 2 in place of gross.jpg, so p1 links to p2 and no third thumbnail
    // may remain.
    EXPECT_TRUE(Contains(Page("html/p1.htm"), "<A HREF=\"p2.htm\">"));
    EXPECT_FALSE(fs::exists(Out("images/gross.jpg")));
    EXPECT_FALSE(fs::exists(Out("images/tpic3.jpg")));

    // Start again from an output folder holding only the old overview, so nothing from the first
    // child can satisfy the checks.
    fs::remove_all(dir.path() / "out");
    fs::create_directories(dir.path() / "out");
    dir.write("out/index.htm", "alt");
    const testing::ProgramRun tiny = child("100");
    // With 100 bytes the run cannot finish, which the child reports by exit code 2 instead of
    // listing every picture as left out.
    EXPECT_EQ(tiny.ExitCode, 2) << tiny.Errors;
    EXPECT_EQ(Page("index.htm"), "alt");
    for (const std::string& name : Written()) {
        EXPECT_NE(fs::path(name).filename().string().front(), '.') << name;
    }
}

} // namespace
} // namespace vistrel

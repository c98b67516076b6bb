/*
 * Checks how a picture of a show becomes the desktop wallpaper, from the placement arithmetic up
 * to choosing a picture from a saved show. WallpaperRect is tested alone with numbers; the other
 * tests work on real files in a temporary folder, with a recording desktop that notes each call
 * and can be told to refuse. The settings are globals shared by the tests and the code under test,
 * so the fixture resets them before and after each test. Within a test the calls build on each
 * other, because the file name used for one wallpaper decides the name of the next.
 */
#include "editor/wallpaper.h"

#include <QColor>
#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>

#include <filesystem>

#include "editor/wallpaper_setup.h"
#include "engine/document/document.h"
#include "engine/settings/program_settings_store.h"
#include "engine/settings/settings.h"
#include "platform/exceptions.h"
#include "platform/registry.h"
#include "tests/support/recording_messages.h"
#include "tests/support/recording_wallpaper.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace vistrel {
namespace {

namespace fs = std::filesystem;

// The three marks decide the placement: zoom fits the picture to the screen, proportions limits
// that to one common scale, and center moves what is smaller than the screen to its middle.
TPicInfoObject Marks(bool zoom, bool proportions, bool center) {
    TPicInfoObject p;
    p.ZoomImage = zoom;
    p.KeepProportions = proportions;
    p.CenterImage = center;
    return p;
}

TEST(WallpaperRect, PlacesThePictureByItsMarks) {
    struct Case {
        int32_t pw, ph;
        bool zoom, proportions, center;
        int32_t x, y, w, h;
    };
    // On the 1024x768 screen, 4000x1000 with zoom and proportions is scaled by 1024/4000 to
    // 1024x256, and centring gives y = (768 - 256) / 2 = 256. Unzoomed, 333x333 is centred at
    // 345.5 and 217.5, which become 346 and 218. Each axis is centred by itself: 2000x500 stays at
    // x = 0 but gets y = 134. A size of 0 must not lead to a division by zero: 0x0 gives 1x1, and
    // 500x0 gives 1x0.
    const Case cases[] = {
        {4000, 1000, true, true, true, 0, 256, 1024, 256},
        {333, 333, false, false, true, 346, 218, 333, 333},
        {333, 333, false, true, false, 0, 0, 333, 333},
        // Larger than the screen: not centred, cut off.
        {2000, 1500, false, false, true, 0, 0, 2000, 1500},
        {2000, 500, false, false, true, 0, 134, 2000, 500},
        {0, 0, true, true, false, 0, 0, 1, 1},
        {500, 0, true, true, true, 512, 384, 1, 0},
        {0, 500, true, true, true, 512, 384, 0, 1},
        {333, 333, true, false, false, 0, 0, 1024, 768},
        {333, 333, true, false, true, 0, 0, 1024, 768},
        {4000, 1000, true, true, false, 0, 0, 1024, 256},
        {1000, 4000, true, true, true, 416, 0, 192, 768},
    };
    for (const auto& c : cases) {
        const TRect r =
            WallpaperRect(1024, 768, c.pw, c.ph, Marks(c.zoom, c.proportions, c.center));
        // Comparing left, top, width and height as one array shows all four numbers when a case
        // fails.
        EXPECT_EQ((std::array{r.Left, r.Top, r.Width(), r.Height()}),
                  (std::array{c.x, c.y, c.w, c.h}))
            << c.pw << "x" << c.ph << " z" << c.zoom << " p" << c.proportions << " c" << c.center;
    }
}

class WallpaperFiles : public ::testing::Test {
protected:
    // The data and config folders are pointed into the temporary folder, so neither the wallpaper
    // files nor the stored settings touch those of the user running the tests.
    WallpaperFiles()
        : data_("XDG_DATA_HOME", dir_.file("data").c_str()),
          config_("XDG_CONFIG_HOME", dir_.file("config").c_str()) {
        RestoreDefaultSettings();
    }
    ~WallpaperFiles() override { RestoreDefaultSettings(); }

    // A one-colour picture; the format follows the extension.
    std::string Picture(const std::string& name, int w, int h, QColor color) const {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(color);
        const std::string file = dir_.file("Bilder/" + name);
        fs::create_directories(dir_.file("Bilder"));
        // Quality 100 keeps the JPEG colours close enough to the fill colour for Near.
        EXPECT_TRUE(image.save(QString::fromStdString(file), nullptr, 100));
        return file;
    }

    // No zoom, with proportions and centred on blue: a small picture keeps its size in the middle,
    // and the background shows around it.
    TPicInfoObject Entry(const std::string& fileName) const {
        TPicInfoObject p = Marks(false, true, true);
        p.FileName = fileName;
        p.BgColor = clBlue;
        return p;
    }

    std::string Folder() const { return dir_.file("data/Vistrel/"); }

    // Must stay the first member: data_ and config_ are built from its paths, and members are
    // initialised in the order of declaration and destroyed in reverse.
    testing::TempDir dir_;
    testing::ScopedEnv data_, config_;
    testing::RecordingWallpaper wallpaper_;
    testing::RecordingMessages messages_;
};

// Allows a difference of up to 7 in each colour channel, because JPEG does not give back the exact
// colour.
bool Near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) < 8 && std::abs(a.green() - b.green()) < 8 &&
           std::abs(a.blue() - b.blue()) < 8;
}

TEST_F(WallpaperFiles, RenderedOnTheScreensBackgroundUnderAFreshNameEachTime) {
    Picture("rot.jpg", 100, 50, Qt::red);
    // A relative name is resolved against the show.
    const TPicInfoObject picture = Entry("Bilder/rot.jpg");
    const std::string show = dir_.file("Schau.vsq");
    ASSERT_TRUE(SetPictureAsWallpaper(picture, show, {400, 300}));
    const std::string first = Folder() + WallpaperFileName;
    // The recorded flag is false here and true after BackgroundSaveChange is set below, so the
    // setting travels with the call.
    ASSERT_EQ(wallpaper_.calls, (std::vector<testing::RecordingWallpaper::Call>{{first, false}}));

    // The file has to be examined now, because the next successful change deletes it.
    QImageReader reader(QString::fromStdString(first));
    EXPECT_EQ(reader.format(), "bmp");
    const QImage shown = reader.read();
    ASSERT_EQ(shown.size(), QSize(400, 300));
    EXPECT_EQ(shown.depth(), 32); // Qt reads 24-bit files as RGB32
    // Byte 28 of a BMP file is the low byte of its bits per pixel: 14 bytes of file header, then
    // offset 14 in the info header.
    EXPECT_EQ(testing::ReadFileBytes(first)[28], 24);
    // 100x50 centred on 400x300 covers x 150 to 249 and y 125 to 174. The points lie just outside
    // and just inside two opposite corners, so a shift of a few pixels is noticed.
    EXPECT_TRUE(Near(shown.pixelColor(0, 0), Qt::blue));
    EXPECT_TRUE(Near(shown.pixelColor(149, 124), Qt::blue));
    EXPECT_TRUE(Near(shown.pixelColor(151, 126), Qt::red));
    EXPECT_TRUE(Near(shown.pixelColor(248, 173), Qt::red));
    EXPECT_TRUE(Near(shown.pixelColor(251, 176), Qt::blue));

    // The next change is a new path; the former picture goes once it is taken.
    BackgroundSaveChange = true;
    ASSERT_TRUE(SetPictureAsWallpaper(picture, show, {400, 300}));
    const std::string second = Folder() + AlternateWallpaperFileName;
    EXPECT_EQ(wallpaper_.calls.back(), (testing::RecordingWallpaper::Call{second, true}));
    EXPECT_FALSE(fs::exists(first));
    // The two names take turns: the third change is back at the first name, and the second file
    // goes.
    ASSERT_TRUE(SetPictureAsWallpaper(picture, show, {400, 300}));
    EXPECT_EQ(wallpaper_.calls.back().FileName, first);
    EXPECT_FALSE(fs::exists(second));

    // A refused picture leaves the shown one as the only file.
    wallpaper_.answers = {false};
    EXPECT_FALSE(SetPictureAsWallpaper(picture, show, {400, 300}));
    EXPECT_EQ(wallpaper_.calls.back().FileName, second);
    EXPECT_TRUE(fs::exists(first));
    EXPECT_FALSE(fs::exists(second));
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(WallpaperFiles, ABMPGoesAsItIsOnlyWithTheDesktopsSettings) {
    const std::string bmp = Picture("gruen.bmp", 20, 10, Qt::green);
    const std::string jpeg = Picture("gruen.jpg", 20, 10, Qt::green);
    BackgroundVistrelPrefs = false;
    // The relative name is looked up beside the show in Bilder, and the desktop receives the
    // picture's own path.
    ASSERT_TRUE(SetPictureAsWallpaper(Entry("gruen.bmp"), dir_.file("Bilder/Schau.vsq"), {64, 48}));
    EXPECT_EQ(wallpaper_.calls.back().FileName, bmp);
    // Passing the BMP through writes nothing, so even the program's data folder has not been
    // created.
    EXPECT_FALSE(fs::exists(Folder()));
    // A JPEG is converted with either setting; the absolute name needs no show, hence the empty
    // one.
    ASSERT_TRUE(SetPictureAsWallpaper(Entry(jpeg), "", {64, 48}));
    EXPECT_EQ(wallpaper_.calls.back().FileName, Folder() + WallpaperFileName);

    // With the program's own settings the same BMP has to be rendered to the screen size. It gets
    // the alternate name because the JPEG before it took the first one.
    BackgroundVistrelPrefs = true;
    ASSERT_TRUE(SetPictureAsWallpaper(Entry(bmp), "", {64, 48}));
    EXPECT_EQ(wallpaper_.calls.back().FileName, Folder() + AlternateWallpaperFileName);
    EXPECT_EQ(QImage(QString::fromStdString(wallpaper_.calls.back().FileName)).size(),
              QSize(64, 48));
}

TEST_F(WallpaperFiles, FailuresSetNothing) {
    const std::string jpeg = Picture("x.jpg", 4, 4, Qt::red);
    // A file that exists but holds no picture, as opposed to the missing one in the next line.
    dir_.write("kaputt.jpg", "kein Bild");
    EXPECT_FALSE(SetPictureAsWallpaper(Entry(dir_.file("fehlt.jpg")), "", {64, 48}));
    EXPECT_FALSE(SetPictureAsWallpaper(Entry(dir_.file("kaputt.jpg")), "", {64, 48}));
    {
        // The folder cannot be made below a file.
        const testing::ScopedEnv data("XDG_DATA_HOME", dir_.write("datei", "x").c_str());
        EXPECT_FALSE(SetPictureAsWallpaper(Entry(jpeg), "", {64, 48}));
    }
    EXPECT_TRUE(wallpaper_.calls.empty());
    try {
        // Ten billion pixels cannot be rendered. Unlike the failures above, this one raises
        // EOutOfMemory instead of returning false, and the desktop is still not called.
        SetPictureAsWallpaper(Entry(jpeg), "", {100000, 100000});
        ADD_FAILURE() << "no exception";
    } catch (const EOutOfMemory& e) {
        EXPECT_EQ(e.Message, "Nicht genügend Arbeitsspeicher!");
    }
    EXPECT_TRUE(wallpaper_.calls.empty());
}

TEST_F(WallpaperFiles, TheTryOutPutsBothSettingsBack) {
    const std::string bmp = Picture("b.bmp", 4, 4, Qt::red);
    BackgroundVistrelPrefs = true;
    BackgroundSaveChange = false;
    // The first value stands in for BackgroundVistrelPrefs and the second for BackgroundSaveChange
    // during the call: false passes the BMP through unchanged, and true arrives as the recorded
    // flag. Both globals must have their old values afterwards.
    EXPECT_TRUE(TryWallpaper({false, true}, Entry(bmp), "", {64, 48}));
    EXPECT_EQ(wallpaper_.calls.back(), (testing::RecordingWallpaper::Call{bmp, true}));
    EXPECT_TRUE(BackgroundVistrelPrefs);
    EXPECT_FALSE(BackgroundSaveChange);
    // Here the first value is true, so the BMP has to be rendered and the huge size raises. The
    // settings must be put back on the way out through the exception too.
    EXPECT_THROW(TryWallpaper({true, true}, Entry(bmp), "", {100000, 100000}), EOutOfMemory);
    EXPECT_TRUE(BackgroundVistrelPrefs);
    EXPECT_FALSE(BackgroundSaveChange);
}

TEST_F(WallpaperFiles, TheRoadTriesTheShownPicturesUntilOneIsTaken) {
    const std::string show = dir_.file("Schau.vsq");
    // Writes a show with the given names and ShowImage marks, replacing the previous one. Entry's
    // other marks are the same for each picture.
    const auto save = [&](const std::vector<std::pair<std::string, bool>>& pictures) {
        TVistrel document;
        for (const auto& [name, shown] : pictures) {
            TPicInfoObject p = Entry(name);
            p.ShowImage = shown;
            document.Add(p);
        }
        ASSERT_TRUE(document.SaveToFile(show));
    };
    const std::string a = Picture("a.bmp", 4, 4, Qt::red);
    const std::string b = Picture("b.bmp", 4, 4, Qt::red);
    BackgroundVistrelPrefs = true;
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(ProgramSettingsKey, true));
    // The stored value differs from the one in memory, which makes it visible below whether the
    // settings were loaded.
    registry.WriteBool("BackgroundVistrelPrefs", false);

    save({{a, false}, {b, false}});
    EXPECT_FALSE(ChangeWallpaperFromShow(show, {64, 48}));
    EXPECT_TRUE(wallpaper_.calls.empty());
    // The road loads the settings: the BMP goes as it is.
    EXPECT_FALSE(BackgroundVistrelPrefs);

    save({{a, false}, {b, true}});
    EXPECT_TRUE(ChangeWallpaperFromShow(show, {64, 48}));
    EXPECT_EQ(wallpaper_.calls, (std::vector<testing::RecordingWallpaper::Call>{{b, false}}));

    wallpaper_.calls.clear();
    wallpaper_.answers = {false};
    // The first picture is refused, the missing one fails before the desktop is called, and the
    // third is accepted: two calls for three pictures.
    save({{a, true}, {dir_.file("fehlt.bmp"), true}, {b, true}});
    EXPECT_TRUE(ChangeWallpaperFromShow(show, {64, 48}));
    ASSERT_EQ(wallpaper_.calls.size(), 2u);
    EXPECT_NE(wallpaper_.calls[0].FileName, wallpaper_.calls[1].FileName);

    // Every shown picture missing, or the desktop refusing each.
    save({{dir_.file("fehlt.bmp"), true}});
    EXPECT_FALSE(ChangeWallpaperFromShow(show, {64, 48}));
    EXPECT_EQ(wallpaper_.calls.size(), 2u);
    // Two refusals for two shown pictures, so the count of calls rises from 2 to 4 and no picture
    // is left to try.
    wallpaper_.answers = {false, false};
    save({{a, true}, {b, true}});
    EXPECT_FALSE(ChangeWallpaperFromShow(show, {64, 48}));
    EXPECT_EQ(wallpaper_.calls.size(), 4u);

    save({});
    EXPECT_FALSE(ChangeWallpaperFromShow(show, {64, 48}));
    EXPECT_EQ(wallpaper_.calls.size(), 4u);
    // Pictures that are missing or refused pass without a message; a show that does not exist is
    // reported, as the next call checks.
    EXPECT_TRUE(messages_.shown.empty());

    EXPECT_FALSE(ChangeWallpaperFromShow(dir_.file("fehlt.vsq"), {64, 48}));
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, "Die Datei \"" + dir_.file("fehlt.vsq") +
                                           "\" wurde nicht gefunden!\n\nDas Hintergrundbild "
                                           "kann deshalb nicht gewechselt werden.");
    EXPECT_FALSE(ChangeWallpaperFromShow(dir_.write("Kaputt.vsq", "kein Dokument"), {64, 48}));
    EXPECT_EQ(wallpaper_.calls.size(), 4u);
}

} // namespace
} // namespace vistrel

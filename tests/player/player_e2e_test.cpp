// The real player program under Xvfb: a show of solid pictures, one per format, fills the
// screen colour by colour above the navigation bar as the show says; Esc ends the program
// with exit code 0; a random-order show plays the order of the generator from seed 0 on
// every run. The player runs from a copy in a folder of its own, beside its settings file.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/document/document.h"
#include "engine/settings/player_settings_file.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/metafile/metafile_format.h"
#include "platform/random.h"
#include "player/demo/picture_files.h"
#include "tests/platform/bmp_fixture.h"
#include "tests/platform/metafile_builders.h"
#include "tests/player/player_test_support.h"
#include "tests/support/child_process.h"
#include "tests/support/show_watch.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xvfb_server.h"
#include "tests/support/x_screenshot.h"

namespace vistrel::testing {
namespace {

using namespace std::chrono_literals;

constexpr int32_t ScreenWidth = 800;
constexpr int32_t ScreenHeight = 600;
// Long enough that a screenshot taken on a busy machine still sees every picture.
constexpr int32_t Pause = 1500;

std::vector<uint8_t> SolidIcon(TColor colour) {
    constexpr int32_t Side = 32;
    std::vector<uint8_t> pixels;
    for (int32_t i = 0; i < Side * Side; ++i) {
        pixels.insert(pixels.end(), {GetBValue(colour), GetGValue(colour), GetRValue(colour)});
    }
    std::vector<uint8_t> dib = BuildDIB({.width = Side, .height = 2 * Side, .pixels = pixels});
    dib.resize(dib.size() + Side * 4, 0); // the AND mask: every pixel opaque
    std::vector<uint8_t> ico;
    PutLE(ico, 0, 2);
    PutLE(ico, 1, 2); // an icon
    PutLE(ico, 1, 2); // one entry
    ico.insert(ico.end(), {Side, Side, 0, 0});
    PutLE(ico, 1, 2);
    PutLE(ico, 24, 2);
    PutLE(ico, static_cast<uint32_t>(dib.size()), 4);
    PutLE(ico, 22, 4);
    ico.insert(ico.end(), dib.begin(), dib.end());
    return ico;
}

// A rectangle over the whole frame (and beyond it, so no edge stays uncovered).
std::vector<uint8_t> SolidMetafile(TColor colour) {
    using namespace emf;
    EmfBuilder e;
    e.Record(EMR_CREATEBRUSHINDIRECT, {1, 0, colour, 0});
    e.Record(EMR_SELECTOBJECT, {1});
    e.Record(EMR_SELECTOBJECT, {0x80000000 + 8}); // the null pen
    e.Record(EMR_RECTANGLE, {-20, -20, 1020, 520});
    return e.Build();
}

void WritePicture(const TempDir& dir, const SolidPicture& picture) {
    const std::string name = dir.file(picture.FileName);
    const std::string extension = std::filesystem::path(name).extension().string();
    std::vector<uint8_t> bytes;
    if (extension == ".ico") {
        bytes = SolidIcon(picture.Colour);
    } else if (extension == ".emf") {
        bytes = SolidMetafile(picture.Colour);
    } else {
        SavePictureFile(SolidBitmap(64, 48, picture.Colour), name);
        return;
    }
    std::ofstream(name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// The show of the pictures, each zoomed over the whole picture area, without transitions.
std::string WriteShow(const TempDir& dir, const std::vector<SolidPicture>& pictures,
                      bool navigationBar, bool randomOrder) {
    TVistrel show;
    for (const SolidPicture& picture : pictures) {
        WritePicture(dir, picture);
        TPicInfoObject entry;
        entry.FileName = picture.FileName;
        entry.KeepProportions = false;
        entry.ShowComment = false;
        show.Add(entry);
    }
    show.Pause = Pause;
    show.UseBlendings = false;
    show.StartFullScreen = true;
    show.ShowNavigationBar = navigationBar;
    show.RandomOrder = randomOrder;
    const std::string name = dir.file("Schau.vsq");
    EXPECT_TRUE(show.SaveToFile(name));
    return name;
}

// A copy of the player in a folder of its own with its settings: no start logo.
class PlayerCopy {
public:
    PlayerCopy() {
        std::filesystem::copy_file(VISTREL_PLAYER_PROGRAM, dir_.file("VistrelPlayer"));
        dir_.write(PlayerSettingsFileName, "[Player]\nLogoPause=0\n");
    }
    std::unique_ptr<ChildProcess> Start(const std::string& show, const std::string& display) const {
        return std::make_unique<ChildProcess>(
            std::vector<std::string>{dir_.file("VistrelPlayer"), show},
            EnvironmentOnDisplay(display));
    }

private:
    TempDir dir_;
};

// Esc in the player's window; the exit code of the program.
std::optional<int> PressEscape(const std::string& display, ChildProcess& player) {
    PressKeys(display, player, "^Velm-Software Vistrel", {"Escape"});
    return player.WaitForExit(20s);
}

class PlayerProgramTest : public ::testing::Test {
protected:
    static std::vector<std::string> Names(const std::vector<SolidPicture>& pictures) {
        std::vector<std::string> names;
        for (const SolidPicture& p : pictures) {
            names.push_back(p.FileName);
        }
        return names;
    }

    XvfbServer x{ScreenWidth, ScreenHeight};
    PlayerCopy program;
    TempDir showDir;
};

TEST_F(PlayerProgramTest, EveryFormatFillsTheScreenInTurnAboveTheBarAndEscEnds) {
    const std::vector<SolidPicture> pictures = {
        {"rot.bmp", RGBColor(220, 30, 30)},     {"gruen.jpg", RGBColor(30, 200, 60)},
        {"blau.png", RGBColor(40, 60, 230)},    {"gelb.pcx", RGBColor(240, 220, 40)},
        {"lila.tga", RGBColor(200, 40, 210)},   {"tuerkis.ico", RGBColor(40, 210, 210)},
        {"orange.emf", RGBColor(250, 140, 20)},
    };
    const std::string show = WriteShow(showDir, pictures, true, false);
    auto player = program.Start(show, x.Display());
    EXPECT_EQ(WatchShow(x.Display(), *player, pictures, true, pictures.size()), Names(pictures));
    EXPECT_EQ(PressEscape(x.Display(), *player), 0);
}

TEST_F(PlayerProgramTest, WithoutTheBarThePicturesFillTheWholeScreen) {
    const std::vector<SolidPicture> pictures = {
        {"rot.png", RGBColor(220, 30, 30)},
        {"blau.bmp", RGBColor(40, 60, 230)},
        {"gelb.jpg", RGBColor(240, 220, 40)},
    };
    const std::string show = WriteShow(showDir, pictures, false, false);
    auto player = program.Start(show, x.Display());
    EXPECT_EQ(WatchShow(x.Display(), *player, pictures, false, pictures.size()), Names(pictures));
    EXPECT_EQ(PressEscape(x.Display(), *player), 0);
}

TEST_F(PlayerProgramTest, ARandomOrderIsTheGeneratorsFromSeed0OnEveryRun) {
    std::vector<SolidPicture> pictures;
    for (uint8_t i = 0; i < 5; ++i) {
        pictures.push_back(
            {"bild" + std::to_string(i) + ".bmp",
             RGBColor(static_cast<uint8_t>(50 * i), static_cast<uint8_t>(250 - 50 * i),
                      static_cast<uint8_t>(i % 2 ? 230 : 20))});
    }
    const std::string show = WriteShow(showDir, pictures, true, true);
    // What a fresh generator makes of the show, as the player's own load does.
    const uint32_t seed = RandSeed;
    RandSeed = 0;
    TVistrel loaded;
    ASSERT_TRUE(loaded.LoadFromFile(show));
    RandSeed = seed;
    std::vector<std::string> expected;
    for (int32_t position = 0; position < loaded.Count(); ++position) {
        expected.push_back(pictures[static_cast<size_t>(loaded.GetOrder(position))].FileName);
    }
    ASSERT_NE(expected, Names(pictures)) << "a shuffle that changes the order";

    for (int run = 0; run < 2; ++run) {
        auto player = program.Start(show, x.Display());
        EXPECT_EQ(WatchShow(x.Display(), *player, pictures, true, pictures.size()), expected)
            << "run " << run;
        EXPECT_EQ(PressEscape(x.Display(), *player), 0);
    }
}

} // namespace
} // namespace vistrel::testing

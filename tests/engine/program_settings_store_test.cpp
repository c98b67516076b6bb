/*
 * Tests how the program's global settings are saved to and loaded from a registry key that is kept
 * as a .reg text file below the folder in XDG_CONFIG_HOME. The fixture points that variable at a
 * temporary folder and resets the globals around each test, because loading and saving work
 * directly on them. A test prepares the store by hand or through SaveProgramSettings, puts the
 * globals in a known state, calls LoadProgramSettings and then compares the globals or the text of
 * the file.
 */
#include "engine/settings/program_settings_store.h"

#include "engine/settings/settings.h"
#include "platform/registry.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <vector>

namespace vistrel {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileBytes;
using testing::ScopedEnv;
using testing::TempDir;

// The settings in their stored order.
const std::vector<std::string> StoredNames = {"ShowPreview",
                                              "KeepPreviewProportions",
                                              "SmoothScale",
                                              "ConfirmExit",
                                              "DoublePicsCheck",
                                              "AnimateLogo",
                                              "HideMouseCursor",
                                              "LogoPause",
                                              "BackgroundVistrelPrefs",
                                              "BackgroundSaveChange",
                                              "DragFilenames",
                                              "ShowErrorInShow",
                                              "DragManyPicsUseFilenames",
                                              "ConvertDescriptionsTags",
                                              "SpeedUpJPEGPreview",
                                              "HTMLAddCopyright",
                                              "StdPause",
                                              "StdRandomOrder",
                                              "StdShowFilenameInNavigationBar",
                                              "StdShowNoDescription",
                                              "StdStartFullScreen",
                                              "StdShowNavigationBar",
                                              "StdShowCommentsBox"};

// The order of the members matters: configHome is initialised from dir.path(), so dir must be
// declared first. Destruction runs in reverse, so the folder object outlives the guard of the
// variable.
class ProgramSettingsStore : public ::testing::Test {
protected:
    // The settings are globals shared by the whole test program. Resetting them on both sides
    // keeps a test from starting with, or leaving behind, values that another one set.
    void SetUp() override { RestoreDefaultSettings(); }
    void TearDown() override { RestoreDefaultSettings(); }

    std::string StoreFile() const { return dir.file("Velm-Software/Vistrel/2.0.reg"); }
    // Each line in values needs its own newline, as the text is appended unchanged to the key's
    // section line. The key's last part, 2.0, names the file and the parts between Software and it
    // name the folders.
    void WriteStore(const std::string& values) const {
        dir.write("Velm-Software/Vistrel/2.0.reg",
                  "[HKEY_CURRENT_USER\\Software\\Velm-Software\\Vistrel\\2.0]\n" + values);
    }

    TempDir dir;
    ScopedEnv configHome{"XDG_CONFIG_HOME", dir.path().c_str()};
};

TEST_F(ProgramSettingsStore, WithoutAStoreTheDefaultsStayAndTheKeyIsCreated) {
    LoadProgramSettings();
    EXPECT_TRUE(ShowPreview);
    EXPECT_TRUE(ConfirmExit);
    EXPECT_FALSE(AnimateLogo);
    EXPECT_EQ(LogoPause, 5000);
    EXPECT_EQ(StdPause, 5000);
    EXPECT_TRUE(StdShowNavigationBar);
    ASSERT_TRUE(fs::exists(StoreFile()));
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(ProgramSettingsKey, false));
    // Loading creates the key but stores no defaults in it, so none of the names may exist
    // afterwards.
    for (const auto& name : StoredNames) {
        EXPECT_FALSE(registry.ValueExists(name)) << name;
    }
}

// ConfirmExit is stored as text where a dword is expected. That one value is passed over and does
// not stop the load: LogoPause, which follows it, still becomes 0x7d0 = 2000.
TEST_F(ProgramSettingsStore, AMistypedValueKeepsItsVariableWhileTheOthersLoad) {
    WriteStore("\"ShowPreview\"=dword:00000000\n"
               "\"ConfirmExit\"=\"0\"\n"
               "\"LogoPause\"=dword:000007d0\n"
               "\"StdShowCommentsBox\"=dword:00000001\n");
    // The default is true, so a false after loading shows that the load did not reset the
    // variable.
    ConfirmExit = false; // its current value, not the default
    LoadProgramSettings();
    EXPECT_FALSE(ConfirmExit);
    EXPECT_FALSE(ShowPreview);
    EXPECT_EQ(LogoPause, 2000);
    EXPECT_TRUE(StdShowCommentsBox);
    EXPECT_TRUE(SmoothScale); // missing: default
}

TEST_F(ProgramSettingsStore, AnyNonZeroNumberIsTrue) {
    const std::pair<const char*, bool> cases[] = {
        {"00000000", false}, {"00000001", true}, {"00000002", true}, {"ffffffff", true}};
    for (const auto& [dword, expected] : cases) {
        WriteStore(std::string("\"SmoothScale\"=dword:") + dword + "\n");
        // Starting from the opposite value makes a load that leaves the variable alone fail in
        // each case.
        SmoothScale = !expected;
        LoadProgramSettings();
        EXPECT_EQ(SmoothScale, expected) << dword;
    }
}

TEST_F(ProgramSettingsStore, SavingAndLoadingGivesTheSameValues) {
    // Two values that are not among these settings stand in the key beforehand; saving must keep
    // them and put its own behind them.
    WriteStore("\"ShowTips\"=dword:00000000\n\"TipNr\"=dword:00000003\n");
    // Every variable away from its default.
    ShowPreview = KeepPreviewProportions = SmoothScale = ConfirmExit = DoublePicsCheck = false;
    AnimateLogo = HideMouseCursor = true;
    LogoPause = 0;
    BackgroundVistrelPrefs = false;
    BackgroundSaveChange = true;
    DragFilenames = false;
    ShowErrorInShow = DragManyPicsUseFilenames = true;
    ConvertDescriptionsTags = SpeedUpJPEGPreview = HTMLAddCopyright = false;
    StdPause = -1;
    StdRandomOrder = true;
    StdShowFilenameInNavigationBar = false;
    StdShowNoDescription = true;
    StdStartFullScreen = StdShowNavigationBar = false;
    StdShowCommentsBox = true;
    SaveProgramSettings();

    // Without this reset the globals would still hold the saved values, and the checks would pass
    // even if loading did nothing.
    RestoreDefaultSettings();
    LoadProgramSettings();
    EXPECT_FALSE(ShowPreview);
    EXPECT_FALSE(KeepPreviewProportions);
    EXPECT_FALSE(SmoothScale);
    EXPECT_FALSE(ConfirmExit);
    EXPECT_FALSE(DoublePicsCheck);
    EXPECT_TRUE(AnimateLogo);
    EXPECT_TRUE(HideMouseCursor);
    EXPECT_EQ(LogoPause, 0);
    EXPECT_FALSE(BackgroundVistrelPrefs);
    EXPECT_TRUE(BackgroundSaveChange);
    EXPECT_FALSE(DragFilenames);
    EXPECT_TRUE(ShowErrorInShow);
    EXPECT_TRUE(DragManyPicsUseFilenames);
    EXPECT_FALSE(ConvertDescriptionsTags);
    EXPECT_FALSE(SpeedUpJPEGPreview);
    EXPECT_FALSE(HTMLAddCopyright);
    EXPECT_EQ(StdPause, -1);
    EXPECT_TRUE(StdRandomOrder);
    EXPECT_FALSE(StdShowFilenameInNavigationBar);
    EXPECT_TRUE(StdShowNoDescription);
    EXPECT_FALSE(StdStartFullScreen);
    EXPECT_FALSE(StdShowNavigationBar);
    EXPECT_TRUE(StdShowCommentsBox);

    // 23 dword values in the table's order after the tip values that were there.
    std::istringstream lines(ReadFileBytes(StoreFile()));
    std::vector<std::string> dwords;
    for (std::string line; std::getline(lines, line);) {
        // For the line "TipNr"=dword:00000003 the match starts at the closing quote, index 6, so
        // substr(1, 5) cuts out TipNr. Lines without a dword, such as the section line, are
        // skipped.
        const auto end = line.find("\"=dword:");
        if (end != std::string::npos) {
            dwords.push_back(line.substr(1, end - 1));
        }
    }
    std::vector<std::string> expected = {"ShowTips", "TipNr"};
    expected.insert(expected.end(), StoredNames.begin(), StoredNames.end());
    EXPECT_EQ(dwords, expected);
    // A negative delay is stored as its 32-bit two's complement, so -1 is written as ffffffff and
    // must come back as -1 above.
    EXPECT_NE(ReadFileBytes(StoreFile()).find("\"StdPause\"=dword:ffffffff\n"), std::string::npos);
}

TEST_F(ProgramSettingsStore, AStoreThatCannotBeOpenedChangesNothing) {
    // The folder that should hold the store is a file.
    dir.write("Velm-Software", "");
    // Away from its default on purpose: a load that fell back to defaults when the key cannot be
    // opened would turn it true.
    SmoothScale = false;
    LoadProgramSettings();
    EXPECT_FALSE(SmoothScale);
    SaveProgramSettings(); // passes silently
    // Saving must not replace the blocking file with a folder to make room for the store.
    EXPECT_FALSE(fs::is_directory(dir.file("Velm-Software")));
}

} // namespace
} // namespace vistrel

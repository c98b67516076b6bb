/*
 * Runs CreateFolder over a table of base folders and typed names inside a real temporary tree,
 * checking the returned path, the folder on disk and that the working directory stays the same.
 */
#include "editor/create_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_dir.h"

namespace vistrel {
namespace {

namespace fs = std::filesystem;

TEST(CreateFolder, MakesTheFolderBelowTheBaseOrWhereAnAbsoluteNameSays) {
    testing::TempDir dir;
    const std::string base = dir.file("Daten");
    fs::create_directories(base + "/Da");
    dir.write("Daten/Datei", "x");
    // Neither parent exists yet, so the first row using this name needs the whole chain made; the
    // row with an empty base then meets it as an existing folder.
    const std::string absolute = dir.file("anderswo/tief/innen");
    struct Case {
        std::string base;
        std::string text;
        std::optional<std::string> made;
    };
    const Case cases[] = {
        {base, "Neu", base + "/Neu"},
        {base + "/", "Neu/Tiefer/Noch", base + "/Neu/Tiefer/Noch"},
        {base, "./a/../b/", base + "/b"},
        {base, absolute, absolute},
        {"", absolute, absolute},
        // An existing folder counts as made.
        {base, "Da", base + "/Da"},
        {base, "Datei", std::nullopt},
        {base, "Datei/unter", std::nullopt},
        {base, "", std::nullopt},
        {dir.file("fehlt"), "Neu", std::nullopt},
        {"", "Neu", std::nullopt},
        // Nothing can be made here, not even by root.
        {"/proc", "Neu", std::nullopt},
    };
    const fs::path current = fs::current_path();
    for (const auto& c : cases) {
        EXPECT_EQ(CreateFolder(c.base, c.text), c.made) << c.base << " + " << c.text;
        if (c.made) {
            EXPECT_TRUE(fs::is_directory(*c.made));
        }
        EXPECT_EQ(fs::current_path(), current);
    }
    // The row with the missing base must fail without creating that base along the way.
    EXPECT_FALSE(fs::exists(dir.file("fehlt")));
    EXPECT_EQ(CreateFolderFailedText("x"), "Das Verzeichnis x konnte nicht erstellt werden.");
}

} // namespace
} // namespace vistrel

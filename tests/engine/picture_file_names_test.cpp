#include "engine/pictures/picture_file_names.h"

#include <gtest/gtest.h>

#include "engine/settings/settings.h"
#include "tests/support/temp_dir.h"

namespace vistrel {
namespace {

// A tree with a program folder and a show folder:
//   app/only_app.jpg, app/both.jpg, app/Pics/in_app_pics.jpg
//   shows/a.vsq, shows/both.jpg, shows/moved.jpg, shows/Pics/x.jpg, shows/folder.jpg/
class ResolvePictureFileNameTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedAppDir_ = AppDir;
        for (const char* name :
             {"app/only_app.jpg", "app/both.jpg", "app/Pics/in_app_pics.jpg", "shows/a.vsq",
              "shows/both.jpg", "shows/moved.jpg", "shows/Pics/x.jpg"}) {
            dir_.write(name, "x");
        }
        std::filesystem::create_directories(dir_.path() / "shows/folder.jpg");
        AppDir = dir_.file("app") + "/";
        show_ = dir_.file("shows/a.vsq");
    }
    void TearDown() override { AppDir = savedAppDir_; }

    std::string In(const char* name) const { return dir_.file(name); }

    testing::TempDir dir_;
    std::string show_;
    std::string savedAppDir_;
};

TEST_F(ResolvePictureFileNameTest, CandidatesInTheirOrder) {
    struct Case {
        std::string name;
        std::string show;
        std::string expected;
    };
    const Case cases[] = {
        // An absolute name that exists is taken as it stands.
        {In("app/only_app.jpg"), show_, In("app/only_app.jpg")},
        // Moved together with the document: found beside it by its name part.
        {"/old/place/moved.jpg", show_, In("shows/moved.jpg")},
        {"C:\\Pics\\moved.jpg", show_, In("shows/moved.jpg")},
        // Relative names are taken from the document's folder, also with a folder part.
        {"Pics/x.jpg", show_, In("shows/Pics/x.jpg")},
        {"Pics\\x.jpg", show_, In("shows/Pics/x.jpg")},
        // A bare name beside the document wins over the program folder.
        {"both.jpg", show_, In("shows/both.jpg")},
        // Then the program folder.
        {"only_app.jpg", show_, In("app/only_app.jpg")},
        {"Pics/in_app_pics.jpg", show_, In("app/Pics/in_app_pics.jpg")},
        {"only_app.jpg", "", In("app/only_app.jpg")},
        {"both.jpg", "Unbenannt.vsq", In("app/both.jpg")},
        // Not found, folders and empty names give "".
        {"missing.jpg", show_, ""},
        {"folder.jpg", show_, ""},
        {"", show_, ""},
        {"Pics/", show_, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResolvePictureFileName(c.name, c.show), c.expected) << c.name << " / " << c.show;
    }
}

TEST_F(ResolvePictureFileNameTest, WindowsNameWithFoldersFindsTheRightFolderBeforeTheNamePart) {
    // Pics\x.jpg exists below the show; the name part alone (x.jpg) does not beside it.
    EXPECT_EQ(ResolvePictureFileName("Pics\\x.jpg", show_), In("shows/Pics/x.jpg"));
}

TEST_F(ResolvePictureFileNameTest, ResultsAreAbsoluteAlsoForARelativeDocumentName) {
    const std::string result = ResolvePictureFileName("only_app.jpg", "some/where/a.vsq");
    ASSERT_FALSE(result.empty());
    EXPECT_EQ(result.front(), '/');
}

TEST(ExtractNamePart, TakesTheTextAfterTheLastSeparator) {
    EXPECT_EQ(ExtractNamePart("C:\\a\\b.jpg"), "b.jpg");
    EXPECT_EQ(ExtractNamePart("/a/b/c.png"), "c.png");
    EXPECT_EQ(ExtractNamePart("C:x.jpg"), "x.jpg");
    EXPECT_EQ(ExtractNamePart("x.jpg"), "x.jpg");
}

} // namespace
} // namespace vistrel

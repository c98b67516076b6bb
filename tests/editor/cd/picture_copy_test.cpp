/*
 * Runs CopyTickedPictures on real temporary folders and compares the copied bytes, the failure
 * count it returns and the boxes it shows. Each test fills a TVistrel with entries, and a
 * RecordingMessages object supplies the answers and keeps the shown texts. The target folder is
 * passed with a trailing slash in both tests.
 */
#include "editor/cd/picture_copy.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/document/document.h"
#include "tests/support/recording_messages.h"
#include "tests/support/temp_dir.h"

namespace vistrel::testing {
namespace {

TEST(CopyTickedPictures, PicturesWithNamesUpToTheLongestAreCopied) {
    TempDir sources;
    TempDir target;
    TVistrel show;
    std::vector<std::string> names;
    // 255 bytes is the longest file name common Linux file systems accept, so copying through a
    // longer temporary name in the target would fail here.
    for (const size_t length : {250, 255}) {
        names.push_back(std::string(length - 4, 'b') + ".jpg");
        TPicInfoObject entry;
        entry.FileName = sources.write(names.back(), names.back().substr(0, 9));
        show.Add(entry);
    }
    RecordingMessages messages;
    ActionProgress progress;
    EXPECT_EQ(
        CopyTickedPictures(show, sources.file("Schau.vsq"), target.path().string() + "/", progress),
        0);
    for (const std::string& name : names) {
        EXPECT_EQ(ReadFileBytes(target.file(name)), name.substr(0, 9)) << name.size();
    }
}

TEST(CopyTickedPictures, CopiesTheTickedOnesAsksWithTheStoredNameAndSumsUp) {
    TempDir sources;
    TempDir target;
    TVistrel show;
    const auto add = [&](const std::string& fileName, bool ticked) {
        TPicInfoObject entry;
        entry.FileName = fileName;
        entry.ShowImage = ticked;
        show.Add(entry);
    };
    add(sources.write("a.jpg", "a"), true);
    add(sources.write("kreuz.jpg", "x"), false);
    add("/nirgends/fehlt.jpg", true);
    add(sources.write("b/a.jpg", "b"), true);
    RecordingMessages messages;
    // One answer is enough: the missing file asks, while the closing box offers only OK.
    messages.answers = {mrYes};
    int32_t maximum = -1;
    ActionProgress progress;
    progress.SetMaximum = [&](int32_t m) { maximum = m; };
    EXPECT_EQ(
        CopyTickedPictures(show, sources.file("Schau.vsq"), target.path().string() + "/", progress),
        1);
    // Three of the four entries are ticked; the missing file counts towards the maximum, the
    // unticked one does not.
    EXPECT_EQ(maximum, 3);
    EXPECT_EQ(ReadFileBytes(target.file("a.jpg")), "a");
    // Both sources are called a.jpg, so the second gets an underscore before its extension instead
    // of overwriting the first.
    EXPECT_EQ(ReadFileBytes(target.file("a_.jpg")), "b");
    EXPECT_FALSE(std::filesystem::exists(target.file("kreuz.jpg")));
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text, "Die Datei /nirgends/fehlt.jpg konnte nicht nach " +
                                          target.path().string() +
                                          " kopiert werden\r\rSoll der Vorgang mit den anderen "
                                          "Dateien fortgesetzt werden?");
    EXPECT_EQ(messages.shown[0].buttons, mbYes | mbNo | mbAll);
    // The closing text shows the target with its trailing slash, the question above without it.
    EXPECT_EQ(messages.shown[1].text, "Das Kopieren nach \"" + target.path().string() +
                                          "/\" ist abgeschlossen.\r\rEs konnten 1 Dateien nicht "
                                          "kopiert werden");
    EXPECT_EQ(messages.shown[1].buttons, mbOK);
    EXPECT_EQ(messages.shown[1].helpContext, 0);
}

} // namespace
} // namespace vistrel::testing

/*
 * Checks on real files which pictures DeletePictures and DeleteCrossedPictures erase, which list
 * entries then go, and when the user is asked. An EraseWorld gives each run separate folders for
 * the show, the program and other files, together with a fake list and recorded messages. Entries
 * that are not ticked are the crossed ones, the candidates for erasing. A refused file stays on
 * disk, its entry stays in the list, and it counts as a failure whether or not a question was
 * shown.
 */
#include "editor/cd/picture_erase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "editor/main_window/picture_list.h"
#include "engine/document/document.h"
#include "engine/settings/settings.h"
#include "tests/editor/main_window/fake_main_window.h"
#include "tests/support/recording_messages.h"
#include "tests/support/temp_dir.h"

namespace vistrel::testing {
namespace {

namespace fs = std::filesystem;

// Count() is read before the entry goes in, so it is the zero-based index of the new entry; the
// shown text counts from 1, as in "1. eins.jpg".
void Add(FakePictureList& list, const std::string& fileName, bool ticked) {
    auto entry = std::make_unique<TPicInfoObject>();
    entry->FileName = fileName;
    entry->ShowImage = ticked;
    list.Add(PictureItemText(list.Count(), fileName), std::move(entry));
}

// A show folder with the show's file and pictures, and a program folder of its own.
struct EraseWorld {
    // AppDir is a global, so the old value is saved first and put back by the destructor. The
    // destructor's body runs before the members are destroyed, so AppDir never names a folder that
    // is already removed.
    EraseWorld() : savedAppDir(AppDir) { AppDir = app.path().string() + "/"; }
    ~EraseWorld() { AppDir = savedAppDir; }

    std::string savedAppDir;
    TempDir show;
    TempDir app;
    TempDir elsewhere;
    std::string showFile = show.file("Ferien.vsq");
    FakePictureList list;
    RecordingMessages messages;
};

TEST(DeletePictures, ErasesOnlyTheFileTheEntryNamesAndNeverATickedOne) {
    struct Case {
        const char* name;
        // Makes the files and returns the crossed entry's stored name.
        std::function<std::string(EraseWorld&)> setup;
        // An untitled show is passed as a bare file name, which gives relative picture names no
        // folder to start from.
        bool untitled;
        bool erased;
        // Files that must still be there afterwards.
        std::vector<std::string> survivors;
        // False together with erased being false means a silent refusal: a failure is counted but
        // nobody is asked.
        bool question;
    };
    const std::vector<Case> cases = {
        {"absolute",
         [](EraseWorld& w) { return w.elsewhere.write("a.jpg", "a"); },
         false,
         true,
         {},
         false},
        {"relative, from the show's folder",
         [](EraseWorld& w) {
             w.show.write("sub/a.jpg", "a");
             return std::string("sub/a.jpg");
         },
         false,
         true,
         {},
         false},
        {"relative in an untitled show",
         [](EraseWorld& w) {
             // The file lies in the program folder under the stored name, so falling back to
             // AppDir for a show without a folder would erase it.
             w.app.write("a.jpg", "a");
             return std::string("a.jpg");
         },
         true,
         false,
         {"app:a.jpg"},
         true},
        {"a Windows name",
         [](EraseWorld& w) {
             // The show's folder holds a file with the same last part; finding it by that part
             // alone would erase a file the entry does not name.
             w.show.write("a.jpg", "a");
             return std::string("C:\\Bilder\\a.jpg");
         },
         false,
         false,
         {"show:a.jpg"},
         true},
        {"a relative Windows name",
         [](EraseWorld& w) {
             // On Linux a backslash is an ordinary character, so this makes one file with exactly
             // the stored name, and it must be kept all the same.
             w.show.write("Bilder\\a.jpg", "a");
             return std::string("Bilder\\a.jpg");
         },
         false,
         false,
         {"show:Bilder\\a.jpg"},
         true},
        {"a missing absolute name",
         [](EraseWorld& w) {
             w.show.write("a.jpg", "a");
             // file() only builds the path here; nothing is created in that folder, while the
             // show's folder has a file of the same name.
             return w.elsewhere.file("a.jpg");
         },
         false,
         false,
         {"show:a.jpg"},
         true},
        {"read-only",
         [](EraseWorld& w) {
             const std::string f = w.elsewhere.write("a.jpg", "a");
             // On Linux removing a file needs write permission on its folder, not on the file, so
             // a plain remove would succeed; the refusal has to come from a check of the file
             // itself.
             fs::permissions(f, fs::perms::owner_read | fs::perms::group_read);
             return f;
         },
         false,
         false,
         {"elsewhere:a.jpg"},
         true},
        {"a folder",
         [](EraseWorld& w) {
             // The folder is empty on purpose: std::filesystem::remove deletes empty folders too,
             // so only a check of the kind of file keeps it.
             fs::create_directories(w.elsewhere.file("a.jpg"));
             return w.elsewhere.file("a.jpg");
         },
         false,
         false,
         {"elsewhere:a.jpg"},
         true},
        {"a link, not its target",
         [](EraseWorld& w) {
             fs::create_symlink(w.elsewhere.write("ziel.jpg", "z"), w.elsewhere.file("a.jpg"));
             return w.elsewhere.file("a.jpg");
         },
         false,
         true,
         {"elsewhere:ziel.jpg"},
         false},
        {"a link to the ticked entry's file",
         [](EraseWorld& w) {
             // The link leads to the picture of the ticked entry, so the entry is refused without
             // a question, although the link is a separate directory entry.
             fs::create_symlink(w.show.file("haken.jpg"), w.elsewhere.file("a.jpg"));
             return w.elsewhere.file("a.jpg");
         },
         false,
         false,
         {"elsewhere:a.jpg"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EraseWorld w;
        w.show.write("haken.jpg", "h");
        // The ticked entry takes index 0 and the crossed one index 1, which is why FirstRemoved is
        // 1 after a success and -1 otherwise.
        Add(w.list, "haken.jpg", true);
        const std::string stored = c.setup(w);
        Add(w.list, stored, false);
        w.messages.answers = {mrYes};
        const std::string showFile = c.untitled ? std::string("Unbenannt.vsq") : w.showFile;
        const PictureEraseResult result = DeletePictures(w.list, showFile, {}, CrossedPictures);
        EXPECT_EQ(result.Failures, c.erased ? 0 : 1);
        EXPECT_EQ(result.FirstRemoved, c.erased ? 1 : -1);
        EXPECT_EQ(w.list.Count(), c.erased ? 1 : 2);
        // At most the question appears: DeletePictures shows no closing box even when it counted a
        // failure.
        EXPECT_EQ(w.messages.shown.size(), c.question ? 1u : 0u);
        if (c.question && !w.messages.shown.empty()) {
            EXPECT_EQ(w.messages.shown[0].buttons, mbYes | mbNo);
            EXPECT_NE(w.messages.shown[0].text.find(" konnte nicht gelöscht werden\r\rSoll der "
                                                    "Vorgang mit den anderen Dateien fortgesetzt "
                                                    "werden?"),
                      std::string::npos);
        }
        EXPECT_EQ(ReadFileBytes(w.show.file("haken.jpg")), "h");
        for (const std::string& survivor : c.survivors) {
            const size_t colon = survivor.find(':');
            const std::string where = survivor.substr(0, colon);
            const TempDir& dir = where == "app" ? w.app : where == "show" ? w.show : w.elsewhere;
            // symlink_status looks at the link itself, so a surviving link is recognised without
            // following it.
            EXPECT_TRUE(fs::exists(fs::symlink_status(dir.file(survivor.substr(colon + 1)))))
                << survivor;
        }
    }
}

TEST(DeletePictures, MissingNamesNeverEraseWhatTheResolverWouldFindInTheirPlace) {
    EraseWorld w;
    w.show.write("a.jpg", "Schau");
    w.app.write("Vistrel.jpg", "Programm");
    const std::string used = w.elsewhere.write("benutzt.jpg", "benutzt");
    // The ticked entry reaches the file only through this link, while a crossed entry names it
    // directly; the two must be recognised as the same file.
    fs::create_symlink(used, w.show.file("verweis.jpg"));
    Add(w.list, "/alt/a.jpg", false);
    Add(w.list, "verweis.jpg", true);
    Add(w.list, "/alt/Vistrel.jpg", false);
    Add(w.list, used, false);
    w.messages.answers = {mrYes, mrYes};
    const PictureEraseResult result = DeletePictures(w.list, w.showFile, {}, CrossedPictures);
    // Two missing names and the file still in use make three failures; the last one asks nothing,
    // so two answers suffice.
    EXPECT_EQ(result.Failures, 3);
    EXPECT_EQ(result.FirstRemoved, -1);
    EXPECT_EQ(w.list.Count(), 4);
    EXPECT_EQ(w.messages.shown.size(), 2u) << "the two missing names only";
    EXPECT_EQ(ReadFileBytes(w.show.file("a.jpg")), "Schau");
    EXPECT_EQ(ReadFileBytes(w.app.file("Vistrel.jpg")), "Programm");
    EXPECT_EQ(ReadFileBytes(used), "benutzt");
}

TEST(DeleteCrossedPictures, RemovesErasedEntriesRenumbersAndEndsOnNo) {
    EraseWorld w;
    const std::string a = w.elsewhere.write("a.jpg", "a");
    Add(w.list, w.elsewhere.write("eins.jpg", "1"), true);
    Add(w.list, a, false);
    Add(w.list, w.elsewhere.write("zwei.jpg", "2"), true);
    Add(w.list, a, false); // the same file again: it goes without a question
    Add(w.list, w.elsewhere.file("fehlt.jpg"), false);
    Add(w.list, w.elsewhere.write("b.jpg", "b"), false);
    Add(w.list, w.elsewhere.write("drei.jpg", "3"), true);
    // The only question comes for fehlt.jpg, the third crossed entry; No ends the run there,
    // before b.jpg is reached.
    w.messages.answers = {mrNo};
    std::vector<int32_t> positions;
    int32_t maximum = -1;
    ActionProgress progress;
    progress.SetMaximum = [&](int32_t m) { maximum = m; };
    progress.SetPosition = [&](int32_t p) { positions.push_back(p); };
    EXPECT_EQ(DeleteCrossedPictures(w.list, w.showFile, progress), 1);
    EXPECT_EQ(maximum, 4);
    // Positions count the crossed entries from 0: a.jpg, a.jpg again and fehlt.jpg. The fourth is
    // never started, although the maximum of 4 includes it.
    EXPECT_EQ(positions, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_FALSE(fs::exists(a));
    EXPECT_TRUE(fs::exists(w.elsewhere.file("b.jpg"))) << "after No nothing more is erased";
    // Both entries for a.jpg are gone, so five of seven remain, and their numbers close up without
    // gaps.
    EXPECT_EQ(w.list.Texts(),
              (std::vector<std::string>{"1. eins.jpg", "2. zwei.jpg", "3. fehlt.jpg", "4. b.jpg",
                                        "5. drei.jpg"}));
    // The closing box comes even after No, and its count covers only the file that failed, not the
    // one left untouched.
    ASSERT_EQ(w.messages.shown.size(), 2u);
    EXPECT_EQ(w.messages.shown[0].text, "Die Datei " + w.elsewhere.file("fehlt.jpg") +
                                            " konnte nicht gelöscht werden\r\rSoll der Vorgang "
                                            "mit den anderen Dateien fortgesetzt werden?");
    EXPECT_EQ(w.messages.shown[1].text,
              "Das Löschen ist abgeschlossen.\r\rEs konnten 1 Dateien nicht gelöscht werden.");
    EXPECT_EQ(w.messages.shown[1].buttons, mbOK);
}

} // namespace
} // namespace vistrel::testing

#include "editor/cd/cd_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "editor/cd/autorun_files.h"
#include "engine/settings/player_settings_file.h"
#include "platform/ini_file.h"
#include "tests/editor/cd/cd_test_world.h"
#include "tests/support/child_process.h"
#include "tests/support/recording_messages.h"
#include "tests/support/temp_dir.h"

namespace vistrel::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// True only if owner, group and others may all execute the file: mode 0755 passes, while 0744
// leaves 0100 after the mask and fails. A name that cannot be looked up counts as not executable.
bool Executable(const std::string& name) {
    struct stat info {};
    return ::stat(name.c_str(), &info) == 0 && (info.st_mode & 0111) == 0111;
}

// The expected bytes of Autorun.inf for a document called n. The comparison is exact, so the CRLF
// line ends, the backslashes and the quotes around the document's path all matter: "Ferien.vsq"
// gives the argument "Pictures\Ferien.vsq".
std::string Inf(const std::string& n) {
    return "[autorun]\r\nOPEN=Player\\VistrelPlayer \"Pictures\\" + n +
           "\"\r\nICON=Player\\VistrelPlayer,0\r\n";
}

// One row of the summary table. Rows are filled by position, so a new member must go at the
// matching place in all of them, or at the end with a default, as questions has.
struct BuildCase {
    const char* name;
    // Runs after the world exists and before the build, so it can add pictures as well as break
    // the source, program or target folder.
    std::function<void(CDTestWorld&)> setup;
    // The replies scripted for the questions of the build, handed to RecordingMessages; a row
    // without a scripted reply leaves it empty.
    std::deque<int> answers;
    CDBuildOutcome outcome;
    // Counts pictures and music that did not reach the CD. A player file or document that fails
    // shows in the outcome instead, and leaves this at 0.
    int32_t failures;
    // Ticked pictures plus the music if it is to be played: one picture and one song give 2.
    // Builds that stop before copying report 0.
    int32_t total;
    // The last box: its help context and parts of its text.
    int help;
    // Fragments rather than whole texts, because the messages contain temporary paths that differ
    // from run to run.
    std::vector<std::string> says;
    // Below D.
    std::vector<std::string> made;
    // Names that must be absent, which shows how far a build got before it stopped.
    std::vector<std::string> notMade;
    // Questions asked before the last box.
    size_t questions = 0;
};

TEST(CDFolder, BuildsReportsAndStopsAsTheSummaryTableSays) {
    // Two of the three share the name a.png, so the second is stored as a_.png while b.png keeps
    // its name. The absence of a__.png shows that no further copy was made.
    const auto threeTicked = [](CDTestWorld& w) {
        w.Add("eins/a.png", true);
        w.Add("zwei/a.png", true);
        w.Add("drei/b.png", true);
    };
    const std::vector<BuildCase> cases = {
        {"two a.png and one more",
         threeTicked,
         {},
         CDBuildOutcome::Done,
         0,
         3,
         401,
         {"wurde erfolgreich abgeschlossen.\r\rSie können nun", "(z. B. Brasero oder K3b)",
          "Die Dateien Autorun.inf und autorun.sh müssen im Hauptverzeichnis",
          "in den Dateien Autorun.inf und autorun.sh anpassen.\r\rViel Spaß"},
         {"Pictures/a.png", "Pictures/a_.png", "Pictures/b.png", "Pictures/Ferien.vsq",
          "Player/VistrelPlayer", "Player/Vistrel.jpg", "Player/VistrelPlayer.ini", "Autorun.inf",
          "autorun.sh"},
         {"Pictures/a__.png"}},
        {"missing music",
         [](CDTestWorld& w) {
             w.Add("a.png", true);
             w.show.PlayMusic = true;
             // The song does not exist, so it is the one failure out of two items; the build still
             // ends as Done and writes the start files.
             w.show.MusicFileName = "/nirgends/Lied.ogg";
         },
         {},
         CDBuildOutcome::Done,
         1,
         2,
         401,
         {"ist abgeschlossen.\r\rEs konnten 1 von 2 Bilder nicht kopiert werden.\r\r",
          "Vistrel!\r\rDie Hintergrundmusik (\"/nirgends/Lied.ogg\") konnte nicht kopiert "
          "werden."},
         {"Autorun.inf"},
         {}},
        {"no Vistrel.jpg in the program folder",
         [](CDTestWorld& w) {
             w.Add("a.png", true);
             // Without this file the player is incomplete. The pictures, the program and its
             // settings file are there by then, but the document and the start files must not
             // follow.
             fs::remove(AppDir + "Vistrel.jpg");
         },
         {},
         CDBuildOutcome::Failed,
         0,
         1,
         410,
         {"ist fehlgeschlagen.\r\rDie notwendigen Dateien für den Vistrel-Player konnten nicht "
          "nach \"",
          "/CD/Player\" kopiert werden. Stellen Sie sicher, dass sich die Dateien "
          "\"VistrelPlayer, Vistrel.jpg\" im Verzeichnis \""},
         {"Pictures/a.png", "Player/VistrelPlayer", "Player/VistrelPlayer.ini"},
         {"Player/Vistrel.jpg", "Pictures/Ferien.vsq", "Autorun.inf", "autorun.sh"}},
        {"read-only show document in the folder",
         [](CDTestWorld& w) {
             w.Add("a.png", true);
             fs::create_directories(w.InD("Pictures"));
             w.target.write("CD/Pictures/Ferien.vsq", "alt");
             // The old document cannot be overwritten. As the pictures and the player's settings
             // are already in place and the start files are missing, this pins the document's turn
             // between them.
             fs::permissions(w.InD("Pictures/Ferien.vsq"), fs::perms::owner_read);
         },
         {},
         CDBuildOutcome::Failed,
         0,
         1,
         410,
         {"ist fehlgeschlagen.\r\rDie Datei \"", "/CD/Pictures/Ferien.vsq\" konnte nicht "
                                                 "gespeichert werden."},
         {"Pictures/a.png", "Player/VistrelPlayer.ini"},
         {"Autorun.inf", "autorun.sh"},
         1},
        {"No at the second of eight, five ticked",
         [](CDTestWorld& w) {
             for (int i = 1; i <= 8; ++i) {
                 // Ticks 1, 2, 4, 6 and 8, which makes the total 5.
                 w.Add("b" + std::to_string(i) + ".png", i <= 2 || i % 2 == 0);
             }
             // The second ticked picture is gone, so copying it raises the question. The answer No
             // ends the copying: b1 is there, while b2, b4, b6 and b8 count as failures, 4 of 5.
             // The document and start files are still written.
             fs::remove(w.sources.file("b2.png"));
         },
         {mrNo},
         CDBuildOutcome::Done,
         4,
         5,
         401,
         {"Es konnten 4 von 5 Bilder nicht kopiert werden."},
         {"Pictures/b1.png", "Autorun.inf"},
         {"Pictures/b4.png", "Pictures/b6.png"},
         1},
        {"All answered once",
         [](CDTestWorld& w) {
             for (int i = 1; i <= 4; ++i) {
                 w.Add("b" + std::to_string(i) + ".png", true);
             }
             // Two missing pictures but one expected question: All given for b2 also covers b3,
             // and copying goes on to b4. That leaves 2 failures of 4.
             fs::remove(w.sources.file("b2.png"));
             fs::remove(w.sources.file("b3.png"));
         },
         {mrAll},
         CDBuildOutcome::Done,
         2,
         4,
         401,
         {"Es konnten 2 von 4 Bilder nicht kopiert werden."},
         {"Pictures/b1.png", "Pictures/b4.png"},
         {},
         1},
        {"Pictures is a file",
         [](CDTestWorld& w) {
             w.Add("a.png", true);
             // A plain file occupies the name of the folder the build needs first, so it stops
             // before Player is created and shows a box without a help button.
             w.target.write("CD/Pictures", "");
         },
         {},
         CDBuildOutcome::HardStop,
         0,
         0,
         0,
         {"Das Verzeichnis \"", "/CD/Pictures\" konnte nicht erstellt werden."},
         {},
         {"Player", "Autorun.inf"}},
        {"the show's own folder, through a link",
         [](CDTestWorld& w) {
             w.Add("a.png", true);
             fs::create_directories(w.D());
             // Pictures leads back to the folder the originals are in, so the copies would land
             // among them. A file a_.png seen through the link would betray such a copy, hence its
             // place among the names not made.
             fs::create_directory_symlink(w.sources.path(), w.InD("Pictures"));
         },
         {},
         CDBuildOutcome::Refused,
         0,
         0,
         0,
         {"liegt die geöffnete Vistrel selbst"},
         {},
         {"Player", "Autorun.inf", "autorun.sh", "Pictures/a_.png"}},
    };
    for (const BuildCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for each row keeps the files and settings of one case out of the next.
        CDTestWorld w;
        c.setup(w);
        RecordingMessages messages;
        messages.answers = c.answers;
        const CDBuildResult result = BuildCDFolder(w.show, w.showFile, w.D(), false, {});
        EXPECT_EQ(result.Outcome, c.outcome);
        EXPECT_EQ(result.Failures, c.failures);
        EXPECT_EQ(result.Total, c.total);
        // The final box comes on top of the questions. This has to be an ASSERT because back()
        // below needs at least one box; a failure here ends the whole test, including the
        // remaining rows.
        ASSERT_EQ(messages.shown.size(), c.questions + 1);
        const MessageRequest& last = messages.shown.back();
        EXPECT_EQ(last.helpContext, c.help);
        // A help context of 0 means there is no help page, so the box has only OK.
        EXPECT_EQ(last.buttons, c.help ? mbOK | mbHelp : mbOK);
        for (const std::string& part : c.says) {
            EXPECT_NE(last.text.find(part), std::string::npos)
                << last.text << "\n  lacks: " << part;
        }
        EXPECT_EQ(last.text.find("Hilfe"), std::string::npos) << last.text; // none to send to
        for (const std::string& name : c.made) {
            EXPECT_TRUE(fs::exists(w.InD(name))) << name;
        }
        for (const std::string& name : c.notMade) {
            // symlink_status does not follow links, so even a link that points nowhere would count
            // as made.
            EXPECT_FALSE(fs::exists(fs::symlink_status(w.InD(name)))) << name;
        }
    }
}

// The target lies below a regular file, so no folder can be created there. Exactly one error box
// is expected, it names the Pictures folder as the first one needed, and the file in the way keeps
// its content.
TEST(CDFolder, AFolderBelowAFileIsAHardStopAndNothingElse) {
    CDTestWorld w;
    w.Add("a.png", true);
    const std::string file = w.target.write("Datei", "x");
    RecordingMessages messages;
    EXPECT_EQ(BuildCDFolder(w.show, w.showFile, file + "/CD", false, {}).Outcome,
              CDBuildOutcome::HardStop);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "Das Verzeichnis \"" + file + "/CD/Pictures\" konnte nicht erstellt werden.");
    EXPECT_EQ(messages.shown[0].type, TMsgDlgType::mtError);
    EXPECT_EQ(ReadFileBytes(file), "x");
}

// Builds twice into the same folder, first with the ticked pictures and then with all of them, and
// loads the document after each build. The second run meets the files of the first, so it also
// covers how taken names are avoided.
TEST(CDFolder, TheDocumentPlayerAndSettingsReadBackAsBuilt) {
    CDTestWorld w;
    w.show.Pause = 4321;
    w.show.ShowFilenameInNavigationBar = true;
    w.show.ShowNoDescription = true;
    w.show.StartFullScreen = false;
    w.show.ShowNavigationBar = false;
    w.show.ShowCommentsBox = true;
    w.show.AutoRewind = false;
    w.show.UseBlendings = false;
    w.show.RandomOrder = true;
    w.show.PlayMusic = true;
    w.show.MusicFileName = w.sources.write("musik/Lied.ogg", "Musik");
    TPicInfoObject& first = w.Add("eins/a.png", true);
    // The two ticked pictures get different flags, so that entries swapped or mixed up on the way
    // would show.
    first.ZoomImage = false;
    first.BgColor = 0x123456;
    w.Add("zwei/kreuz.png", false);
    TPicInfoObject& second = w.Add("zwei/a.png", true);
    second.CenterImage = false;
    second.ShowComment = false;
    // A stale copy from elsewhere takes the music's name.
    w.target.write("CD/Pictures/Lied.ogg", "alt");
    // These two are globals rather than part of the show; they are expected in the player's
    // settings file at the end.
    LogoPause = 1234;
    SmoothScale = false;

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        RecordingMessages messages;
        // Copy all: the crossed entry travels with its cross.
        ASSERT_EQ(BuildCDFolder(w.show, w.showFile, w.D(), run == 1, {}).Outcome,
                  CDBuildOutcome::Done);
        TVistrel read;
        ASSERT_TRUE(read.LoadFromFile(w.InD("Pictures/Ferien.vsq")));
        // Run 0 finds both names free except for the clash between the two a.png. In run 1 a.png
        // and a_.png are taken, so the first picture becomes a__.png, kreuz.png is free, and the
        // last moves on to a___.png.
        const std::vector<std::string> names =
            run == 0 ? std::vector<std::string>{"a.png", "a_.png"}
                     : std::vector<std::string>{"a__.png", "kreuz.png", "a___.png"};
        ASSERT_EQ(read.Count(), static_cast<int32_t>(names.size()));
        for (int32_t i = 0; i < read.Count(); ++i) {
            // Run 0 leaves out the crossed picture at index 1, so the second entry read back
            // belongs to index 2 of the show. In run 1 the indexes agree.
            const TPicInfoObject& original = *w.show.GetPicture(run == 0 && i == 1 ? 2 : i);
            TPicInfoObject expected;
            // Apart from the file name, which becomes a bare name without a folder, the entry must
            // come back equal to the original.
            expected.Assign(original);
            expected.FileName = names[static_cast<size_t>(i)];
            EXPECT_EQ(*read.GetPicture(i), expected) << i;
            EXPECT_EQ(ReadFileBytes(w.InD("Pictures/" + expected.FileName)),
                      ReadFileBytes(original.FileName));
        }
        EXPECT_EQ(read.Pause, 4321);
        EXPECT_TRUE(read.ShowFilenameInNavigationBar);
        EXPECT_TRUE(read.ShowNoDescription);
        EXPECT_FALSE(read.StartFullScreen);
        EXPECT_FALSE(read.ShowNavigationBar);
        EXPECT_TRUE(read.ShowCommentsBox);
        EXPECT_FALSE(read.AutoRewind);
        EXPECT_FALSE(read.UseBlendings);
        EXPECT_TRUE(read.RandomOrder);
        EXPECT_TRUE(read.PlayMusic);
        // The stale Lied.ogg forces Lied_.ogg in run 0, and that copy in turn forces Lied__.ogg in
        // run 1.
        EXPECT_EQ(read.MusicFileName, run == 0 ? "Lied_.ogg" : "Lied__.ogg");
        EXPECT_EQ(ReadFileBytes(w.InD("Pictures/" + read.MusicFileName)), "Musik");
        EXPECT_EQ(ReadFileBytes(w.InD("Pictures/Lied.ogg")), "alt");
    }
    for (const std::string& name : PlayerFiles) {
        EXPECT_EQ(ReadFileBytes(w.InD("Player/" + name)), ReadFileBytes(AppDir + name));
    }
    EXPECT_TRUE(Executable(w.InD("Player/VistrelPlayer")));
    const TIniFile ini(w.InD("Player/" + PlayerSettingsFileName));
    // The fallback values here and in the next check differ from the expected ones, so a missing
    // key fails instead of passing by default.
    EXPECT_EQ(ini.ReadInteger(PlayerSettingsSection, "LogoPause", -1), 1234);
    EXPECT_FALSE(ini.ReadBool(PlayerSettingsSection, "SmoothScale", true));
    // Unlike pictures and music, the document keeps its name on the second run and is replaced, so
    // the start file still names Ferien.vsq.
    EXPECT_EQ(ReadFileBytes(w.InD("Autorun.inf")), Inf("Ferien.vsq"));
}

// Links at the names of the files a build writes are replaced, wherever they point, and what
// they name stays as it was.
TEST(CDFolder, LinksAtTheFoldersNamesAreReplacedAndWhatTheyNameStays) {
    CDTestWorld w;
    w.Add("a.png", true);
    LogoPause = 1234;
    TempDir elsewhere;
    const std::string readOnly = elsewhere.write("ro.txt", "Notizen");
    fs::permissions(readOnly, fs::perms::owner_read);
    fs::create_directories(elsewhere.path() / "folder");
    // Pairs of a name in the CD folder and what a link there points to: ordinary files, a
    // read-only file, a folder and a path that does not exist.
    const std::pair<std::string, std::string> links[] = {
        {"Pictures/Ferien.vsq", elsewhere.write("show.txt", "Notizen")},
        {"Player/VistrelPlayer.ini", elsewhere.write("ini.txt", "[Notizen]\nalt=1\n")},
        // A link to the program folder's own file would leave the CD without one.
        {"Player/Vistrel.jpg", AppDir + "Vistrel.jpg"},
        {"Player/VistrelPlayer", readOnly},
        {"Autorun.inf", elsewhere.file("folder")},
        {"autorun.sh", elsewhere.file("missing")},
    };
    // The parent folders must exist before links can be placed in them.
    fs::create_directories(w.InD("Pictures"));
    fs::create_directories(w.InD("Player"));
    for (const auto& [name, target] : links) {
        fs::create_symlink(target, w.InD(name));
    }
    RecordingMessages messages;
    const CDBuildResult result = BuildCDFolder(w.show, w.showFile, w.D(), false, {});
    EXPECT_EQ(result.Outcome, CDBuildOutcome::Done) << result.Notes;
    for (const auto& [name, target] : links) {
        // Both checks are needed: is_regular_file follows links and would also accept a surviving
        // link to a file.
        EXPECT_FALSE(fs::is_symlink(w.InD(name))) << name;
        EXPECT_TRUE(fs::is_regular_file(w.InD(name))) << name;
    }
    TVistrel read;
    EXPECT_TRUE(read.LoadFromFile(w.InD("Pictures/Ferien.vsq")));
    EXPECT_EQ(ReadFileBytes(w.InD("Player/Vistrel.jpg")), ReadFileBytes(AppDir + "Vistrel.jpg"));
    EXPECT_EQ(ReadFileBytes(w.InD("Player/VistrelPlayer")),
              ReadFileBytes(AppDir + "VistrelPlayer"));
    // The settings file holds the player's settings and nothing of what the link named.
    const std::string ini = ReadFileBytes(w.InD("Player/" + PlayerSettingsFileName));
    EXPECT_NE(ini.find("LogoPause=1234"), std::string::npos) << ini;
    EXPECT_EQ(ini.find("Notizen"), std::string::npos) << ini;
    EXPECT_EQ(ReadFileBytes(w.InD("autorun.sh")), AutorunScriptText("Ferien.vsq"));
    EXPECT_EQ(ReadFileBytes(elsewhere.file("show.txt")), "Notizen");
    EXPECT_EQ(ReadFileBytes(elsewhere.file("ini.txt")), "[Notizen]\nalt=1\n");
    EXPECT_EQ(ReadFileBytes(readOnly), "Notizen");
    // Writing through the links would have put something into this folder or created the missing
    // file.
    EXPECT_TRUE(fs::is_empty(elsewhere.path() / "folder"));
    EXPECT_FALSE(fs::exists(elsewhere.file("missing")));
}

// Both start files or neither, and a failure leaves what stood at their names: the user's
// own files are neither replaced nor erased.
TEST(CDFolder, AFailedStartFileLeavesWhatStoodThereAsItWas) {
    // Each row blocks one of the two start files and puts the user's content at the other name, so
    // that the test also sees whether the unblocked one was touched.
    const struct {
        const char* name;
        std::function<void(const CDTestWorld&)> setup;
        std::string failing;
    } cases[] = {
        {"a folder named Autorun.inf",
         [](const CDTestWorld& w) {
             // A folder at the name cannot be replaced by a file.
             fs::create_directories(w.InD("Autorun.inf"));
             w.target.write("CD/autorun.sh", "mein Skript");
         },
         "Autorun.inf"},
        {"a read-only autorun.sh",
         [](const CDTestWorld& w) {
             w.target.write("CD/Autorun.inf", "meine");
             w.target.write("CD/autorun.sh", "mein Skript");
             fs::permissions(w.InD("autorun.sh"), fs::perms::owner_read);
         },
         "autorun.sh"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDTestWorld w;
        w.Add("a.png", true);
        fs::create_directories(w.D());
        c.setup(w);
        RecordingMessages messages;
        const CDBuildResult result = BuildCDFolder(w.show, w.showFile, w.D(), false, {});
        EXPECT_EQ(result.Outcome, CDBuildOutcome::Failed);
        // The notes hold exactly one paragraph, which names the blocked file and does not mention
        // the other.
        EXPECT_EQ(result.Notes,
                  "\r\rDie Datei \"" + w.InD(c.failing) + "\" konnte nicht erstellt werden.");
        // Gives a fixed text for anything that is not a regular file, so a missing file or a
        // folder shows up as a plain mismatch.
        const auto bytes = [&w](const std::string& name) {
            return fs::is_regular_file(w.InD(name)) ? ReadFileBytes(w.InD(name)) : "(none)";
        };
        EXPECT_EQ(bytes("autorun.sh"), "mein Skript");
        // Only the first row may have a folder here; it must still be one after the failed build.
        if (fs::is_directory(w.InD("Autorun.inf"))) {
            EXPECT_EQ(c.failing, "Autorun.inf");
        } else {
            EXPECT_EQ(bytes("Autorun.inf"), "meine");
        }
        // No name with a leading dot may be left in the CD folder after the failure. The iterator
        // itself skips "." and "..".
        for (const auto& entry : fs::directory_iterator(w.D())) {
            EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
        }
    }
}

// A show may name any file as its music: only a song the player plays goes onto the CD.
TEST(CDFolder, OnlyASongThePlayerPlaysIsCopiedAsTheMusic) {
    // The ending decides and its letter case does not matter, as Lied.OGG and Lied.Mp3 show. Only
    // the last ending counts, so Lied.ogg.sh is refused. The files all hold the same bytes, so the
    // content cannot be what makes the difference.
    const struct {
        const char* name;
        bool copied;
    } cases[] = {
        {"Lied.OGG", true},   {"Lied.mid", true},     {"Lied.rmi", true}, {"Lied.Mp3", true},
        {"Lied.flac", true},  {"Lied.opus", true},    {"Lied.wav", true}, {"id_rsa", false},
        {"notes.txt", false}, {"Lied.ogg.sh", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDTestWorld w;
        w.Add("a.png", true);
        w.show.PlayMusic = true;
        w.show.MusicFileName = w.sources.write(std::string("musik/") + c.name, "Musik");
        RecordingMessages messages;
        const CDBuildResult result = BuildCDFolder(w.show, w.showFile, w.D(), false, {});
        EXPECT_EQ(result.Outcome, CDBuildOutcome::Done);
        // A refused song is a failed item with a note, but the build still ends as Done.
        EXPECT_EQ(result.Failures, c.copied ? 0 : 1);
        EXPECT_EQ(fs::exists(w.InD(std::string("Pictures/") + c.name)), c.copied);
        EXPECT_EQ(result.Notes, c.copied ? ""
                                         : "\r\rDie Hintergrundmusik (\"" + w.show.MusicFileName +
                                               "\") konnte nicht kopiert werden.");
    }
}

// The name part of the show's path becomes the document's name, and the same name must appear in
// both start files. In the third row the quote, the line break and the control character 0x7f each
// become an underscore, which gives Fe_ri_en_.vsq.
TEST(CDFolder, TheDocumentsNameStartsTheShowAlsoUntitledOrWithQuotesAndLineBreaks) {
    const struct {
        // A function, because the path may depend on the temporary folders of a world that is
        // created later, in the loop.
        std::function<std::string(const CDTestWorld&)> showFile;
        std::string n;
    } cases[] = {
        {[](const CDTestWorld& w) { return w.showFile; }, "Ferien.vsq"},
        {[](const CDTestWorld&) { return std::string("Unbenannt.vsq"); }, "Unbenannt.vsq"},
        {[](const CDTestWorld& w) { return w.sources.file("Fe\"ri\nen\x7f.vsq"); },
         "Fe_ri_en_.vsq"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        CDTestWorld w;
        w.Add("a.png", true);
        RecordingMessages messages;
        ASSERT_EQ(BuildCDFolder(w.show, c.showFile(w), w.D(), false, {}).Outcome,
                  CDBuildOutcome::Done);
        TVistrel read;
        EXPECT_TRUE(read.LoadFromFile(w.InD("Pictures/" + c.n)));
        EXPECT_EQ(ReadFileBytes(w.InD("Autorun.inf")), Inf(c.n));
        EXPECT_EQ(ReadFileBytes(w.InD("autorun.sh")), AutorunScriptText(c.n));
        EXPECT_TRUE(Executable(w.InD("autorun.sh")));
    }
}

TEST(CDFolder, TheScriptStartsThePlayerInItsFolderWithTheDocumentAsOneArgument) {
    CDTestWorld w;
    // A player that writes down where it runs and what it got.
    fs::remove(AppDir + "VistrelPlayer");
    w.app.dir.write("VistrelPlayer",
                    "#!/bin/sh\npwd > \"$RECORD\"\nprintf '%s\\n' \"$#\" \"$@\" >> \"$RECORD\"\n");
    fs::permissions(AppDir + "VistrelPlayer", fs::perms::owner_all);
    w.Add("a.png", true);
    // Unquoted, a shell would split this name at the blanks, expand $HOME and run id. It has to
    // arrive unchanged.
    const std::string n = "Mein 'Urlaub' $HOME `id`.vsq";
    RecordingMessages messages;
    ASSERT_EQ(BuildCDFolder(w.show, w.sources.file(n), w.D(), false, {}).Outcome,
              CDBuildOutcome::Done);
    const std::string record = w.target.file("record");
    // With CDPATH set, cd may look up a relative folder somewhere else, so the script must reach
    // its own folder in spite of it.
    const ProgramRun run = RunProgram({"sh", w.InD("autorun.sh")},
                                      EnvironmentWith({{"RECORD", record}, {"CDPATH", "/"}}), 20s);
    EXPECT_EQ(run.ExitCode, 0) << run.Errors;
    // The player must run in the CD folder itself, not in Player, since the document's path is
    // relative to it. The 1 is the argument count: the blanks in the name must not split it.
    // canonical resolves links in the temporary path before the comparison.
    EXPECT_EQ(ReadFileBytes(record), fs::canonical(w.D()).string() + "\n1\nPictures/" + n + "\n");
}

} // namespace
} // namespace vistrel::testing

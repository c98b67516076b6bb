/*
 * Builds a CD folder from a show and reports how it went. BuildCDFolder first lets CDFolderRefusal
 * veto the target, then drives one CDFolderBuild through its steps in a fixed order: settings,
 * pictures, music, player files with the document, autorun files, player settings. The steps share
 * that object's new document, its counters and its notes. The document collects the names the
 * copies really got, so it is saved only after pictures and music are done. Result packs counters
 * and notes for ShowSummary, which turns them into one closing message.
 */
#include "editor/cd/cd_folder.h"

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <system_error>
#include <tuple>
#include <vector>

#include "editor/cd/autorun_files.h"
#include "editor/cd/picture_copy.h"
#include "editor/cd/picture_erase.h"
#include "editor/cd/target_names.h"
#include "engine/document/document.h"
#include "engine/pictures/file_copy.h"
#include "engine/pictures/picture_file_names.h"
#include "engine/routines/text_routines.h"
#include "engine/settings/player_settings_file.h"
#include "engine/settings/settings.h"
#include "platform/file_names.h"
#include "platform/message_service.h"
#include "platform/music_player.h"
#include "platform/replacement_file.h"

namespace vistrel {

namespace {

namespace fs = std::filesystem;

// The file written beside its name, with its mode, ready to be put in place; a link at the
// name will be replaced, never followed. Null when it cannot be made.
std::unique_ptr<ReplacementFile> PreparedFile(const std::string& name, const std::string& text,
                                              mode_t mode) {
    // An exception from making or writing the file becomes null here, so the caller has one
    // failure to test for. The file comes back uncommitted: the caller decides when it takes its
    // name.
    try {
        auto file = std::make_unique<ReplacementFile>(name, LinkAtName::Replace);
        file->Write(text);
        // fchmod sets the mode exactly, whatever the process's umask is, so the script really gets
        // its execute bits.
        if (::fchmod(file->fd(), mode) != 0) {
            return nullptr;
        }
        return file;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// One build's values, shared by its steps.
class CDFolderBuild {
public:
    // The show, its file name and the progress are kept as references and must outlive this
    // object; the folder and the document name are own copies. The folder gets its trailing
    // separator here, because the members below append names to it directly.
    CDFolderBuild(const TVistrel& show, const std::string& showFileName, const std::string& d,
                  const ActionProgress& progress)
        : show_(show), showFileName_(showFileName), d_(IncludeTrailingBackslash(d)),
          progress_(progress), n_(CDDocumentName(showFileName)) {}

    std::string PicturesFolder() const { return d_ + "Pictures"; }
    std::string PlayerFolder() const { return d_ + "Player"; }

    // Must run before CopyBackgroundMusic, which overwrites the music name set here with the name
    // its copy got.
    void TakeShowSettings() {
        document_.Pause = show_.Pause;
        document_.ShowFilenameInNavigationBar = show_.ShowFilenameInNavigationBar;
        document_.ShowNoDescription = show_.ShowNoDescription;
        document_.StartFullScreen = show_.StartFullScreen;
        document_.ShowNavigationBar = show_.ShowNavigationBar;
        document_.ShowCommentsBox = show_.ShowCommentsBox;
        document_.PlayMusic = show_.PlayMusic;
        // Only the name part is kept, since the song is copied into the same folder as the
        // document.
        document_.MusicFileName = ExtractNamePart(show_.MusicFileName);
        document_.AutoRewind = show_.AutoRewind;
        document_.UseBlendings = show_.UseBlendings;
        document_.SetRandomOrder(show_.RandomOrder);
    }

    // Starts the counters from the copy's result. With 10 entries chosen and No answered at the
    // fourth, its first failure, failures_ becomes 7, total_ 10 and position_ 4, so the bar goes
    // on from 4 with the player's files.
    void CopyThePictures(int32_t choice) {
        const PictureCopyResult copied =
            CopyPictures(show_, showFileName_, PicturesFolder(), progress_, &document_, choice);
        failures_ = copied.Failures;
        total_ = copied.Chosen;
        position_ = copied.Done;
    }

    // A failure is counted and noted but does not fail the build: BuildCDFolder ignores the return
    // value. A show that plays no music returns true and counts nothing.
    bool CopyBackgroundMusic() {
        if (!show_.PlayMusic) {
            return true;
        }
        // The song enters the total before it is tried, but not the overall bar, whose maximum
        // covers just the pictures and the player's files.
        ++total_;
        const std::string source = ResolvePictureFileName(show_.MusicFileName, showFileName_);
        std::string target =
            IncludeTrailingBackslash(PicturesFolder()) + ExtractNamePart(show_.MusicFileName);
        // The pictures are already in this folder, so a song sharing a name with one of them must
        // get another name; the document then takes the name from the changed target.
        MakeUniqueTargetName(target);
        // Only a song the player plays goes onto the CD, never any other file a show names.
        if (!source.empty() && IsMusicFileName(source) &&
            CopyFileWithProgress(source, target, &progress_.File)) {
            document_.MusicFileName = ExtractNamePart(target);
            return true;
        }
        ++failures_;
        notes_ += "\r\rDie Hintergrundmusik (" +
                  Quoted(source.empty() ? show_.MusicFileName : source) +
                  ") konnte nicht kopiert werden.";
        return false;
    }

    // Stops at the first file that fails. As saving the document is the last step, a missing
    // player file also means that no document is written.
    bool CopyPlayerFiles() {
        const std::string player = PlayerFolder();
        if (!MakeFolder(player)) {
            notes_ += "\r\rDas Verzeichnis " + Quoted(player) + " konnte nicht erstellt werden.";
            return false;
        }
        const std::string from = IncludeTrailingBackslash(AppDir);
        for (const std::string& name : PlayerFiles) {
            const bool copied = CopyFileWithProgress(
                from + name, IncludeTrailingBackslash(player) + name, &progress_.File);
            // The bar moves on for a failed file too, before the failure is looked at.
            Notify(progress_.SetPosition, ++position_);
            if (!copied) {
                // The note lists the whole set of needed files, not just the one that failed.
                std::string names;
                for (const std::string& file : PlayerFiles) {
                    names += (names.empty() ? "" : ", ") + file;
                }
                notes_ += "\r\rDie notwendigen Dateien für den Vistrel-Player konnten nicht nach " +
                          Quoted(player) + " kopiert werden. Stellen Sie sicher, dass sich die " +
                          "Dateien " + Quoted(names) + " im Verzeichnis " + Quoted(from) +
                          " befinden.";
                return false;
            }
        }
        return SaveDocument();
    }

    bool WriteAutorunFile() {
        const std::string inf = d_ + AutorunInfFileName;
        const std::string script = d_ + AutorunScriptFileName;
        // Both or neither: each file is made beside its name and put in place only when
        // both are ready, so a failure to write either leaves what stood there as it was.
        // Should the second fail to go into place, the first is taken out again, and an
        // older file of its name is then lost.
        std::vector<std::unique_ptr<ReplacementFile>> files;
        // Each entry is a name, a text and a mode. The script alone gets execute rights;
        // Autorun.inf is only read.
        for (const auto& [name, text, mode] :
             {std::tuple{inf, AutorunInfText(n_), mode_t{0644}},
              std::tuple{script, AutorunScriptText(n_), mode_t{0755}}}) {
            files.push_back(PreparedFile(name, text, mode));
            if (!files.back()) {
                return AutorunFileFailed(name);
            }
        }
        for (size_t i = 0; i < files.size(); ++i) {
            try {
                files[i]->Commit();
            } catch (const std::exception&) {
                // Only the ones this run has put in place go again.
                for (size_t done = 0; done < i; ++done) {
                    // With two files this happens when the script fails to go into place: i is 1
                    // and Autorun.inf is deleted. DeletePictureFile refuses files without any
                    // write bit, which both modes above have.
                    DeletePictureFile(files[done]->Target());
                }
                return AutorunFileFailed(files[i]->Target());
            }
        }
        return true;
    }

    void WriteSettings() const {
        WritePlayerSettings(IncludeTrailingBackslash(PlayerFolder()) + PlayerSettingsFileName,
                            LinkAtName::Replace);
    }

    // Built tells only about the player's files, the document and the autorun files; pictures or
    // music not copied show up in the counts and notes of a build that is Done.
    CDBuildResult Result(bool built) const {
        return {built ? CDBuildOutcome::Done : CDBuildOutcome::Failed, failures_, total_, notes_};
    }

private:
    bool AutorunFileFailed(const std::string& name) {
        notes_ += "\r\rDie Datei " + Quoted(name) + " konnte nicht erstellt werden.";
        return false;
    }

    // Saving can fail by returning false or by throwing. An exception is shown in a box of its own
    // at once, and both ways end in the same note for the summary.
    bool SaveDocument() {
        const std::string name = IncludeTrailingBackslash(PicturesFolder()) + n_;
        bool saved = false;
        try {
            saved = document_.SaveToFile(name, LinkAtName::Replace);
        } catch (const std::exception& e) {
            ShowExceptionBox(e);
        }
        if (!saved) {
            notes_ += "\r\rDie Datei " + Quoted(name) + " konnte nicht gespeichert werden.";
        }
        return saved;
    }

    const TVistrel& show_;
    const std::string& showFileName_;
    const std::string d_;
    const ActionProgress& progress_;
    const std::string n_;
    TVistrel document_;
    int32_t failures_ = 0;
    int32_t total_ = 0;
    int32_t position_ = 0;
    std::string notes_;
};

// Chooses among four texts by whether the build succeeded and whether copies failed; the burning
// hint is added only to a finished build. Refused and HardStop do not come here, as BuildCDFolder
// returns early with messages of its own.
void ShowSummary(const std::string& D, const CDBuildResult& result) {
    const bool built = result.Outcome == CDBuildOutcome::Done;
    const std::string counts = "Es konnten " + std::to_string(result.Failures) + " von " +
                               std::to_string(result.Total) + " Bilder nicht kopiert werden.";
    std::string text = "Das Erstellen der Vistrel in ";
    if (built && result.Failures > 0) {
        text += Quoted(D) + " ist abgeschlossen.\r\r" + counts + "\r\r" + CDHintText();
    } else if (built) {
        text += Quoted(IncludeTrailingBackslash(D)) + " wurde erfolgreich abgeschlossen.\r\r" +
                CDHintText();
    } else if (result.Failures > 0) {
        text += Quoted(D) + " ist fehlgeschlagen.\r\r" + counts;
    } else {
        text += Quoted(IncludeTrailingBackslash(D)) + " ist fehlgeschlagen.";
    }
    MessageDlg(text + result.Notes, TMsgDlgType::mtInformation, mbOK | mbHelp, built ? 401 : 410);
}

} // namespace

// Compares the two folders on disk rather than their names, so another spelling or a link to the
// show's folder is recognised too.
std::string CDFolderRefusal(const std::string& D, const std::string& ShowFileName) {
    const std::string showFolder = AbsoluteFolderOf(ShowFileName);
    if (showFolder.empty()) {
        return "";
    }
    const std::string pictures = IncludeTrailingBackslash(D) + "Pictures";
    std::error_code ec;
    // An error counts as a different folder: a Pictures folder that does not exist yet cannot be
    // the one holding the show.
    if (!fs::equivalent(pictures, showFolder, ec) || ec) {
        return "";
    }
    return "Im Verzeichnis " + Quoted(pictures) +
           " liegt die geöffnete Vistrel selbst. Bitte wählen Sie ein anderes Verzeichnis für "
           "die Vistrel-CD, damit nichts überschrieben wird.";
}

std::string CDHintText() {
    return "Sie können nun den Inhalt dieses Verzeichnisses mit Ihrem CD-Brennprogramm "
           "(z. B. Brasero oder K3b) einfach auf CD brennen. Die Dateien Autorun.inf und "
           "autorun.sh müssen im Hauptverzeichnis, also ohne Unterverzeichnisse, auf der CD "
           "sein. \r\rFalls Sie andere Verzeichnisse benutzen möchten, müssen Sie diese in den "
           "Dateien Autorun.inf und autorun.sh anpassen.\r\rViel Spaß mit der Vistrel!";
}

CDBuildResult BuildCDFolder(const TVistrel& Show, const std::string& ShowFileName,
                            const std::string& D, bool CopyAll, const ActionProgress& Progress) {
    // Checked before anything is created or reported, so a refusal leaves the target as it was.
    if (const std::string refusal = CDFolderRefusal(D, ShowFileName); !refusal.empty()) {
        MessageDlg(refusal, TMsgDlgType::mtError, mbOK, 0);
        return {CDBuildOutcome::Refused, 0, 0, ""};
    }
    CDFolderBuild build(Show, ShowFileName, D, Progress);
    Notify(Progress.Animate, true);
    // A first range for the bar from the player's files alone; the chosen pictures are added once
    // their folder exists.
    Notify(Progress.SetMaximum, static_cast<int32_t>(PlayerFiles.size()));
    if (!MakeFolder(build.PicturesFolder())) {
        // The animation is stopped before the message, as this way out skips the stop further
        // down.
        Notify(Progress.Animate, false);
        MessageDlg("Das Verzeichnis " + Quoted(build.PicturesFolder()) +
                       " konnte nicht erstellt werden.",
                   TMsgDlgType::mtError, mbOK, 0);
        return {CDBuildOutcome::HardStop, 0, 0, ""};
    }
    build.TakeShowSettings();
    const int32_t choice = CopyAll ? AllPictures : TickedPictures;
    Notify(Progress.SetMaximum,
           static_cast<int32_t>(PlayerFiles.size()) + CountChosen(Show, choice));
    build.CopyThePictures(choice);
    build.CopyBackgroundMusic();
    Notify(Progress.Animate, false);
    // The && keeps the order and the dependency: without the player's files and the document, no
    // autorun file is written that would start them.
    const bool built = build.CopyPlayerFiles() && build.WriteAutorunFile();
    // Runs for a failed build as well, and its outcome does not enter the result.
    build.WriteSettings();
    const CDBuildResult result = build.Result(built);
    ShowSummary(D, result);
    return result;
}

} // namespace vistrel

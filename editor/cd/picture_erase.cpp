/*
 * Erases the picture files of a choice of entries and takes those entries out of the list.
 * DeletePictures first records which files the ticked entries show, then goes through the list,
 * sparing those files and noting the entries whose files are gone, and removes these together at
 * the end. DeleteCrossedPictures wraps it with the bar, the renumbering and the summary. Files are
 * compared by device and inode while they exist, and by normalised path once they are erased.
 */
#include "editor/cd/picture_erase.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <utility>
#include <vector>

#include "editor/cd/picture_copy.h"
#include "editor/main_window/picture_list.h"
#include "engine/document/document.h"
#include "engine/pictures/picture_file_names.h"
#include "platform/file_names.h"
#include "platform/message_service.h"

namespace vistrel {

namespace {

using FileId = std::pair<dev_t, ino_t>;

// stat follows links, so a link, a hard link and a different spelling of the path yield the same
// id as the file itself. False for an empty name or a file that cannot be reached.
bool IdOf(const std::string& name, FileId& id) {
    struct stat info {};
    if (name.empty() || ::stat(name.c_str(), &info) != 0) {
        return false;
    }
    id = {info.st_dev, info.st_ino};
    return true;
}

// lstat looks at the name itself, so a link whose target is missing still counts as existing.
bool Exists(const std::string& name) {
    struct stat info {};
    return ::lstat(name.c_str(), &info) == 0;
}

// Works on the text alone and so also for a file already erased: /p/x/../a.jpg becomes /p/a.jpg.
std::string Normal(const std::string& name) {
    return std::filesystem::path(name).lexically_normal().string();
}

// The files the ticked entries show.
std::set<FileId> TickedFiles(const PictureList& List, const std::string& ShowFileName) {
    std::set<FileId> files;
    for (int32_t i = 0; i < List.Count(); ++i) {
        FileId id;
        if (List.Entry(i).ShowImage &&
            IdOf(ResolvePictureFileName(List.Entry(i).FileName, ShowFileName), id)) {
            files.insert(id);
        }
    }
    return files;
}

bool TakesPart(const PictureList& List, int32_t Index, int32_t Choice) {
    return TakesPart(List.Entry(Index), Choice);
}

} // namespace

// Deletes regular files and links, nothing else; for a link, the link goes and its target stays.
bool DeletePictureFile(const std::string& Path) {
    struct stat info {};
    if (Path.empty() || ::lstat(Path.c_str(), &info) != 0) {
        return false;
    }
    // unlink asks for write permission on the folder, not on the file, so a write-protected file
    // has to be refused here: mode 0444 is kept, 0644 may go.
    if (S_ISREG(info.st_mode) && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        return false;
    }
    return (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)) && ::unlink(Path.c_str()) == 0;
}

// Gives the one path a stored name stands for, without searching. Names with a drive or a
// backslash give "", and so does a relative name when the show has no folder; DeletePictureFile
// then refuses the empty path.
std::string ErasableFileName(const std::string& FileName, const std::string& ShowFileName) {
    const bool drive = FileName.size() >= 2 && FileName[1] == ':';
    if (FileName.empty() || drive || FileName.find('\\') != std::string::npos) {
        return "";
    }
    if (FileName.front() == '/') {
        return FileName;
    }
    const std::string folder = AbsoluteFolderOf(ShowFileName);
    return folder.empty() ? "" : folder + FileName;
}

PictureEraseResult DeletePictures(PictureList& List, const std::string& ShowFileName,
                                  const ActionProgress& Progress, int32_t Choice) {
    Notify(Progress.SetPosition, 0);
    Notify(Progress.ProcessMessages);
    PictureEraseResult result;
    // Taken before the first deletion, while the ticked entries' files can still be identified.
    const std::set<FileId> ticked = TickedFiles(List, ShowFileName);
    std::set<std::string> erased;
    // The entries whose files are gone leave the list together when the loop ends, also
    // by an exception: removed one by one, each would move every entry behind it.
    std::vector<int32_t> gone;
    const auto removeGone = [&] {
        // The indexes were gathered in rising order in an unchanged list, so they still fit, and
        // the first is the lowest. -1 means nothing was removed.
        List.DeleteItems(gone);
        result.FirstRemoved = gone.empty() ? -1 : gone.front();
    };
    try {
        int32_t done = 0;
        for (int32_t i = 0; i < List.Count(); ++i) {
            if (!TakesPart(List, i, Choice)) {
                continue;
            }
            const std::string stored = List.Entry(i).FileName;
            const std::string path = ErasableFileName(stored, ShowFileName);
            ++done;
            FileId id;
            // Counted as a failure without a question, and the loop goes on.
            if (IdOf(path, id) && ticked.count(id)) {
                ++result.Failures; // a ticked entry shows it
            } else if (!path.empty() && !Exists(path) && erased.count(Normal(path))) {
                gone.push_back(i); // erased for an earlier entry
            } else if (DeletePictureFile(path)) {
                erased.insert(Normal(path));
                gone.push_back(i);
            } else {
                ++result.Failures;
                if (MessageDlg("Die Datei " + (path.empty() ? stored : path) +
                                   " konnte nicht gelöscht werden\r\rSoll der Vorgang mit den "
                                   "anderen Dateien fortgesetzt werden?",
                               TMsgDlgType::mtError, mbYes | mbNo, 0) != mrYes) {
                    // Entries not yet tried are not added to the failures here, unlike in
                    // CopyPictures.
                    break;
                }
            }
            Notify(Progress.SetPosition, done);
            Notify(Progress.ProcessMessages);
        }
    } catch (...) {
        removeGone();
        throw;
    }
    removeGone();
    return result;
}

int32_t DeleteCrossedPictures(PictureList& List, const std::string& ShowFileName,
                              const ActionProgress& Progress) {
    Notify(Progress.Animate, true);
    int32_t crossed = 0;
    // Counted before the deletion, which shortens the list.
    for (int32_t i = 0; i < List.Count(); ++i) {
        crossed += TakesPart(List, i, CrossedPictures) ? 1 : 0;
    }
    Notify(Progress.SetMaximum, crossed);
    const PictureEraseResult result = DeletePictures(List, ShowFileName, Progress, CrossedPictures);
    // Entries before the first removed one kept their places, so numbering starts there and runs
    // to the end of the shortened list.
    RenumberItems(List, result.FirstRemoved, List.Count() - 1);
    Notify(Progress.Animate, false);
    MessageDlg(result.Failures == 0
                   ? "Das Löschen wurde erfolgreich abgeschlossen."
                   : "Das Löschen ist abgeschlossen.\r\rEs konnten " +
                         std::to_string(result.Failures) + " Dateien nicht gelöscht werden.",
               TMsgDlgType::mtInformation, mbOK, 0);
    return result.Failures;
}

} // namespace vistrel

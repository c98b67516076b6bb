/*
 * Copies the pictures of a show's chosen entries and counts what was tried and what failed.
 * TakesPart decides who belongs to a choice, and the counting functions and the copy loop share
 * it, so the bar's maximum and its steps agree. CopyPictures does the work for both uses: with a
 * document it also collects renamed entries, while CopyTickedPictures passes none and adds the
 * animation and a summary.
 */
#include "editor/cd/picture_copy.h"

#include <vector>

#include "editor/cd/target_names.h"
#include "engine/document/document.h"
#include "engine/pictures/file_copy.h"
#include "engine/pictures/picture_file_names.h"
#include "engine/routines/text_routines.h"
#include "platform/file_names.h"
#include "platform/message_service.h"

namespace vistrel {

namespace {

// Counts strictly behind Index, so -1 covers the whole show and the current entry is left out.
int32_t ChosenAfter(const TVistrel& Show, int32_t Index, int32_t Choice) {
    int32_t count = 0;
    for (int32_t i = Index + 1; i < Show.Count(); ++i) {
        count += TakesPart(*Show.GetPicture(i), Choice) ? 1 : 0;
    }
    return count;
}

} // namespace

bool TakesPart(const TPicInfoObject& Entry, int32_t Choice) {
    // For TickedPictures the inner comparison is true and matches ShowImage true; for
    // CrossedPictures it is false and matches ShowImage false.
    return Choice == AllPictures || (Choice == TickedPictures) == Entry.ShowImage;
}

int32_t CountChosen(const TVistrel& Show, int32_t Choice) {
    return ChosenAfter(Show, -1, Choice);
}

PictureCopyResult CopyPictures(const TVistrel& Show, const std::string& ShowFileName,
                               const std::string& TargetFolder, const ActionProgress& Progress,
                               TVistrel* Document, int32_t Choice) {
    Notify(Progress.File.SetPosition, uint64_t{0});
    Notify(Progress.ProcessMessages);
    PictureCopyResult result;
    result.Chosen = CountChosen(Show, Choice);
    bool all = false;
    // Into the document at the end, at once: a show in random order shuffles anew after
    // every single Add.
    std::vector<TPicInfoObject> copies;
    const int32_t count = Show.Count();
    for (int32_t i = 0; i < count; ++i) {
        const TPicInfoObject& entry = *Show.GetPicture(i);
        if (!TakesPart(entry, Choice)) {
            continue;
        }
        std::string target =
            IncludeTrailingBackslash(TargetFolder) + ExtractNamePart(entry.FileName);
        // Done right before each copy, because entries from different folders may share a name
        // part: x/a.jpg and y/a.jpg both aim at a.jpg.
        MakeUniqueTargetName(target);
        const std::string source = ResolvePictureFileName(entry.FileName, ShowFileName);
        const bool copied = !source.empty() && CopyFileWithProgress(source, target, &Progress.File);
        // Counted before the outcome is known, so a failed entry is part of Done as well.
        ++result.Done;
        if (!copied) {
            ++result.Failures;
            if (!all) {
                // A picture the resolver cannot find is named as the show names it.
                const int answer =
                    MessageDlg("Die Datei " + (source.empty() ? entry.FileName : source) +
                                   " konnte nicht nach " + WithoutTrailingSlash(TargetFolder) +
                                   " kopiert werden\r\rSoll der Vorgang mit den anderen Dateien "
                                   "fortgesetzt werden?",
                               TMsgDlgType::mtError, mbYes | mbNo | mbAll, 0);
                if (answer == mrAll) {
                    all = true;
                } else if (answer != mrYes) {
                    // This entry's failure is already counted; the untried ones behind it are
                    // added. A No at the fourth of 10, as first failure, gives 1 + 6 = 7.
                    result.Failures += ChosenAfter(Show, i, Choice);
                    break;
                }
            }
        } else if (Document) {
            // Other values are taken over from the entry; only the file name changes, to the one
            // made unique.
            TPicInfoObject copy;
            copy.Assign(entry);
            copy.FileName = ExtractNamePart(target);
            copies.push_back(std::move(copy));
        }
        Notify(Progress.SetPosition, result.Done);
        Notify(Progress.ProcessMessages);
    }
    if (Document) {
        // Also reached after the answer No, so the document still receives the entries copied
        // until then.
        Document->AddPictures(copies);
    }
    return result;
}

int32_t CopyTickedPictures(const TVistrel& Show, const std::string& ShowFileName,
                           const std::string& TargetFolder, const ActionProgress& Progress) {
    Notify(Progress.Animate, true);
    Notify(Progress.SetMaximum, CountChosen(Show, TickedPictures));
    const int32_t failures =
        CopyPictures(Show, ShowFileName, TargetFolder, Progress, nullptr, TickedPictures).Failures;
    Notify(Progress.Animate, false);
    const std::string folder = Quoted(TargetFolder);
    MessageDlg(failures > 0 ? "Das Kopieren nach " + folder + " ist abgeschlossen.\r\rEs konnten " +
                                  std::to_string(failures) + " Dateien nicht kopiert werden"
                            : "Das Kopieren nach " + folder + " wurde erfolgreich abgeschlossen.",
               TMsgDlgType::mtInformation, mbOK, 0);
    return failures;
}

} // namespace vistrel

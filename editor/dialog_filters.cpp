/*
 * Gives the folder a file dialog starts in, taken from a chosen file's name or from the user's
 * standard folders with a closing '/' added.
 */
#include "editor/dialog_filters.h"

#include "engine/routines/text_routines.h"
#include "platform/file_names.h"
#include "platform/xdg_folders.h"

namespace vistrel {

std::string DialogFolderOf(const std::string& FileName) {
    return FolderPart(FileName);
}

std::string FirstPictureDialogFolder() {
    return IncludeTrailingBackslash(PicturesFolder());
}

std::string FirstDocumentDialogFolder() {
    return IncludeTrailingBackslash(DocumentsFolder());
}

} // namespace vistrel

/*
 * Passes name lookup and loading on unchanged to the picture functions and keeps no state, so a
 * result depends only on the arguments and on what those functions find.
 */
#include "engine/show/show_picture_loader.h"

#include "engine/pictures/picture_file_names.h"
#include "engine/pictures/picture_loader.h"

namespace vistrel {

std::string FilePictureLoader::Resolve(const std::string& FileName,
                                       const std::string& ShowFileName) {
    return ResolvePictureFileName(FileName, ShowFileName);
}

uint8_t FilePictureLoader::Load(const std::string& FileName, const std::string& ShowFileName,
                                TPicture& Picture) {
    return LoadPicture(FileName, ShowFileName, Picture);
}

} // namespace vistrel

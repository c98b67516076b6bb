/*
 * Turns a picture name stored in a document into the name of an existing file. The name is brought
 * into native form, then joined with the document's folder and afterwards with AppDir, and the
 * first candidate that exists is returned. Nothing is cached, so each call checks the disk again.
 */
#include "engine/pictures/picture_file_names.h"

#include <filesystem>
#include <system_error>

#include "engine/settings/settings.h"
#include "platform/file_names.h"

namespace vistrel {

namespace {

namespace fs = std::filesystem;

bool HasDrive(const std::string& name) {
    return name.size() >= 2 && name[1] == ':' &&
           ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
}

// A Windows name in native form: backslashes become slashes, the drive goes.
std::string NativeForm(const std::string& name) {
    return WithForwardSlashes(HasDrive(name) ? name.substr(2) : name);
}

// The document's folder as an absolute name with a trailing '/', "" without a folder.
std::string DocumentFolder(const std::string& showFileName) {
    const std::string native = NativeForm(showFileName);
    const size_t slash = native.find_last_of('/');
    // A bare document name has no folder to search, and the empty result tells the caller so.
    if (slash == std::string::npos) {
        return "";
    }
    std::error_code ec;
    const fs::path folder = fs::absolute(fs::path(native.substr(0, slash + 1)), ec);
    return ec ? "" : WithTrailingSlash(folder.lexically_normal().string());
}

} // namespace

std::string ExtractNamePart(const std::string& fileName) {
    // The colon counts as a separator, so "C:x.jpg" gives "x.jpg".
    const size_t sep = fileName.find_last_of("/\\:");
    return sep == std::string::npos ? fileName : fileName.substr(sep + 1);
}

std::string ResolvePictureFileName(const std::string& FileName, const std::string& ShowFileName) {
    if (FileName.empty()) {
        return "";
    }
    const std::string native = NativeForm(FileName);
    const bool rooted = !native.empty() && native.front() == '/';
    const std::string namePart = ExtractNamePart(FileName);
    const std::string appDir = WithTrailingSlash(AppDir);

    for (const std::string& base : {DocumentFolder(ShowFileName), appDir}) {
        const bool hasBase = !base.empty();
        // Without a document folder the first round already uses AppDir, but skips the two root
        // candidates; the second round tries them.
        const std::string relativeBase = hasBase ? base : appDir;
        // For "C:\Bilder\x.jpg" and a document in /home/u/, the first round leaves slot 0 empty
        // and tries /Bilder/x.jpg, /home/u/x.jpg and /x.jpg.
        std::string candidates[4];
        // A Windows name with a drive cannot name a native file as it stands.
        if (!HasDrive(FileName)) {
            candidates[0] = rooted ? native : relativeBase + native;
        }
        if (hasBase) {
            candidates[1] = "/" + native.substr(native.find_first_not_of('/') == std::string::npos
                                                    ? native.size()
                                                    : native.find_first_not_of('/'));
        }
        candidates[2] = relativeBase + namePart;
        if (hasBase) {
            candidates[3] = "/" + namePart;
        }
        for (const std::string& candidate : candidates) {
            // A name ending in a separator has no file-name part and never matches.
            if (!candidate.empty() && !namePart.empty() && IsExistingFile(candidate)) {
                return fs::path(candidate).lexically_normal().string();
            }
        }
    }
    return "";
}

} // namespace vistrel

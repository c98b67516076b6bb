#pragma once
// Finding a picture or music file that a document names, also after the document and its
// pictures moved together, and for names written on Windows ("C:\Bilder\x.jpg").

#include <string>

namespace vistrel {

// The absolute name under which the file can be opened, or "" when no candidate exists.
// ShowFileName is the document's own file (its folder is searched first); it may be empty.
// Candidates, first with the document's folder as base, then with AppDir:
//   1. the name itself (relative names taken from the base folder),
//   2. the name below the root folder,
//   3. the base folder with the name's file-name part,
//   4. the root folder with the name's file-name part.
// Only existing files count, never folders. The current folder is never changed.
std::string ResolvePictureFileName(const std::string& FileName, const std::string& ShowFileName);

// The file-name part of a name: the text after its last '/', '\' or ':'.
std::string ExtractNamePart(const std::string& fileName);

} // namespace vistrel

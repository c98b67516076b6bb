#pragma once
// The names of the files the wizard writes.

#include <string>

namespace vistrel {

// While anything of Target's name exists (a file, a folder, a link), an underscore goes
// before the extension of its file-name part, or at its end without one: a.jpg, a_.jpg,
// a__.jpg.
void MakeUniqueTargetName(std::string& Target);

// The name of a CD's show document: the file-name part of the show's file name, with '"',
// '\' and control characters as '_', so the document and the files that start it agree.
std::string CDDocumentName(const std::string& ShowFileName);

} // namespace vistrel

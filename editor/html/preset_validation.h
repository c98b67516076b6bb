#pragma once
// The one check of the gallery's settings, made by loading and saving a preset file, by the
// gallery's dialogs and by its generator: it names the field by its wizard label and says
// which values are allowed.

#include <string>

namespace vistrel {

class TMyHTMLPreset;

// A folder name as the generator uses it: blanks around it removed, then one leading "\"
// (a name made on Windows) and one trailing "/" or "\".
std::string TrimDirName(const std::string& Name);

// The German text of the first field the gallery would refuse, or "" when all are sound.
std::string PresetError(const TMyHTMLPreset& Preset);

// Raises EQVFileError naming FileName with PresetError's text.
void ValidatePreset(const TMyHTMLPreset& Preset, const std::string& FileName);

} // namespace vistrel

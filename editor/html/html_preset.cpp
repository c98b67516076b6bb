/*
 * Holds the gallery settings and moves them to and from a chunked preset file. Saving validates
 * the fields, writes the base chunk, lets the descendant fill the custom chunk through a hook, and
 * commits last. Loading works on a clone: it is read, validated and only then taken over, so an
 * exception while reading or validating leaves the object alone. The values carry no names in the
 * file, so the writing and reading code must keep the same order and types.
 */
#include "editor/html/html_preset.h"

#include "editor/html/html_colors.h"
#include "editor/html/preset_validation.h"
#include "engine/document/container_io.h"
#include "engine/document/qvfile.h"
#include "engine/settings/settings.h"
#include "platform/text_split.h"
#include "platform/xdg_folders.h"

namespace vistrel {

namespace {

// Low byte (the progressive flag) first, then the quality.
void WriteCompression(c_qvfile& file, TCompressionWord word) {
    // Matches the word's layout in memory order: the word 0x4B01 is written as the bytes 1 and 75.
    file.WriteByte(CompressionProgressive(word));
    file.WriteByte(CompressionQuality(word));
}

// Older files may hold the quality 0, which the JPEG library takes as 1.
TCompressionWord ReadCompression(ChunkReader& in) {
    // Two separate statements fix the order of the reads; inside one expression the compiler could
    // swap them.
    const uint8_t progressive = in.Byte();
    const uint8_t quality = in.Byte();
    // The bytes 1 and 75 give (75 << 8) | 1 = 19201; the bytes 0 and 0 give 256, quality 1 without
    // the progressive flag.
    return static_cast<TCompressionWord>(((quality == 0 ? 1 : quality) << 8) | progressive);
}

// Without a home folder the result is a relative path, resolved against the current directory.
std::string DefaultMainDir() {
    const std::string home = HomeFolder();
    return home.empty() ? "html-vistrel" : home + "/html-vistrel";
}

} // namespace

// ReservedColor2 can copy BGColor because members are initialised in the order of their
// declaration, and BGColor is declared first.
THTMLPreset::THTMLPreset()
    : BGColor(HTMLToColor("#C0C0C0")), TextColor(HTMLToColor("#000000")),
      LinkColor(HTMLToColor("#0000EE")), ALinkColor(HTMLToColor("#FFFFFF")),
      VLinkColor(HTMLToColor("#851A8B")), ReservedColor(HTMLToColor("#000000")),
      ReservedColor2(BGColor) {}

void THTMLPreset::SaveToFile(const std::string& FileName) const {
    // Runs before the writer exists, so refused settings raise before the target is touched.
    Validate(FileName);
    ContainerFileWriter writer(FileName);
    c_qvfile& file = writer.File();
    file.SetFileType(HTMLPresetFileType);

    // The start position has to be handed to EndChunk together with the id, so each chunk is
    // closed before the next one begins.
    int64_t start = file.BeginChunk();
    file.WriteInteger(BGColor);
    file.WriteInteger(TextColor);
    file.WriteInteger(LinkColor);
    file.WriteInteger(ALinkColor);
    file.WriteInteger(VLinkColor);
    file.WriteString(BGPicture);
    file.WriteInteger(ReservedColor);
    // Stands between the two reserved colours, and the text follows them; ReadFile relies on this
    // order, which is not that of the declarations.
    file.WriteInteger(ReservedInt);
    file.WriteInteger(ReservedColor2);
    file.WriteString(ReservedText);
    file.EndChunk(start, HTMLPresetBaseChunk);

    start = file.BeginChunk();
    // For a plain THTMLPreset the hook writes nothing, and chunk 257 is still written, empty.
    WriteCustomData(file);
    file.EndChunk(start, HTMLPresetCustomChunk);
    writer.Commit();
}

void THTMLPreset::LoadFromFile(const std::string& FileName) {
    // Clone is virtual, so the copy has the class of this object and its own ReadCustomData and
    // Validate run. It starts with the current values, which is how fields of a chunk the file
    // lacks survive.
    std::unique_ptr<THTMLPreset> copy = Clone();
    copy->ReadFile(FileName);
    copy->Validate(FileName);
    TakeFields(std::move(*copy));
}

void THTMLPreset::ReadFile(const std::string& FileName) {
    c_qvfile file(FileName, c_qvfile::ModeRead);
    // Checked before any chunk is read, since chunk ids mean something only within their file
    // type.
    if (file.Header.FileType != HTMLPresetFileType) {
        throw EQVFileError(FileName, "Diese Datei ist kein HTML-Preset!!!");
    }
    ForEachChunk(file, [&](uint32_t Id, int64_t End) {
        // The reader is limited to this chunk's end, so a short chunk raises instead of running on
        // into the next one. An id that matches neither branch changes no field.
        ChunkReader in(file, End);
        if (Id == HTMLPresetBaseChunk) {
            BGColor = in.Integer();
            TextColor = in.Integer();
            LinkColor = in.Integer();
            ALinkColor = in.Integer();
            VLinkColor = in.Integer();
            BGPicture = in.String();
            ReservedColor = in.Integer();
            ReservedInt = in.Integer();
            ReservedColor2 = in.Integer();
            ReservedText = in.String();
        } else if (Id == HTMLPresetCustomChunk) {
            ReadCustomData(in);
        }
    });
    file.Close();
}

void THTMLPreset::WriteCustomData(c_qvfile&) const {}

void THTMLPreset::ReadCustomData(ChunkReader&) {}

// The base class accepts every value; a descendant with limits overrides this.
void THTMLPreset::Validate(const std::string&) const {}

// A descendant must override this together with TakeFields. Otherwise the copy would be cut down
// to the base class, and its custom fields would be lost.
std::unique_ptr<THTMLPreset> THTMLPreset::Clone() const {
    return std::make_unique<THTMLPreset>(*this);
}

void THTMLPreset::TakeFields(THTMLPreset&& Source) {
    *this = std::move(Source);
}

// Sorts each known extension into one of two lists: "JPG" and "JPEG" are copied, the others
// converted. Every entry ends with ";", the form ExtsToListBox expects.
TMyHTMLPreset::TMyHTMLPreset() : MainDir(DefaultMainDir()) {
    for (const std::string& extension : PictureExtensions) {
        (extension == "JPG" || extension == "JPEG" ? CopyExts : ConvertExts) += extension + ";";
    }
}

// "JPG" and "JPEG" give "JPG;JPEG;". An item must not contain ";" itself, or it comes back as two.
void TMyHTMLPreset::ExtsFromListBox(const std::vector<std::string>& ListBox, std::string& Exts) {
    Exts.clear();
    for (const std::string& item : ListBox) {
        Exts += item + ";";
    }
}

void TMyHTMLPreset::ExtsToListBox(const std::string& Exts, std::vector<std::string>& ListBox) {
    // The piece after the last ";" is no item.
    const std::vector<std::string_view> pieces = SplitAt(Exts, ';');
    // "JPG;JPEG;" splits into "JPG", "JPEG" and an empty rest, which is dropped. An empty Exts
    // gives one empty piece and so an empty list; at least one piece is needed for end() - 1.
    ListBox.assign(pieces.begin(), pieces.end() - 1);
}

// This order is the file format and differs from the declarations: NavCenter precedes the two
// dividers, and the compression words come last. A field added here must be added to
// ReadCustomData at the same place, and files written before would then no longer fit.
void TMyHTMLPreset::WriteCustomData(c_qvfile& File) const {
    File.WriteString(TabHeadLine);
    File.WriteString(TabUserText1);
    File.WriteString(TabUserText2);
    File.WriteInteger(TabCols);
    File.WriteInteger(TabBorderWidth);
    WriteBoolean(File, ShowPicNames);
    WriteBoolean(File, ShowDescription);
    WriteBoolean(File, ShowThumbNails);
    File.WriteInteger(ThumbNailWidth);
    File.WriteInteger(ThumbNailHeight);
    WriteBoolean(File, KeepProportions);
    WriteBoolean(File, ThumbNailShadow);
    File.WriteInteger(ThumbNailShadowWidth);
    WriteBoolean(File, TabIndex);
    WriteBoolean(File, PicturePage);
    File.WriteString(PicDir);
    File.WriteString(HTMLDir);
    File.WriteString(MainDir);
    WriteBoolean(File, UseSubDirs);
    WriteBoolean(File, Internet);
    File.WriteString(MainFilename);
    File.WriteString(ConvertExts);
    File.WriteString(CopyExts);
    File.WriteString(PicHeadLine);
    File.WriteString(PicUserText1);
    File.WriteString(PicUserText2);
    WriteBoolean(File, PicShowBorder);
    File.WriteInteger(PicBorderWidth);
    WriteBoolean(File, PicShowDescription);
    WriteBoolean(File, GenerateShadow);
    File.WriteInteger(ShadowWidth);
    WriteBoolean(File, CreateNavigation);
    File.WriteString(NavPrev);
    File.WriteString(NavBack);
    File.WriteString(NavNext);
    WriteBoolean(File, NavCenter);
    WriteBoolean(File, PicDevider);
    WriteBoolean(File, TabDevider);
    WriteCompression(File, PicCompression);
    WriteCompression(File, ThumbNailCompression);
}

// Assigns straight into the fields, so an exception leaves them half read; LoadFromFile calls it
// on the clone, which is then thrown away.
void TMyHTMLPreset::ReadCustomData(ChunkReader& Reader) {
    ChunkReader& in = Reader;
    TabHeadLine = in.String();
    TabUserText1 = in.String();
    TabUserText2 = in.String();
    TabCols = in.Integer();
    TabBorderWidth = in.Integer();
    ShowPicNames = in.Boolean();
    ShowDescription = in.Boolean();
    ShowThumbNails = in.Boolean();
    ThumbNailWidth = in.Integer();
    ThumbNailHeight = in.Integer();
    KeepProportions = in.Boolean();
    ThumbNailShadow = in.Boolean();
    ThumbNailShadowWidth = in.Integer();
    TabIndex = in.Boolean();
    PicturePage = in.Boolean();
    PicDir = in.String();
    HTMLDir = in.String();
    MainDir = in.String();
    UseSubDirs = in.Boolean();
    Internet = in.Boolean();
    MainFilename = in.String();
    ConvertExts = in.String();
    CopyExts = in.String();
    PicHeadLine = in.String();
    PicUserText1 = in.String();
    PicUserText2 = in.String();
    PicShowBorder = in.Boolean();
    PicBorderWidth = in.Integer();
    PicShowDescription = in.Boolean();
    GenerateShadow = in.Boolean();
    ShadowWidth = in.Integer();
    CreateNavigation = in.Boolean();
    NavPrev = in.String();
    NavBack = in.String();
    NavNext = in.String();
    NavCenter = in.Boolean();
    PicDevider = in.Boolean();
    TabDevider = in.Boolean();
    PicCompression = ReadCompression(in);
    ThumbNailCompression = ReadCompression(in);
}

// Serves both directions: SaveToFile calls it before writing, LoadFromFile after reading, so the
// same limits hold for files and for fields.
void TMyHTMLPreset::Validate(const std::string& FileName) const {
    ValidatePreset(*this, FileName);
}

std::unique_ptr<THTMLPreset> TMyHTMLPreset::Clone() const {
    return std::make_unique<TMyHTMLPreset>(*this);
}

// The cast is not checked at run time; it holds because LoadFromFile passes what this class's own
// Clone made.
void TMyHTMLPreset::TakeFields(THTMLPreset&& Source) {
    *this = std::move(static_cast<TMyHTMLPreset&>(Source));
}

} // namespace vistrel

#pragma once
// Every setting of the web gallery export and its preset file: a container of file type
// 1025 with chunk 256 (the page colours and the background picture) and chunk 257 (a
// descendant's fields, written and read through two hooks).

#include "editor/html/compression_word.h"
#include "platform/types.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vistrel {

class c_qvfile;
class ChunkReader;

constexpr uint32_t HTMLPresetFileType = 0x401;
constexpr uint32_t HTMLPresetBaseChunk = 256;
constexpr uint32_t HTMLPresetCustomChunk = 257;

class THTMLPreset {
public:
    THTMLPreset();
    virtual ~THTMLPreset() = default;
    THTMLPreset(const THTMLPreset&) = default;
    THTMLPreset& operator=(const THTMLPreset&) = default;
    bool operator==(const THTMLPreset&) const = default;

    // Validates, then writes the file completely or not at all: a failure raises
    // (EQVFileError or EInOutError) and keeps the old file.
    void SaveToFile(const std::string& FileName) const;
    // Reads the file into a copy, validates it and takes it only when all of it is sound:
    // a file that fails leaves every field as it was. Fields the file does not hold keep
    // their values. Failures raise EQVFileError (EInOutError for the file itself).
    void LoadFromFile(const std::string& FileName);

    TColor BGColor;
    TColor TextColor;
    TColor LinkColor;
    TColor ALinkColor;
    TColor VLinkColor;
    std::string BGPicture;
    TColor ReservedColor;
    int32_t ReservedInt = 3;
    std::string ReservedText;
    TColor ReservedColor2;

protected:
    // A descendant's fields in chunk 257: written into the open chunk, read from it; a read
    // past the chunk's end raises EQVFileError.
    virtual void WriteCustomData(c_qvfile& File) const;
    virtual void ReadCustomData(ChunkReader& Reader);
    // Raises EQVFileError naming FileName when a field holds a value the gallery refuses.
    virtual void Validate(const std::string& FileName) const;

    virtual std::unique_ptr<THTMLPreset> Clone() const;
    // Takes every field of Source, an object of this class made by Clone.
    virtual void TakeFields(THTMLPreset&& Source);

private:
    void ReadFile(const std::string& FileName);
};

class TMyHTMLPreset : public THTMLPreset {
public:
    TMyHTMLPreset();
    bool operator==(const TMyHTMLPreset&) const = default;

    // The items, each followed by ";" ("" for none).
    static void ExtsFromListBox(const std::vector<std::string>& ListBox, std::string& Exts);
    // Empties the list, then adds each piece of Exts that ends with ";" (without it); text
    // after the last ";" is ignored, an empty piece is an empty item.
    static void ExtsToListBox(const std::string& Exts, std::vector<std::string>& ListBox);

    std::string TabHeadLine = "Bilder";
    std::string TabUserText1 = "Klicken Sie auf die Bilder, um sie in Originalgröße zu sehen.";
    std::string TabUserText2;
    int32_t TabCols = 5;
    int32_t TabBorderWidth = 0;
    bool ShowPicNames = false;
    bool ShowDescription = false;
    bool ShowThumbNails = true;
    int32_t ThumbNailWidth = 60;
    int32_t ThumbNailHeight = 60;
    bool KeepProportions = true;
    bool ThumbNailShadow = true;
    int32_t ThumbNailShadowWidth = 5;
    bool TabIndex = true;
    bool PicturePage = true;
    std::string PicDir = "images";
    std::string HTMLDir = "html";
    // "html-vistrel" in the home folder.
    std::string MainDir;
    bool UseSubDirs = true;
    bool Internet = true;
    std::string MainFilename = "index.htm";
    std::string ConvertExts; // "BMP;PNG;PCX;TGA;WMF;EMF;ICO;"
    std::string CopyExts;    // "JPG;JPEG;"
    std::string PicHeadLine = "Vistrel";
    std::string PicUserText1;
    std::string PicUserText2;
    bool PicShowBorder = true;
    int32_t PicBorderWidth = 3;
    bool PicShowDescription = true;
    bool GenerateShadow = false;
    int32_t ShadowWidth = 5;
    bool CreateNavigation = true;
    bool PicDevider = true;
    bool TabDevider = false;
    TCompressionWord PicCompression = DefaultGalleryCompression;
    TCompressionWord ThumbNailCompression = DefaultGalleryCompression;
    std::string NavPrev = "[<A HREF=\"%s\">Voriges Bild</A>]";
    std::string NavBack = "[<A HREF=\"%s\">Zurück zur Übersicht</A>]";
    std::string NavNext = "[<A HREF=\"%s\">Nächstes Bild</A>]";
    bool NavCenter = false;

protected:
    void WriteCustomData(c_qvfile& File) const override;
    void ReadCustomData(ChunkReader& Reader) override;
    void Validate(const std::string& FileName) const override;
    std::unique_ptr<THTMLPreset> Clone() const override;
    void TakeFields(THTMLPreset&& Source) override;
};

} // namespace vistrel

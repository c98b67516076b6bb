/*
 * Turns the ticked entries of a picture list into a web gallery on disk. CreateWebPages checks and
 * trims the preset, makes the folders and hands over to one GalleryRun, whose GenerateWebPages
 * does the rest in a fixed order: background, head of the overview, pictures, last picture page,
 * end of the overview. For each ticked picture TryPicture makes the files and leaves their names
 * and links in members, which WriteCell and the picture page then read. A picture page is held
 * back as pending until the next picture has succeeded or the list has ended, because its link to
 * the next page depends on that. A picture that cannot be used is noted in the result and the run
 * goes on, while an exception ends it.
 */
#include "editor/html/gallery_generator.h"

#include "editor/html/gallery_conversion.h"
#include "editor/html/gallery_progress.h"
#include "editor/html/html_escaping.h"
#include "editor/html/html_preset.h"
#include "editor/html/html_writer.h"
#include "editor/html/navigation_format.h"
#include "editor/html/preset_validation.h"
#include "editor/main_window/picture_list.h"
#include "engine/document/document.h"
#include "engine/maker_site.h"
#include "engine/pictures/file_copy.h"
#include "engine/pictures/picture_file_names.h"
#include "engine/routines/text_routines.h"
#include "engine/settings/settings.h"
#include "platform/file_names.h"
#include "platform/message_service.h"
#include "platform/text_encoding.h"
#include "platform/text_split.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

namespace vistrel {

namespace {

namespace fs = std::filesystem;

// "../" for every level of a sub-folder ("." and empty parts are none).
std::string LevelsUp(const std::string& subFolder) {
    // The folder "html/./pages" gives "../../", and an empty folder gives an empty string, so a
    // page in the main folder gets no prefix.
    std::string up;
    for (const std::string_view part : SplitAt(subFolder, '/')) {
        if (!part.empty() && part != ".") {
            up += "../";
        }
    }
    return up;
}

// Lower case as the Windows ANSI code page has it: A-Z and the accented capitals.
std::string LowerCaseName(const std::string& name) {
    std::u32string points = CodePointsOf(name);
    for (char32_t& c : points) {
        // In Latin-1 a capital and its small letter lie 0x20 apart: 0xC4 (Ä) becomes 0xE4 (ä).
        // 0xD7 is the multiplication sign inside that range; shifted, it would turn into the
        // division sign 0xF7.
        if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
            c += 0x20;
        }
    }
    return Utf8Of(points);
}

// Whether Ext is one of the entries of a ";"-separated list, without regard to case.
bool ListHolds(const std::string& list, const std::string& ext) {
    // Without this test a file with no extension would match an empty entry, such as the one after
    // a closing ";".
    if (ext.empty()) {
        return false;
    }
    const std::string wanted = UpperCaseAscii(ext);
    // Entries are compared whole and without a period: "jpg" is found in "bmp;JPG", "jp" is not.
    const std::vector<std::string_view> entries = SplitAt(list, ';');
    return std::any_of(entries.begin(), entries.end(),
                       [&](std::string_view entry) { return UpperCaseAscii(entry) == wanted; });
}

// Goes by the extension alone and does not look into the file. FileExtension includes the period,
// hence the period in each name compared here.
bool IsBackgroundPictureName(const std::string& name) {
    const std::string ext = UpperCaseAscii(FileExtension(name));
    return ext == ".JPG" || ext == ".JPEG" || ext == ".GIF" || ext == ".PNG";
}

// A link to a file as an attribute value: relative names percent-encoded, addresses as
// they are.
struct TLink {
    // Not percent-encoded yet; Attribute does that after adding the way up from a picture page.
    std::string Relative; // from the main folder, as written there: "./images/a.jpg", "a.jpg"
    std::string URL;      // a file address, for pictures linked where they lie

    bool IsURL() const { return !URL.empty(); }
};

// The percentage that the cells of a table row share; WriteCell divides it by the number of
// columns.
constexpr int32_t kCellWidthTotal = 100;

// One page of a picture: written once the next ticked picture has been tried.
struct TPendingPage {
    // A copy, so the page can still be written after the loop has moved on to later entries of the
    // list.
    TPicInfoObject Picture;
    TLink PictureLink;
    std::string Name;
    // Full name of the page before this one, empty for the first page.
    std::string Previous;
};

// The state of one gallery run. Counters and result grow during the run and are not reset, so an
// object serves for one call of GenerateWebPages.
class GalleryRun {
public:
    GalleryRun(const TMyHTMLPreset& preset, const PictureList& list, std::string showFileName,
               GallerySink& sink)
        : p_(preset), list_(list), showFileName_(std::move(showFileName)), sink_(sink),
          fileBar_(sink) {
        // Without sub-folders picDir_ and htmlDir_ stay empty. Pictures and pages then go straight
        // into the main folder, and the links between them are bare names.
        mainDir_ = p_.MainDir;
        if (p_.UseSubDirs) {
            // As the file system and links take them: a Windows name's "\" as "/".
            picDir_ = WithForwardSlashes(p_.PicDir);
            htmlDir_ = WithForwardSlashes(p_.HTMLDir);
        }
        picFolder_ = JoinPath(mainDir_, picDir_);
        htmlFolder_ = JoinPath(mainDir_, htmlDir_);
        // Needs htmlDir_ with forward slashes, because LevelsUp splits at "/": a page folder
        // "html\pages" has become "html/pages" by now and gives "../../".
        pageUp_ = LevelsUp(htmlDir_);
        result_.MainFolder = mainDir_;
    }

    TGalleryResult GenerateWebPages();

private:
    bool CopyBackground();
    void StartOverview();
    void FinishOverview();
    void Footer(THTML& page) const;
    // The start every page shares: metas, body, headline and the text above.
    void PageHead(THTML& page, const std::string& background, const std::string& headline,
                  const std::string& text, bool devider) const;
    void ShowWholeProgress(int32_t position);
    // Tries the picture: thumbnail, then export; false when it is left out.
    bool TryPicture(const TPicInfoObject& picture);
    bool CreateThumbNail(const TPicInfoObject& picture);
    bool ExportPicture(const TPicInfoObject& picture);
    void WriteCell(const TPicInfoObject& picture);
    void WritePicturePage(const TPendingPage& page, const std::string& next);
    std::string PicturePageName(int32_t number) const;
    // The text of a relative link from the main folder as seen from a picture page.
    std::string FromPicturePage(const std::string& relative) const;
    std::string LinkFromMain(const std::string& folder, const std::string& namePart) const;
    std::string Attribute(const TLink& link, bool fromPicturePage) const;

    // Preset, list and sink are held by reference and must outlive the run; CreateWebPages keeps
    // them alive for its length.
    const TMyHTMLPreset& p_;
    const PictureList& list_;
    const std::string showFileName_;
    GallerySink& sink_;
    FileProgressBar fileBar_;
    std::string mainDir_, picDir_, htmlDir_, picFolder_, htmlFolder_, pageUp_;
    // The background's name part; empty without one.
    std::string background_;
    // Exists from StartOverview to FinishOverview, and only with TabIndex set. The picture loop
    // tests it to know whether there is a table to fill.
    std::unique_ptr<THTML> overview_;
    // Pictures that are in the gallery so far. The next thumbnail and the next page take this
    // number plus one, so a picture left out uses up no number.
    int32_t exported_ = 0;
    int32_t ticked_ = 0;
    // Full name of the current picture's thumbnail, empty when none was made; TryPicture removes
    // this file if the export fails.
    std::string thumbNailFile_;
    std::string thumbNailLink_;
    TLink pictureLink_;
    std::string exportedName_;
    // Full name of the page reserved for the current picture, empty when no picture pages are
    // wanted.
    std::string currentPage_;
    std::optional<TPendingPage> pending_;
    TGalleryResult result_;
};

// FromPicturePage relies on the leading "./" to recognise a path with a folder: "images" and
// "a.jpg" give "./images/a.jpg", no folder gives plain "a.jpg".
std::string GalleryRun::LinkFromMain(const std::string& folder, const std::string& namePart) const {
    return folder.empty() ? namePart : "./" + folder + "/" + namePart;
}

std::string GalleryRun::FromPicturePage(const std::string& relative) const {
    // The "./" is replaced by the way up: with "../", "./images/a.jpg" becomes "../images/a.jpg"
    // and "a.jpg" becomes "../a.jpg". If the pages lie in the main folder, the link stays as it
    // is.
    if (relative.rfind("./", 0) == 0) {
        return pageUp_.empty() ? relative : pageUp_ + relative.substr(2);
    }
    return pageUp_ + relative;
}

std::string GalleryRun::Attribute(const TLink& link, bool fromPicturePage) const {
    // ExportPicture has already percent-encoded the address. Encoding it a second time would turn
    // "%20" into "%2520" and break the link.
    if (link.IsURL()) {
        return EscapeAttribute(link.URL);
    }
    const std::string path = fromPicturePage ? FromPicturePage(link.Relative) : link.Relative;
    return EscapeAttribute(EncodeURLPath(path));
}

// Only picks a name; the file is written later. Two names still cannot clash while a page is
// pending, because each picture's page has its own number.
std::string GalleryRun::PicturePageName(int32_t number) const {
    return MakeUniqueFileName(JoinPath(htmlFolder_, PagePrefix + std::to_string(number) + ".htm"));
}

void GalleryRun::ShowWholeProgress(int32_t position) {
    // The maximum is the count of ticked pictures, so ticked_ must be complete before the first
    // call.
    sink_.ShowWholeProgress(position, ticked_, ProgressPercent(position, ticked_));
}

// Sets background_ only after a successful copy, and every page takes its background from there.
// False ends the run. It has to come before StartOverview, which already writes the background
// into the page.
bool GalleryRun::CopyBackground() {
    if (p_.BGPicture.empty()) {
        return true;
    }
    const std::string name = ExtractNamePart(p_.BGPicture);
    const std::string source = ResolvePictureFileName(p_.BGPicture, showFileName_);
    const std::string target = JoinPath(picFolder_, name);
    // A preset may name any file: only a picture a browser shows goes into the gallery. A
    // name that is there but no file (a folder, a device) is refused alike.
    std::error_code ec;
    // The name did not resolve to a file although something exists at that absolute path. The
    // error_code overload of status keeps an unreadable path from raising.
    const bool noFile =
        source.empty() && p_.BGPicture.front() == '/' && fs::exists(fs::status(p_.BGPicture, ec));
    if (noFile || (!source.empty() && !IsBackgroundPictureName(name))) {
        MessageDlg("Die Datei " + Quoted(source.empty() ? p_.BGPicture : source) +
                       " ist kein Bild im Format JPG, JPEG, GIF oder PNG und kann nicht als "
                       "Hintergrundbild verwendet werden. Die Erstellung der Webseite(n) wird "
                       "abgebrochen.",
                   TMsgDlgType::mtError, mbOK, 0);
        return false;
    }
    // The copy keeps its own name. A gallery picture that would get the same name later finds it
    // taken and gets a "_" from MakeUniqueFileName.
    if (!source.empty() && !name.empty() && CopyFileWithProgress(source, target, nullptr)) {
        background_ = name;
        return true;
    }
    const std::string question =
        "Die Datei " + p_.BGPicture + " konnte nicht nach " + target +
        " kopiert werden!!!\n\nEs handelt sich hierbei nur um das Hintergrundbild. Soll mit der "
        "Webseitenerstellung fortgefahren werden?";
    // Going on without it, no page names the picture.
    return MessageDlg(question, TMsgDlgType::mtError, mbYes | mbNo, 0) == mrYes;
}

// A user's text after an optional devider, with a BR on its line.
void UserText(THTML& page, const std::string& text, bool devider) {
    // Without text the devider is dropped too, so an empty setting leaves no stray rule on the
    // page.
    if (text.empty()) {
        return;
    }
    if (devider) {
        page.WriteTag("HR");
    }
    page.WriteTextLn(text);
}

// A picture's comment, escaped as the setting says, with a BR on the next line.
void Comment(THTML& page, const std::string& comment) {
    // Switched back off below, because the texts written afterwards count on their markup going
    // out unchanged.
    page.FConvertSpecials = ConvertDescriptionsTags;
    page.WriteText(comment);
    page.FConvertSpecials = false;
    page.WriteBR();
}

void GalleryRun::PageHead(THTML& page, const std::string& background, const std::string& headline,
                          const std::string& text, bool devider) const {
    // User texts and the headline may hold HTML, so special characters are not converted. The
    // setting stays off for the rest of the page, apart from the short spells in Comment and
    // WriteCell.
    page.FConvertSpecials = false;
    page.WriteMeta("author", "Velm-Software Vistrel 2.0");
    page.WriteMeta("description",
                   "Seite erstellt mit Velm-Software Vistrel (" + MakerSiteHost + ")");
    page.OpenBody(background, p_.BGColor, p_.TextColor, p_.LinkColor, p_.ALinkColor, p_.VLinkColor);
    page.OpenBlock("H1");
    page.WriteText(headline);
    page.CloseBlock();
    // With deviders on, a text stands between two rules, one from UserText and one from below.
    // Without a text just the second is written.
    UserText(page, text, devider);
    if (devider) {
        page.WriteTag("HR");
    }
}

void GalleryRun::Footer(THTML& page) const {
    if (!HTMLAddCopyright) {
        return;
    }
    page.OpenBlockAttr("FONT", "SIZE=-3");
    page.WriteText("Erstellt mit Vistrel - Copyright © ");
    page.NoLineBreak();
    page.WriteLink(MakerSiteURL, "Velm-Software");
    page.CloseBlock();
}

void GalleryRun::StartOverview() {
    // Set before anything is written. If the run raises later, the caller gets no result at all
    // and so never sees this name for an unfinished page.
    result_.OverviewPage = JoinPath(mainDir_, p_.MainFilename);
    overview_ = std::make_unique<THTML>(result_.OverviewPage);
    THTML& page = *overview_;
    PageHead(page, background_.empty() ? std::string() : LinkFromMain(picDir_, background_),
             p_.TabHeadLine, p_.TabUserText1, p_.TabDevider);
    // The table stays open while the picture loop adds its rows; FinishOverview closes it.
    page.OpenBlockAttr("TABLE", "WIDTH=\"100%\" BORDER=" + std::to_string(p_.TabBorderWidth));
}

void GalleryRun::FinishOverview() {
    THTML& page = *overview_;
    // Closes the innermost open block, so each TR and TD must have been closed by the loop before.
    page.CloseBlock(); // TABLE
    UserText(page, p_.TabUserText2, p_.TabDevider);
    if (p_.TabDevider) {
        page.WriteTag("HR");
    } else {
        page.WriteBR();
    }
    Footer(page);
    page.Close();
    overview_.reset();
}

bool GalleryRun::CreateThumbNail(const TPicInfoObject& picture) {
    // Cleared first: TryPicture would otherwise delete the thumbnail of an earlier picture when
    // this one makes none and its export fails.
    thumbNailFile_.clear();
    thumbNailLink_.clear();
    if (!p_.ShowThumbNails || !p_.TabIndex) {
        // Having no thumbnail to make counts as success, since the picture itself can still be
        // exported.
        return true;
    }
    const std::string file = MakeUniqueFileName(
        JoinPath(picFolder_, ThumbNailPrefix + std::to_string(exported_ + 1) + ".jpg"));
    // Negative bounds tell ConvertToJPEG to keep the proportions. A width of 120 with a shadow of
    // 8 is passed as -120, and the picture then fits a square of 112.
    const int32_t sign = p_.KeepProportions ? -1 : 1;
    // The shadow fades into the page's background colour, so it blends in only while page and
    // context use the same BGColor.
    const TConversionContext context{showFileName_, p_.BGColor, &fileBar_};
    if (!ConvertToJPEG(context, picture.FileName, file, sign * p_.ThumbNailWidth,
                       sign * p_.ThumbNailHeight, p_.ThumbNailShadow ? p_.ThumbNailShadowWidth : 0,
                       p_.ThumbNailCompression, picture.BgColor)) {
        return false;
    }
    thumbNailFile_ = file;
    thumbNailLink_ = LinkFromMain(picDir_, ExtractNamePart(file));
    return true;
}

bool GalleryRun::ExportPicture(const TPicInfoObject& picture) {
    const std::string namePart = ExtractNamePart(picture.FileName);
    std::string ext = LowerCaseName(std::string(FileExtension(namePart)));
    if (!ext.empty()) {
        ext.erase(0, 1); // the period
    }
    // A shadow can only be had by converting, so it overrides the list of extensions. ext has lost
    // its period above, as ListHolds needs: "Foto.BMP" is looked up as "bmp".
    const bool converted = p_.GenerateShadow || ListHolds(p_.ConvertExts, ext);
    // Reset because a URL left from an earlier picture would win over the relative link set below:
    // Attribute looks at the URL first.
    pictureLink_ = TLink();
    if (!converted && !p_.Internet) {
        // Linked where it lies on this computer.
        const std::string resolved = ResolvePictureFileName(picture.FileName, showFileName_);
        if (resolved.empty()) {
            return false;
        }
        pictureLink_.URL = "file://" + EncodeURLPath(resolved);
        exportedName_ = ExtractNamePart(resolved);
        return true;
    }
    // "Foto.BMP" becomes "foto.jpg" when converted, and "foto_.jpg" if that name is already there,
    // for example from a picture of the same name in another folder.
    const std::string target =
        MakeUniqueFileName(JoinPath(picFolder_, LowerCaseName(RemoveFileExt(namePart)) +
                                                    (converted ? std::string(".jpg") : "." + ext)));
    if (converted) {
        const TConversionContext context{showFileName_, p_.BGColor, &fileBar_};
        // Bounds of 0 keep the picture at its own size.
        if (!ConvertToJPEG(context, picture.FileName, target, 0, 0,
                           p_.GenerateShadow ? p_.ShadowWidth : 0, p_.PicCompression,
                           picture.BgColor)) {
            return false;
        }
    } else {
        const std::string resolved = ResolvePictureFileName(picture.FileName, showFileName_);
        const CopyProgress progress = fileBar_.ForCopy();
        if (resolved.empty() || !CopyFileWithProgress(resolved, target, &progress)) {
            return false;
        }
    }
    // Taken from the target, so that a "_" added for uniqueness also shows in the link and in the
    // name printed in the cell.
    exportedName_ = ExtractNamePart(target);
    pictureLink_.Relative = LinkFromMain(picDir_, exportedName_);
    return true;
}

bool GalleryRun::TryPicture(const TPicInfoObject& picture) {
    // The thumbnail comes first, so a picture that cannot be loaded for it is given up before
    // anything is exported.
    if (!CreateThumbNail(picture)) {
        return false;
    }
    if (!ExportPicture(picture)) {
        // Without its picture the thumbnail would be an orphan, and the next picture, which takes
        // the same number, would have to avoid its name. A failed removal is ignored.
        if (!thumbNailFile_.empty()) {
            std::error_code ec;
            fs::remove(thumbNailFile_, ec);
        }
        return false;
    }
    return true;
}

// Expects TryPicture to have succeeded and currentPage_ to be set for this picture. It leaves the
// TD open, and the caller closes it.
void GalleryRun::WriteCell(const TPicInfoObject& picture) {
    THTML& page = *overview_;
    // Three columns give 33 percent. Halves go to the even number in the default rounding mode, so
    // eight columns (12.5) give 12.
    const int32_t width =
        static_cast<int32_t>(std::nearbyint(static_cast<double>(kCellWidthTotal) / p_.TabCols));
    page.OpenBlockAttr("TD", "WIDTH=\"" + std::to_string(width) + "%\"");
    page.OpenBlock("CENTER");
    TLink target = pictureLink_;
    // The cell then leads to the picture's page instead of the picture. That page is not written
    // yet, but its name is already settled.
    if (p_.PicturePage) {
        target = TLink{LinkFromMain(htmlDir_, ExtractNamePart(currentPage_)), {}};
    }
    page.OpenBlockAttr("A", "HREF=" + Quoted(Attribute(target, false)));
    if (p_.ShowThumbNails) {
        page.WriteTagEx("IMAGE", "SRC=" + Quoted(EscapeAttribute(EncodeURLPath(thumbNailLink_))) +
                                     " BORDER=\"0\"");
        page.NoLineBreak();
        page.WriteBR();
    }
    if (p_.ShowPicNames) {
        // A file name is never markup.
        page.FConvertSpecials = true;
        page.WriteText(exportedName_);
        page.FConvertSpecials = false;
        page.WriteBR();
    }
    // The blocks close in the reverse order of opening. The comment below is thereby outside the
    // link and not centred, but still in the cell.
    page.CloseBlock(); // A
    page.CloseBlock(); // CENTER
    if (p_.ShowDescription && !picture.Comment.empty()) {
        Comment(page, picture.Comment);
    }
}

void GalleryRun::WritePicturePage(const TPendingPage& pending, const std::string& next) {
    // Pages are written in list order, so the first one to come here is the gallery's first.
    if (result_.FirstPicturePage.empty()) {
        result_.FirstPicturePage = pending.Name;
    }
    THTML page(pending.Name);
    PageHead(page,
             background_.empty() ? std::string()
                                 : FromPicturePage(LinkFromMain(picDir_, background_)),
             p_.PicHeadLine, p_.PicUserText1, p_.PicDevider);
    page.OpenBlock("CENTER");
    if (p_.PicShowBorder) {
        page.OpenBlockAttr("TABLE", "BORDER=\"" + std::to_string(p_.PicBorderWidth) + "\"");
        page.OpenBlock("TR");
        page.BeginInline();
        page.OpenBlock("TD");
    }
    page.WriteTagEx("IMAGE", "SRC=" + Quoted(Attribute(pending.PictureLink, true)));
    if (p_.PicShowBorder) {
        page.CloseBlock(); // TD
        page.CloseBlock(); // TR
        page.EndInline();
        page.CloseBlock(); // TABLE
    }
    page.CloseBlock(); // CENTER
    if (p_.PicShowDescription && !pending.Picture.Comment.empty()) {
        Comment(page, pending.Picture.Comment);
    }
    UserText(page, p_.PicUserText2, p_.PicDevider);
    if (p_.CreateNavigation) {
        if (p_.PicDevider) {
            page.WriteTag("HR");
        } else {
            page.WriteBR();
        }
        if (p_.NavCenter) {
            page.OpenBlock("CENTER");
        }
        page.BeginInline();
        // Previous and next pages lie in the same folder as this one, so the name part is enough
        // for them. The way back adds pageUp_, as in "../index.htm".
        const auto link = [](const std::string& name) {
            return EscapeAttribute(EncodeURLPath(name));
        };
        // The first page has no previous one and the last has no next; the link is then left out
        // altogether.
        if (!pending.Previous.empty()) {
            page.WriteText(
                FormatNavigationLink(p_.NavPrev, link(ExtractNamePart(pending.Previous))));
        }
        if (!next.empty()) {
            page.WriteText(FormatNavigationLink(p_.NavNext, link(ExtractNamePart(next))));
        }
        if (p_.TabIndex) {
            page.WriteText(FormatNavigationLink(p_.NavBack, link(pageUp_ + p_.MainFilename)));
        }
        page.EndInline();
        if (p_.NavCenter) {
            page.CloseBlock();
        }
    }
    if (p_.PicDevider) {
        page.WriteTag("HR");
    } else {
        page.WriteBR();
        page.NoLineBreak();
        page.WriteBR();
    }
    Footer(page);
    page.Close();
}

TGalleryResult GalleryRun::GenerateWebPages() {
    // Declined or refused background: the result carries the main folder but is not completed, and
    // no page has been started.
    if (!CopyBackground()) {
        return result_;
    }
    if (p_.TabIndex) {
        StartOverview();
    }
    const int32_t count = list_.Count();
    for (int32_t i = 0; i < count; ++i) {
        // A separate pass, because the progress shown from the first picture on needs the final
        // total.
        ticked_ += list_.Checked(i) ? 1 : 0;
    }
    sink_.ShowFileName("");
    ShowWholeProgress(0);

    int32_t i = 0;
    while (i < count) {
        int32_t cells = 0;
        if (overview_) {
            overview_->OpenBlock("TR");
        }
        // An unticked or failed picture takes no cell. With three columns and the second of five
        // pictures unticked, the rows hold pictures 1, 3, 4 and then 5. TabCols must be at least
        // 1, or i would never advance.
        while (i < count && cells < p_.TabCols) {
            // Pictures left out count as done, so the display still reaches its maximum when some
            // fail.
            ShowWholeProgress(exported_ + static_cast<int32_t>(result_.LeftOut.size()));
            const int32_t index = i++;
            if (!list_.Checked(index)) {
                continue;
            }
            const TPicInfoObject& picture = list_.Entry(index);
            sink_.ShowFileName(picture.FileName);
            if (!TryPicture(picture)) {
                result_.LeftOut.push_back(picture.FileName);
                continue;
            }
            // Must precede WriteCell, which links to this page, and the increment of exported_,
            // which would shift the number.
            currentPage_ = p_.PicturePage ? PicturePageName(exported_ + 1) : std::string();
            if (overview_) {
                WriteCell(picture);
                overview_->CloseBlock(); // TD
            }
            ++cells;
            ++exported_;
            if (p_.PicturePage) {
                // The page before this one now knows its next page exists.
                std::string previous;
                if (pending_) {
                    WritePicturePage(*pending_, currentPage_);
                    previous = pending_->Name;
                }
                // For pages A, B and C: when B succeeds, A is written with B as next, and B is
                // stored with A as previous. A failed picture between them never gets here, so no
                // link points to it.
                pending_ = TPendingPage{picture, pictureLink_, currentPage_, previous};
            }
        }
        if (overview_) {
            overview_->CloseBlock(); // TR
        }
    }
    if (pending_) {
        // The last page still waits here, and the empty name tells it that nothing follows.
        WritePicturePage(*pending_, std::string());
        pending_.reset();
    }
    if (overview_) {
        // The overview is closed after all picture pages. If one of them raises, this is never
        // reached and an overview from an earlier run is not replaced.
        FinishOverview();
    }
    fileBar_.SetPosition(0);
    sink_.ShowFileName("");
    sink_.ShowWholeProgress(0, ticked_, ProgressPercent(0, ticked_));
    result_.Exported = exported_;
    // Reached only at the regular end; the caller shows the warning about left-out pictures on the
    // strength of it.
    result_.Completed = true;
    return result_;
}

std::string LeftOutWarning(const std::vector<std::string>& leftOut) {
    // The text ends with a line break and each name starts with one, which puts an empty line
    // before the list.
    std::string text = "Folgende Bilder konnten nicht gelesen, kopiert oder konvertiert werden "
                       "und fehlen in den Webseiten:\n";
    for (const std::string& name : leftOut) {
        text += "\n" + name;
    }
    return text;
}

} // namespace

std::string MakeUniqueFileName(const std::string& FileName) {
    // The name is not reserved: until the file is written, a second call with the same argument
    // can return the same name.
    return UnusedFileName(FileName);
}

bool CreateTargetDir(const std::string& Folder) {
    // An empty or relative name fails before MakeFolder is tried, so nothing is created relative
    // to the working directory.
    if (!Folder.empty() && Folder.front() == '/' && MakeFolder(Folder)) {
        return true;
    }
    MessageDlg("Verzeichnis \"" + Folder +
                   "\" konnte nicht erstellt werden. Die Erstellung der Webseite(n) wird "
                   "abgebrochen.",
               TMsgDlgType::mtError, mbOK, 0);
    return false;
}

TGalleryResult CreateWebPages(TMyHTMLPreset& Preset, const PictureList& List,
                              const std::string& ShowFileName, GallerySink& Sink) {
    // The settings are checked before the preset or the disk is touched, so a refusal leaves both
    // unchanged.
    const std::string error = PresetError(Preset);
    if (!error.empty()) {
        MessageDlg(error, TMsgDlgType::mtError, mbOK, 0);
        return {};
    }
    // Written back into the caller's preset on purpose of later use: the folders made here, the
    // run and the wizard's file page then all have the same names.
    Preset.MainDir = TrimDirName(Preset.MainDir);
    Preset.PicDir = TrimDirName(Preset.PicDir);
    Preset.HTMLDir = TrimDirName(Preset.HTMLDir);
    if (!CreateTargetDir(Preset.MainDir)) {
        return {};
    }
    if (Preset.UseSubDirs) {
        if (!CreateTargetDir(JoinPath(Preset.MainDir, WithForwardSlashes(Preset.PicDir)))) {
            return {};
        }
        // The page folder is made only when picture pages will go into it; the picture folder is
        // also needed for thumbnails and the background.
        if (Preset.PicturePage &&
            !CreateTargetDir(JoinPath(Preset.MainDir, WithForwardSlashes(Preset.HTMLDir)))) {
            return {};
        }
    }
    GalleryRun run(Preset, List, ShowFileName, Sink);
    TGalleryResult result = run.GenerateWebPages();
    // A run stopped at the background has nothing to report here, as its box has already been
    // shown.
    if (result.Completed && !result.LeftOut.empty()) {
        MessageDlg(LeftOutWarning(result.LeftOut), TMsgDlgType::mtWarning, mbOK, 0);
    }
    return result;
}

} // namespace vistrel

// Galleries made by vistrel-bench gallery from a show the test makes, with several presets,
// loaded in headless Chromium by tests/browser/gallery_check.mjs.
#include "editor/html/html_preset.h"
#include "engine/document/document.h"
#include "tests/editor/html/gallery_fixtures.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

#include <QImage>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace vistrel {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::TempDir;

// Builds a show from generated pictures, runs the bench program once per preset, and works out
// from the same settings which pages and texts each gallery should have. These expectations are
// joined into one JSON file, which a single Node run then checks against the real pages in the
// browser. The JSON is written by hand: this helper escapes quotes and backslashes and passes
// other bytes through, so UTF-8 survives, but control characters must not occur in the strings.
std::string JSONString(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + "\"";
}

// A length above 1 means an item already follows the bracket, even if it was an empty string,
// since that adds two quotes. Two items a and b give ["a","b"].
std::string JSONList(const std::vector<std::string>& items) {
    std::string out = "[";
    for (const std::string& item : items) {
        out += (out.size() > 1 ? "," : "") + JSONString(item);
    }
    return out + "]";
}

struct Picture {
    std::string file;     // in the show's folder
    std::string exported; // the name the overview shows
    std::string comment;
    // Unticked pictures are saved in the show but must not be counted or expected on a page.
    bool ticked;
};

TEST(GalleryInABrowser, EveryPageLoadsLinksAndShowsWhatItWasGiven) {
    const fs::path modules = fs::path(VISTREL_BROWSER_CHECKS) / "node_modules" / "puppeteer-core";
    ASSERT_TRUE(fs::exists(modules)) << "puppeteer-core is missing: run scripts/install-deps";
    ASSERT_TRUE(fs::exists("/usr/bin/chromium-headless-shell"))
        << "chromium-headless-shell is missing: run scripts/install-deps";

    TempDir dir;
    fs::create_directories(dir.path() / "Bilder");
    // The names and comments carry characters with a meaning in HTML or in links, such as angle
    // brackets, ampersands, percent and hash signs, besides spaces, umlauts and an emoji. The
    // exported names are in lower case and end in .jpg whatever the source format. Four of the
    // five are ticked, and one of those has no comment.
    const std::vector<Picture> pictures = {
        {"Sonne.bmp", "sonne.jpg", "<b>fett</b> & Grüße aus Köln", true},
        {"Straße <1>.jpg", "straße <1>.jpg", "Preis: 5 € \"netto\"", true},
        {"ohne.png", "ohne.jpg", "versteckt", false},
        {"Blau 100%.png", "blau 100%.jpg", "Emoji \xF0\x9F\x98\x80 & <i>kursiv</i>", true},
        {"#4.bmp", "#4.jpg", "", true},
    };
    TVistrel show;
    for (const Picture& p : pictures) {
        const std::string file = dir.file("Bilder/" + p.file);
        // The extension picks the writer, so the gallery has to read three formats, and the PNG is
        // the one in portrait shape.
        if (p.file.ends_with(".bmp")) {
            testing::WriteBMPPicture(file, 64, 48, RGBColor(200, 60, 20));
        } else if (p.file.ends_with(".jpg")) {
            testing::WriteJPEGPicture(file, 80, 60);
        } else {
            QImage png(40, 70, QImage::Format_RGB888);
            png.fill(Qt::blue);
            ASSERT_TRUE(png.save(QString::fromStdString(file), "PNG"));
        }
        TPicInfoObject entry;
        // A bare name without a folder: the show is saved beside the pictures.
        entry.FileName = p.file;
        entry.Comment = p.comment;
        entry.ShowImage = p.ticked;
        show.Add(entry);
    }
    const std::string showFile = dir.file("Bilder/show.vsq");
    ASSERT_TRUE(show.SaveToFile(showFile));

    struct Preset {
        const char* name;
        std::function<void(TMyHTMLPreset&)> change;
    };
    // Each row changes the defaults in one respect, so a failure points at that setting; the last
    // one turns on names and comments together.
    const Preset presets[] = {
        {"defaults", [](TMyHTMLPreset&) {}},
        {"no-subfolders", [](TMyHTMLPreset& p) { p.UseSubDirs = false; }},
        {"local", [](TMyHTMLPreset& p) { p.Internet = false; }},
        {"no-picture-pages", [](TMyHTMLPreset& p) { p.PicturePage = false; }},
        {"no-overview", [](TMyHTMLPreset& p) { p.TabIndex = false; }},
        {"three-columns", [](TMyHTMLPreset& p) { p.TabCols = 3; }},
        {"names-and-comments",
         [](TMyHTMLPreset& p) {
             p.ShowPicNames = true;
             p.ShowDescription = true;
         }},
    };
    std::string galleries = "[";
    for (const Preset& preset : presets) {
        // Made anew in each round, so no change carries over into the next preset.
        TMyHTMLPreset settings;
        preset.change(settings);
        const std::string presetFile = dir.file(std::string(preset.name) + ".HTMLPreset");
        settings.SaveToFile(presetFile);
        const std::string out = dir.file(std::string("out/") + preset.name);
        const testing::ProgramRun run =
            testing::RunProgram({VISTREL_BENCH_PROGRAM, "gallery", showFile, presetFile, out},
                                testing::EnvironmentWith({}), 120s);
        ASSERT_EQ(run.ExitCode, 0) << preset.name << ": " << run.Errors;
        std::vector<std::string> overviewTexts;
        std::vector<std::string> pageComments;
        int32_t count = 0;
        // Collects what the ticked pictures should put on the pages. With names and comments both
        // on, the overview expects seven texts: four names and the three comments that are not
        // empty.
        for (const Picture& p : pictures) {
            if (!p.ticked) {
                continue;
            }
            ++count;
            // Empty comments are kept here, unlike in the overview list, so that there is one
            // element for each ticked picture.
            pageComments.push_back(p.comment);
            if (settings.ShowDescription && !p.comment.empty()) {
                overviewTexts.push_back(p.comment);
            }
            if (settings.ShowPicNames) {
                overviewTexts.push_back(p.exported);
            }
        }
        // An empty path tells the checker that this kind of page is not expected.
        const std::string overview = settings.TabIndex ? out + "/index.htm" : "";
        // Picture pages go into the html subfolder, or straight into the output folder when
        // subfolders are off.
        const std::string pages = settings.UseSubDirs ? out + "/html" : out;
        const std::string first = settings.PicturePage ? pages + "/p1.htm" : "";
        // The program prints one path and a line break: the overview if there is one, otherwise
        // the first picture page.
        EXPECT_EQ(run.Output, (overview.empty() ? first : overview) + "\n") << preset.name;
        // Comments for the picture pages are passed as an empty list when the preset doesn't show
        // them there.
        galleries +=
            std::string(galleries.size() > 1 ? "," : "") + "{\"name\":" + JSONString(preset.name) +
            ",\"overview\":" + JSONString(overview) + ",\"firstPicturePage\":" + JSONString(first) +
            ",\"pictures\":" + std::to_string(count) +
            ",\"overviewTexts\":" + JSONList(overviewTexts) + ",\"pageComments\":" +
            JSONList(settings.PicShowDescription ? pageComments : std::vector<std::string>{}) + "}";
    }
    galleries += "]";
    const std::string list = dir.write("galleries.json", galleries);
    // One run covers all the presets, which is why it gets twice the time of a single gallery.
    const testing::ProgramRun check =
        testing::RunProgram({"node", std::string(VISTREL_BROWSER_CHECKS) + "/gallery_check.mjs",
                             "/usr/bin/chromium-headless-shell", list},
                            testing::EnvironmentWith({}), 240s);
    EXPECT_EQ(check.ExitCode, 0) << check.Output << check.Errors;
    // Looks at the output as well as the exit code, so a reported failure counts even if the
    // script ends with 0.
    EXPECT_EQ(check.Output.find("fail"), std::string::npos) << check.Output;
}

} // namespace
} // namespace vistrel

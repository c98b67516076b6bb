// The web gallery against lazygal on 100 photographs of 1600 x 1200, both on one core, on
// disk and in memory: our defaults (thumbnails, copied JPEGs, pages) against lazygal's
// thumbnails with copied originals, and our shadowed pictures against lazygal's pictures
// resized by one pixel.
// Also what one picture of ours costs in decoding, scaling, encoding and copying.
//
// vistrel-bench gallery DOC.vsq PRESET OUTDIR runs the real generator on a show instead: the
// show marks as ticks, the preset file (or "-" for the defaults), "Ja" to every question;
// prints the first page and each picture left out; exits 0 completed, 1 not, 2 for bad
// arguments.
#include "bench/bench.h"
#include "bench/bench_pictures.h"
#include "editor/html/gallery_conversion.h"
#include "editor/html/gallery_generator.h"
#include "editor/html/gallery_progress.h"
#include "editor/html/html_preset.h"
#include "engine/document/document.h"
#include "engine/pictures/file_copy.h"
#include "engine/pictures/picture_loader.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/jpeg_image.h"
#include "platform/graphics/picture.h"
#include "platform/message_service.h"
#include "tests/editor/main_window/fake_main_window.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

#include <sched.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>

namespace vistrel::bench {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Measures the gallery generator in two ways that share CreateWebPages, a picture list, a sink
// that shows nothing and a message service that answers by itself. The section writes its
// photographs once, pins itself to one core, then times both generators for each folder and each
// case, and ends with the cost of the single steps. The command fills its list from a loaded
// document and turns the outcome into an exit code. Both set up the message service before
// CreateWebPages and keep it alive until they return.
constexpr int kPictures = 100;
constexpr int kWidth = 1600;
constexpr int kHeight = 1200;
constexpr int kRuns = 3;

// Progress calls do nothing here, so the timings hold no cost of displaying progress.
class QuietSink final : public GallerySink {
public:
    void ShowFileName(const std::string&) override {}
    void ShowWholeProgress(int32_t, int32_t, const std::string&) override {}
    void ShowFileProgress(uint64_t, uint64_t) override {}
    void ProcessMessages() override {}
};

// Answers every question with "Ja" and shows every message on standard error.
class YesMessages final : public MessageService {
public:
    // The object installs itself for its own lifetime. The destructor sets null and not the
    // service that was there before, so keep only one alive at a time.
    YesMessages() { SetMessageService(this); }
    ~YesMessages() override { SetMessageService(nullptr); }
    int Show(const MessageRequest& request) override {
        std::fprintf(stderr, "%s\n", request.text.c_str());
        // The buttons are a bit mask: a request offering Yes, alone or among others, gets mrYes,
        // and one without it gets mrOk, so no run waits for a person.
        return (request.buttons & mbYes) ? mrYes : mrOk;
    }
};

// Pins this process (and the programs it starts) to one core while it lives.
class OneCore {
public:
    OneCore() {
        // The first core is taken from the set this process may already use, not simply core 0,
        // which may be outside it. With cores 2, 3 and 6 allowed, the loop picks 2 and stops.
        // Threads and programs started later inherit the mask.
        sched_getaffinity(0, sizeof old_, &old_);
        cpu_set_t one;
        CPU_ZERO(&one);
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &old_)) {
                CPU_SET(cpu, &one);
                break;
            }
        }
        sched_setaffinity(0, sizeof one, &one);
    }
    ~OneCore() { sched_setaffinity(0, sizeof old_, &old_); }
    // A copy would restore the old mask a second time, at the end of its own life, and could end
    // the pinning early.
    OneCore(const OneCore&) = delete;
    OneCore& operator=(const OneCore&) = delete;

private:
    cpu_set_t old_;
};

bool LazygalRun(const std::string& out, const std::string& size, const std::string& source) {
    const testing::ProgramRun run = testing::RunProgram(
        {"lazygal", "--quiet", "-o", out, "-T", "60x60", "-s", size, "-q", "40", "-O", source},
        testing::EnvironmentWith({}), 600s);
    if (run.ExitCode != 0) {
        std::fprintf(stderr, "lazygal: %s\n", run.Errors.c_str());
    }
    return run.ExitCode == 0;
}

// A program that cannot be started may show up as an exception or as a non-zero exit code; both
// count as not installed, so the section is skipped and the other sections still run.
bool HaveLazygal() {
    try {
        return testing::RunProgram({"lazygal", "--version"}, testing::EnvironmentWith({}), 60s)
                   .ExitCode == 0;
    } catch (const std::exception&) {
        return false;
    }
}

// Decode, scale, encode and copy of one picture, each on its own.
void ReportSteps(const std::string& picture, const std::string& folder) {
    std::vector<double> decode, scale, draw, encode, copy;
    // Bitmaps and pictures are built anew in each round and outside the timed lambdas, so each
    // figure covers its own step and not the setting up.
    for (int i = 0; i < 5; ++i) {
        TPicture loaded;
        decode.push_back(ElapsedMs([&] { LoadPicture(picture, "", loaded); }));
        TBitmap thumb;
        thumb.SetPixelFormat(pf24bit);
        // A 1600x1200 picture fitted to a width of 55 is 1200 * 55 / 1600 = 41.25, so 41 high. The
        // bitmap is 5 larger each way, 60x46, the same margin the shadowed picture gets below.
        thumb.SetSize(60, 46);
        scale.push_back(
            ElapsedMs([&] { thumb.Canvas().StretchDraw(Rect(0, 0, 55, 41), *loaded.Graphic()); }));
        TBitmap shadowed;
        shadowed.SetPixelFormat(pf24bit);
        shadowed.SetSize(kWidth + 5, kHeight + 5);
        draw.push_back(ElapsedMs([&] {
            shadowed.Canvas().StretchDraw(Rect(0, 0, kWidth, kHeight), *loaded.Graphic());
            AddShadow(shadowed, kWidth, kHeight, 5, clWhite);
        }));
        TJPEGImage big;
        big.Assign(*loaded.Graphic());
        // The same quality as the -q 40 in LazygalRun; change both together or the figures no
        // longer compare.
        big.SetCompressionQuality(40);
        big.SetProgressiveEncoding(true);
        encode.push_back(ElapsedMs([&] { big.Compress(); }));
        // The round number in the name makes every copy a new file, copy0 to copy4, instead of
        // overwriting the last one.
        copy.push_back(ElapsedMs(
            [&] { CopyFileWithProgress(picture, folder + "/copy" + std::to_string(i), nullptr); }));
    }
    Report("gallery", "one picture: decode", Median(decode), "ms");
    Report("gallery", "one picture: scale to a thumbnail", Median(scale), "ms");
    Report("gallery", "one picture: draw at its size with a shadow", Median(draw), "ms");
    Report("gallery", "one picture: encode 1600x1200 at 40, progressive", Median(encode), "ms");
    Report("gallery", "one picture: copy", Median(copy), "ms");
}

void RunGallery() {
    if (!HaveLazygal()) {
        std::printf("gallery: lazygal is not installed (Debian package lazygal); skipped\n");
        return;
    }
    testing::TempDir dir;
    const std::string source = dir.file("src");
    fs::create_directories(source);
    testing::FakePictureList list;
    for (int i = 0; i < kPictures; ++i) {
        // Starting at 100 keeps every number at three digits, bild100 to bild199, so sorting by
        // name gives the order of creation.
        const std::string name = "bild" + std::to_string(i + 100) + ".jpg";
        WritePhotoLikeJPEG(source + "/" + name, kWidth, kHeight, 90);
        auto entry = std::make_unique<TPicInfoObject>();
        entry->FileName = source + "/" + name;
        list.Add(name, std::move(entry));
    }
    // Pinned only after the photographs are written, so that making them is not held to one core.
    // The pinning lasts to the end of the function and so covers ReportSteps too.
    const OneCore oneCore;
    YesMessages messages;
    QuietSink sink;
    // On disk every page and thumbnail is synced as it is put in place; in memory (tmpfs)
    // the same runs show what the work itself costs.
    std::vector<std::pair<std::string, std::string>> places = {{"disk", dir.path().string()}};
    // The process id keeps two benchmarks running at once out of each other's folder.
    const std::string memory = "/dev/shm/vistrel-gallery-bench-" + std::to_string(getpid());
    std::error_code ec;
    // True only if the folder was newly made. On an error the memory runs are left out and the
    // disk runs go on alone.
    if (fs::create_directories(memory, ec)) {
        places.emplace_back("memory", memory);
    }
    struct Case {
        const char* name;
        bool shadow;
        const char* lazygalSize;
    };
    for (const auto& [where, folder] : places) {
        const std::string ours = folder + "/ours";
        const std::string theirs = folder + "/lazygal";
        // Removes the output of both generators, so a run that follows it has to write everything
        // afresh and cannot reuse earlier pages.
        const auto clear = [&ours, &theirs] {
            fs::remove_all(ours);
            fs::remove_all(theirs);
        };
        // 1599x1199 is one pixel below kWidth x kHeight, which makes lazygal resize every picture
        // while our shadow makes us redraw it. The text does not follow the constants, so change
        // them together.
        for (const Case& c :
             {Case{"defaults", false, "medium=0x0"}, Case{"shadows", true, "medium=1599x1199"}}) {
            TMyHTMLPreset preset;
            preset.MainDir = ours;
            preset.GenerateShadow = c.shadow;
            bool completed = true;
            const double oursSeconds = MedianSeconds(kRuns, clear, [&] {
                // Each run gets its own copy, so nothing a run may change in the preset reaches
                // the next one.
                TMyHTMLPreset run = preset;
                // The call stands left of && on purpose: the other way round, one failed run would
                // short-circuit the later ones and they would time nothing. The lazygal lambda
                // keeps the same order.
                completed = CreateWebPages(run, list, "", sink).Completed && completed;
            });
            bool lazygalOk = true;
            const double theirSeconds = MedianSeconds(kRuns, clear, [&] {
                lazygalOk = LazygalRun(theirs, c.lazygalSize, source) && lazygalOk;
            });
            // One failed run drops the whole comparison, since its time would distort the median;
            // the next case still runs.
            if (!completed || !lazygalOk) {
                std::printf("gallery: %s: a run failed\n", c.name);
                continue;
            }
            ReportComparison("gallery: " + std::string(c.name) + ", one core, " + where,
                             oursSeconds * 1000, "lazygal", theirSeconds * 1000);
        }
        clear();
    }
    // This folder lies outside the temporary directory, so it is removed separately.
    fs::remove_all(memory, ec);
    ReportSteps(source + "/bild100.jpg", dir.path().string());
}

const RegisterSection registered("gallery", RunGallery);

int GalleryCommand(const std::vector<std::string>& args) {
    if (args.size() != 3) {
        std::fprintf(stderr, "vistrel-bench gallery DOC.vsq PRESET OUTDIR (PRESET a preset file "
                             "or -)\n");
        return 2;
    }
    // Installed before the document is loaded, so messages raised while loading are answered as
    // well.
    YesMessages messages;
    TVistrel document;
    try {
        if (!document.LoadFromFile(args[0])) {
            return 2;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    TMyHTMLPreset preset;
    if (args[1] != "-") {
        try {
            preset.LoadFromFile(args[1]);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 2;
        }
    }
    std::error_code ec;
    // Set after the preset is loaded, so the argument wins over a folder named in the preset file.
    // From /home/x, "out/../web" becomes /home/x/web; the normalising works on the text alone and
    // does not follow symbolic links.
    preset.MainDir = fs::absolute(args[2], ec).lexically_normal().string();
    testing::FakePictureList list;
    for (int32_t i = 0; i < document.Count(); ++i) {
        // The list gets copies of its own, and the document keeps its entries.
        list.Add(document.GetPicture(i)->FileName,
                 std::make_unique<TPicInfoObject>(*document.GetPicture(i)));
    }
    QuietSink sink;
    try {
        const TGalleryResult result = CreateWebPages(preset, list, document.FileName, sink);
        if (!result.FirstPage().empty()) {
            std::printf("%s\n", result.FirstPage().c_str());
        }
        // Pictures left out are only printed; the exit code depends on Completed alone.
        for (const std::string& name : result.LeftOut) {
            std::printf("left out: %s\n", name.c_str());
        }
        return result.Completed ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

const RegisterCommand command("gallery", GalleryCommand);

} // namespace
} // namespace vistrel::bench

// Section "first_picture": the time from process start to the first picture on the screen,
// the player (a copy of its folder with LogoPause 0, a show of one picture without
// transitions) side by side with feh (full screen, zoomed to fit) and with the bench's own
// minimal Qt viewer (qt_viewer/), under one Xvfb, for a 24 MP JPEG and a 640x400 JPEG.
// Goals: at most 1.0 times feh for the small picture and 0.5 for the large one; at most 1.3
// times the Qt viewer for the small one. Decoding the large picture takes most of its time:
// the viewer's floor mode (start-up and the whole picture through the decoder, fitted to the
// screen on the way, nothing held) shows what no program that reads the whole picture can
// beat, and where that floor is above half of feh's time, the goal is at most 1.2 times it.
// The viewer's empty mode (start-up and one full-screen window filled with one colour, no
// picture) shows what any program on the toolkit spends before its first frame.
//
// "On the screen" means: points across the middle of the picture show the picture's own
// colours. They are read with XGetImage about every millisecond, a few rows at a time (an
// image of the whole 1920x1080 screen takes some 100 ms, as long as the small picture's
// whole start); a run's time is the middle between the last read that missed the picture
// and the first that saw it. Each run's program ends before the next starts on a black
// screen; one untimed run of each comes first, then the programs take turns, so that a
// load on the machine falls on all of them alike; each figure is the median of the runs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench.h"
#include "bench/bench_pictures.h"
#include "bench/screen_reader.h"
#include "engine/document/document.h"
#include "engine/settings/player_settings_file.h"
#include "platform/ini_file.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xvfb_server.h"

namespace vistrel::bench {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using testing::ChildProcess;
using testing::EnvironmentWith;
using testing::TempDir;

constexpr int32_t kScreenWidth = 1920;
constexpr int32_t kScreenHeight = 1080;
constexpr int32_t kBarHeight = 27; // the player's navigation bar
constexpr int kRuns = 15;
constexpr auto kDeadline = 30s;

struct Rectangle {
    int32_t Left, Top, Width, Height;
};

// Where a picture zoomed to fit with its proportions lands, centred in the area.
Rectangle FitInto(int32_t w, int32_t h, int32_t areaWidth, int32_t areaHeight) {
    const double scale = std::min(double(areaWidth) / w, double(areaHeight) / h);
    const auto fw = static_cast<int32_t>(w * scale);
    const auto fh = static_cast<int32_t>(h * scale);
    return {(areaWidth - fw) / 2, (areaHeight - fh) / 2, fw, fh};
}

// The picture's mean colour over the box [x0, x1) x [y0, y1).
void MeanColour(const TBitmap& picture, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                double rgb[3]) {
    double sum[3] = {0, 0, 0};
    for (int32_t y = y0; y < y1; ++y) {
        const uint8_t* row = picture.ScanLine(y);
        for (int32_t x = x0; x < x1; ++x) {
            for (int c = 0; c < 3; ++c) {
                sum[c] += row[3 * x + 2 - c]; // rows are B, G, R
            }
        }
    }
    const double n = double(x1 - x0) * double(y1 - y0);
    for (int c = 0; c < 3; ++c) {
        rgb[c] = sum[c] / n;
    }
}

// Points in the middle of the shown picture with the colour each should have there: the
// mean of the picture under one screen pixel. Points near a sharp edge are left out, where
// two ways of scaling may rightly differ.
std::vector<Sample> ExpectedSamples(const TBitmap& picture, const Rectangle& shown) {
    const int32_t w = picture.Width();
    const int32_t h = picture.Height();
    const double step = double(w) / shown.Width;
    std::vector<Sample> samples;
    for (double v : {0.3, 0.5, 0.7}) {
        for (double u = 0.2; u <= 0.81; u += 0.05) {
            const int32_t sx = shown.Left + static_cast<int32_t>(u * shown.Width);
            const int32_t sy = shown.Top + static_cast<int32_t>(v * shown.Height);
            const double px = (sx - shown.Left + 0.5) * step;
            const double py = (sy - shown.Top + 0.5) * step;
            const auto box = [&](double radius, double rgb[3]) {
                const double r = std::max(radius, 1.0);
                MeanColour(picture, std::clamp(int32_t(px - r), 0, w - 1),
                           std::clamp(int32_t(py - r), 0, h - 1),
                           std::clamp(int32_t(px + r) + 1, 1, w),
                           std::clamp(int32_t(py + r) + 1, 1, h), rgb);
            };
            double near[3];
            double around[3];
            box(step / 2, near);
            box(step * 2, around);
            bool flat = true;
            for (int c = 0; c < 3; ++c) {
                flat = flat && std::abs(near[c] - around[c]) < 12;
            }
            if (flat) {
                samples.push_back({sx, sy, uint8_t(near[0]), uint8_t(near[1]), uint8_t(near[2])});
            }
        }
    }
    return samples;
}

// The same points, all of one colour.
std::vector<Sample> SolidSamples(std::vector<Sample> samples, uint32_t rgb) {
    for (Sample& s : samples) {
        s.R = uint8_t(rgb >> 16);
        s.G = uint8_t(rgb >> 8);
        s.B = uint8_t(rgb);
    }
    return samples;
}

// The colour the viewer's empty mode fills its window with.
constexpr uint32_t EmptyViewerColour = 0x336699;

// One program that shows the picture: its command line and where the picture lands.
struct Viewer {
    std::vector<std::string> Arguments;
    std::vector<std::string> Environment;
    std::vector<Sample> Samples;
};

// Milliseconds from the start of the program to the picture on the screen; nothing when it
// did not come within the deadline or the program ended before.
std::optional<double> TimeToPicture(const Viewer& viewer, ScreenReader& screen) {
    const Clock::time_point start = Clock::now();
    ChildProcess program(viewer.Arguments, viewer.Environment);
    Clock::time_point missed = start;
    std::optional<double> ms;
    while (Clock::now() - start < kDeadline && program.Running()) {
        const Clock::time_point read = Clock::now();
        if (screen.Shows(viewer.Samples, 40)) {
            const auto middle = missed + (read - missed) / 2;
            ms = std::chrono::duration<double, std::milli>(middle - start).count();
            break;
        }
        missed = read;
        std::this_thread::sleep_for(1ms);
    }
    return ms;
    // The program ends here; the next run waits for the black screen.
}

bool WaitForBlack(ScreenReader& screen, const std::vector<Sample>& samples) {
    const Clock::time_point start = Clock::now();
    while (!screen.Black(samples)) {
        if (Clock::now() - start > kDeadline) {
            return false;
        }
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// A copy of the player's folder (program, info picture, settings) with LogoPause 0.
std::string CopyPlayerFolder(const TempDir& dir) {
    const std::filesystem::path program = VISTREL_PLAYER_PROGRAM;
    for (const char* name : {"Vistrel.jpg", "VistrelPlayer.ini"}) {
        std::filesystem::copy_file(program.parent_path() / name, dir.file(name));
    }
    std::filesystem::copy_file(program, dir.file("VistrelPlayer"));
    TIniFile(dir.file(PlayerSettingsFileName)).WriteInteger(PlayerSettingsSection, "LogoPause", 0);
    return dir.file("VistrelPlayer");
}

// A new show of the one picture with the defaults of a new show, but no transitions.
std::string WriteShow(const std::string& picture) {
    TVistrel show;
    TPicInfoObject entry;
    entry.FileName = picture;
    show.Add(entry);
    show.UseBlendings = false;
    const std::string name = std::filesystem::path(picture).replace_extension(".vsq").string();
    if (!show.SaveToFile(name)) {
        throw std::runtime_error("cannot write " + name);
    }
    return name;
}

bool FehInstalled() {
    try {
        testing::RunForOutput({"feh", "--version"}, EnvironmentWith({}), 10s);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

struct BenchPicture {
    const char* Label;
    const char* FileName;
    int32_t Width, Height;
};

constexpr BenchPicture kPictures[] = {
    {"24 MP", "photo-24mp.jpg", 6000, 4000},
    {"640x400", "photo-640x400.jpg", 640, 400},
};

// Writes the picture and its show into the folder; returns the show's name.
std::string WritePictureAndShow(const BenchPicture& p, const std::filesystem::path& folder) {
    const std::string picture = (folder / p.FileName).string();
    if (WritePhotoLikeJPEG(picture, p.Width, p.Height, 90) == 0) {
        throw std::runtime_error("cannot write " + picture);
    }
    return WriteShow(picture);
}

struct Peer {
    const char* Name;
    Viewer Program;
};

void MeasurePicture(const BenchPicture& p, const std::string& display,
                    const std::vector<std::string>& environment, const std::string& player,
                    const TempDir& dir) {
    const std::string show = WritePictureAndShow(p, dir.path());
    const TBitmap source = PhotoLikePicture(p.Width, p.Height, 5);
    // The player's picture stands above its navigation bar, the peers' on the whole screen.
    const std::vector<Sample> onScreen =
        ExpectedSamples(source, FitInto(p.Width, p.Height, kScreenWidth, kScreenHeight));
    const Viewer ours{{player, show},
                      environment,
                      ExpectedSamples(source, FitInto(p.Width, p.Height, kScreenWidth,
                                                      kScreenHeight - kBarHeight))};
    const std::string picture = dir.file(p.FileName);
    const Peer peers[] = {
        {"feh",
         {{"feh", "--fullscreen", "--auto-zoom", "--hide-pointer", picture},
          environment,
          onScreen}},
        {"Qt viewer", {{VISTREL_QT_VIEWER_PROGRAM, picture}, environment, onScreen}},
        {"floor (start-up and whole decoding)",
         {{VISTREL_QT_VIEWER_PROGRAM, "--floor", picture}, environment, onScreen}},
        {"empty Qt window (start-up and one full-screen fill)",
         {{VISTREL_QT_VIEWER_PROGRAM, "--empty"},
          environment,
          SolidSamples(onScreen, EmptyViewerColour)}},
    };
    const char* label = p.Label;
    if (ours.Samples.empty() || onScreen.empty()) {
        std::printf("first picture %s: no place of the picture to watch\n", label);
        return;
    }
    std::vector<const Viewer*> programs = {&ours};
    for (const Peer& peer : peers) {
        programs.push_back(&peer.Program);
    }

    ScreenReader screen(display);
    std::vector<std::vector<double>> times(programs.size());
    // One untimed run each fills the file and font caches; then the programs take turns.
    for (int run = 0; run <= kRuns; ++run) {
        for (size_t i = 0; i < programs.size(); ++i) {
            if (!WaitForBlack(screen, programs[i]->Samples)) {
                std::printf("first picture %s: the screen does not clear\n", label);
                return;
            }
            const std::optional<double> ms = TimeToPicture(*programs[i], screen);
            if (!ms) {
                std::printf("first picture %s: %s showed no picture\n", label,
                            i == 0 ? "the player" : peers[i - 1].Name);
                return;
            }
            if (run > 0) {
                times[i].push_back(*ms);
            }
        }
    }
    for (size_t i = 1; i < programs.size(); ++i) {
        char name[160];
        std::snprintf(name, sizeof name, "first picture, show of one %dx%d JPEG (%s), median of %d",
                      p.Width, p.Height, label, kRuns);
        ReportComparison(name, Median(times[0]), peers[i - 1].Name, Median(times[i]));
    }
}

void RunFirstPictureBench() {
    if (!FehInstalled()) {
        std::printf("first picture: feh is missing (scripts/install-deps installs it)\n");
        return;
    }
    try {
        const testing::XvfbServer x(kScreenWidth, kScreenHeight);
        const TempDir playerDir;
        const std::string player = CopyPlayerFolder(playerDir);
        // A desktop session's own folder, as both programs find it there.
        const TempDir runtime;
        const std::vector<std::string> environment = testing::EnvironmentOnDisplay(
            x.Display(), {{"XDG_RUNTIME_DIR", runtime.path().string()}});
        const TempDir pictures;
        for (const BenchPicture& p : kPictures) {
            MeasurePicture(p, x.Display(), environment, player, pictures);
        }
    } catch (const std::exception& e) {
        std::printf("first picture: %s\n", e.what());
    }
}

// vistrel-bench first-picture-files DIR: the section's pictures and shows, for profiling
// the player by hand.
int WriteFirstPictureFiles(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: vistrel-bench first-picture-files DIR\n");
        return 2;
    }
    try {
        for (const BenchPicture& p : kPictures) {
            std::printf("%s\n", WritePictureAndShow(p, args[0]).c_str());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

const RegisterSection registered("first_picture", RunFirstPictureBench);
const RegisterCommand files("first-picture-files", WriteFirstPictureFiles);

} // namespace
} // namespace vistrel::bench

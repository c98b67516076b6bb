// Command "cd-folder": vistrel-bench cd-folder DOC.vsq TARGET [ticked|all] builds the CD
// folder of a show into TARGET with the player of the build, answering every question Yes,
// and prints every box; the exit code is 0 when the folder was built.
// Section "cd": the CD folder of 100 pictures of 4 MB against cp of the same files
// (the pictures and the player's files) in the same run; the goal is at most 1.2 of cp's
// time.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench.h"
#include "bench/bench_pictures.h"
#include "editor/cd/cd_folder.h"
#include "engine/document/document.h"
#include "engine/settings/settings.h"
#include "platform/exceptions.h"
#include "platform/file_names.h"
#include "platform/message_service.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace vistrel::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 5;
constexpr int kPictures = 100;
constexpr size_t kPictureBytes = 4u << 20;

// Prints each box and answers Yes where it may, else OK.
class YesToEverything final : public MessageService {
public:
    explicit YesToEverything(bool print) : print_(print) { SetMessageService(this); }
    ~YesToEverything() override { SetMessageService(nullptr); }
    int Show(const MessageRequest& request) override {
        if (print_) {
            std::string text = request.text;
            for (char& c : text) {
                c = c == '\r' ? '\n' : c;
            }
            std::printf("%s\n\n", text.c_str());
        }
        return request.buttons & mbYes ? mrYes : mrOk;
    }

private:
    bool print_;
};

// The player of the build goes onto the CD.
void UseTheBuiltPlayer() {
    AppDir = std::string(VISTREL_PLAYER_DIR) + "/";
}

int CDFolderCommand(const std::vector<std::string>& args) {
    if (args.size() < 2 || args.size() > 3 ||
        (args.size() == 3 && args[2] != "ticked" && args[2] != "all")) {
        std::fprintf(stderr, "vistrel-bench cd-folder DOC.vsq TARGET [ticked|all]\n");
        return 2;
    }
    UseTheBuiltPlayer();
    const YesToEverything messages(true);
    const std::string show = ExpandFileName(args[0]);
    TVistrel document;
    try {
        if (!document.LoadFromFile(show)) {
            return 1;
        }
    } catch (const EInOutError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    const CDBuildResult result = BuildCDFolder(document, show, ExpandFileName(args[1]),
                                               args.size() == 3 && args[2] == "all", {});
    return result.Outcome == CDBuildOutcome::Done ? 0 : 1;
}

// A 24-bit BMP file of about 4 MB whose pixels differ from picture to picture.
std::vector<uint8_t> BenchPicture(int index) {
    constexpr uint32_t side = 1182; // rows of 3548 bytes with their padding
    constexpr uint32_t row = (side * 3 + 3) / 4 * 4;
    constexpr uint32_t pixels = row * side;
    std::vector<uint8_t> bytes(54 + pixels);
    const auto put = [&](size_t at, uint32_t value, int size) {
        for (int i = 0; i < size; ++i) {
            bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
        }
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(2, static_cast<uint32_t>(bytes.size()), 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, side, 4);
    put(22, side, 4);
    put(26, 1, 2);
    put(28, 24, 2);
    put(34, pixels, 4);
    uint32_t seed = 2024u + static_cast<uint32_t>(index);
    for (size_t i = 54; i < bytes.size(); ++i) {
        seed = seed * 134775813u + 1;
        bytes[i] = static_cast<uint8_t>(seed >> 24);
    }
    return bytes;
}

void RunCDFolderBench() {
    UseTheBuiltPlayer();
    const YesToEverything messages(false);
    const testing::TempDir dir;
    TVistrel show;
    std::vector<std::string> files;
    for (int i = 0; i < kPictures; ++i) {
        const std::string name = dir.file("Bilder/Bild" + std::to_string(i) + ".bmp");
        fs::create_directories(fs::path(name).parent_path());
        if (!WriteBenchFile(name, BenchPicture(i))) {
            return;
        }
        TPicInfoObject entry;
        entry.FileName = name;
        show.Add(entry);
        files.push_back(name);
    }
    for (const std::string& name : PlayerFiles) {
        files.push_back(AppDir + name);
    }
    const std::string cd = dir.file("CD");
    const std::string copies = dir.file("cp");
    const auto clear = [&] {
        fs::remove_all(cd);
        fs::remove_all(copies);
        fs::create_directories(copies);
    };
    bool built = true;
    const double ours = MedianSeconds(kRuns, clear, [&] {
        built = built && BuildCDFolder(show, dir.file("Schau.vsq"), cd, false, {}).Outcome ==
                             CDBuildOutcome::Done;
    });
    std::vector<std::string> command = {"cp"};
    command.insert(command.end(), files.begin(), files.end());
    command.push_back(copies + "/");
    const double theirs = MedianSeconds(kRuns, clear, [&] {
        testing::RunProgram(command, testing::EnvironmentWith({}), std::chrono::minutes(5));
    });
    // Every copy of ours is on the disk before it takes its name; cp's are once sync is done.
    std::vector<std::string> sync = {"sync", "--"};
    for (const std::string& file : files) {
        sync.push_back(copies + "/" + fs::path(file).filename().string());
    }
    sync.push_back(copies);
    const double durable = MedianSeconds(kRuns, clear, [&] {
        testing::RunProgram(command, testing::EnvironmentWith({}), std::chrono::minutes(5));
        testing::RunProgram(sync, testing::EnvironmentWith({}), std::chrono::minutes(5));
    });
    if (!built) {
        std::printf("cd: the folder was not built\n");
        return;
    }
    const std::string name = "cd (" + std::to_string(kPictures) + " pictures of " +
                             std::to_string(kPictureBytes >> 20) + " MB)";
    ReportComparison(name, ours * 1e3, "cp", theirs * 1e3);
    ReportComparison(name, ours * 1e3, "cp and sync of the copies", durable * 1e3);
}

const RegisterCommand command("cd-folder", CDFolderCommand);
const RegisterSection registered("cd", RunCDFolderBench);

} // namespace
} // namespace vistrel::bench

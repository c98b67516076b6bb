// The file types as the desktop's own tools see them: its validator, GIO's type guessing and
// launching, and xdg-mime. The launched program is a stand-in for the editor that records the
// road its command line chooses, so each launcher is followed all the way into the parser.
#include "platform/file_type_registration.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>

#include "platform/program_runner.h"
#include "tests/support/child_process.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wait_until.h"

namespace vistrel {
namespace {

using namespace std::chrono_literals;

std::string Output(const std::vector<std::string>& arguments) {
    const std::vector<uint8_t> bytes =
        testing::RunForOutput(arguments, testing::EnvironmentWith({}), 60s);
    return std::string(bytes.begin(), bytes.end());
}

// A container header: "QVSF", the version, the file type at 12.
std::string ContainerHeader(uint32_t fileType) {
    std::string header = "QVSF";
    header.append(4, '\0');
    for (const uint32_t value : {0x00010001u, fileType}) {
        for (int shift = 0; shift < 32; shift += 8) {
            header += static_cast<char>((value >> shift) & 0xFF);
        }
    }
    header.append(16, '\0');
    return header;
}

class DesktopTools : public ::testing::Test {
protected:
    DesktopTools()
        : data_("XDG_DATA_HOME", dir_.file("data").c_str()),
          config_("XDG_CONFIG_HOME", dir_.file("config").c_str()),
          desktop_("XDG_CURRENT_DESKTOP", nullptr), record_("VISTREL_ROAD_RECORD", nullptr) {}

    void SetUp() override {
        for (const char* tool : {"desktop-file-validate", "gio", "xdg-mime", "update-mime-database",
                                 "update-desktop-database"}) {
            if (FindProgram(tool).empty()) {
                GTEST_SKIP() << tool << " is not installed (scripts/install-deps)";
            }
        }
        // The program lies in a folder whose name a shell would take apart.
        program_ = dir_.file("Pro gramm \"x\" 'y' $HOME \\w/Vistrel");
        std::filesystem::create_directories(std::filesystem::path(program_).parent_path());
        std::filesystem::copy_file(VISTREL_RECORD_ROAD, program_);
        ::chmod(program_.c_str(), 0755);
    }

    std::string Data(const std::string& name) const { return dir_.file("data/" + name); }

    testing::TempDir dir_;
    testing::ScopedEnv data_, config_, desktop_, record_;
    std::string program_;
};

TEST_F(DesktopTools, ValidateTypeAndLaunchEveryShowAsItsLauncherSays) {
    ASSERT_TRUE(RegisterFileTypes(program_));
    for (const std::string* entry : {&OpenEntryFile, &ShowEntryFile, &BackgroundEntryFile}) {
        EXPECT_EQ(Output({"desktop-file-validate", Data(*entry)}), "") << *entry;
    }

    struct Typed {
        std::string name;
        std::string bytes;
        std::string type;
    };
    const Typed files[] = {
        {"a.vsq", ContainerHeader(0x501), ShowMimeType},
        {"A.VSQ", ContainerHeader(0x501), ShowMimeType},
        {"Schau ohne Endung", ContainerHeader(0x501), ShowMimeType},
        {"Alte Schau", std::string("VLVT\x02\x01", 6) + std::string(26, '\0'), ShowMimeType},
        {"p.HTMLPreset", ContainerHeader(0x401), PresetMimeType},
        {"Vorgabe ohne Endung", ContainerHeader(0x401), PresetMimeType},
    };
    for (const auto& file : files) {
        const std::string info = Output({"gio", "info", "-a", "standard::content-type",
                                         dir_.write("typed/" + file.name, file.bytes)});
        EXPECT_NE(info.find("standard::content-type: " + file.type + "\n"), std::string::npos)
            << file.name << ": " << info;
    }

    const std::string show = dir_.write("Shows/Summer's $1 %d.vsq", ContainerHeader(0x501));
    struct Launch {
        const std::string& entry;
        std::string road;
    };
    const Launch launches[] = {
        {OpenEntryFile, "MainWindow"},
        {ShowEntryFile, "Show"},
        {BackgroundEntryFile, "Wallpaper"},
    };
    for (const auto& launch : launches) {
        const std::string record = dir_.file("road-" + launch.road);
        const testing::ScopedEnv recordTo("VISTREL_ROAD_RECORD", record.c_str());
        Output({"gio", "launch", Data(launch.entry), show});
        // gio does not wait for the program it starts.
        ASSERT_TRUE(testing::WaitUntil([&] { return std::filesystem::exists(record); }, 60s))
            << launch.entry;
        EXPECT_EQ(testing::ReadFileBytes(record), launch.road + "\n" + show + "\n");
    }
}

// xdg-mime takes the first word of Exec for the program, so it needs a plain name.
TEST_F(DesktopTools, TheOpenLauncherBecomesTheDefaultUnlessTheUserChoseOne) {
    const std::string plain = dir_.file("bin/Vistrel");
    std::filesystem::create_directories(dir_.file("bin"));
    std::filesystem::copy_file(program_, plain);
    ASSERT_TRUE(RegisterFileTypes(plain));
    EXPECT_EQ(Output({"xdg-mime", "query", "default", ShowMimeType}), "vistrel.desktop\n");

    dir_.write("data/applications/andere.desktop",
               "[Desktop Entry]\nType=Application\nName=Andere\nExec=/bin/true %f\n"
               "MimeType=application/x-vistrel;\n");
    dir_.write("config/mimeapps.list",
               "[Default Applications]\napplication/x-vistrel=andere.desktop\n");
    ASSERT_TRUE(RegisterFileTypes(plain));
    EXPECT_EQ(Output({"xdg-mime", "query", "default", ShowMimeType}), "andere.desktop\n");
}

} // namespace
} // namespace vistrel

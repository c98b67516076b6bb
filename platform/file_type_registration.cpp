/*
 * Registers the program with the desktop of the current user by writing a MIME package, launchers
 * and icons below the XDG data folder and then refreshing the caches that depend on them.
 * RegisterFileTypes drives the work as a row of guarded parts: a part that throws clears the
 * result, and the following parts still run. Replace reports whether a file changed, and these
 * flags decide which desktop tools are started. The files must be written before the tools run,
 * because the tools build their caches from them.
 */
#include "platform/file_type_registration.h"

#include "platform/desktop_entry.h"
#include "platform/file_contents.h"
#include "platform/ini_file.h"
#include "platform/program_runner.h"
#include "platform/xdg_folders.h"

#include <chrono>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>
#include <vector>

namespace vistrel {

namespace {

// Upper limit handed to RunProgram for one run of a cache tool.
constexpr auto ToolTimeLimit = std::chrono::seconds(30);
const std::string DefaultsGroup = "Default Applications";

// Shows: "QVSF" with file type 0x501 at 12, or the older "VLVT" with version 0x0102 at 4.
// Presets: "QVSF" with file type 0x401.
constexpr std::string_view MimePackage = R"(<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="application/x-vistrel">
    <comment>Vistrel</comment>
    <icon name="application-x-vistrel"/>
    <glob pattern="*.vsq"/>
    <magic priority="60">
      <match type="string" offset="0" value="QVSF">
        <match type="little32" offset="12" value="0x501"/>
      </match>
      <match type="string" offset="0" value="VLVT">
        <match type="little16" offset="4" value="0x0102"/>
      </match>
    </magic>
  </mime-type>
  <mime-type type="application/x-vistrel-htmlpreset">
    <comment>HTML-Einstellungen</comment>
    <icon name="application-x-vistrel-htmlpreset"/>
    <glob pattern="*.HTMLPreset"/>
    <magic priority="60">
      <match type="string" offset="0" value="QVSF">
        <match type="little32" offset="12" value="0x401"/>
      </match>
    </magic>
  </mime-type>
</mime-info>
)";

struct Launcher {
    // A reference, not a copy: the string named here must outlive the launcher, as the constants
    // of the header do.
    const std::string& file;
    const char* name;
    const char* switchText; // glued to the file name
    bool hidden;            // only in the file manager's "open with"
};

// Builds the text of one desktop entry without touching the disk. The result is empty when SetExec
// refuses the command line, which RegisterFileTypes turns into a failed part.
std::optional<std::string> LauncherText(const Launcher& launcher, const std::string& program) {
    DesktopEntry entry;
    entry.Set("Type", "Application");
    entry.Set("Name", launcher.name);
    if (!entry.SetExec({{program, ""}, {launcher.switchText, "%f"}})) {
        return std::nullopt;
    }
    entry.Set("Icon", "vistrel");
    entry.Set("MimeType", ShowMimeType + ";");
    entry.Set("Terminal", "false");
    // NoDisplay keeps the entry out of the application menus while its MimeType line still offers
    // it for shows.
    if (launcher.hidden) {
        entry.Set("NoDisplay", "true");
    }
    return entry.Text();
}

// Writes the file unless it already holds the text; true when it changed.
bool Replace(const std::string& fileName, std::string_view text) {
    // The text is wrapped in an optional so that a read without a result compares unequal, even to
    // an empty text, and the file is written.
    if (ReadFileContents(fileName) == std::optional<std::string>(text)) {
        return false;
    }
    // This overload throws on failure, and so reaches Guarded in the caller.
    std::filesystem::create_directories(std::filesystem::path(fileName).parent_path());
    WriteFileAtomically(fileName, text);
    return true;
}

// Runs one part; a failure is noted and the next part still runs.
bool Guarded(const std::function<void()>& part) {
    try {
        part();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// True when one of the user's lists holds a non-empty default for the type. RegisterFileTypes asks
// this before it writes its own.
bool DefaultNamed(const std::string& mimeType) {
    for (const std::string& list : UserMimeAppsLists()) {
        if (!TIniFile(list).ReadString(DefaultsGroup, mimeType, "").empty()) {
            return true;
        }
    }
    return false;
}

// A tool that is not installed is no failure: nothing runs and the part calling this still
// succeeds. The outcome of a run is not passed on either.
void RunToolIfPresent(const std::vector<std::string>& arguments) {
    if (!FindProgram(arguments.front()).empty()) {
        RunProgram(arguments, ToolTimeLimit);
    }
}

bool Exists(const std::string& fileName) {
    std::error_code ec;
    return std::filesystem::exists(fileName, ec);
}

} // namespace

bool RegisterFileTypes(const std::string& programFile, std::span<const ThemeIcon> icons) {
    const std::string data = XdgDataHome();
    // Launchers need an absolute program path, and without a data folder there is no place to
    // write. The test for empty comes before front(), which needs at least one character.
    if (data.empty() || programFile.empty() || programFile.front() != '/') {
        return false;
    }
    bool ok = true;
    bool mimeChanged = false;
    // The operator &= evaluates its right side even when ok is already false; a short-circuiting
    // && would skip the parts after the first failure. If Replace throws, mimeChanged stays false.
    ok &= Guarded([&] { mimeChanged = Replace(data + "/" + MimePackageFile, MimePackage); });

    bool entriesChanged = false;
    const Launcher launchers[] = {
        {OpenEntryFile, "Vistrel", "", false},
        {ShowEntryFile, "Vistrel starten", "-s", true},
        {BackgroundEntryFile, "Zufälliges Hintergrundbild", "-b", true},
    };
    for (const Launcher& launcher : launchers) {
        ok &= Guarded([&] {
            const std::optional<std::string> text = LauncherText(launcher, programFile);
            if (!text) {
                throw std::invalid_argument("program name");
            }
            // Collected over the launchers, so one changed entry is enough to refresh the database
            // once, after the loop.
            entriesChanged |= Replace(data + "/" + launcher.file, *text);
        });
    }

    const std::string theme = data + "/icons/hicolor";
    bool iconsChanged = false;
    for (const ThemeIcon& icon : icons) {
        ok &= Guarded([&] {
            iconsChanged |= Replace(theme + "/" + std::string(icon.ThemePath), icon.Contents);
        });
    }

    // Never over a default the user chose: a launcher named there stays the default.
    ok &= Guarded([&] {
        if (!DefaultNamed(ShowMimeType)) {
            const std::string list = MimeAppsListFile();
            std::filesystem::create_directories(std::filesystem::path(list).parent_path());
            // Defaults are named by the file name of the entry, without its folder:
            // "applications/vistrel.desktop" is written as "vistrel.desktop;".
            TIniFile(list).WriteString(DefaultsGroup, ShowMimeType,
                                       std::filesystem::path(OpenEntryFile).filename().string() +
                                           ";");
        }
    });

    ok &= Guarded([&] {
        // A missing cache also starts the tool, so a tool installed after the first registration
        // gets its run on a later call, although no file changes then.
        if (mimeChanged || !Exists(data + "/mime/mime.cache")) {
            RunToolIfPresent({"update-mime-database", data + "/mime"});
        }
    });
    ok &= Guarded([&] {
        if (entriesChanged || !Exists(data + "/applications/mimeinfo.cache")) {
            RunToolIfPresent({"update-desktop-database", data + "/applications"});
        }
    });
    // A theme cache hides icons it does not list; the user's theme mostly has none, and
    // then none is made.
    ok &= Guarded([&] {
        if (iconsChanged && Exists(theme + "/icon-theme.cache")) {
            RunToolIfPresent({"gtk-update-icon-cache", "--quiet", "--ignore-theme-index", theme});
        }
    });
    return ok;
}

} // namespace vistrel

/*
 * Sets the desktop's wallpaper by running the command-line tool that fits the desktop. Callers
 * reach the service through one process-wide pointer, with a fallback that reports failure when
 * none is installed. The desktop service reads the environment on each request, maps it to a known
 * desktop and runs one or more tools in turn, their exit deciding the result. Paths travel as
 * separate arguments; gsettings values are quoted as well, because that tool parses them.
 */
#include "platform/wallpaper_service.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/percent_encoding.h"
#include "platform/program_runner.h"
#include "platform/text_encoding.h"
#include "platform/text_split.h"

namespace vistrel {

namespace {

class NoWallpaper final : public WallpaperService {
public:
    bool SetWallpaper(const std::string& FileName, bool) override {
        std::fprintf(stderr, "Kein Hintergrundbild gesetzt: %s\n", FileName.c_str());
        return false;
    }
};

// Not owned: an installed service must stay alive until it is replaced or reset with nullptr.
WallpaperService* installed = nullptr;

} // namespace

WallpaperService& Wallpaper() {
    static NoWallpaper fallback;
    return installed ? *installed : fallback;
}

void SetWallpaperService(WallpaperService* service) {
    installed = service;
}

WallpaperDesktop WallpaperDesktopOf(std::string_view CurrentDesktop) {
    struct Known {
        std::string_view name;
        WallpaperDesktop desktop;
    };
    static constexpr Known known[] = {
        {"GNOME", WallpaperDesktop::Gnome},  {"Unity", WallpaperDesktop::Gnome},
        {"Budgie", WallpaperDesktop::Gnome}, {"X-Cinnamon", WallpaperDesktop::Cinnamon},
        {"MATE", WallpaperDesktop::Mate},    {"XFCE", WallpaperDesktop::Xfce},
        {"KDE", WallpaperDesktop::Kde},
    };
    // The order of the list decides, not that of the table: "ubuntu:GNOME" finds no match for its
    // first entry and gives Gnome by its second.
    for (const std::string_view entry : SplitAt(CurrentDesktop, ':')) {
        for (const Known& k : known) {
            // Both sides are upper-cased because names in the table, such as "X-Cinnamon", contain
            // small letters too.
            if (UpperCaseAscii(entry) == UpperCaseAscii(k.name)) {
                return k.desktop;
            }
        }
    }
    return WallpaperDesktop::Other;
}

WallpaperDesktop CurrentWallpaperDesktop() {
    const char* current = std::getenv("XDG_CURRENT_DESKTOP");
    return WallpaperDesktopOf(current ? current : "");
}

bool KeepsEveryWallpaperChange(WallpaperDesktop Desktop) {
    return Desktop != WallpaperDesktop::Other;
}

std::string FileURI(const std::string& Path) {
    return "file://" + PercentEncodedPath(Path);
}

std::string GVariantString(std::string_view Text) {
    std::string quoted = "'";
    for (const char c : Text) {
        const auto byte = static_cast<unsigned char>(c);
        // Without the backslash an apostrophe in a path would end the string early: b's.png
        // becomes 'b\'s.png'. UTF-8 bytes from 0x80 up pass through unchanged.
        if (c == '\\' || c == '\'') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    quoted += '\'';
    return quoted;
}

bool DesktopWallpaperService::SetWallpaper(const std::string& FileName, bool SaveChange) {
    const auto run = [this](const std::vector<std::string>& arguments) {
        // The timeout counts per call, not per request: an Xfce desktop with three pictures makes
        // four calls, so with the default of 10 seconds it may take up to 40.
        return RunProgram(arguments, timeout_).Succeeded();
    };
    switch (CurrentWallpaperDesktop()) {
    case WallpaperDesktop::Gnome: {
        const std::string value = GVariantString(FileURI(FileName));
        if (!run({"gsettings", "set", "org.gnome.desktop.background", "picture-uri", value})) {
            return false;
        }
        // Only desktops with a dark style know this key.
        run({"gsettings", "set", "org.gnome.desktop.background", "picture-uri-dark", value});
        return true;
    }
    case WallpaperDesktop::Cinnamon:
        return run({"gsettings", "set", "org.cinnamon.desktop.background", "picture-uri",
                    GVariantString(FileURI(FileName))});
    case WallpaperDesktop::Mate:
        // This key takes a plain path, unlike the picture-uri keys, but still needs the quoting.
        return run({"gsettings", "set", "org.mate.background", "picture-filename",
                    GVariantString(FileName)});
    case WallpaperDesktop::Xfce: {
        std::string properties;
        if (!RunProgram({"xfconf-query", "-c", "xfce4-desktop", "-l"}, timeout_, properties)
                 .Succeeded()) {
            return false;
        }
        // One picture per monitor and workspace.
        bool set = false;
        // The pieces point into properties, which must stay unchanged during the loop. The empty
        // piece after a final line break fails the suffix test and is skipped.
        for (const std::string_view property : SplitAt(properties, '\n')) {
            if (!property.ends_with("/last-image")) {
                continue;
            }
            if (!run({"xfconf-query", "-c", "xfce4-desktop", "-p", std::string(property), "-s",
                      FileName})) {
                return false;
            }
            set = true;
        }
        // Still false when the list held no picture property, since nothing was changed then.
        return set;
    }
    case WallpaperDesktop::Kde:
        return run({"plasma-apply-wallpaperimage", FileName});
    case WallpaperDesktop::Other:
        break;
    }
    if (SaveChange) {
        return run({"feh", "--bg-max", FileName});
    }
    return run({"feh", "--no-fehbg", "--bg-max", FileName});
}

} // namespace vistrel

#include "platform/wallpaper_service.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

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

WallpaperService* installed = nullptr;

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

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
    for (const std::string_view entry : SplitAt(CurrentDesktop, ':')) {
        for (const Known& k : known) {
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
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string uri = "file://";
    for (const char c : Path) {
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' ||
                                byte == '_' || byte == '~' || byte == '/';
        if (unreserved) {
            uri += c;
        } else {
            uri += '%';
            uri += hex[byte >> 4];
            uri += hex[byte & 0xF];
        }
    }
    return uri;
}

std::string GVariantString(std::string_view Text) {
    std::string quoted = "'";
    for (const char c : Text) {
        const auto byte = static_cast<unsigned char>(c);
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
        size_t start = 0;
        while (start < properties.size()) {
            size_t end = properties.find('\n', start);
            if (end == std::string::npos) {
                end = properties.size();
            }
            const std::string property = properties.substr(start, end - start);
            start = end + 1;
            if (!EndsWith(property, "/last-image")) {
                continue;
            }
            if (!run({"xfconf-query", "-c", "xfce4-desktop", "-p", property, "-s", FileName})) {
                return false;
            }
            set = true;
        }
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

#pragma once
// The desktop's wallpaper in place of the system's wallpaper call: a picture file handed to
// the tool of the running desktop, chosen by XDG_CURRENT_DESKTOP. Core code calls
// Wallpaper(); the programs install the desktop service, tests a fake or fake tools on PATH.

#include <chrono>
#include <string>
#include <string_view>

namespace vistrel {

class WallpaperService {
public:
    virtual ~WallpaperService() = default;
    // FileName is absolute. SaveChange: the change is to outlast this session where the
    // desktop lets a tool choose. True when the desktop accepted the picture.
    virtual bool SetWallpaper(const std::string& FileName, bool SaveChange) = 0;
};

// The service in use; without one installed, nothing is set (false) and the request is
// noted on standard error.
WallpaperService& Wallpaper();
// Installs a service (not owned); nullptr returns to the fallback.
void SetWallpaperService(WallpaperService* service);

enum class WallpaperDesktop { Gnome, Cinnamon, Mate, Xfce, Kde, Other };

// The first entry of a colon-separated desktop list, in any case, that names a known
// desktop: GNOME, Unity and Budgie are Gnome, X-Cinnamon is Cinnamon; none gives Other.
WallpaperDesktop WallpaperDesktopOf(std::string_view CurrentDesktop);
// The desktop that XDG_CURRENT_DESKTOP names.
WallpaperDesktop CurrentWallpaperDesktop();
// Whether every change outlasts the session, whatever SaveChange says: only feh can set a
// picture for this session alone.
bool KeepsEveryWallpaperChange(WallpaperDesktop Desktop);

// "file://" and the path, its UTF-8 bytes percent-encoded except unreserved ones and '/'.
std::string FileURI(const std::string& Path);
// A GVariant text string: single quotes, '\' and '\'' escaped, control characters as \uXXXX.
std::string GVariantString(std::string_view Text);

// The desktops' own tools, started with an argument list (never a shell), each call killed
// after Timeout:
//   Gnome:    gsettings set org.gnome.desktop.background picture-uri V, then picture-uri-dark
//             (its failure does not count);
//   Cinnamon: gsettings set org.cinnamon.desktop.background picture-uri V;
//   Mate:     gsettings set org.mate.background picture-filename PATH;
//   Xfce:     xfconf-query -c xfce4-desktop -l, then -p P -s PATH for each P ending in
//             "/last-image";
//   Kde:      plasma-apply-wallpaperimage PATH;
//   Other:    feh --bg-max PATH, with --no-fehbg unless the change is to be saved.
// V is the file URI, both gsettings values are GVariant strings. Accepted when every call
// that decides exits with 0.
class DesktopWallpaperService final : public WallpaperService {
public:
    static constexpr std::chrono::milliseconds DefaultTimeout{10000};

    explicit DesktopWallpaperService(std::chrono::milliseconds Timeout = DefaultTimeout)
        : timeout_(Timeout) {}

    bool SetWallpaper(const std::string& FileName, bool SaveChange) override;

private:
    std::chrono::milliseconds timeout_;
};

} // namespace vistrel

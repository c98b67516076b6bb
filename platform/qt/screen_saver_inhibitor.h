#pragma once
// Keeps the desktop's screen saver off while it lives, through the freedesktop screen
// saver service on the session bus (Inhibit, and UnInhibit when it goes). Without a bus
// or a service that answers, it does nothing.

#include <QString>

#include <cstdint>
#include <optional>

namespace vistrel {

class ScreenSaverInhibitor {
public:
    explicit ScreenSaverInhibitor(const QString& reason = QStringLiteral("Diashow läuft"));
    ~ScreenSaverInhibitor();
    ScreenSaverInhibitor(const ScreenSaverInhibitor&) = delete;
    ScreenSaverInhibitor& operator=(const ScreenSaverInhibitor&) = delete;

    // The service answered and keeps the screen saver off.
    bool Active() const { return cookie_.has_value(); }

private:
    QString path_;
    std::optional<uint32_t> cookie_;
};

} // namespace vistrel

#pragma once
// Keeps the desktop's screen saver off while it lives, through the freedesktop screen
// saver service on the session bus (Inhibit, and UnInhibit when it goes). Without a bus
// or a service that answers, it does nothing.
//
// The call does not wait for its answer: a slow or hanging service must not hold up the
// show. The answer arrives through the event loop; one still outstanding when the
// inhibitor goes is waited for, so that an inhibition never outlives it.

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class QDBusMessage;

namespace vistrel {

class ScreenSaverInhibitor {
public:
    explicit ScreenSaverInhibitor(const QString& reason = QStringLiteral("Diashow läuft"));
    ~ScreenSaverInhibitor();
    ScreenSaverInhibitor(const ScreenSaverInhibitor&) = delete;
    ScreenSaverInhibitor& operator=(const ScreenSaverInhibitor&) = delete;

    // The service answered and keeps the screen saver off.
    bool Active() const { return cookie_.has_value(); }
    // Every answer is in (or there was nobody to ask): Active says how it went.
    bool Answered() const { return pending_ == nullptr; }

private:
    void Ask(size_t path);
    // Takes the answer to the call on paths_[path]; asks on the next path where that
    // may help.
    void Take(const QDBusMessage& reply);

    struct PendingCall;

    QString application_;
    QString reason_;
    size_t path_ = 0;
    std::unique_ptr<PendingCall> pending_;
    std::unique_ptr<QObject> watchers_; // parent of the watcher of the pending call
    std::optional<uint32_t> cookie_;
};

} // namespace vistrel

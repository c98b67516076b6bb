/*
 * Sends an asynchronous D-Bus Inhibit call and keeps the cookie it returns for the matching
 * UnInhibit. Ask sends the call on one path, Take stores the cookie or moves on to the next path,
 * and pending_ is set while an answer is outstanding. The reply reaches Take through a watcher in
 * the event loop or, once the destructor has removed the watchers, through a blocking wait.
 */
#include "platform/qt/screen_saver_inhibitor.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>

#include <array>

namespace vistrel {

namespace {

const QString ServiceName = QStringLiteral("org.freedesktop.ScreenSaver");
// Desktops publish the interface under one of these two paths.
const std::array<QString, 2> Paths = {QStringLiteral("/org/freedesktop/ScreenSaver"),
                                      QStringLiteral("/ScreenSaver")};
// A missing service answers at once; a hanging one is given up after this.
constexpr int CallTimeout = 2000;

QDBusMessage Message(const QString& path, const QString& method, const QVariantList& arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(ServiceName, path, ServiceName, method);
    message.setArguments(arguments);
    return message;
}

} // namespace

struct ScreenSaverInhibitor::PendingCall {
    QDBusPendingCall call;
};

ScreenSaverInhibitor::ScreenSaverInhibitor(const QString& reason)
    : application_(QCoreApplication::applicationName()), reason_(reason),
      watchers_(std::make_unique<QObject>()) {
    if (application_.isEmpty()) {
        application_ = QStringLiteral("Vistrel");
    }
    if (QDBusConnection::sessionBus().isConnected()) {
        Ask(0);
    }
}

ScreenSaverInhibitor::~ScreenSaverInhibitor() {
    // The watchers go first: what is still outstanding is taken here, not in the loop.
    watchers_.reset();
    // Take may Ask on the second path and set pending_ again, hence a loop; with watchers_ gone,
    // that call gets no watcher.
    while (pending_) {
        // A copy of the call, as Take resets pending_.
        QDBusPendingCall call = pending_->call;
        call.waitForFinished();
        Take(call.reply());
    }
    if (cookie_) {
        QDBusConnection::sessionBus().call(
            Message(Paths[path_], QStringLiteral("UnInhibit"), {QVariant::fromValue(*cookie_)}),
            QDBus::Block, CallTimeout);
    }
}

void ScreenSaverInhibitor::Ask(size_t path) {
    path_ = path;
    pending_ = std::make_unique<PendingCall>(PendingCall{QDBusConnection::sessionBus().asyncCall(
        Message(Paths[path], QStringLiteral("Inhibit"), {application_, reason_}), CallTimeout)});
    if (watchers_) {
        auto* watcher = new QDBusPendingCallWatcher(pending_->call, watchers_.get());
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watchers_.get(),
                         [this](QDBusPendingCallWatcher* finished) {
                             // The watcher is still emitting finished, so it cannot be deleted at
                             // once.
                             finished->deleteLater();
                             Take(finished->reply());
                         });
    }
}

void ScreenSaverInhibitor::Take(const QDBusMessage& reply) {
    // Cleared first, because Ask below may set it to a new call.
    pending_.reset();
    if (reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() == 1 &&
        reply.arguments().front().canConvert<uint>()) {
        cookie_ = reply.arguments().front().toUInt();
        return;
    }
    // Both paths belong to the same service name, so an unknown service ends the search. After any
    // other failure path 0 leads to path 1 (0 + 1 < 2), and path 1 ends it without a cookie.
    const bool noService =
        reply.type() == QDBusMessage::ErrorMessage &&
        reply.errorName() == QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown");
    if (!noService && path_ + 1 < Paths.size()) {
        Ask(path_ + 1);
    }
}

} // namespace vistrel

#include "platform/qt/screen_saver_inhibitor.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>

namespace vistrel {

namespace {

const QString ServiceName = QStringLiteral("org.freedesktop.ScreenSaver");
// A missing service answers at once; a hanging one must not hold the show's start long.
constexpr int CallTimeout = 2000;

QDBusMessage Call(const QString& path, const QString& method, const QVariantList& arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(ServiceName, path, ServiceName, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().call(message, QDBus::Block, CallTimeout);
}

} // namespace

ScreenSaverInhibitor::ScreenSaverInhibitor(const QString& reason) {
    if (!QDBusConnection::sessionBus().isConnected()) {
        return;
    }
    QString application = QCoreApplication::applicationName();
    if (application.isEmpty()) {
        application = QStringLiteral("Vistrel");
    }
    // Desktops publish the interface under one of these two paths.
    for (const QString& path :
         {QStringLiteral("/org/freedesktop/ScreenSaver"), QStringLiteral("/ScreenSaver")}) {
        const QDBusMessage reply = Call(path, QStringLiteral("Inhibit"), {application, reason});
        if (reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() == 1 &&
            reply.arguments().front().canConvert<uint>()) {
            path_ = path;
            cookie_ = reply.arguments().front().toUInt();
            return;
        }
        if (reply.type() == QDBusMessage::ErrorMessage &&
            reply.errorName() == QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown")) {
            return;
        }
    }
}

ScreenSaverInhibitor::~ScreenSaverInhibitor() {
    if (cookie_) {
        Call(path_, QStringLiteral("UnInhibit"), {QVariant::fromValue(*cookie_)});
    }
}

} // namespace vistrel

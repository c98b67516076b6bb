// The screen saver stays off while an inhibitor lives: Inhibit on a private session bus
// with a stand-in service, answered through the event loop, UnInhibit with the same cookie
// when it goes (also when it goes before the answer came), nothing without a service.
#include "platform/qt/screen_saver_inhibitor.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

namespace vistrel {
namespace {

class FakeScreenSaver final : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() == QStringLiteral("Inhibit")) {
            ++inhibits;
            connection.send(message.createReply(QVariant::fromValue(uint(4711))));
            return true;
        }
        if (message.member() == QStringLiteral("UnInhibit")) {
            ++uninhibits;
            released = message.arguments().value(0).toUInt();
            connection.send(message.createReply());
            return true;
        }
        return false;
    }

    std::atomic<int> inhibits{0};
    std::atomic<int> uninhibits{0};
    std::atomic<uint> released{0};
};

// A session bus of the test's own, gone with the object.
class PrivateBus {
public:
    PrivateBus() {
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"),
                       QStringLiteral("--print-address")});
        if (daemon_.waitForStarted(5000) && daemon_.waitForReadyRead(5000)) {
            address = QString::fromUtf8(daemon_.readLine()).trimmed();
        }
    }
    ~PrivateBus() {
        daemon_.kill();
        daemon_.waitForFinished(5000);
    }
    QString address;

private:
    QProcess daemon_;
};

// The event loop runs until the inhibitor has its answer; false when it does not come.
bool WaitForAnswer(const ScreenSaverInhibitor& inhibitor) {
    const QDeadlineTimer deadline(10000);
    while (!inhibitor.Answered() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return inhibitor.Answered();
}

TEST(ScreenSaverInhibitor, InhibitsWhileItLivesAndOnlyWhereAServiceAnswers) {
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()) {
        GTEST_SKIP() << "dbus-daemon is not installed";
    }
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty());
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.address.toUtf8().constData(), 1);

    { // a bus without the service
        ScreenSaverInhibitor inhibitor;
        ASSERT_TRUE(WaitForAnswer(inhibitor));
        EXPECT_FALSE(inhibitor.Active());
    }

    QThread serviceThread;
    serviceThread.start();
    FakeScreenSaver service;
    service.moveToThread(&serviceThread);
    QDBusConnection connection =
        QDBusConnection::connectToBus(bus.address, QStringLiteral("fake-screen-saver"));
    ASSERT_TRUE(connection.isConnected());
    ASSERT_TRUE(connection.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
    ASSERT_TRUE(
        connection.registerVirtualObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &service));

    {
        ScreenSaverInhibitor inhibitor;
        ASSERT_TRUE(WaitForAnswer(inhibitor));
        EXPECT_TRUE(inhibitor.Active());
        EXPECT_EQ(service.inhibits.load(), 1);
        EXPECT_EQ(service.uninhibits.load(), 0);
    }
    EXPECT_EQ(service.uninhibits.load(), 1);
    EXPECT_EQ(service.released.load(), 4711u);

    { // gone before the event loop ran: the answer is waited for and given back
        ScreenSaverInhibitor inhibitor;
    }
    EXPECT_EQ(service.inhibits.load(), 2);
    EXPECT_EQ(service.uninhibits.load(), 2);

    connection.unregisterObject(QStringLiteral("/org/freedesktop/ScreenSaver"));
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-screen-saver"));
    serviceThread.quit();
    serviceThread.wait();
}

} // namespace
} // namespace vistrel

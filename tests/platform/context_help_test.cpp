// Help by control and the message boxes' Help button, in real Qt windows offscreen.
#include "platform/qt/context_help.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHelpEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWhatsThis>
#include <gtest/gtest.h>

#include "platform/message_service.h"
#include "platform/qt/qt_message_service.h"
#include "tests/support/recording_help.h"

namespace vistrel {
namespace {

// The recording help is never handed to the dialog, yet it receives the topics, so the code under
// test reaches it through the installed help service.
TEST(ContextHelp, WhatsThisOpensTheTopicOfTheControlOrItsGroup) {
    testing::RecordingHelp help;
    QDialog dialog;
    auto* group = new QGroupBox(QStringLiteral("Gruppe"), &dialog);
    auto* inGroup = new QCheckBox(QStringLiteral("in der Gruppe"), group);
    auto* own = new QCheckBox(QStringLiteral("eigene"), group);
    QWidget* none = new QCheckBox(QStringLiteral("ohne"), &dialog);
    SetHelpContext(*group, 800);
    SetHelpContext(*own, 801);
    int f1 = 0;
    EnableContextHelp(dialog, [&] { ++f1; });
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    // The check box has no topic of its own and takes the 800 of its parent group; a control with
    // no topic on the way up gives 0.
    EXPECT_EQ(HelpContextOf(inGroup), 800);
    EXPECT_EQ(HelpContextOf(none), 0);

    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The events go straight to each control, without a mouse. The control without a topic is
    // asked last and must add nothing to the recorded list.
    for (QWidget* control : {static_cast<QWidget*>(own), static_cast<QWidget*>(inGroup), none}) {
        QHelpEvent event(QEvent::WhatsThis, QPoint(1, 1), control->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(control, &event);
    }
    EXPECT_EQ(help.contexts, (std::vector<int>{801, 800}));

    dialog.activateWindow();
    // Shift+F1 only enters What's This mode. The callback must not run here, which the count of
    // exactly 1 after the plain F1 confirms.
    QTest::keyClick(&dialog, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_TRUE(QWhatsThis::inWhatsThisMode());
    // The mode is application-wide, so it is left before the next key press and before the dialog
    // goes away.
    QWhatsThis::leaveWhatsThisMode();
    QTest::keyClick(&dialog, Qt::Key_F1);
    EXPECT_EQ(f1, 1);
}

TEST(QtMessageService, TheHelpButtonOpensTheTopicAndKeepsTheBoxOpen) {
    testing::RecordingHelp help;
    QtMessageService messages;
    SetMessageService(&messages);
    int helpPresses = 0;
    // MessageDlg blocks in its own event loop. The timer is set before the call and fires inside
    // that loop, when the box is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QPushButton* helpButton = nullptr;
        QPushButton* ok = nullptr;
        // The box has two buttons, OK and Help. The one labelled "&Hilfe" is the help button and
        // the other one is taken as OK.
        for (QAbstractButton* b : box->buttons()) {
            (b->text() == QStringLiteral("&Hilfe") ? helpButton : ok) =
                static_cast<QPushButton*>(b);
        }
        ASSERT_NE(helpButton, nullptr);
        helpButton->click();
        // The second press shows that the first neither closed the box nor used up the button.
        helpButton->click();
        helpPresses = 2;
        EXPECT_TRUE(box->isVisible());
        // Ends the modal loop, so MessageDlg returns mrOk.
        ok->click();
    });
    EXPECT_EQ(MessageDlg("Frage", TMsgDlgType::mtInformation, mbOK | mbHelp, 411), mrOk);
    // The service is a local object and must be uninstalled before it goes out of scope.
    SetMessageService(nullptr);
    EXPECT_EQ(helpPresses, 2);
    EXPECT_EQ(help.contexts, (std::vector<int>{411, 411}));
}

} // namespace
} // namespace vistrel

// The real presentation window, offscreen, driven with QTest: keys and clicks reach the
// show, the picture reaches the screen, and the window modes and the comments box follow.
#include "engine/views/comments_box_form.h"
#include "engine/views/show_form.h"

#include "engine/views/blend_screen.h"
#include "engine/views/speed_chg_form.h"
#include "tests/engine/fake_picture_loader.h"
#include "tests/engine/show_test_fixture.h"
#include "tests/support/modal_window.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <map>

namespace vistrel::testing {
namespace {

// Holds a show of three one-colour pictures, a and c red, b green, so that a step to a neighbour
// is visible as a change of colour. A test first adjusts doc, files or the settings and then calls
// Open, which builds the window from them.
class ShowFormTest : public ::testing::Test {
protected:
    ShowFormTest() {
        for (const char* name : {"a.bmp", "b.bmp", "c.bmp"}) {
            FakePictureLoader::File file;
            file.color = name[0] == 'b' ? clGreen : clRed;
            TPicInfoObject entry;
            entry.FileName = name;
            entry.Comment = std::string("Kommentar ") + name;
            doc->Add(entry);
            files[name] = file;
        }
        doc->Pause = 100000; // the show steps only when told
        doc->UseBlendings = false;
    }
    // This body runs before the members are destroyed, so the window goes while the document it
    // was given still exists. If the window has already deleted itself, the QPointer is null and
    // the delete does nothing.
    ~ShowFormTest() override { delete form; }

    // Starts the show and waits until the first picture has been loaded, so each test begins with
    // a.bmp as the single load. The fake files are copied into the loader here; later changes to
    // files have no effect. A failed ASSERT leaves only this method, not the test that called it.
    void Open() {
        auto loader = std::make_unique<FakePictureLoader>();
        loader->files = files;
        // The window takes ownership of the loader with the services; this pointer is just for
        // looking at it and must not be used once the window is gone.
        this->loader = loader.get();
        TShowForm::Services services;
        services.Loader = std::move(loader);
        services.Music = std::make_unique<FakeMusicPlayer>();
        form = new TShowForm(std::move(services));
        form->StartShow(doc.get(), true);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        ASSERT_TRUE(QTest::qWaitFor([&] { return this->loader->loads.size() == 1; }));
    }

    std::string LastLoaded() const { return loader->loads.back(); }
    QRgb ScreenCentre() const {
        const QImage shown = form->SlydeImage->grab().toImage();
        // The mask drops the alpha byte, so the result compares with plain 0xRRGGBB values.
        return shown.pixel(shown.width() / 2, shown.height() / 2) & 0xFFFFFF;
    }
    // The comments boxes the window holds (the class has no meta-object of its own).
    int CommentsBoxes() const {
        int boxes = 0;
        for (QObject* child : form->children()) {
            boxes += dynamic_cast<TCommentsBoxForm*>(child) != nullptr ? 1 : 0;
        }
        return boxes;
    }
    // Objects given to deleteLater are freed when control returns to the event loop, which doesn't
    // happen in the middle of a test. Sending the deferred deletions explicitly frees them now, so
    // the test can check what is left.
    static void ProcessDeletes() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    DefaultSettings settings_;
    FakeTickClock clock{0, 5};
    RecordingMessages messages;
    std::map<std::string, FakePictureLoader::File> files;
    std::unique_ptr<TVistrel> doc = std::make_unique<TVistrel>();
    FakePictureLoader* loader = nullptr;
    // Turns null by itself when the window is destroyed, which is how the tests see that a show
    // has ended.
    QPointer<TShowForm> form;
};

TEST_F(ShowFormTest, ArrowsStepSpacePausesAndResumesEscEnds) {
    Open();
    EXPECT_EQ(ShowForm, form.data());
    EXPECT_EQ(ScreenCentre(), 0xFF0000u); // red a, zoomed over the whole paint box
    const QSize client = form->SlydeScrollBox->viewport()->size();
    EXPECT_EQ(form->SlydeImage->size(), client);
    EXPECT_EQ(form->Controller().Bitmap().Width(), client.width());

    QTest::keyClick(form, Qt::Key_Right);
    EXPECT_EQ(LastLoaded(), "b.bmp");
    EXPECT_EQ(ScreenCentre(), 0x008000u);
    QTest::keyClick(form, Qt::Key_Left);
    EXPECT_EQ(LastLoaded(), "a.bmp");

    // Space toggles the running show, and the start and pause buttons change with it: start is
    // enabled only while the show is paused.
    QTest::keyClick(form, Qt::Key_Space);
    EXPECT_FALSE(form->Controller().Running());
    EXPECT_TRUE(form->ShowStartBtn->isEnabled());
    EXPECT_FALSE(form->ShowPauseBtn->isEnabled());
    QTest::keyClick(form, Qt::Key_Space);
    EXPECT_TRUE(form->Controller().Running());
    EXPECT_FALSE(form->ShowStartBtn->isEnabled());

    // A release whose press went elsewhere (a dialog) does not end the show.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(form, &release);
    ProcessDeletes();
    ASSERT_FALSE(form.isNull());

    QTest::keyClick(form, Qt::Key_Escape);
    // Esc only schedules the window's deletion; after this call both the guarded pointer and the
    // global one are null.
    ProcessDeletes();
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(ShowForm, nullptr);
}

TEST_F(ShowFormTest, LeftClickTogglesTheNavigationBarAndTheZoomedPictureFollows) {
    Open();
    const int withBar = form->SlydeScrollBox->height();
    EXPECT_EQ(form->NavigationBarPanel->height(), 27);
    // The bar has the system's colours, not the black of the window around it.
    const QImage bar = form->NavigationBarPanel->grab().toImage();
    // The menu panel is 240 wide and its last button ends at 212 + 23 = 235, so x = 238 hits the
    // bare panel to the right of the buttons.
    EXPECT_EQ(bar.pixelColor(238, 13), QApplication::palette().color(QPalette::Window));
    QTest::mouseClick(form->SlydeImage, Qt::LeftButton);
    EXPECT_FALSE(form->NavigationBarPanel->isVisible());
    // The 27 pixels of the hidden bar go to the scroll box, and the zoomed bitmap is made anew at
    // that height.
    EXPECT_EQ(form->SlydeScrollBox->height(), withBar + 27);
    EXPECT_EQ(form->Controller().Bitmap().Height(), withBar + 27);
    EXPECT_EQ(ScreenCentre(), 0xFF0000u);
    QTest::mouseClick(form->SlydeImage, Qt::LeftButton);
    EXPECT_TRUE(form->NavigationBarPanel->isVisible());
    EXPECT_EQ(form->Controller().Bitmap().Height(), withBar);
    // Both changes of size were served from the picture already loaded, without reading the file
    // again.
    EXPECT_EQ(loader->loads.size(), 1u);
}

TEST_F(ShowFormTest, ALargePictureAtItsOwnSizeScrollsAndTheNextZoomedOneFillsTheBoxAgain) {
    // Pictures count from 0, so 1 is b.bmp. These changes come before Open because it copies the
    // files and starts the show.
    doc->GetPicture(1)->ZoomImage = false;
    doc->GetPicture(1)->CenterImage = true;
    files["b.bmp"].width = 3000;
    files["b.bmp"].height = 300;
    Open();
    QScrollArea* box = form->SlydeScrollBox;
    QTest::keyClick(form, Qt::Key_Right);
    EXPECT_TRUE(box->horizontalScrollBar()->isVisible());
    // Although the picture is to be centred, one wider than the box starts at its left edge.
    EXPECT_EQ(box->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(form->SlydeImage->width(), 3000);
    EXPECT_EQ(form->SlydeImage->height(), box->height()); // not higher than the box
    EXPECT_EQ(form->Controller().Bitmap().Width(), 3000);

    QTest::keyClick(form, Qt::Key_Right);
    EXPECT_FALSE(box->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(box->verticalScrollBar()->isVisible());
    // With the scroll bars gone the viewport has to fill the whole box again; space still reserved
    // for a bar would leave the zoomed picture too small.
    EXPECT_EQ(box->viewport()->size(), box->size());
    EXPECT_EQ(form->SlydeImage->size(), box->size());
    EXPECT_EQ(ScreenCentre(), 0xFF0000u);
}

TEST_F(ShowFormTest, RightClickSwitchesBetweenFullScreenAndAStayOnTopWindow) {
    doc->ShowCommentsBox = true;
    Open();
    ASSERT_NE(CommentsBoxForm, nullptr);
    EXPECT_TRUE(form->isFullScreen());
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    // A right click takes the window out of full screen, gives it a frame and keeps it on top; the
    // next one undoes all three. Changing window flags hides a Qt widget, so it must be visible
    // again afterwards.
    QTest::mouseClick(form->SlydeImage, Qt::RightButton);
    EXPECT_FALSE(form->isFullScreen());
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(form->isVisible());

    QTest::mouseClick(form->SlydeImage, Qt::RightButton);
    EXPECT_TRUE(form->isFullScreen());
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // A box already replaced but still waiting for its deletion would otherwise be counted too.
    ProcessDeletes();
    // Shown again three times; the show's start opened one comments box, no more.
    EXPECT_EQ(CommentsBoxes(), 1);
}

TEST_F(ShowFormTest, TheCommentsBoxShowsTheCommentAndHandsItsKeysToTheShow) {
    Open();
    QTest::keyClick(form, Qt::Key_K);
    ASSERT_NE(CommentsBoxForm, nullptr);
    QPlainTextEdit* memo = CommentsBoxForm->CommentsMemo;
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Kommentar a.bmp"));
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(CommentsBoxForm->windowTitle(), QStringLiteral("Kommentar"));

    // The key goes to the read-only memo, yet the show steps on, and the memo then holds the
    // comment of the new picture.
    QTest::keyClick(memo, Qt::Key_Right);
    EXPECT_EQ(LastLoaded(), "b.bmp");
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Kommentar b.bmp"));
    QTest::keyClick(memo, Qt::Key_Space);
    EXPECT_FALSE(form->Controller().Running());

    QTest::keyClick(memo, Qt::Key_K); // closes the box from inside its own key event
    EXPECT_EQ(CommentsBoxForm, nullptr);
    // The global pointer is cleared as soon as the box closes; the object itself goes only here,
    // after its own key event has returned.
    ProcessDeletes();
    EXPECT_EQ(CommentsBoxes(), 0);

    form->Controller().OpenComments();
    // The old memo was deleted along with its box, so the new box's memo is fetched through the
    // global pointer. Esc typed there ends the whole show and takes the box with it.
    QTest::keyClick(CommentsBoxForm->CommentsMemo, Qt::Key_Escape);
    ProcessDeletes();
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(CommentsBoxForm, nullptr);
}

TEST_F(ShowFormTest, TheCommentsMenuColoursTheTextThroughTheShowsDialog) {
    Open();
    form->Controller().OpenComments();
    TCommentsBoxForm* box = CommentsBoxForm;
    ASSERT_NE(box, nullptr);
    struct ColourCase {
        QAction* item;
        QPalette::ColorRole role;
        QColor colour;
    };
    for (const ColourCase& c : {ColourCase{box->Vordergrundfarbe1, QPalette::Text, Qt::yellow},
                                {box->Hintergrundfarbe1, QPalette::Base, Qt::darkBlue}}) {
        bool onTopDuringDialog = true;
        // trigger returns only after the colour dialog has closed, so the answer is queued first
        // and runs inside the dialog's own event loop.
        QTimer::singleShot(0, form, [&] {
            onTopDuringDialog = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            form->ColorDialog1().setCurrentColor(c.colour);
            form->ColorDialog1().accept();
        });
        c.item->trigger();
        EXPECT_FALSE(onTopDuringDialog);
        // The box gives up staying on top only while the dialog is open and takes it back
        // afterwards. The chosen colour lands in the palette role that belongs to the menu item,
        // text or background.
        EXPECT_TRUE(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_EQ(box->CommentsMemo->palette().color(c.role), c.colour);
    }
    box->Schliessen->trigger();
    EXPECT_EQ(CommentsBoxForm, nullptr);
    // Closing from the menu also withdraws the wish for comments in the controller, besides
    // removing the box.
    EXPECT_FALSE(form->Controller().CommentsWanted());
}

TEST_F(ShowFormTest, WithoutTheInfoButtonKeyIStillOpensTheInfoWindow) {
    // Has to be set before Open, because the window decides while it is built whether to create
    // the button and its separator.
    DontShowInfoBtn = true;
    Open();
    EXPECT_EQ(form->InfoBtn, nullptr);
    EXPECT_EQ(form->ThirdSeparator, nullptr);
    int infoShown = 0;
    // Counts the requests, so the test sees that the key reaches the controller without any
    // button.
    form->Controller().OnInfo = [&] { ++infoShown; };
    QTest::keyClick(form, Qt::Key_I);
    EXPECT_EQ(infoShown, 1);
}

TEST_F(ShowFormTest, AWindowClosedWhileItsDelayDialogIsOpenGoesOnceTheDialogHasClosed) {
    Open();
    TSpeedChgForm dialog;
    bool stayedUnderTheDialog = false;
    // Pressing P runs this dialog modally from within the window's key handler. Closing the window
    // at that moment must not destroy it, since the handler still has to return into it; so it
    // stays alive and visible until the dialog is gone.
    WhenShown(&dialog, [&] {
        form->close();
        ProcessDeletes();
        stayedUnderTheDialog = !form.isNull() && form->isVisible();
        dialog.reject();
    });
    // Returns only once the dialog has been rejected, so the lambda has already run when its
    // result is checked.
    QTest::keyClick(form, Qt::Key_P);
    EXPECT_TRUE(stayedUnderTheDialog);
    ProcessDeletes();
    EXPECT_TRUE(form.isNull());
}

TEST_F(ShowFormTest, TheButtonsStandWhereTheBarHasThem) {
    Open();
    struct ButtonCase {
        QToolButton* button;
        int x;
        const char* hint;
    };
    // The first four buttons adjoin, each 23 wide: 1, 24, 47, 70. The hints are compared as UTF-8
    // because of the umlaut.
    for (const ButtonCase& b : {ButtonCase{form->LastSlydeBtn, 1, "Voriges Bild"},
                                {form->ShowStartBtn, 24, "Vistrel starten/fortsetzen"},
                                {form->ShowPauseBtn, 47, "Vistrel anhalten/Pause"},
                                {form->NextSlydeBtn, 70, "Nächstes Bild"},
                                {form->EnableMusicButton, 183, "Musik ein/aus"},
                                {form->InfoBtn, 212, "Info"}}) {
        EXPECT_EQ(b.button->geometry(), QRect(b.x, 2, 23, 22)) << b.hint;
        EXPECT_EQ(b.button->toolTip(), QString::fromUtf8(b.hint));
    }
    EXPECT_EQ(form->MenuPanel->width(), 240);
    EXPECT_EQ(form->MediaPlayerPanel->width(), 9);
    EXPECT_FALSE(form->EnableMusicButton->isEnabled()); // no music in this show
    QTest::mouseClick(form->NextSlydeBtn, Qt::LeftButton);
    EXPECT_EQ(LastLoaded(), "b.bmp");
}

} // namespace
} // namespace vistrel::testing

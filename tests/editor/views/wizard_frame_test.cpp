// The wizards' shared frame on a small wizard of its own, offscreen: pages by name, the side
// picture, the size from the font, the bar's Tab order and what Enter and Space press.
#include "editor/views/wizard_frame.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <map>

#include "engine/views/image_control.h"
#include "tests/support/window_fit.h"

namespace vistrel {
namespace {

// Two pages and a bar built with the frame's own calls, plus a count of the clicks each button
// receives. The first page names a side picture and the second passes nullptr for it.
class SmallWizard final : public TWizardFrame {
public:
    // wideText becomes the check box caption on the second page, so a long one makes that page
    // demand width. A firstPageHeight of 0 leaves the spacer out, and a positive one puts a widget
    // of exactly that height under the edit.
    explicit SmallWizard(const char* wideText = "Kurz", int firstPageHeight = 0)
        : TWizardFrame("SmallWizard", "Kleiner Assistent", nullptr) {
        auto* first = new QVBoxLayout;
        first->addWidget(Edit = new QLineEdit);
        if (firstPageHeight > 0) {
            auto* tall = new QWidget;
            tall->setFixedHeight(firstPageHeight);
            first->addWidget(tall);
        }
        PageControl->addWidget(Page("FirstPage", "CDASSIST", first));
        auto* second = new QVBoxLayout;
        second->addWidget(new QCheckBox(QString::fromUtf8(wideText)));
        PageControl->addWidget(Page("SecondPage", nullptr, second));
        AddButtonBar(CancelPlace::Left);
        FinishBtn = AddBarButton("FinishBtn", "&Fertigstellen");
        // Has to come after AddButtonBar and AddBarButton, because findChildren returns just the
        // buttons that exist by now; one added later would go uncounted.
        for (QPushButton* button : findChildren<QPushButton*>()) {
            // The map entry appears with the first click, so the size of clicks is the number of
            // different buttons pressed, provided a test doesn't index a button that was not
            // pressed.
            connect(button, &QPushButton::clicked, this, [this, button] { ++clicks[button]; });
        }
        FitFrame();
    }
    // Returns void because ASSERT_TRUE needs it; a failure there ends Open but not the calling
    // test. The window must be active before FocusNext, since QApplication::focusWidget reports
    // nothing for an inactive application.
    void Open() {
        show();
        activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(this));
        FocusNext();
    }

    QLineEdit* Edit = nullptr;
    QPushButton* FinishBtn = nullptr;
    std::map<QPushButton*, int> clicks;
};

QString Page(const SmallWizard& wizard) {
    return wizard.PageControl->currentWidget()->objectName();
}

TEST(WizardFrame, PagesByNameWithTheSidePictureInAWindowGrownFromTheFont) {
    testing::WithDesktopFonts([] {
        SmallWizard wizard;
        wizard.Open();
        EXPECT_EQ(Page(wizard), QStringLiteral("FirstPage"));
        // The picture control is found under the page's name with "Image" appended.
        auto* image = wizard.findChild<TImage*>(QStringLiteral("FirstPageImage"));
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->parentWidget()->size(), QSize(145, 239));
        EXPECT_NE(image->Picture.Graphic(), nullptr);
        wizard.ShowPage("SecondPage");
        EXPECT_EQ(Page(wizard), QStringLiteral("SecondPage"));
        // An unknown name leaves the current page in place.
        wizard.ShowPage("NoSuchPage");
        EXPECT_EQ(Page(wizard), QStringLiteral("SecondPage"));
        EXPECT_EQ(wizard.width(), 427) << "as designed where the texts fit";
        EXPECT_GE(wizard.height(), 300);
        EXPECT_TRUE(testing::WindowFits(wizard));
    });
    // The caption is too long for the designed width of 427, so the frame has to grow and still
    // pass WindowFits.
    SmallWizard wide("Ein Kästchen mit einem so langen Text, dass der Assistent dafür breiter "
                     "werden muss, als er entworfen wurde");
    wide.Open();
    wide.ShowPage("SecondPage");
    EXPECT_GT(wide.width(), 427);
    EXPECT_TRUE(testing::WindowFits(wide));
}

TEST(WizardFrame, APageThatSetsTheHeightLeavesTheBarWhole) {
    // 0 is the plain wizard; 500 makes the page alone taller than the height of 300 checked above,
    // so the bar would be squeezed if the window did not grow with it.
    for (const int pageHeight : {0, 500}) {
        SmallWizard wizard("Kurz", pageHeight);
        wizard.Open();
        auto* bar = wizard.findChild<QWidget*>(QStringLiteral("BottomPanel"));
        ASSERT_NE(bar, nullptr);
        EXPECT_GE(bar->height(), bar->layout()->minimumSize().height()) << pageHeight;
        EXPECT_GE(bar->height(), 34) << pageHeight;
        EXPECT_GT(wizard.height(), pageHeight) << pageHeight;
    }
}

TEST(WizardFrame, TabWalksTheBarFromLeftToRightAndEnterOrSpacePressesTheFocusedButton) {
    SmallWizard wizard;
    wizard.Open();
    EXPECT_EQ(QApplication::focusWidget(), wizard.NextBtn);
    // With autoDefault or default set, Qt's dialogs let Enter press a button that doesn't have the
    // focus.
    for (QPushButton* button : wizard.findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->autoDefault() || button->isDefault()) << button->text().toStdString();
    }
    QWidget* shown[] = {wizard.CancelBtn, wizard.BackBtn, wizard.NextBtn, wizard.FinishBtn};
    // Four buttons give three neighbouring pairs; the Tab order and the x positions must agree in
    // each.
    for (size_t i = 0; i + 1 < std::size(shown); ++i) {
        EXPECT_EQ(shown[i]->nextInFocusChain(), shown[i + 1]) << i;
        EXPECT_LT(shown[i]->x(), shown[i + 1]->x()) << i;
    }
    QTest::keyClick(wizard.NextBtn, Qt::Key_Return);
    QTest::keyClick(wizard.NextBtn, Qt::Key_Space);
    EXPECT_EQ(wizard.clicks[wizard.NextBtn], 2);
    // Enter in an edit stays the edit's.
    wizard.Edit->setFocus();
    QTest::keyClick(wizard.Edit, Qt::Key_Return);
    // The one entry is NextBtn's from the two key presses above, so Enter in the edit pressed no
    // other button.
    EXPECT_EQ(wizard.clicks.size(), 1u);
    EXPECT_TRUE(wizard.isVisible());
}

} // namespace
} // namespace vistrel

// The wizard's controller where its window cannot show it: the example link's timer.
#include "editor/html/html_assistent.h"

#include "editor/html/gallery_progress.h"
#include "platform/message_service.h"
#include "tests/editor/main_window/fake_main_window.h"
#include "tests/editor/html/recording_sink.h"
#include "tests/support/fake_timer.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// This view answers every question with a refusal or an empty result and does nothing on the other
// calls, so the controller runs with no window and the test reads its state directly.
class QuietView final : public HTMLAssistentView {
public:
    void Refresh() override {}
    void CloseWindow() override {}
    GallerySink& Sink() override { return sink; }
    int RunExitDialog(const TGalleryResult&) override { return mrNo; }
    bool EditText(std::string&) override { return false; }
    bool EditCompression(TCompressionWord&) override { return false; }
    void RunThumbNailSizeDlg() override {}
    void RunNavigationLinksDlg() override {}
    std::string ChoosePresetToLoad(const std::string&) override { return {}; }
    std::string ChoosePresetToSave(const std::string&) override { return {}; }
    testing::RecordingSink sink;
};

TEST(HTMLAssistentController, TheExampleLinkShowsClickAndVisitedColoursForFiveSeconds) {
    QuietView view;
    testing::FakePictureList list;
    auto timer = std::make_unique<testing::FakeTimer>();
    // The reference is taken before std::move empties `timer`. From then on the controller holds
    // the clock and this is the test's only way to advance it.
    testing::FakeTimer& clock = *timer;
    THTMLAssistentController wizard(view, list, "", std::move(timer), "");
    wizard.FormActivate();
    // A reference, so each comparison reads the preset the controller is using at that moment.
    const TMyHTMLPreset& p = wizard.FPreset;
    EXPECT_EQ(wizard.ExLinkColor(), p.LinkColor);
    wizard.ExLinkLabelMouseDown();
    EXPECT_EQ(wizard.ExLinkColor(), p.ALinkColor);
    wizard.ExLinkLabelMouseUp();
    EXPECT_EQ(wizard.ExLinkColor(), p.VLinkColor);
    // The limit is 5000 ms: after 4999 the visited colour must still show, one more millisecond
    // restores the link colour, and the timer must have stopped itself.
    clock.Advance(4999);
    EXPECT_EQ(wizard.ExLinkColor(), p.VLinkColor);
    clock.Advance(1);
    EXPECT_EQ(wizard.ExLinkColor(), p.LinkColor);
    EXPECT_FALSE(clock.Running());
}

} // namespace
} // namespace vistrel

#pragma once
// A show controller over a fake window, timer, loader and music player, with the program
// settings at their defaults and transitions that end at once.

#include "engine/document/document.h"
#include "engine/settings/settings.h"
#include "engine/show/show_controller.h"
#include "platform/random.h"
#include "tests/engine/fake_picture_loader.h"
#include "tests/engine/fake_show_view.h"
#include "tests/support/fake_music_player.h"
#include "tests/support/fake_tick_clock.h"
#include "tests/support/fake_timer.h"
#include "tests/support/recording_messages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vistrel::testing {

class DefaultSettings {
public:
    DefaultSettings() {
        RestoreDefaultSettings();
        RandSeed = 0;
    }
    ~DefaultSettings() { RestoreDefaultSettings(); }
};

class ShowFixture : public ::testing::Test {
protected:
    ShowFixture() {
        view.timer = &timer;
        loader.timer = &timer;
    }

    // The controller reads the settings when it is made; a test changes them first.
    ShowController& Show() {
        if (!show_) {
            show_ = std::make_unique<ShowController>(view, timer, loader, music);
        }
        return *show_;
    }

    // An entry named Name that the loader knows as File.
    TPicInfoObject& Add(const std::string& Name, bool Shown = true,
                        FakePictureLoader::File File = {}) {
        loader.files[Name] = File;
        TPicInfoObject entry;
        entry.FileName = Name;
        entry.Comment = "Kommentar zu " + Name;
        entry.ShowImage = Shown;
        doc->Add(entry);
        return *doc->GetPicture(doc->Count() - 1);
    }

    void Start(bool Run = true) { Show().StartShow(doc.get(), Run); }

    // A key going down and up in the window.
    void Key(uint16_t VirtualKey) {
        Show().FormKeyDown(VirtualKey);
        Show().FormKeyUp(VirtualKey);
    }

    std::string LastLoaded() const { return loader.loads.empty() ? "" : loader.loads.back(); }

    DefaultSettings settings_;
    FakeTickClock clock{0, 5};
    RecordingMessages messages;
    FakeShowView view;
    FakeTimer timer;
    FakePictureLoader loader;
    FakeMusicPlayer music;
    // The controller only borrows it; a test that starts another show releases it first.
    std::unique_ptr<TVistrel> doc = std::make_unique<TVistrel>();

private:
    std::unique_ptr<ShowController> show_;
};

} // namespace vistrel::testing

#pragma once
// The editor's main window offscreen, with temporary settings, data and program folders,
// fake file dialogs, recorded boxes and a recording shell; shown and active after its
// first activation. Tips of the day are counted and closed.

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/main_window/views/qx_form.h"
#include "editor/main_window/views/show_file_dialogs.h"
#include "editor/main_window/views/symbol_check_list_box.h"
#include "editor/views/did_you_know_form.h"
#include "tests/player/player_test_support.h"
#include "tests/support/recording_messages.h"
#include "tests/support/recording_shell.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace vistrel::testing {

class FakeShowFileDialogs final : public ShowFileDialogs {
public:
    std::string ChooseShowToOpen(QWidget*, const std::string&) override { return open; }
    std::string ChooseShowToSave(QWidget*, const std::string&) override { return save; }
    std::vector<std::string> ChoosePictures(QWidget*, const std::string&) override {
        return pictures;
    }
    std::string open;
    std::string save;
    std::vector<std::string> pictures;
};

class MainWindowFixture : public ::testing::Test {
protected:
    MainWindowFixture() {
        // The logo closes at once; no question on closing unless a test asks for one.
        std::filesystem::create_directories(config.file("Velm-Software/Vistrel"));
        config.write("Velm-Software/Vistrel/2.0.reg",
                     "\"LogoPause\"=dword:00000001\n\"ConfirmExit\"=dword:00000000\n");
        form = new TQXForm(&dialogs);
        // Every tip of the day is counted and closed.
        tipCloser.callOnTimeout([this] {
            auto* tip = dynamic_cast<TDidYouKnowForm*>(QApplication::activeModalWidget());
            if (tip != nullptr && tip->isVisible() && tip != lastTip) {
                lastTip = tip;
                ++tips;
                tip->CloseBtn->click();
            }
        });
        tipCloser.start(5);
    }
    ~MainWindowFixture() override { delete form.data(); }

    void ShowActive() {
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        ASSERT_TRUE(QTest::qWaitFor([this] { return tips > 0; }, 5000));
        // Back from the logo window, as a window manager would do.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }
    // A show the test edited before is dropped: No to the save question.
    void Open(const std::string& show) {
        dialogs.open = show;
        if (form->Controller().ShowChanged) {
            messages.answers.push_front(mrNo);
        }
        QTest::keyClick(form, Qt::Key_O, Qt::ControlModifier);
    }
    TSymbolCheckListBox& List() { return *form->PicListBox; }

    TempDir program;
    TempDir config;
    TempDir data;
    ScopedEnv configHome{"XDG_CONFIG_HOME", config.path().c_str()};
    ScopedEnv dataHome{"XDG_DATA_HOME", data.path().c_str()};
    ProgramFolderSettings settings{program.path().string()};
    RecordingMessages messages;
    RecordingShell shell;
    FakeShowFileDialogs dialogs;
    QPointer<TQXForm> form;
    int tips = 0;
    QTimer tipCloser;
    QPointer<QWidget> lastTip;
};

} // namespace vistrel::testing

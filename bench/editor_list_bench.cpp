// Section "editor_list": the main window's commands over long picture lists, on the real
// window and its list offscreen, each beside opening the same show: select all (Ctrl+A),
// invert the selection of a wholly selected list (Ctrl+U), swap ticks and crosses, untick
// "Bild anzeigen" for every selected picture, and adding 10,000 files through AddFiles
// (one duplicate and one unknown extension, both answered "Alle"). Every figure includes
// the events the window handles afterwards (layout and paint). The goal: each command over
// 100,000 pictures under 0.5 s and at most the time of opening (ratio at most 1.0); adding
// 10,000 files under 0.1 s to an empty list and under 1 s to a list of 100,000.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QItemSelectionModel>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench.h"
#include "editor/main_window/main_window_controller.h"
#include "editor/main_window/picture_commands.h"
#include "editor/main_window/views/qx_form.h"
#include "editor/main_window/views/show_file_dialogs.h"
#include "editor/main_window/views/symbol_check_list_box.h"
#include "engine/document/document.h"
#include "platform/message_service.h"
#include "tests/player/player_test_support.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace vistrel::bench {
namespace {

constexpr int kRuns = 3;
constexpr int kAdded = 10000;

class NoDialogs final : public ShowFileDialogs {
public:
    std::string ChooseShowToOpen(QWidget*, const std::string&) override { return {}; }
    std::string ChooseShowToSave(QWidget*, const std::string&) override { return {}; }
    std::vector<std::string> ChoosePictures(QWidget*, const std::string&) override { return {}; }
};

// The questions of adding are answered "Alle" and counted, any other box No or OK.
class AnswerAll final : public MessageService {
public:
    AnswerAll() { SetMessageService(this); }
    ~AnswerAll() override { SetMessageService(nullptr); }
    int Show(const MessageRequest& request) override {
        if (request.buttons & mbAll) {
            ++shown;
            return mrAll;
        }
        return request.buttons & mbNo ? mrNo : mrOk;
    }
    int shown = 0;
};

// The window's own work after a command: the delayed layout and the repaint.
void Settle() {
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1000);
    }
}

std::string PictureName(const std::string& folder, int i) {
    char number[16];
    std::snprintf(number, sizeof number, "%06d", i);
    return "/home/anna/Bilder/" + folder + "/Bild " + number + ".jpg";
}

std::string WriteShow(const testing::TempDir& dir, int count) {
    std::vector<TPicInfoObject> pictures(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        pictures[static_cast<size_t>(i)].FileName = PictureName("Urlaub", i);
    }
    TVistrel document;
    document.AddPictures(pictures);
    const std::string name = dir.file("Urlaub " + std::to_string(count) + ".vsq");
    document.SaveToFile(name);
    return name;
}

class ListBench {
public:
    ListBench() {
        std::filesystem::create_directories(config_.file("Velm-Software/Vistrel"));
        config_.write("Velm-Software/Vistrel/2.0.reg",
                      "\"LogoPause\"=dword:00000001\n\"ConfirmExit\"=dword:00000000\n"
                      "\"ShowTips\"=dword:00000000\n");
        form_ = new TQXForm(&dialogs_);
        form_->show();
        form_->activateWindow();
        Settle();
        for (int i = 0; i < kAdded - 2; ++i) {
            added_.push_back(PictureName("Neu", i));
        }
        added_.push_back(PictureName("Urlaub", 0)); // a duplicate once the show is open
        added_.push_back("/home/anna/Bilder/Neu/Liesmich.txt");
    }
    ~ListBench() { delete form_; }
    ListBench(const ListBench&) = delete;
    ListBench& operator=(const ListBench&) = delete;

    void Run(int count) {
        const std::string show = WriteShow(dir_, count);
        const double open = Seconds([] {}, [&] { form_->Controller().OpenShow(show); });
        Check(List().Items().Count() == count, "the show did not open");
        const std::string size = std::to_string(count);
        Report("editor_list", "opening " + size + " pictures", open * 1e3, "ms");
        const auto report = [&](const std::string& what, double seconds) {
            ReportComparison("editor_list: " + what + ", " + size + " pictures", seconds * 1e3,
                             "opening", open * 1e3);
        };
        QItemSelectionModel& selection = *List().selectionModel();

        report("Ctrl+A (select all)",
               Seconds([&] { SelectOnlyFirst(); }, [&] { form_->MarkAllPics->trigger(); }));
        Check(List().SelCount() == count, "Ctrl+A left pictures unselected");

        report("Ctrl+U (invert selection, all selected)",
               Seconds([&] { SelectAll(); }, [&] { form_->ReversMark->trigger(); }));
        Check(List().SelCount() == 0, "Ctrl+U left pictures selected");

        selection.clearSelection();
        report("invert ticks", Seconds([] {}, [&] { form_->ReverseCheckMark->trigger(); }));

        report("unticking \"Bild anzeigen\" for all selected",
               Seconds(
                   [&] {
                       TickAll();
                       SelectAll();
                       form_->ShowImageCheck->setChecked(true);
                   },
                   [&] { form_->ShowImageCheck->click(); }));
        Check(!List().Items().GetChecked(count - 1), "the last picture is still ticked");

        // The show as opened: its names are first gathered by the first question.
        const auto reopen = [&] { form_->Controller().OpenShow(show); };
        answers_.shown = 0;
        report("adding 10,000 files", Seconds(reopen, [&] { AddFiles(); }));
        Check(List().Items().Count() == count + kAdded, "not every file was added");
        Check(answers_.shown == 2 * kRuns, "other questions than the two were asked");

        // Further commands over the whole list, beyond the goal's table.
        report("removing every second picture, crossed, all selected",
               Seconds(
                   [&] {
                       reopen();
                       CrossEverySecond();
                       SelectAll();
                   },
                   [&] { form_->DeleteUnchecked->trigger(); }));
        Check(List().SelCount() == count / 2, "the ticked pictures lost their selection");
        report("removing all selected (Ctrl+A, Ctrl+D)",
               Seconds(
                   [&] {
                       reopen();
                       SelectAll();
                   },
                   [&] { form_->DeletePicture->trigger(); }));
        Check(List().Items().Count() == 0, "selected pictures stayed");
        report("sorting by name, descending",
               Seconds(reopen, [&] { form_->SortNameDown->trigger(); }));
        Check(List().Items().GetItemData(0)->FileName == PictureName("Urlaub", count - 1),
              "not sorted");
    }

    // Adding to the list of a new show; its ratio is to opening 10,000 pictures.
    void RunEmpty(double openSeconds) {
        const double add =
            Seconds([&] { form_->Controller().NewVistrelClick(); }, [&] { AddFiles(); });
        Check(List().Items().Count() == kAdded, "not every file was added");
        ReportComparison("editor_list: adding 10,000 files to an empty list", add * 1e3,
                         "opening 10000", openSeconds * 1e3);
    }

    double OpenSeconds(int count) {
        const std::string show = WriteShow(dir_, count);
        return Seconds([] {}, [&] { form_->Controller().OpenShow(show); });
    }

private:
    TSymbolCheckListBox& List() { return *form_->PicListBox; }

    template <class Setup, class Body> double Seconds(Setup&& setup, Body&& body) {
        return MedianSeconds(
            kRuns,
            [&] {
                setup();
                Settle();
            },
            [&] {
                body();
                Settle();
            });
    }

    void AddFiles() { form_->Commands().Editing.AddFiles(added_); }

    // The state after opening: the first picture selected and current.
    void SelectOnlyFirst() {
        QItemSelectionModel& selection = *List().selectionModel();
        selection.clearSelection();
        selection.setCurrentIndex(List().model()->index(0, 0), QItemSelectionModel::Select);
    }
    // As select all leaves it, untimed.
    void SelectAll() { form_->MarkAllPics->trigger(); }
    // Untimed: straight into the entries, with one repaint.
    void TickAll() {
        SymbolCheckList& items = List().Items();
        for (int i = 0; i < items.Count(); ++i) {
            items.GetItemData(i)->ShowImage = true;
        }
        List().viewport()->update();
    }
    void CrossEverySecond() {
        SymbolCheckList& items = List().Items();
        for (int i = 1; i < items.Count(); i += 2) {
            items.GetItemData(i)->ShowImage = false;
        }
        List().viewport()->update();
    }

    static void Check(bool ok, const char* what) {
        if (!ok) {
            std::fprintf(stderr, "editor_list: %s\n", what);
            std::exit(1);
        }
    }

    testing::TempDir dir_;
    testing::TempDir program_;
    testing::TempDir config_;
    testing::TempDir data_;
    testing::ScopedEnv configHome_{"XDG_CONFIG_HOME", config_.path().c_str()};
    testing::ScopedEnv dataHome_{"XDG_DATA_HOME", data_.path().c_str()};
    testing::ProgramFolderSettings settings_{program_.path().string()};
    NoDialogs dialogs_;
    AnswerAll answers_;
    TQXForm* form_ = nullptr;
    std::vector<std::string> added_;
};

void RunEditorListBench() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int argc = 1;
    char name[] = "vistrel-bench";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    ListBench bench;
    bench.RunEmpty(bench.OpenSeconds(10000));
    for (const int count : {10000, 100000}) {
        bench.Run(count);
    }
}

const RegisterSection registered("editor_list", RunEditorListBench);

} // namespace
} // namespace vistrel::bench

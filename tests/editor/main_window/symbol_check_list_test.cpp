/*
 * Checks the rows of a check list: their three-state marks, the entries they own and what an
 * observer hears of each change. A mark has two homes, the row itself and the ShowImage of its
 * entry, so several tests change one side and read the other. Changes reach the tests by two
 * routes: OnClickCheck for toggles, and the observer's Begin and End calls and ItemsChanged for
 * the view. Row numbers are valid only at the moment they are told, which is why the order of the
 * recorded events is compared as well as their content.
 */
#include "editor/main_window/symbol_check_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/exceptions.h"

namespace vistrel {
namespace {

// The caller hands the returned entry over to the list, which owns it from then on; tests reach it
// again through GetItemData.
std::unique_ptr<TPicInfoObject> Entry(bool showImage) {
    auto entry = std::make_unique<TPicInfoObject>();
    entry->ShowImage = showImage;
    return entry;
}

TEST(SymbolCheckList, TogglesThroughTheCycleOfAllowGrayedAndNamesTheRow) {
    struct Case {
        bool allowGrayed;
        std::vector<TCheckBoxState> cycle;
    };
    // Each cycle ends with the state it began with, so a cycle of n states needs n - 1 toggles:
    // two without grayed, three with it.
    const Case cases[] = {
        {false, {cbUnchecked, cbChecked, cbUnchecked}},
        {true, {cbUnchecked, cbGrayed, cbChecked, cbUnchecked}},
    };
    // A row without an entry has no ShowImage to hold its tick, so the whole cycle has to work
    // from the row alone too.
    for (const bool withEntry : {false, true}) {
        for (const auto& c : cases) {
            SymbolCheckList list;
            list.AllowGrayed = c.allowGrayed;
            list.AddObject("1. a.jpg");
            list.AddObject("2. b.jpg", withEntry ? Entry(false) : nullptr);
            std::vector<int> toggled;
            list.OnClickCheck = [&](int row) { toggled.push_back(row); };
            for (size_t step = 1; step < c.cycle.size(); ++step) {
                EXPECT_EQ(list.GetState(1), c.cycle[step - 1]);
                EXPECT_TRUE(list.ToggleClickCheck(1));
                EXPECT_EQ(list.GetState(1), c.cycle[step]) << c.allowGrayed << " " << step;
                EXPECT_EQ(list.GetChecked(1), c.cycle[step] == cbChecked);
                if (withEntry) {
                    EXPECT_EQ(list.GetItemData(1)->ShowImage, list.GetChecked(1));
                }
            }
            // The handler must hear row 1 once per toggle, {1, 1} or {1, 1, 1}; row 0 is there to
            // show that its neighbour stays untouched.
            EXPECT_EQ(toggled, std::vector<int>(c.cycle.size() - 1, 1));
            EXPECT_EQ(list.GetState(0), cbUnchecked);
            // Outside the list a toggle is ignored.
            EXPECT_FALSE(list.ToggleClickCheck(2));
            EXPECT_FALSE(list.ToggleClickCheck(-1));
            // A toggle that returns false must not reach the handler either.
            EXPECT_EQ(toggled.size(), c.cycle.size() - 1);
        }
    }
}

TEST(SymbolCheckList, AnEntryKeepsTheTickInItsShowImage) {
    SymbolCheckList list;
    list.AddObject("1. a.jpg", Entry(true));
    list.AddObject("2. b.jpg", Entry(false));
    EXPECT_TRUE(list.GetChecked(0));
    EXPECT_FALSE(list.GetChecked(1));

    list.SetChecked(1, true);
    EXPECT_TRUE(list.GetItemData(1)->ShowImage);
    // Written past the list, straight into the entry: the next GetChecked must see it, so the list
    // may not answer from a copy of the tick.
    list.GetItemData(0)->ShowImage = false;
    EXPECT_FALSE(list.GetChecked(0));

    // A move takes the mark along with the entry.
    list.Move(1, 0);
    EXPECT_EQ(list.GetText(0), "2. b.jpg");
    EXPECT_TRUE(list.GetChecked(0));
    EXPECT_FALSE(list.GetChecked(1));

    // Grayed is no tick: the show passes the picture over.
    list.SetState(0, cbGrayed);
    // ShowImage is false for grayed and unchecked alike, so the row has to remember the grayed
    // state beside the entry.
    EXPECT_EQ(list.GetState(0), cbGrayed);
    EXPECT_FALSE(list.GetItemData(0)->ShowImage);

    // A new entry brings its own mark; taking the entry away keeps the mark shown.
    list.SetItemData(0, Entry(true));
    EXPECT_EQ(list.GetState(0), cbChecked);
    list.SetItemData(0, nullptr);
    EXPECT_EQ(list.GetState(0), cbChecked);
    EXPECT_EQ(list.GetItemData(0), nullptr);
}

// Records only the repaints. Insertions arrive through the empty overrides, so adding an item
// leaves the record empty.
class ChangeCounter final : public SymbolCheckListObserver {
public:
    void BeginInsert(int, int) override {}
    void EndInsert() override {}
    void BeginRemove(int, int) override {}
    void EndRemove() override {}
    void BeginMove(int, int) override {}
    void EndMove() override {}
    void BeginReset() override {}
    void EndReset() override {}
    void ItemsChanged(int First, int Last) override {
        // Outside an update each change is told for its single row, so keeping First alone loses
        // nothing.
        EXPECT_EQ(First, Last);
        changed.push_back(First);
    }
    std::vector<int> changed;
};

TEST(SymbolCheckList, SettingAMarkRaisesNoClickCheckAndAnUnchangedOneRepaintsNothing) {
    SymbolCheckList list;
    ChangeCounter counter;
    list.SetObserver(&counter);
    list.AddObject("1. a.jpg");
    int clicks = 0;
    list.OnClickCheck = [&](int) { ++clicks; };

    // Both calls ask for the state the new row already has.
    list.SetChecked(0, false);
    list.SetState(0, cbUnchecked);
    EXPECT_TRUE(counter.changed.empty());
    list.SetChecked(0, true);
    list.SetState(0, cbGrayed);
    // Grayed is not checked, so asking for "not checked" leaves it grayed.
    list.SetChecked(0, false);
    EXPECT_EQ(list.GetState(0), cbGrayed);
    // Two entries for row 0: unchecked to checked, then checked to grayed. The last SetChecked
    // adds none.
    EXPECT_EQ(counter.changed, (std::vector<int>{0, 0}));
    EXPECT_EQ(clicks, 0);
}

// Every change as a view hears it, with the texts the list shows after each.
class RecordingObserver final : public SymbolCheckListObserver {
public:
    // Registers itself and deregisters in the destructor, so it must be declared after its list to
    // be destroyed before it.
    explicit RecordingObserver(SymbolCheckList& list) : list_(list) { list_.SetObserver(this); }
    ~RecordingObserver() override { list_.SetObserver(nullptr); }

    void BeginInsert(int First, int Last) override { Note("insert", First, Last); }
    void EndInsert() override { NoteTexts(); }
    void BeginRemove(int First, int Last) override { Note("remove", First, Last); }
    void EndRemove() override { NoteTexts(); }
    void BeginMove(int From, int To) override { Note("move", From, To); }
    void EndMove() override { NoteTexts(); }
    void BeginReset() override { events.push_back("reset"); }
    void EndReset() override { NoteTexts(); }
    void ItemsChanged(int First, int Last) override { Note("changed", First, Last); }

    std::vector<std::string> events;

private:
    // Gives "remove 1-2" for a range; for a move the two numbers are the source and the target
    // row.
    void Note(const char* what, int first, int last) {
        events.push_back(std::string(what) + " " + std::to_string(first) + "-" +
                         std::to_string(last));
    }
    // Reads the list from within the End call, so the list must already be in its new state by
    // then. An empty list gives just "=".
    void NoteTexts() {
        std::string texts = "=";
        for (int row = 0; row < list_.Count(); ++row) {
            texts += " " + list_.GetText(row);
        }
        events.push_back(texts);
    }

    SymbolCheckList& list_;
};

using Events = std::vector<std::string>;

// Items "a", "b", ... with ticked entries.
void Fill(SymbolCheckList& list, int count) {
    // Run before an observer is attached, so that these insertions stay out of the recorded
    // events.
    for (int row = 0; row < count; ++row) {
        list.AddObject(std::string(1, static_cast<char>('a' + row)), Entry(true));
    }
}

TEST(SymbolCheckList, RemovingManyItemsIsOneRemovalPerRunFromTheLast) {
    struct Case {
        std::vector<int> rows;
        Events events;
    };
    // Rows 1, 2, 5, 7 form the runs 1-2, 5 and 7. Removing 7 first, then 5, leaves the numbers of
    // the earlier runs valid, so each event can carry the row numbers originally asked for.
    const Case cases[] = {
        {{1, 2, 5, 7},
         {"remove 7-7", "= a b c d e f g", "remove 5-5", "= a b c d e g", "remove 1-2",
          "= a d e g"}},
        {{0, 1, 2, 3, 4, 5, 6, 7}, {"remove 0-7", "="}},
        {{0, 7}, {"remove 7-7", "= a b c d e f g", "remove 0-0", "= b c d e f g"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        SymbolCheckList list;
        Fill(list, 8);
        // Plain pointers to entries the list still owns. Comparing them afterwards shows that the
        // surviving rows kept their own entries in order, not merely their texts.
        std::vector<TPicInfoObject*> kept;
        for (int row = 0; row < 8; ++row) {
            if (std::find(c.rows.begin(), c.rows.end(), row) == c.rows.end()) {
                kept.push_back(list.GetItemData(row));
            }
        }
        RecordingObserver observer(list);
        list.DeleteItems(c.rows);
        EXPECT_EQ(observer.events, c.events);
        // Stops the test on a wrong count, as the loop below indexes kept by the list's rows.
        ASSERT_EQ(list.Count(), static_cast<int>(kept.size()));
        for (int row = 0; row < list.Count(); ++row) {
            EXPECT_EQ(list.GetItemData(row), kept[static_cast<size_t>(row)]) << row;
        }
        // The list goes on as usual afterwards.
        list.AddObject("z", Entry(false));
        EXPECT_EQ(list.GetText(list.Count() - 1), "z");
    }
    // Rows out of order, twice or outside the list: nothing is removed.
    for (const std::vector<int>& rows :
         std::vector<std::vector<int>>{{3, 1}, {2, 2}, {1, 8}, {-1, 0}}) {
        SymbolCheckList list;
        Fill(list, 8);
        RecordingObserver observer(list);
        // In {1, 8} the first row is valid, so all rows must be checked before the first removal
        // or the count would drop to 7.
        EXPECT_THROW(list.DeleteItems(rows), EListError);
        EXPECT_EQ(list.Count(), 8);
        EXPECT_TRUE(observer.events.empty());
    }
}

TEST(SymbolCheckList, ChangesWithinAnUpdateComeAsOneRangeBeforeTheNextInsertionAndAtTheEnd) {
    SymbolCheckList list;
    Fill(list, 6);
    RecordingObserver observer(list);
    list.BeginUpdate();
    // Rows 4, 2 and 3 change in this order and are told as the one range 2-4.
    list.SetChecked(4, false);
    list.SetText(2, "C");
    list.SetChecked(3, true); // unchanged: no change at all
    list.BeginUpdate();
    list.SetState(3, cbGrayed);
    list.EndUpdate(); // the inner end tells nothing yet
    EXPECT_TRUE(observer.events.empty());
    // The pending range goes out before the insertion, while its row numbers still match what the
    // view shows.
    list.AddObject("g", Entry(true));
    list.SetText(0, "A");
    // Takes "f" from row 5 to the top and shifts rows 0 to 4 down by one. The pending change of
    // row 0 is told first, because "A" is row 1 afterwards.
    list.Move(5, 0);
    list.SetText(1, "a");
    list.EndUpdate();
    // After the outermost EndUpdate a change is told at once, hence the second "changed 1-1".
    list.SetText(1, "A");
    EXPECT_EQ(observer.events,
              (Events{"changed 2-4", "insert 6-6", "= a b C d e f g", "changed 0-0", "move 5-0",
                      "= f A b C d e g", "changed 1-1", "changed 1-1"}));
    EXPECT_EQ(list.GetState(5), cbUnchecked); // e and d, moved down by the move
    EXPECT_EQ(list.GetState(4), cbGrayed);
}

TEST(SymbolCheckList, AnIndexOutsideTheListIsTheListIndexError) {
    SymbolCheckList list;
    list.AddObject("1. a.jpg");
    // With one item only index 0 is valid. These calls throw, unlike ToggleClickCheck, which
    // returns false for such a row.
    const std::function<void()> accesses[] = {
        [&] { list.GetChecked(1); },
        [&] { list.SetChecked(-1, true); },
        [&] { list.GetState(1); },
        [&] { list.SetState(1, cbChecked); },
        [&] { list.GetItemData(1); },
        [&] { list.SetItemData(1, nullptr); },
        [&] { list.GetText(1); },
        [&] { list.DeleteString(1); },
        [&] { list.InsertObject(2, "x", nullptr); },
        [&] { list.Move(0, 1); },
    };
    for (const auto& access : accesses) {
        try {
            access();
            ADD_FAILURE() << "no error";
        } catch (const EListError& e) {
            EXPECT_TRUE(e.Message == "Der Index der Liste überschreitet das Maximum (1)" ||
                        e.Message == "Der Index der Liste überschreitet das Maximum (-1)" ||
                        e.Message == "Der Index der Liste überschreitet das Maximum (2)")
                << e.Message;
        }
    }
    // The failed insertion, deletion and move must leave the one item in place.
    EXPECT_EQ(list.Count(), 1);
}

TEST(SymbolCheckList, TheMarkIsCentredByTruncatingDivision) {
    struct Case {
        TRect rect;
        int32_t width, height;
        TRect mark;
    };
    // The offset is (cell - mark) / 2, rounded towards zero. For the first case the height gives
    // (13 - 16) / 2 = -1, so the top is 13 - 1 = 12 and the bottom 12 + 16 = 28; rounding down
    // would give -2 and a top of 11. A cell of 15 gives -1 / 2 = 0, no shift at all.
    const Case cases[] = {
        // A 16 x 16 mark in an 18-pixel column of a 13-pixel row: one pixel up, two down.
        {Rect(0, 13, 18, 26), 16, 16, Rect(1, 12, 17, 28)},
        {Rect(0, 0, 18, 16), 16, 16, Rect(1, 0, 17, 16)},
        // Odd differences: the spare pixel goes right and down, also when negative.
        {Rect(0, 0, 18, 17), 16, 16, Rect(1, 0, 17, 16)},
        {Rect(0, 0, 15, 15), 16, 16, Rect(0, 0, 16, 16)},
        {Rect(0, 0, 18, 12), 16, 16, Rect(1, -2, 17, 14)},
        // Rows scrolled above the view.
        {Rect(-20, -30, -2, -17), 16, 16, Rect(-19, -31, -3, -15)},
        {Rect(-20, -31, -5, -16), 16, 16, Rect(-20, -31, -4, -15)},
        {Rect(5, 5, 5, 5), 0, 0, Rect(5, 5, 5, 5)},
    };
    for (const auto& c : cases) {
        SymbolCheckList list;
        list.SetCheckSize(c.width, c.height);
        const TRect mark = list.CheckRect(c.rect);
        EXPECT_EQ(mark, c.mark) << c.rect.Left << "," << c.rect.Top << " " << c.rect.Right << ","
                                << c.rect.Bottom << " -> " << mark.Left << "," << mark.Top;
    }
    SymbolCheckList list;
    list.SetCheckSize(16, 16);
    // The column is two pixels wider than the mark, 16 + 2 = 18, so x = 17 is its last pixel and
    // 18 already lies outside.
    EXPECT_EQ(list.GetCheckWidth(), 18);
    EXPECT_TRUE(list.InMarkColumn(17));
    EXPECT_FALSE(list.InMarkColumn(18));
}

} // namespace
} // namespace vistrel

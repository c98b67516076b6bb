/*
 * Runs the small text editor without a window: a fake view, supplied through the factory the
 * editor is given, answers with a preset edit or a cancel and notes what the editor pushed into
 * it. The dialog tests set properties, call Execute and then compare both the notes and the
 * properties. The caret position and line break helpers are plain functions and are called
 * directly.
 */
#include "editor/small_editor.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// The results go to a Record that belongs to the test, because the editor receives the view as a
// unique_ptr and the test keeps no pointer to it.
struct FakeEditorView final : SmallEditorView {
    struct Record {
        std::vector<std::string> texts; // every SetText, in order
        bool grip = false;
        int32_t width = 0;
        int32_t height = 0;
    };
    FakeEditorView(Record& r, std::optional<std::string> edit) : record(r), edit_(edit) {}

    void SetCaption(const std::string&) override {}
    void SetEditorFont(const TFont&) override {}
    void SetText(const std::string& t) override {
        text_ = t;
        record.texts.push_back(t);
    }
    std::string GetText() const override { return text_; }
    void SetWordWrap(bool) override {}
    void SetBorderStyle(TFormBorderStyle) override {}
    void SetSizeGrip(bool shown) override { record.grip = shown; }
    void SetStatusBarVisible(bool) override {}
    void SetSize(int32_t w, int32_t h) override {
        record.width = w;
        record.height = h;
    }
    // OK with the edited text, or Cancel without one.
    bool ShowModal() override {
        if (!edit_) {
            return false;
        }
        // Replaces what SetText stored but adds nothing to record.texts, so texts.back() stays the
        // text the editor itself put in.
        text_ = *edit_;
        return true;
    }

    Record& record;
    std::optional<std::string> edit_;
    std::string text_;
};

TEST(SmallEditor, TextReplacesLinesAndOnlyOKTakesTheEdit) {
    using Lines = std::vector<std::string>;
    struct Case {
        Lines lines;
        std::string text;
        std::optional<std::string> edit; // nullopt: Cancel
        std::string shown;
        Lines linesAfter;
        std::string textAfter;
    };
    // Text is shown with bare LF and comes back with CRLF. An edit of "neu" plus LF gives Text
    // "neu" plus CRLF but the single line "neu", as a final break opens no further line. In the
    // last row the cancel leaves both properties as they were.
    const Case cases[] = {
        {{}, "Hallo\r\nWelt", "Hallo\nWelt", "Hallo\nWelt", {"Hallo", "Welt"}, "Hallo\r\nWelt"},
        // Text wins over Lines, also when it is empty.
        {{"alt"}, "", "", "", {}, ""},
        {{"alt"}, "neu", "neu\n", "neu", {"neu"}, "neu\r\n"},
        // Every line break goes in as one.
        {{}, "a\rb\nc\r\nd", "x", "a\nb\nc\nd", {"x"}, "x"},
        {{"bleibt"}, "auch", std::nullopt, "auch", {"bleibt"}, "auch"},
    };
    for (const auto& c : cases) {
        FakeEditorView::Record record;
        TSmallEditor editor([&] { return std::make_unique<FakeEditorView>(record, c.edit); });
        editor.Lines = c.lines;
        editor.Text = c.text;
        EXPECT_EQ(editor.Execute(), c.edit.has_value());
        EXPECT_EQ(record.texts.back(), c.shown) << c.text;
        EXPECT_EQ(editor.Lines, c.linesAfter) << c.text;
        EXPECT_EQ(editor.Text, c.textAfter) << c.text;
        EXPECT_EQ(record.width, 400);
        EXPECT_EQ(record.height, 260);
    }
}

TEST(SmallEditor, TheSizeGripComesWithASizeableBorder) {
    for (const auto style : {TFormBorderStyle::bsSingle, TFormBorderStyle::bsSizeable,
                             TFormBorderStyle::bsDialog, TFormBorderStyle::bsSizeToolWin}) {
        FakeEditorView::Record record;
        TSmallEditor editor([&] { return std::make_unique<FakeEditorView>(record, std::nullopt); });
        editor.BorderStyle = style;
        editor.Execute();
        // A fresh record starts with grip false, so the two other styles also pass if SetSizeGrip
        // is not called.
        EXPECT_EQ(record.grip, style == TFormBorderStyle::bsSizeable ||
                                   style == TFormBorderStyle::bsSizeToolWin);
    }
}

TEST(CaretPosText, LineAndColumnOfTheSelectionStart) {
    const std::u16string text = u"erste\nzweite\ndritte";
    EXPECT_EQ(CaretPosText(text, 0), "1: 1");
    EXPECT_EQ(CaretPosText(text, 5), "1: 6");
    EXPECT_EQ(CaretPosText(text, 6), "2: 1");
    EXPECT_EQ(CaretPosText(text, 13), "3: 1");
    EXPECT_EQ(CaretPosText(text, 15), "3: 3");
    EXPECT_EQ(CaretPosText(text, 999), "3: 7");
    EXPECT_EQ(CaretPosText(u"", 0), "1: 1");
}

TEST(EditorLines, SplitAtEveryBreakAndComeBackWithCRLF) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(SplitEditorLines("a\r\nb\nc\rd"), (Lines{"a", "b", "c", "d"}));
    // An empty line in the middle is kept, while the break at the end adds none.
    EXPECT_EQ(SplitEditorLines("a\r\n\r\nb\r\n"), (Lines{"a", "", "b"}));
    EXPECT_EQ(FromEditorText(ToEditorText("a\r\nb\rc\n")), "a\r\nb\r\nc\r\n");
}

} // namespace
} // namespace vistrel

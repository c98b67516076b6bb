// What a step renders into the off-screen bitmap: the background colour, the picture at
// its place, and the comment as white text outlined in black in the top-left corner.
#include "tests/engine/show_test_fixture.h"

#include <string>
#include <vector>

namespace vistrel::testing {
namespace {

// The view is fixed at 200 x 150, so the expected pixel positions in the tests follow from that
// size. Blendings are off in the document, so a step goes straight to its final picture.
class ShowRenderTest : public ShowFixture {
protected:
    ShowRenderTest() {
        view.box = {200, 150, 200, 150};
        doc->UseBlendings = false;
    }

    // A 40 x 30 red picture at its own size, centred, on blue.
    TPicInfoObject& AddCentred(const std::string& name, const std::string& comment) {
        // Add returns the document's own entry, not a copy, so what is set here, and what callers
        // set on the returned reference, reaches the show.
        TPicInfoObject& entry = Add(name);
        entry.ZoomImage = false;
        entry.CenterImage = true;
        entry.BgColor = clBlue;
        entry.Comment = comment;
        return entry;
    }

    // White and black pixels of the comment's corner; every white pixel must have its
    // diagonal neighbours white or black (the outline).
    struct CommentPixels {
        int white = 0;
        int black = 0;
        bool outlined = true;
    };
    // Scans the top-left 120 x 40 pixels of the rendered bitmap. The test pictures are red or
    // green on blue, so white and black there can come only from the comment.
    CommentPixels CommentCorner() {
        const TBitmap& b = Show().Bitmap();
        CommentPixels p;
        for (int32_t y = 0; y < 40; ++y) {
            for (int32_t x = 0; x < 120; ++x) {
                const TColor c = b.GetPixel(x, y);
                p.black += c == clBlack ? 1 : 0;
                if (c != clWhite) {
                    continue;
                }
                ++p.white;
                for (const auto& [dx, dy] : {std::pair{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}) {
                    const TColor n = b.GetPixel(x + dx, y + dy);
                    // Neighbours left of or above the bitmap do not count, so a glyph touching the
                    // edge is not reported as lacking its outline.
                    if (x + dx >= 0 && y + dy >= 0 && n != clWhite && n != clBlack) {
                        p.outlined = false;
                    }
                }
            }
        }
        return p;
    }
};

TEST_F(ShowRenderTest, BackgroundPictureAndOutlinedCommentStandWhereTheyBelong) {
    AddCentred("a.bmp", "Hallo Welt");
    Start(false);
    Show().NextPicture(true);
    const TBitmap& b = Show().Bitmap();
    ASSERT_EQ(b.Width(), 200);
    ASSERT_EQ(b.Height(), 150);
    struct PixelCase {
        int32_t x, y;
        TColor color;
    };
    // The 40 x 30 picture starts at (200 - 40) / 2 = 80 and (150 - 30) / 2 = 60 and ends at 119
    // and 89. The first two cases are its opposite corners, the next three lie one pixel outside
    // it.
    for (const PixelCase p : {PixelCase{80, 60, clRed},
                              {119, 89, clRed},
                              {79, 60, clBlue},
                              {120, 89, clBlue},
                              {80, 90, clBlue},
                              {199, 149, clBlue},
                              {150, 20, clBlue}}) {
        EXPECT_EQ(b.GetPixel(p.x, p.y), p.color) << p.x << "," << p.y;
        EXPECT_EQ(view.ScreenPixel(p.x, p.y), p.color) << "screen " << p.x << "," << p.y;
    }
    const CommentPixels comment = CommentCorner();
    // These are lower bounds only, because the exact counts depend on how the font draws its
    // glyphs.
    EXPECT_GT(comment.white, 30);
    EXPECT_GT(comment.black, comment.white / 2);
    EXPECT_TRUE(comment.outlined);
    // Nothing of the comment below its first line.
    for (int32_t x = 0; x < 200; ++x) {
        EXPECT_EQ(b.GetPixel(x, 45), clBlue) << x;
    }
}

TEST_F(ShowRenderTest, TheCommentIsDrawnOnlyWhenWanted) {
    struct CommentCase {
        std::string comment;
        bool showComment;
        bool showNoDescription;
        bool drawn;
    };
    // A comment appears when it is not empty, the entry wants it and the document does not
    // suppress descriptions.
    const std::vector<CommentCase> cases = {
        {"Text", true, false, true}, {"Text", false, false, false}, {"Text", true, true, false},
        {"", true, false, false},    {"&", true, false, true}, // an ampersand is text, not an
                                                               // accelerator
    };
    for (const CommentCase& c : cases) {
        // Show() keeps one controller for the whole test, so each case empties the document and
        // starts the show again with its single entry.
        doc->Clear();
        AddCentred("a.bmp", c.comment).ShowComment = c.showComment;
        doc->ShowNoDescription = c.showNoDescription;
        Start(false);
        Show().NextPicture(true);
        EXPECT_EQ(CommentCorner().white > 0, c.drawn) << c.comment << c.showComment;
    }
}

TEST_F(ShowRenderTest, ThePictureAfterACommentGetsItsBackgroundToo) {
    AddCentred("a.bmp", "Hallo");
    AddCentred("b.bmp", "").BgColor = clGreen;
    Start(false);
    Show().NextPicture(true);
    Show().NextPicture(true);
    // (5, 5) lies in the corner where the first comment stood and (199, 149) is the far corner.
    // Blue left over from the first entry would show up in either.
    EXPECT_EQ(Show().Bitmap().GetPixel(5, 5), clGreen);
    EXPECT_EQ(Show().Bitmap().GetPixel(199, 149), clGreen);
}

TEST_F(ShowRenderTest, ALayoutAgainScalesTheRenderedPictureWithItsComment) {
    // This has to come before the first call of Show(), since the controller reads the settings
    // when it is made.
    SmoothScale = false; // pure colours to count
    TPicInfoObject& entry = Add("a.bmp");
    entry.KeepProportions = false; // fills the area
    entry.Comment = "Hallo";
    Start(false);
    Show().NextPicture(true);
    EXPECT_EQ(Show().Bitmap().GetPixel(150, 100), clRed);
    const int whiteBefore = CommentCorner().white;

    view.box = {400, 300, 400, 300};
    Show().FormResize();
    EXPECT_EQ(Show().Bitmap().Width(), 400);
    EXPECT_EQ(Show().Bitmap().GetPixel(350, 250), clRed);
    // The comment was scaled along (twice as large), not drawn anew at its size.
    const TBitmap& b = Show().Bitmap();
    // The searched area is 240 x 80, the comment's corner doubled on both sides.
    int white = 0;
    for (int32_t y = 0; y < 80; ++y) {
        for (int32_t x = 0; x < 240; ++x) {
            white += b.GetPixel(x, y) == clWhite ? 1 : 0;
        }
    }
    // Doubling both sides turns each white pixel into about four, while a comment drawn anew would
    // give about as many as before. Three times separates the two cases with some room.
    EXPECT_GT(white, 3 * whiteBefore);
    // The new layout works from the rendered bitmap; the file is not loaded a second time.
    EXPECT_EQ(loader.loads.size(), 1u);
}

TEST_F(ShowRenderTest, EveryPixelIsThePictureOrTheBackgroundWhateverTheBitmapHeldBefore) {
    struct StepCase {
        const char* name;
        FakePictureLoader::File file;
        bool zoom;
    };
    // Red and green alternate, so a pixel left over from the step before is neither this step's
    // colour nor blue and is counted in others.
    const StepCase steps[] = {
        {"smaller than the area, centred", {40, 30, clRed}, false},
        {"wider than the area: a wider bitmap", {600, 20, clGreen}, false},
        {"zoomed in proportion: a narrower bitmap, bands above and below", {40, 10, clRed}, true},
        {"a picture that draws nothing, at the size before",
         {40, 30, clGreen, 0, false, true},
         true},
    };
    for (const StepCase& step : steps) {
        TPicInfoObject& entry = AddCentred(step.name, "");
        // Add has just stored a default file under this name, so the replacement must follow
        // AddCentred. The step's text serves as file name and as trace label.
        loader.files[step.name] = step.file;
        entry.ZoomImage = step.zoom;
    }
    Start(false);
    for (const StepCase& step : steps) {
        SCOPED_TRACE(step.name);
        Show().NextPicture(true);
        const TBitmap& b = Show().Bitmap();
        int picture = 0;
        int others = 0;
        // The loops use the bitmap's own size, since it may be wider than the view.
        for (int32_t y = 0; y < b.Height(); ++y) {
            for (int32_t x = 0; x < b.Width(); ++x) {
                const TColor c = b.GetPixel(x, y);
                picture += c == step.file.color ? 1 : 0;
                others += c != step.file.color && c != clBlue ? 1 : 0;
            }
        }
        EXPECT_EQ(others, 0);
        EXPECT_EQ(picture > 0, !step.file.drawsNothing);
    }
}

TEST_F(ShowRenderTest, ALayoutAgainScalesSmoothlyAsALoadedPicture) {
    // A band of red between blue ones; enlarged by half, its edges blend.
    AddCentred("a.bmp", "").ZoomImage = true;
    // Zoomed in proportion, 40 x 10 becomes 200 x 50 in the 200 x 150 area, which leaves blue
    // bands above and below.
    loader.files["a.bmp"] = {40, 10, clRed};
    Start(false);
    Show().NextPicture(true);
    view.box = {300, 225, 300, 225};
    Show().FormResize();
    const TBitmap& b = Show().Bitmap();
    ASSERT_EQ(b.Width(), 300);
    int blended = 0;
    // One column from top to bottom crosses both edges of the band. Without smoothing, each of its
    // pixels would be pure red or pure blue.
    for (int32_t y = 0; y < b.Height(); ++y) {
        const TColor c = b.GetPixel(150, y);
        blended += c != clRed && c != clBlue ? 1 : 0;
    }
    EXPECT_GT(blended, 0);
}

} // namespace
} // namespace vistrel::testing

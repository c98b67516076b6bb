/*
 * Parses the two filter strings for file dialogs and checks the resulting labels and patterns.
 */
#include "editor/dialog_filters.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(DialogFilters, EveryFileIsStarAndPatternsMatchEitherCase) {
    const std::vector<DialogFilter> shows = ParseDialogFilters(ShowFileFilter);
    // Each letter of an extension becomes a pair of both cases, so *.vsq turns into *.[vV][sS][qQ]
    // and also matches A.VSQ.
    const std::vector<DialogFilter> expected = {{"Vistrel-Dateien (*.vsq)", {"*.[vV][sS][qQ]"}},
                                                {"Alle Dateien", {"*"}}};
    EXPECT_EQ(shows, expected);
    EXPECT_EQ(QtNameFilter(shows[1]), "Alle Dateien (*)");

    const std::vector<DialogFilter> pictures = ParseDialogFilters(PictureFileFilter);
    ASSERT_EQ(pictures.size(), 10u);
    EXPECT_EQ(pictures[0].Patterns.size(), 9u);
    // One filter can hold several patterns, here jpg and jpeg.
    EXPECT_EQ(pictures[2].Patterns,
              (std::vector<std::string>{"*.[jJ][pP][gG]", "*.[jJ][pP][eE][gG]"}));
    EXPECT_EQ(pictures[9].Patterns, std::vector<std::string>{"*"});
}

} // namespace
} // namespace vistrel

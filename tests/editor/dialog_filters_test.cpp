/*
 * Checks how a filter string is split into descriptions and patterns, and how QtNameFilter joins
 * them again for Qt.
 */
#include "editor/dialog_filters.h"

#include <gtest/gtest.h>

#include "platform/file_dialog_filter.h"

namespace vistrel {
namespace {

TEST(DialogFilters, EveryFileIsStarAndThePatternsStandAsGiven) {
    const std::vector<DialogFilter> shows = ParseDialogFilters(ShowFileFilter);
    const std::vector<DialogFilter> expected = {{"Vistrel-Dateien (*.vsq)", {"*.vsq"}},
                                                {"Alle Dateien", {"*"}}};
    EXPECT_EQ(shows, expected);
    // The patterns are added in parentheses even when the description already ends with the same
    // ones.
    EXPECT_EQ(QtNameFilter(shows[0]), "Vistrel-Dateien (*.vsq) (*.vsq)");
    EXPECT_EQ(QtNameFilter(shows[1]), "Alle Dateien (*)");

    const std::vector<DialogFilter> pictures = ParseDialogFilters(PictureFileFilter);
    ASSERT_EQ(pictures.size(), 10u);
    EXPECT_EQ(pictures[0].Patterns.size(), 9u);
    EXPECT_EQ(pictures[2].Description, "Jpeg (*.JPG)");
    // The description mentions only *.JPG, so the patterns cannot have been taken from it.
    EXPECT_EQ(pictures[2].Patterns, (std::vector<std::string>{"*.JPG", "*.JPEG"}));
    EXPECT_EQ(pictures[9].Patterns, std::vector<std::string>{"*"});
}

} // namespace
} // namespace vistrel

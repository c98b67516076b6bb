// A text that holds a list, cut into its pieces.
#include "platform/text_split.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(SplitAt, EveryPieceCountsAlsoAnEmptyOneAfterTheLastSeparator) {
    using Pieces = std::vector<std::string_view>;
    EXPECT_EQ(SplitAt("JPG;PNG", ';'), (Pieces{"JPG", "PNG"}));
    EXPECT_EQ(SplitAt("JPG;PNG;", ';'), (Pieces{"JPG", "PNG", ""}));
    EXPECT_EQ(SplitAt(";;", ';'), (Pieces{"", "", ""}));
    EXPECT_EQ(SplitAt("", ';'), (Pieces{""}));
    EXPECT_EQ(SplitAt("GNOME", ':'), (Pieces{"GNOME"}));
}

} // namespace
} // namespace vistrel

// The set of the list's file names behind the duplicate question: compared in capitals,
// equal names counted, and kept in step with every way the list gains and loses items.
#include "editor/main_window/picture_names.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/main_window/picture_list.h"
#include "engine/document/document.h"
#include "platform/exceptions.h"
#include "tests/editor/main_window/fake_main_window.h"

namespace vistrel {
namespace {

TEST(PictureNames, ComparesInCapitalsAndCountsEqualNames) {
    PictureNames names;
    for (const char* name : {"/b/Urlaub.jpg", "/b/urlaub.JPG", "rel/ä.png", "/b/x.jpg"}) {
        names.Add(name);
    }
    names.Remove("/B/X.JPG");
    names.Remove("/b/never.jpg"); // not there: nothing
    struct Case {
        const char* name;
        bool found;
    };
    const Case cases[] = {
        {"/B/URLAUB.JPG", true}, {"REL/ä.PNG", true},
        {"rel/Ä.png", false}, // only ASCII letters have capitals here
        {"/b/rel/ä.png", false}, {"Urlaub.jpg", false},
        {"/b/x.jpg", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(names.Contains(c.name), c.found) << c.name;
    }
    names.Remove("/B/URLAUB.jpg");
    EXPECT_TRUE(names.Contains("/b/urlaub.jpg")) << "one of two equal names is left";
    names.Remove("/b/URLAUB.jpg");
    EXPECT_FALSE(names.Contains("/b/urlaub.jpg"));
    names.Clear();
    EXPECT_FALSE(names.Contains("rel/ä.png"));
}

std::unique_ptr<TPicInfoObject> Picture(const std::string& name) {
    auto entry = std::make_unique<TPicInfoObject>();
    entry->FileName = name;
    return entry;
}

TEST(PictureListNames, FollowTheItemsBeforeAndAfterTheFirstQuestion) {
    for (const bool askedFirst : {false, true}) {
        SCOPED_TRACE(askedFirst ? "asked at once" : "asked at the end");
        testing::FakePictureList list;
        if (askedFirst) {
            EXPECT_FALSE(list.HasFileName("/a/0.jpg"));
        }
        for (int i = 0; i < 6; ++i) {
            list.Add("x", Picture("/a/" + std::to_string(i) + ".jpg"));
        }
        list.Add("x", Picture("/a/3.jpg"));
        list.Delete(0);
        list.DeleteItems({1, 3}); // 2.jpg and 4.jpg
        // Rows out of order or outside the list remove nothing.
        for (const std::vector<int32_t>& rows :
             std::vector<std::vector<int32_t>>{{2, 1}, {1, 1}, {0, 4}, {-1}}) {
            EXPECT_THROW(list.DeleteItems(rows), EListError);
        }
        list.DeleteItems({1}); // the first 3.jpg; the second stays
        std::vector<std::string> found;
        for (int i = 0; i < 6; ++i) {
            const std::string name = "/A/" + std::to_string(i) + ".JPG";
            if (list.HasFileName(name)) {
                found.push_back(name);
            }
        }
        EXPECT_EQ(found, (std::vector<std::string>{"/A/1.JPG", "/A/3.JPG", "/A/5.JPG"}));
        EXPECT_EQ(list.Count(), 3);
        list.Clear();
        EXPECT_FALSE(list.HasFileName("/a/1.jpg"));
        list.Add("x", Picture("/a/9.jpg"));
        EXPECT_TRUE(list.HasFileName("/a/9.jpg"));
    }
}

} // namespace
} // namespace vistrel

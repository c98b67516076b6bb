/*
 * Checks that the doubly linked TList keeps its links, its ends and its count in step while items
 * are appended, unlinked, deleted and assigned. Fill builds a list and returns the raw addresses,
 * and Forwards reads the chain back for comparison with them. The list owns its items, so those
 * addresses are valid only until an item is deleted or its list goes.
 */
#include "engine/tools/linked_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace vistrel {
namespace {

// A derived type, so that a dynamic_cast can tell these items from the plain ones that Assign
// creates.
struct Named : TListItem {
    explicit Named(char n) : name(n) {}
    char name;
};

// Builds the list from the names and returns the items in order.
std::vector<TListItem*> Fill(TList& list, const char* names) {
    std::vector<TListItem*> items;
    for (const char* n = names; *n != '\0'; ++n) {
        auto item = std::make_unique<Named>(*n);
        // The address is taken before the move, which leaves `item` null.
        items.push_back(item.get());
        list.Append(std::move(item));
    }
    return items;
}

// The chain walked forwards and backwards must name the same items.
std::vector<TListItem*> Forwards(const TList& list) {
    std::vector<TListItem*> items;
    for (TListItem* i = list.First(); i != nullptr; i = i->Next) {
        items.push_back(i);
    }
    std::vector<TListItem*> back;
    for (TListItem* i = list.Last(); i != nullptr; i = i->Prev) {
        // Inserting at the front turns the backward walk round, so both vectors can be compared
        // directly; a broken Prev link shows up here.
        back.insert(back.begin(), i);
    }
    EXPECT_EQ(items, back);
    EXPECT_EQ(static_cast<int32_t>(items.size()), list.Count());
    return items;
}

TEST(TList, AppendUnlinkAndDeleteKeepTheChain) {
    TList list;
    const auto abc = Fill(list, "ABC");
    EXPECT_EQ(Forwards(list), abc);
    EXPECT_EQ(abc[0]->Next, abc[1]);
    EXPECT_EQ(abc[2]->Prev, abc[1]);

    // Ownership passes to the caller, so the item stays alive for the link checks below.
    std::unique_ptr<TListItem> b = list.Unlink(abc[1]);
    EXPECT_EQ(b.get(), abc[1]);
    EXPECT_EQ(Forwards(list), (std::vector<TListItem*>{abc[0], abc[2]}));
    EXPECT_EQ(b->Prev, abc[0]); // the unlinked item keeps its links
    EXPECT_EQ(b->Next, abc[2]);

    // Frees the item that b->Next still points to, so that link must not be followed from here on.
    list.Delete(abc[2]);
    list.Delete(nullptr);
    EXPECT_EQ(list.Unlink(nullptr), nullptr);
    std::unique_ptr<TListItem> only = list.Unlink(abc[0]);
    EXPECT_EQ(list.First(), nullptr);
    EXPECT_EQ(list.Last(), nullptr);
    EXPECT_EQ(list.Count(), 0);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(TList, AssignCopiesBaseItemsInOrderAndFromItselfChangesNothing) {
    struct Case {
        const char* target;
        const char* source;
    };
    // Covers filling an empty list, replacing existing items with a different number, and emptying
    // a list.
    for (const Case c : {Case{"", "ABC"}, {"XY", "ABC"}, {"XY", ""}}) {
        TList source;
        const auto sourceItems = Fill(source, c.source);
        TList target;
        Fill(target, c.target);
        target.Assign(source);
        const auto copies = Forwards(target);
        ASSERT_EQ(copies.size(), sourceItems.size());
        for (size_t i = 0; i < copies.size(); ++i) {
            // A different address shows that the items were copied, not shared between two owners.
            EXPECT_NE(copies[i], sourceItems[i]);
            EXPECT_EQ(dynamic_cast<Named*>(copies[i]), nullptr) << "a base item";
        }
        EXPECT_EQ(Forwards(source), sourceItems);
    }

    TList list;
    const auto abc = Fill(list, "ABC");
    // Clearing the target first would destroy the source as well; the same addresses afterwards
    // prove that the items were left in place.
    list.Assign(list);
    EXPECT_EQ(Forwards(list), abc);
}

} // namespace
} // namespace vistrel

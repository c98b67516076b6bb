// Loading when memory runs out: the k-th allocation fails, for every k a load makes. No
// exception may escape; the load either completes or ends with the load error message.
#include "engine/document/document.h"

#include "engine/document/load_messages.h"
#include "engine/settings/settings.h"
#include "tests/engine/byte_writer.h"
#include "tests/support/recording_messages.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

namespace {
// Counts down in operator new. Back at 0 it means both that the chosen allocation has failed and
// that the later ones succeed.
long allocationsUntilFailure = 0; // 0: never fail
} // namespace

// Replaces the allocation function for the whole program, so strings, containers and the test
// library pass through it as well.
void* operator new(size_t size) {
    if (allocationsUntilFailure > 0 && --allocationsUntilFailure == 0) {
        throw std::bad_alloc();
    }
    // malloc(0) may return null, which would look like a failure; operator new has to return a
    // distinct pointer even for size 0.
    if (void* p = std::malloc(size != 0 ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
// Both forms of delete must release with free, to match the malloc above.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}

namespace vistrel {
namespace {

// Loads the file afresh with k = 1, 2, 3 and so on until a load finishes before its k-th
// allocation. Each round ends either with all count pictures or with exactly one error message.
void LoadWithEveryAllocationFailing(const std::string& name, int32_t count) {
    testing::RecordingMessages messages;
    long failures = 0;
    for (long k = 1;; ++k) {
        messages.shown.clear();
        // Reserved before the countdown starts, so the list's own growth is not among the counted
        // allocations.
        messages.shown.reserve(4);
        TVistrel document;
        bool result = false;
        allocationsUntilFailure = k;
        try {
            const VistrelLoadResult loaded = document.LoadFromFile(name);
            ReportLoadResult(loaded, name);
            result = static_cast<bool>(loaded);
        } catch (...) {
            // Switched off first, because building the failure message allocates too.
            allocationsUntilFailure = 0;
            FAIL() << "an exception escaped at allocation " << k;
        }
        // Has to be read before the reset in the next line, which would make each round look as if
        // the failure had happened.
        const bool reached = allocationsUntilFailure == 0;
        allocationsUntilFailure = 0;
        if (!reached) {
            // The k-th allocation was never made: every earlier one has failed once.
            EXPECT_TRUE(result);
            EXPECT_EQ(document.Count(), count);
            EXPECT_TRUE(messages.shown.empty());
            EXPECT_GT(failures, 10);
            return;
        }
        ++failures;
        // A load may get over a failed allocation, but then no picture may be missing.
        if (result) {
            EXPECT_EQ(document.Count(), count) << k;
        } else {
            ASSERT_EQ(messages.shown.size(), 1u) << k;
            EXPECT_EQ(messages.shown[0].text, "Fehler beim Laden der Datei \"" + name + "\".");
        }
    }
}

TEST(LoadingWithoutMemory, ShowsTheLoadErrorAndRaisesNothing) {
    RestoreDefaultSettings();
    testing::TempDir dir;
    const std::string vsq = dir.file("show.vsq");
    {
        TVistrel document;
        for (int i = 0; i < 20; ++i) {
            TPicInfoObject p;
            // Long enough not to fit inside the string object, so the names themselves cause
            // allocations.
            p.FileName = "Ordner mit langem Namen/Bild " + std::to_string(i) + ".jpg";
            document.Add(p);
        }
        document.RandomOrder = true;
        ASSERT_TRUE(document.SaveToFile(vsq));
    }
    LoadWithEveryAllocationFailing(vsq, 20);

    testing::Bytes old;
    // The old format takes another reading path: version, pause, random order on, five more flags
    // and the picture count.
    old.Raw("VLVT").U16(0x0102).I32(1000).U8(1).U8(0).U8(0).U8(0).U8(0).U8(0).I32(3);
    for (int i = 0; i < 3; ++i) {
        old.Str("C:\\Bilder\\ein recht langer Name " + std::to_string(i) + ".bmp")
            .Str("")
            .U8(1)
            .U8(1)
            .U8(1)
            .U8(1)
            .U8(1)
            .I32(0);
    }
    LoadWithEveryAllocationFailing(dir.write("alt.vsq", old.data), 3);
}

} // namespace
} // namespace vistrel

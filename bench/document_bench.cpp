// Section "document": loading and sorting must cost the same per picture at every size.
#include "bench/bench.h"

#include "engine/document/document.h"
#include "tests/support/temp_dir.h"

#include <random>

namespace vistrel::bench {
namespace {

constexpr int kRuns = 5;

std::string Measurement(std::string_view what, int32_t count) {
    return std::string(what) + " n=" + std::to_string(count);
}

void RunDocumentBench() {
    const testing::TempDir dir;
    // A fixed seed, with one generator running on through the three sizes: the lists differ from
    // each other but not from one run of the program to the next.
    std::mt19937 rng(2024);
    for (const int32_t count : {1000, 10000, 100000}) {
        std::vector<TPicInfoObject> pictures(static_cast<size_t>(count));
        for (TPicInfoObject& p : pictures) {
            p.FileName =
                "Urlaub/Bild " + std::to_string(rng() % 50000) + (rng() % 2 ? ".JPG" : ".png");
            p.Comment = "Kommentar " + std::to_string(rng());
        }
        const std::string name = dir.file("bench-" + std::to_string(count) + ".vsq");
        {
            TVistrel document;
            document.AddPictures(pictures);
            // Must be set before saving, so that the timed loads below read it from the file.
            document.RandomOrder = true; // loading shuffles after every picture
            if (!document.SaveToFile(name)) {
                return;
            }
        }
        // Each run loads into a new document, whose construction and destruction are timed too.
        const double load = MedianSeconds(kRuns, [&] {
            TVistrel document;
            document.LoadFromFile(name);
        });
        // Seconds for the whole list become microseconds per picture: 0.05 s for 10000 pictures
        // gives 5.
        Report("document", Measurement("load (random order)", count), load * 1e6 / count,
               "us/picture");

        TVistrel document;
        // The untimed setup loads the file again before each sort; otherwise every run after the
        // first would sort a list already in order.
        const double sort = MedianSeconds(
            kRuns, [&] { document.LoadFromFile(name); },
            [&] { document.Sort(TVistrel::CompareNameUp); });
        Report("document", Measurement("sort (CompareNameUp)", count), sort * 1e6 / count,
               "us/picture");
    }
}

const RegisterSection registered("document", RunDocumentBench);

} // namespace
} // namespace vistrel::bench

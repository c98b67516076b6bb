// Makes a gallery with the default settings under a file size limit, for the tests of
// failing writes: LIMIT OUTDIR SHOWFILE PICTURE... Prints each picture left out; exits 0
// completed, 1 not, 2 when the run raised.
#include "editor/html/gallery_generator.h"
#include "editor/html/html_preset.h"
#include "engine/document/document.h"
#include "engine/start_up.h"
#include "tests/editor/html/recording_sink.h"
#include "tests/editor/main_window/fake_main_window.h"

#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv) {
    using namespace vistrel;
    if (argc < 4) {
        return 3;
    }
    StartUpEngine();
    vistrel::testing::FakePictureList list;
    for (int i = 4; i < argc; ++i) {
        auto entry = std::make_unique<TPicInfoObject>();
        entry->FileName = argv[i];
        list.Add(argv[i], std::move(entry));
    }
    TMyHTMLPreset preset;
    preset.MainDir = argv[2];
    // A write past the limit fails with EFBIG instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlim_t limit = std::stoull(argv[1]);
    const rlimit size{limit, limit};
    setrlimit(RLIMIT_FSIZE, &size);
    vistrel::testing::RecordingSink sink;
    try {
        const TGalleryResult result = CreateWebPages(preset, list, argv[3], sink);
        for (const std::string& name : result.LeftOut) {
            std::printf("left out: %s\n", name.c_str());
        }
        return result.Completed ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
}

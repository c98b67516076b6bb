#pragma once
// A print window's controller over a fake printer (A4 at 254 dpi, strips of 4, 4, 5 and
// 6 mm), fake dialogs, a fake timer and recorded messages, with a 4:3 picture.

#include <memory>

#include "editor/print/velm_print_controller.h"
#include "engine/pictures/scaling/smooth_bitmap.h"
#include "engine/tools/measurement_units.h"
#include "platform/graphics/picture.h"
#include "tests/support/fake_printer.h"
#include "tests/support/fake_timer.h"
#include "tests/support/recording_messages.h"
#include "tests/support/solid_bitmap.h"

namespace vistrel::testing {

// A smooth bitmap of one colour, as the picture loader makes them.
inline std::unique_ptr<TSmoothBitmap> PlainPicture(int32_t w, int32_t h, TColor color) {
    auto bitmap = std::make_unique<TSmoothBitmap>();
    bitmap->Assign(SolidBitmap(w, h, color));
    return bitmap;
}

struct PrintControllerFixture {
    explicit PrintControllerFixture(char separator = ',') {
        auto ownTimer = std::make_unique<FakeTimer>();
        timer = ownTimer.get();
        picture.SetGraphic(PlainPicture(160, 120, clRed));
        controller = std::make_unique<TVelmPrintController>(printer, dialogs, std::move(ownTimer),
                                                            separator);
        controller->SetPicture(&picture);
        controller->Beep = [this] { ++beeps; };
        controller->Close = [this] { ++closes; };
        controller->FormResize(300, 400);
    }
    ~PrintControllerFixture() { UseScreenResolution(); }

    TVelmPrintController& c() { return *controller; }

    RecordingMessages messages;
    FakePrinter printer;
    FakePrinterDialogs dialogs;
    FakeTimer* timer = nullptr;
    TPicture picture;
    std::unique_ptr<TVelmPrintController> controller;
    int beeps = 0;
    int closes = 0;
};

} // namespace vistrel::testing

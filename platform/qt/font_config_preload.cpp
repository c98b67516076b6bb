#include "platform/qt/font_config_preload.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace vistrel {

FontConfigPreload::FontConfigPreload() {
    try {
        // Should Qt ask first, fontconfig reads the configuration there as well and keeps
        // one of the two: nothing waits for this thread but the destructor.
        reader_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread: Qt reads the configuration when it needs it, as without this.
    }
}

FontConfigPreload::~FontConfigPreload() {
    if (reader_.joinable()) {
        reader_.join();
    }
}

} // namespace vistrel

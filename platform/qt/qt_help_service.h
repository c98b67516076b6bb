#pragma once
// The program's help: the page of a context from its help folder, opened in the desktop's
// browser through shell open; a context without a page says so in a box.

#include "platform/help_service.h"

namespace vistrel {

class QtHelpService final : public HelpService {
public:
    // The folder of the pages, with its trailing '/'.
    explicit QtHelpService(std::string helpFolder) : helpFolder_(std::move(helpFolder)) {}

    bool ShowHelp(int context) override;

private:
    std::string helpFolder_;
};

} // namespace vistrel

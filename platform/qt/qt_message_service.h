#pragma once
// Message boxes through QMessageBox, with German button texts.

#include "platform/message_service.h"

namespace vistrel {

class QtMessageService final : public MessageService {
public:
    int Show(const MessageRequest& request) override;
};

} // namespace vistrel

/*
 * Turns each kind of box into a MessageRequest and passes it to one MessageService. The pointer
 * set by SetMessageService is looked up anew for every box, so a change takes effect from the next
 * one. While it is null, a fallback prints the text and answers without waiting for a user.
 */
#include "platform/message_service.h"

#include "platform/exceptions.h"

#include <cstdio>
#include <new>

namespace vistrel {

namespace {

class StandardErrorMessages final : public MessageService {
public:
    // The order of the tests picks the answer: mbYes | mbNo | mbCancel gives mrYes, mbNo |
    // mbCancel gives mrCancel, and mbAbort | mbRetry matches none and gives mrNone.
    int Show(const MessageRequest& request) override {
        std::fprintf(stderr, "%s: %s\n", request.caption.c_str(), request.text.c_str());
        if (request.buttons & mbOK) {
            return mrOk;
        }
        if (request.buttons & mbYes) {
            return mrYes;
        }
        if (request.buttons & mbCancel) {
            return mrCancel;
        }
        if (request.buttons & mbNo) {
            return mrNo;
        }
        return mrNone;
    }
};

MessageService* installed = nullptr;

MessageService& Messages() {
    static StandardErrorMessages fallback;
    return installed ? *installed : fallback;
}

} // namespace

// The service must stay alive while installed; pass nullptr before destroying it.
void SetMessageService(MessageService* service) {
    installed = service;
}

std::string& ApplicationTitle() {
    static std::string title;
    return title;
}

void ShowMessage(const std::string& text) {
    MessageRequest r;
    r.kind = MessageRequest::Kind::ShowMessage;
    r.text = text;
    r.caption = ApplicationTitle();
    Messages().Show(r);
}

int MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext) {
    MessageRequest r;
    r.kind = MessageRequest::Kind::MessageDlg;
    r.text = text;
    r.caption = ApplicationTitle();
    r.type = type;
    r.buttons = buttons;
    r.helpContext = helpContext;
    return Messages().Show(r);
}

int MessageBox(const std::string& text, const std::string& caption, TMsgDlgType type,
               TMsgDlgButtons buttons) {
    MessageRequest r;
    r.kind = MessageRequest::Kind::MessageBox;
    r.text = text;
    r.caption = caption;
    r.type = type;
    r.buttons = buttons;
    return Messages().Show(r);
}

void ShowErrorBox(const std::string& text) {
    MessageBox(text, ApplicationTitle(), TMsgDlgType::mtError, mbOK);
}

void ShowExceptionBox(const std::exception& e) {
    ShowErrorBox(ExceptionMessage(e));
}

std::string ExceptionMessage(const std::exception& e) {
    // The pointer cast yields null for other types instead of throwing, and also matches classes
    // derived from std::bad_alloc.
    return dynamic_cast<const std::bad_alloc*>(&e) ? EOutOfMemory().Message : e.what();
}

} // namespace vistrel

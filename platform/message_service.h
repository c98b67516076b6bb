#pragma once
// The boxes the system shows: plain messages, message dialogs with buttons and a help
// context, and message boxes with a caption. Core code calls the free functions; the
// programs install a Qt service, tests a recording one.

#include <exception>
#include <string>

namespace vistrel {

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum TMsgDlgBtn : unsigned {
    mbYes = 1u << 0,
    mbNo = 1u << 1,
    mbOK = 1u << 2,
    mbCancel = 1u << 3,
    mbAbort = 1u << 4,
    mbRetry = 1u << 5,
    mbIgnore = 1u << 6,
    mbAll = 1u << 7,
    mbNoToAll = 1u << 8,
    mbYesToAll = 1u << 9,
    mbHelp = 1u << 10,
};
using TMsgDlgButtons = unsigned;

enum TModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 8,
    mrNoToAll = 9,
    mrYesToAll = 10,
};

struct MessageRequest {
    enum class Kind { ShowMessage, MessageDlg, MessageBox };
    Kind kind = Kind::ShowMessage;
    std::string text;
    std::string caption; // the application title unless a box names its own
    TMsgDlgType type = TMsgDlgType::mtCustom;
    TMsgDlgButtons buttons = mbOK;
    int helpContext = 0;
};

class MessageService {
public:
    virtual ~MessageService() = default;
    // Shows the box modally and returns the TModalResult of the button chosen.
    virtual int Show(const MessageRequest& request) = 0;
};

// Installs the service in use (not owned); without one (nullptr), messages go to standard
// error and the first offered button of OK, Yes, Cancel, No is taken.
void SetMessageService(MessageService* service);

// The application's title, the caption of plain messages.
std::string& ApplicationTitle();

void ShowMessage(const std::string& text);
int MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext);
int MessageBox(const std::string& text, const std::string& caption, TMsgDlgType type,
               TMsgDlgButtons buttons);

// An error box with the application's title and an OK button.
void ShowErrorBox(const std::string& text);
// The message of an exception that reached a command in an error box.
void ShowExceptionBox(const std::exception& e);
// That box's text: the exception's message; std::bad_alloc says the memory ran out.
std::string ExceptionMessage(const std::exception& e);

} // namespace vistrel

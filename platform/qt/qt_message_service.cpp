#include "platform/qt/qt_message_service.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/help_service.h"

namespace vistrel {

namespace {

struct ButtonInfo {
    TMsgDlgBtn flag;
    const char* text;
    QMessageBox::ButtonRole role;
    int result;
};

// The class library's order of buttons in a message dialog, with its German captions.
const std::vector<ButtonInfo>& Buttons() {
    static const std::vector<ButtonInfo> buttons = {
        {mbYes, "&Ja", QMessageBox::YesRole, mrYes},
        {mbNo, "&Nein", QMessageBox::NoRole, mrNo},
        {mbOK, "OK", QMessageBox::AcceptRole, mrOk},
        {mbCancel, "Abbrechen", QMessageBox::RejectRole, mrCancel},
        {mbAbort, "&Abbrechen", QMessageBox::RejectRole, mrAbort},
        {mbRetry, "&Wiederholen", QMessageBox::AcceptRole, mrRetry},
        {mbIgnore, "&Ignorieren", QMessageBox::AcceptRole, mrIgnore},
        {mbAll, "&Alle", QMessageBox::YesRole, mrAll},
        {mbNoToAll, "&Alle Nein", QMessageBox::NoRole, mrNoToAll},
        {mbYesToAll, "A&lle Ja", QMessageBox::YesRole, mrYesToAll},
        {mbHelp, "&Hilfe", QMessageBox::HelpRole, mrNone},
    };
    return buttons;
}

QMessageBox::Icon IconOf(TMsgDlgType type) {
    switch (type) {
    case TMsgDlgType::mtWarning:
        return QMessageBox::Warning;
    case TMsgDlgType::mtError:
        return QMessageBox::Critical;
    case TMsgDlgType::mtInformation:
        return QMessageBox::Information;
    case TMsgDlgType::mtConfirmation:
        return QMessageBox::Question;
    case TMsgDlgType::mtCustom:
        break;
    }
    return QMessageBox::NoIcon;
}

QString DialogCaption(const MessageRequest& request) {
    if (request.kind != MessageRequest::Kind::MessageDlg) {
        return QString::fromStdString(request.caption);
    }
    switch (request.type) {
    case TMsgDlgType::mtWarning:
        return QStringLiteral("Warnung");
    case TMsgDlgType::mtError:
        return QStringLiteral("Fehler");
    case TMsgDlgType::mtInformation:
        return QStringLiteral("Information");
    case TMsgDlgType::mtConfirmation:
        return QStringLiteral("Bestätigen");
    case TMsgDlgType::mtCustom:
        break;
    }
    return QString::fromStdString(request.caption);
}

// The system's texts break lines with CR (and some with CR LF); Qt breaks them at LF.
QString DisplayText(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

} // namespace

int QtMessageService::Show(const MessageRequest& request) {
    QMessageBox box(IconOf(request.type), DialogCaption(request), DisplayText(request.text),
                    QMessageBox::NoButton, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    std::vector<std::pair<QAbstractButton*, int>> results;
    for (const auto& b : Buttons()) {
        if (!(request.buttons & b.flag)) {
            continue;
        }
        QPushButton* button = box.addButton(QString::fromUtf8(b.text), b.role);
        if (b.flag == mbHelp) {
            // Help opens the box's topic and leaves the box open for its answer.
            QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
            const int context = request.helpContext;
            QObject::connect(button, &QAbstractButton::clicked, &box,
                             [context] { ShowContext(context); });
        } else {
            results.emplace_back(button, b.result);
        }
    }
    if (results.empty()) {
        results.emplace_back(box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole), mrOk);
    }
    // The first of these answers the box offers.
    const auto firstOf = [&results](std::initializer_list<int> order) -> QAbstractButton* {
        for (const int wanted : order) {
            for (const auto& [button, result] : results) {
                if (result == wanted) {
                    return button;
                }
            }
        }
        return nullptr;
    };
    // Enter answers as the class library's boxes do: OK, else Yes, else Retry; whatever
    // order the desktop puts the buttons in.
    if (QAbstractButton* enter = firstOf({mrOk, mrYes, mrRetry})) {
        box.setDefaultButton(static_cast<QPushButton*>(enter));
    }
    // Esc and the close box as well: Cancel, else No, else OK (Qt would pick a reject-role
    // button such as Abort).
    if (QAbstractButton* escape = firstOf({mrCancel, mrNo, mrOk})) {
        box.setEscapeButton(escape);
    }
    box.exec();
    for (const auto& [button, result] : results) {
        if (box.clickedButton() == button) {
            return result;
        }
    }
    // Closed without an escape button: the class library answers Cancel.
    return mrCancel;
}

} // namespace vistrel

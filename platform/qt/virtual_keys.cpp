/*
 * Translates a QKeyEvent in two independent ways: the key pressed becomes a key code and the text
 * it produced becomes a character, with 0 meaning none in both.
 */
#include "platform/qt/virtual_keys.h"

#include <QKeyEvent>

namespace vistrel {

uint16_t VirtualKeyOf(const QKeyEvent& event) {
    const int key = event.key();
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    default:
        break;
    }
    // Qt::Key_A is 65 with or without Shift, since key() does not tell the case.
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) {
        return static_cast<uint16_t>(key); // the same codes as the characters
    }
    return 0;
}

char TypedCharOf(const QKeyEvent& event) {
    const QString text = event.text();
    // Codes 1 to 127 pass, control characters included; "ä" (228) gives 0, as does text of several
    // characters.
    if (text.size() != 1 || text.front().unicode() == 0 || text.front().unicode() > 127) {
        return 0;
    }
    return static_cast<char>(text.front().unicode());
}

} // namespace vistrel

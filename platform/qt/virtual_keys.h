#pragma once
// Qt's keys as the virtual key codes the system's key handlers compare with.

#include <cstdint>

class QKeyEvent;

namespace vistrel {

// Enter 13, Esc 27, Space 32, the arrows 37 to 40, Insert 45, Delete 46, digits and letters as
// their upper-case characters; 0 for every other key.
uint16_t VirtualKeyOf(const QKeyEvent& event);
// The typed character as the class library's key press sees it, or 0 when the key typed
// none (or one outside ASCII).
char TypedCharOf(const QKeyEvent& event);

} // namespace vistrel

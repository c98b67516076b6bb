/*
 * Throws an EInOutError whose German text gains the system's description for a nonzero errno, and
 * the file name when one is given.
 */
#include "platform/exceptions.h"

#include <cstring>

namespace vistrel {

void RaiseInOutError(int errnoValue, const std::string& fileName) {
    std::string text = "E/A-Fehler " + std::to_string(errnoValue);
    if (errnoValue != 0) {
        text += " (" + std::string(std::strerror(errnoValue)) + ")";
    }
    if (!fileName.empty()) {
        text += ": " + fileName;
    }
    throw EInOutError(errnoValue, text);
}

} // namespace vistrel

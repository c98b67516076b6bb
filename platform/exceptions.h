#pragma once
// The exception family of the class library, as the rest of the system catches it.

#include <exception>
#include <string>

namespace vistrel {

// Base of every exception the system raises on purpose; carries a German message.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : Message(std::move(message)) {}
    const char* what() const noexcept override { return Message.c_str(); }

    std::string Message;
};

// Raw file positioning and block transfers failed (the run-time library's I/O error).
class EInOutError : public Exception {
public:
    EInOutError(int errorCode, std::string message)
        : Exception(std::move(message)), ErrorCode(errorCode) {}

    int ErrorCode;
};

// Where std::bad_alloc and a lack of drawing resources end up.
class EOutOfMemory : public Exception {
public:
    EOutOfMemory() : Exception("Zu wenig Arbeitsspeicher") {}
    explicit EOutOfMemory(std::string message) : Exception(std::move(message)) {}
};

// A picture file or picture operation the picture classes cannot handle.
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

// A picture that declares more pixels than its data can hold, even at its format's best
// compression, or more than a bitmap may take. It is not a readable picture; a file of
// several pictures (an icon) tries no further entry after it.
class EPictureTooLarge : public EInvalidGraphic {
public:
    using EInvalidGraphic::EInvalidGraphic;
};

// A text that cannot be converted to a number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A list index outside the list: "Der Index der Liste überschreitet das Maximum (<index>)".
class EListError : public Exception {
public:
    explicit EListError(int index)
        : Exception("Der Index der Liste überschreitet das Maximum (" + std::to_string(index) +
                    ")") {}
};

// Builds an EInOutError from errno after a failed system call on a file.
[[noreturn]] void RaiseInOutError(int errnoValue, const std::string& fileName);

} // namespace vistrel

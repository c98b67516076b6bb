#pragma once
// Bytes in a URL: the unreserved ones (letters, digits, "-", ".", "_", "~") stand as they
// are, any other byte is written as "%" and two upper-case hexadecimal digits.

#include <string>
#include <string_view>

namespace vistrel {

bool IsUnreservedURLByte(unsigned char byte);
void AppendPercentEncoded(std::string& out, unsigned char byte);

// A path in a URL: every byte but the unreserved ones and "/" percent-encoded.
std::string PercentEncodedPath(std::string_view bytes);

} // namespace vistrel

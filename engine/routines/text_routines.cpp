/*
 * Small helpers for paths, hexadecimal input, decimals with a comma and elapsed time. Each works
 * from its arguments and returns a new value, so the functions can be called in any order.
 */
#include "engine/routines/text_routines.h"

#include "platform/exceptions.h"
#include "platform/file_names.h"
#include "platform/int_conversion.h"
#include "platform/numbers.h"
#include "platform/text_encoding.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vistrel {

std::string IncludeTrailingBackslash(const std::string& S) {
    if (S.empty() || S.back() == '/' || S.back() == '\\') {
        return S;
    }
    return S + '/';
}

std::string RemoveFileExt(const std::string& S) {
    // The extension's length includes its period, so "a.b.jpg" loses four characters and leaves
    // "a.b".
    return S.substr(0, S.size() - FileExtension(S).size());
}

int32_t HexToInt(const std::string& S) {
    const std::string upper = UpperCaseAscii(S);
    uint32_t result = 0;
    uint32_t weight = 1;
    // Digits are taken from the right with weights 1, 16, 256 and so on: "1F" gives 15 + 16 = 31.
    // After eight digits the weight has wrapped to 0, so further digits add nothing but are still
    // checked. "FFFFFFFF" gives -1.
    for (auto it = upper.rbegin(); it != upper.rend(); ++it) {
        const int digit = HexDigitValue(*it);
        if (digit < 0) {
            throw EConvertError("Kann " + upper + " nicht als hexadezimale Zahl interpretieren!");
        }
        result += static_cast<uint32_t>(digit) * weight;
        weight *= 16;
    }
    return static_cast<int32_t>(result);
}

std::string GermanDecimal(double Value, int Decimals) {
    char text[400]; // room for the largest double with its decimals
    std::snprintf(text, sizeof text, "%.*f", Decimals, Value);
    std::string result(text);
    // When the C locale already writes a decimal comma there is no period to replace, and the text
    // stays as it is.
    std::replace(result.begin(), result.end(), '.', ',');
    return result;
}

std::string ElapsedText(TDateTime Earlier, TDateTime Later) {
    // Rounded once, so that 5.9996 s reads 00:00:06.0 and never 00:00:05.1000. A span
    // given backwards counts by its length.
    const Extended span = std::fabs(static_cast<Extended>(Later) - Earlier);
    const int64_t ms = Round(span * MSecsPerDay);
    return TimeToStr(static_cast<double>(ms) / MSecsPerDay) + "." + std::to_string(ms % 1000);
}

} // namespace vistrel

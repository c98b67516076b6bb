#pragma once
// The stored file names of the picture list's entries as a set, for the question about a
// file that is already in the list: compared in capitals (ASCII letters), nothing resolved,
// so a relative entry never matches a full path. Equal names count, so removing one of two
// keeps the other.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vistrel {

class PictureNames {
public:
    void Add(std::string_view FileName);
    // Nothing for a name that is not there.
    void Remove(std::string_view FileName);
    void Clear() { counts_.clear(); }
    bool Contains(std::string_view FileName) const;

private:
    std::unordered_map<std::string, int32_t> counts_;
};

} // namespace vistrel

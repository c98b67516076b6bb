#pragma once
// Whole files for the programs that write seed corpora.

#include <fstream>
#include <iterator>
#include <string>

namespace vistrel {

inline void WriteCorpusFile(const std::string& name, const std::string& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadCorpusFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace vistrel

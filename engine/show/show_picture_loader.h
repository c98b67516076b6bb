#pragma once
// How the presentation window finds and loads the files a document names; tests put
// pictures of their own in its place.

#include <cstdint>
#include <string>

namespace vistrel {

class TPicture;

class ShowPictureLoader {
public:
    virtual ~ShowPictureLoader() = default;
    // The file a picture or music name of the document stands for, "" when none exists.
    virtual std::string Resolve(const std::string& FileName, const std::string& ShowFileName) = 0;
    // A LoadPicture result: 0 loaded, 1 not a readable picture, 2 out of memory.
    virtual uint8_t Load(const std::string& FileName, const std::string& ShowFileName,
                         TPicture& Picture) = 0;
};

// The real files: ResolvePictureFileName and LoadPicture.
class FilePictureLoader final : public ShowPictureLoader {
public:
    std::string Resolve(const std::string& FileName, const std::string& ShowFileName) override;
    uint8_t Load(const std::string& FileName, const std::string& ShowFileName,
                 TPicture& Picture) override;
};

} // namespace vistrel

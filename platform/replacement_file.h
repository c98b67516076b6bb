#pragma once
// Writing a file so that a failure never destroys the previous one: the data goes into a
// temporary file beside the target, which replaces the target in one rename once every
// byte is on the disk. The temporary file is removed on every road that does not commit.

#include <string>

namespace vistrel {

class ReplacementFile {
public:
    explicit ReplacementFile(std::string targetName);
    ~ReplacementFile(); // removes the temporary file unless committed
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Makes the empty temporary file. False (errno set) where the target itself could not
    // be created or overwritten: missing or read-only folder, a folder or a read-only file
    // in its place.
    bool Create();
    const std::string& TemporaryName() const { return temporaryName_; }

    // Puts the written temporary file in the target's place; false leaves the target as it
    // was.
    bool Commit();

private:
    std::string targetName_;
    std::string temporaryName_;
    bool committed_ = false;
};

} // namespace vistrel

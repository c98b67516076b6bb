#pragma once
// The slide-show document: picture entries, their play order and play position, the
// show-wide settings, and the .vsq file (a container of type 0x501) and the older "VLVT"
// format it reads.

#include "platform/replacement_file.h"
#include "platform/types.h"

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace vistrel {

class c_qvfile;

class TPicInfoObject {
public:
    TPicInfoObject(); // empty names, the settings' picture defaults
    void Assign(const TPicInfoObject& Source);

    std::string FileName; // absolute, or relative to the document's folder
    std::string Comment;
    bool ShowImage;
    bool ZoomImage;
    bool KeepProportions;
    bool CenterImage;
    bool ShowComment;
    TColor BgColor;

    friend bool operator==(const TPicInfoObject&, const TPicInfoObject&) = default;
};

// A comparison for TVistrel::Sort: negative, zero or positive. It must order consistently
// (the four Compare methods do).
using TPicCompare = int (*)(const TPicInfoObject& A, const TPicInfoObject& B);

// What loading a show file ended in. The loader tells nobody; its callers word it
// (ReportLoadResult).
enum class VistrelLoadOutcome {
    Loaded,          // the document holds the file's content
    OtherFileType,   // a container of another file type (an HTML preset)
    NotFound,        // the file does not exist
    NotAVistrelFile, // neither a container the reader understands nor an older-format file
    WrongVersion,    // an older-format file of another version
    LoadError,       // the container failed otherwise (a failed positioning, lack of memory)
    ReadError,       // an exception left the loader (see LoadShowDocument)
};

// True only for a loaded file.
struct VistrelLoadResult {
    VistrelLoadResult(VistrelLoadOutcome outcome = VistrelLoadOutcome::Loaded,
                      std::string errorText = {})
        : Outcome(outcome), ErrorText(std::move(errorText)) {}

    VistrelLoadOutcome Outcome;
    std::string ErrorText; // ReadError: the exception's message

    explicit operator bool() const { return Outcome == VistrelLoadOutcome::Loaded; }
};

constexpr uint32_t VistrelFileType = 0x501;
constexpr uint32_t VistrelFileVersion = 0x00000100;
constexpr uint32_t VistrelSettingsChunk = 256;
constexpr uint32_t VistrelPicturesChunk = 257;

class TVistrel {
public:
    // Empty, with the show settings of the program settings at this moment.
    TVistrel();
    ~TVistrel();
    TVistrel(const TVistrel&) = delete;
    TVistrel& operator=(const TVistrel&) = delete;

    // Frees the entries and the order; settings, RandomOrder and FileName stay.
    void Clear();
    int32_t Count() const { return static_cast<int32_t>(Items.size()); }

    // The document's own entry, or nullptr outside 0 ... Count - 1.
    TPicInfoObject* GetPicture(int32_t Index);
    const TPicInfoObject* GetPicture(int32_t Index) const;
    // Copies Picture's values into entry Index. An Index of Count or more grows the
    // document with default entries and rebuilds the order (a fresh shuffle when
    // RandomOrder is set). A negative Index is ignored.
    void SetPicture(int32_t Index, const TPicInfoObject& Picture);
    int32_t Add(const TPicInfoObject& Picture);
    // The same entries, order and random numbers as Add for each picture, in linear time.
    void AddPictures(std::span<const TPicInfoObject> Pictures);

    // The picture index at a play position, or -1 outside 0 ... Count - 1.
    int32_t GetOrder(int32_t Position) const;
    void SetOrder(int32_t Position, int32_t Index);
    // Sets RandomOrder and rebuilds the order: the identity, or a shuffle of Count draws.
    void SetRandomOrder(bool Value);

    TPicInfoObject* CurrentPicture();
    // Step the play position; false when it wrapped around.
    bool Next();
    bool Previous();

    // Orders the entries' values as the all-pairs exchange with Compare does; the order
    // table and the position stay.
    void Sort(TPicCompare Compare);
    static int CompareNameUp(const TPicInfoObject& A, const TPicInfoObject& B);
    static int CompareNameDown(const TPicInfoObject& A, const TPicInfoObject& B);
    static int CompareExtUp(const TPicInfoObject& A, const TPicInfoObject& B);
    static int CompareExtDown(const TPicInfoObject& A, const TPicInfoObject& B);

    // Writes a .vsq file. The data goes to a temporary file beside FileName that replaces
    // it only when complete, so a failed save leaves the previous file as it was.
    // Raises EQVFileError ("Datei konnte nicht erstellt werden!") when the file cannot be
    // created; any later failure shows "Fehler beim Speichern der Datei ..." and returns
    // false. FileName (the member) does not change. A symbolic link at FileName is followed,
    // or replaced with LinkAtName::Replace (a copy written into a folder the user chose).
    bool SaveToFile(const std::string& FileName, LinkAtName Links = LinkAtName::Follow);

    // Loads a .vsq file, else an older-format file, and says what happened; it shows no
    // message (a window's road words the result: ReportLoadResult, LoadShowDocument).
    // Raises EInOutError, and only that, when the file is taken for an older-format file
    // and cannot be read: shorter than 6 bytes, unreadable, or truncated. The document then
    // holds FileName and the pictures read so far. Callers catch EInOutError.
    VistrelLoadResult LoadFromFile(const std::string& FileName);
    // Loads an older-format file; raises EInOutError as LoadFromFile says.
    VistrelLoadResult LoadOldFormat(const std::string& FileName);

    bool RandomOrder;
    int32_t Position = -1;
    int32_t Pause;
    bool ShowFilenameInNavigationBar;
    bool ShowNoDescription;
    bool StartFullScreen;
    bool ShowNavigationBar;
    bool ShowCommentsBox;
    bool PlayMusic = false;
    std::string MusicFileName;
    bool AutoRewind = true;
    bool UseBlendings = true;
    std::string FileName; // the file last loaded

private:
    class DeferredOrder;
    enum class PendingOrder { None, Identity, Shuffle };

    void Grow(int32_t NewCount);
    void RebuildIdentity();
    void RebuildShuffled();
    void SetPictureDeferred(int32_t Index, const TPicInfoObject& Picture);
    void FlushPendingOrder() noexcept;
    void ReadChunks(c_qvfile& File);
    VistrelLoadOutcome ReadOldFormat(const std::string& FileName);

    std::vector<int32_t> Order;
    std::deque<TPicInfoObject> Items; // stays in place when the document grows
    size_t IdentityLength = 0;        // Order[0 .. IdentityLength) is known to be the identity
    PendingOrder Pending = PendingOrder::None;
};

} // namespace vistrel

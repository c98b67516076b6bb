/*
 * Keeps a show in memory, with its entries, settings and play order, and loads, saves and sorts
 * it. Items holds the entries in list order; Order has the same length and maps play positions to
 * indexes in Items. Growing the list only marks the order as pending, and a DeferredOrder rebuilds
 * it once when its scope ends, shuffled or counting up. LoadFromFile tries the container first and
 * turns to the older flat format when that raises EQVFileError; both formats share one picture
 * record reader.
 */
#include "engine/document/document.h"

#include "engine/document/container_io.h"
#include "engine/document/exchange_sort.h"
#include "engine/document/qvfile.h"
#include "engine/routines/text_routines.h"
#include "engine/settings/settings.h"
#include "platform/binary_file.h"
#include "platform/exceptions.h"
#include "platform/file_names.h"
#include "platform/little_endian.h"
#include "platform/message_service.h"
#include "platform/random.h"
#include "platform/text_encoding.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <string_view>

namespace vistrel {

namespace {

// The older format's fields, read without the container (failures raise EInOutError); it
// matches ChunkReader, so one picture record reader serves both formats.
class OldFormatReader {
public:
    explicit OldFormatReader(BinaryFile& file) : file_(file) {}
    bool Boolean() {
        uint8_t value = 0;
        file_.Read(&value, 1);
        return value != 0;
    }
    int32_t Integer() {
        uint8_t b[4];
        file_.Read(b, sizeof b);
        return static_cast<int32_t>(LittleEndian32(b));
    }
    std::string String() {
        const int32_t length = Integer();
        // Asked before the buffer is made, since in a damaged file this length could be any number
        // and would decide how much memory is requested.
        file_.RequireBytes(length);
        std::string bytes(static_cast<size_t>(length), '\0');
        file_.Read(bytes.data(), bytes.size());
        return DecodeStoredString(bytes);
    }

private:
    BinaryFile& file_;
};

template <class Reader> TPicInfoObject ReadPictureRecord(Reader& in) {
    TPicInfoObject picture;
    // The order of these reads is the record's layout in the file and has to match
    // WritePicturesChunk; a swapped pair would shift the meaning of the bytes without an error.
    picture.FileName = in.String();
    picture.Comment = in.String();
    picture.ShowImage = in.Boolean();
    picture.ZoomImage = in.Boolean();
    picture.KeepProportions = in.Boolean();
    picture.CenterImage = in.Boolean();
    picture.ShowComment = in.Boolean();
    picture.BgColor = in.Integer();
    return picture;
}

void WriteSettingsChunk(c_qvfile& file, const TVistrel& document) {
    const int64_t start = file.BeginChunk();
    // The fields carry no tags: their order and types are the format, and ReadChunks takes them in
    // the same order.
    file.WriteInteger(document.Pause);
    WriteBoolean(file, document.RandomOrder);
    WriteBoolean(file, document.ShowFilenameInNavigationBar);
    WriteBoolean(file, document.ShowNoDescription);
    WriteBoolean(file, document.StartFullScreen);
    WriteBoolean(file, document.ShowNavigationBar);
    WriteBoolean(file, document.ShowCommentsBox);
    WriteBoolean(file, document.PlayMusic);
    file.WriteString(document.MusicFileName);
    WriteBoolean(file, document.AutoRewind);
    WriteBoolean(file, document.UseBlendings);
    file.EndChunk(start, VistrelSettingsChunk);
}

void WritePicturesChunk(c_qvfile& file, const TVistrel& document) {
    const int64_t start = file.BeginChunk();
    file.WriteInteger(document.Count());
    for (int32_t i = 0; i < document.Count(); ++i) {
        const TPicInfoObject& picture = *document.GetPicture(i);
        file.WriteString(picture.FileName);
        file.WriteString(picture.Comment);
        WriteBoolean(file, picture.ShowImage);
        WriteBoolean(file, picture.ZoomImage);
        WriteBoolean(file, picture.KeepProportions);
        WriteBoolean(file, picture.CenterImage);
        WriteBoolean(file, picture.ShowComment);
        file.WriteInteger(picture.BgColor);
    }
    file.EndChunk(start, VistrelPicturesChunk);
}

// Letters a..z taken as A..Z, then character codes one by one; a beginning is smaller.
int CompareTextAscii(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Compared as unsigned, so that bytes from 128 up sort behind the ASCII characters also
        // where char is signed.
        const auto ca = static_cast<unsigned char>(UpperCaseAscii(a[i]));
        const auto cb = static_cast<unsigned char>(UpperCaseAscii(b[i]));
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
    }
    // Reached when the shorter text is used up: "ab" against "ABC" gives -1, "ab" against "AB"
    // gives 0.
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

} // namespace

// While a document loads, the order is rebuilt after every stored picture, but only the
// last rebuild survives: the ones before it only advance the random generator, which is
// done in one step, and the last is drawn for real when the load ends by any road.
class TVistrel::DeferredOrder {
public:
    explicit DeferredOrder(TVistrel& document) : document_(document) {}
    // Runs on an exception too, so entries taken over before a failure still get a valid order.
    ~DeferredOrder() { document_.FlushPendingOrder(); }
    DeferredOrder(const DeferredOrder&) = delete;
    DeferredOrder& operator=(const DeferredOrder&) = delete;

private:
    TVistrel& document_;
};

TPicInfoObject::TPicInfoObject()
    : ShowImage(DefaultShowImage), ZoomImage(DefaultZoomImage),
      KeepProportions(DefaultKeepProportions), CenterImage(DefaultCenterImage),
      ShowComment(DefaultShowComment), BgColor(DefaultBgColor) {}

void TPicInfoObject::Assign(const TPicInfoObject& Source) {
    if (this != &Source) {
        *this = Source;
    }
}

TVistrel::TVistrel()
    : RandomOrder(StdRandomOrder), Pause(StdPause),
      ShowFilenameInNavigationBar(StdShowFilenameInNavigationBar),
      ShowNoDescription(StdShowNoDescription), StartFullScreen(StdStartFullScreen),
      ShowNavigationBar(StdShowNavigationBar), ShowCommentsBox(StdShowCommentsBox) {}

TVistrel::~TVistrel() {
    Clear();
}

// Empties the entries and the play order and puts Position before the first picture; the settings
// and the file name stay.
void TVistrel::Clear() {
    // Allocates nothing, so that it may run in the destructor.
    Items.clear();
    Items.shrink_to_fit();
    Order.clear();
    Order.shrink_to_fit();
    IdentityLength = 0;
    Pending = PendingOrder::None;
    Position = -1;
}

TPicInfoObject* TVistrel::GetPicture(int32_t Index) {
    return Index >= 0 && Index < Count() ? &Items[static_cast<size_t>(Index)] : nullptr;
}

const TPicInfoObject* TVistrel::GetPicture(int32_t Index) const {
    return Index >= 0 && Index < Count() ? &Items[static_cast<size_t>(Index)] : nullptr;
}

void TVistrel::Grow(int32_t NewCount) {
    const auto n = static_cast<size_t>(NewCount);
    // Order's memory is had first, so that a failed allocation leaves both vectors at their old,
    // equal length. At least doubling the capacity spares a copy of the order at each single
    // addition: with 8 places and 9 needed, 16 are reserved.
    if (Order.capacity() < n) {
        Order.reserve(std::max(n, 2 * Order.capacity()));
    }
    Items.resize(n);
    Order.resize(n); // within the capacity: cannot fail
}

void TVistrel::SetPicture(int32_t Index, const TPicInfoObject& Picture) {
    // Growing rebuilds the order at the end of this scope: once, as for a single picture.
    DeferredOrder deferred(*this);
    SetPictureDeferred(Index, Picture);
}

// An index past the end grows the list, with default entries in the gap: index 5 in a show of 3
// makes 6 entries, of which 3 and 4 are defaults. A negative index is ignored. Replacing an
// existing entry leaves the play order alone.
void TVistrel::SetPictureDeferred(int32_t Index, const TPicInfoObject& Picture) {
    if (Index < 0) {
        return;
    }
    if (Index >= Count()) {
        // Index + 1 below would overflow for this value.
        if (Index == std::numeric_limits<int32_t>::max()) {
            throw EOutOfMemory();
        }
        const int32_t oldCount = Count();
        Grow(Index + 1);
        // The pending shuffle is overwritten by this rebuild before anyone sees it.
        if (Pending == PendingOrder::Shuffle) {
            // A shuffle of n entries draws n random numbers, so those of the dropped one are
            // skipped to leave the generator where it would have been. Three pictures added to an
            // empty show under one guard: the first skips none, the second 1, the third 2, and the
            // final rebuild draws 3.
            SkipRandom(static_cast<uint64_t>(oldCount));
        }
        Pending = RandomOrder ? PendingOrder::Shuffle : PendingOrder::Identity;
    }
    Items[static_cast<size_t>(Index)].Assign(Picture);
}

// Both rebuilds work inside Order's existing memory, which is what lets a destructor call this
// during unwinding. With nothing pending it changes nothing.
void TVistrel::FlushPendingOrder() noexcept {
    if (Pending == PendingOrder::Shuffle) {
        RebuildShuffled();
    } else if (Pending == PendingOrder::Identity) {
        RebuildIdentity();
    }
    Pending = PendingOrder::None;
}

int32_t TVistrel::Add(const TPicInfoObject& Picture) {
    const int32_t index = Count();
    SetPicture(index, Picture);
    return index;
}

void TVistrel::AddPictures(std::span<const TPicInfoObject> Pictures) {
    DeferredOrder deferred(*this);
    for (const TPicInfoObject& picture : Pictures) {
        SetPictureDeferred(Count(), picture);
    }
}

int32_t TVistrel::GetOrder(int32_t Position) const {
    return Position >= 0 && Position < Count() ? Order[static_cast<size_t>(Position)] : -1;
}

void TVistrel::SetOrder(int32_t Position, int32_t Index) {
    if (Position < 0 || Position >= Count()) {
        return;
    }
    const auto p = static_cast<size_t>(Position);
    // Index is stored unchecked; for one outside the list CurrentPicture later gives null.
    Order[p] = Index;
    // IdentityLength counts the leading places known to hold their own index. With 10 of them,
    // SetOrder(4, 7) lowers it to 4; if it stayed at 10, the next RebuildIdentity would pass over
    // the changed place.
    if (Index != Position && p < IdentityLength) {
        IdentityLength = p;
    }
}

void TVistrel::SetRandomOrder(bool Value) {
    // The order is rebuilt even when the value does not change, so each call with true draws a new
    // shuffle.
    RandomOrder = Value;
    if (Value) {
        RebuildShuffled();
    } else {
        RebuildIdentity();
    }
}

void TVistrel::RebuildIdentity() {
    // Places already known to be right are skipped: with 100 of them and an Order of 101, a single
    // one is written.
    for (size_t k = std::min(IdentityLength, Order.size()); k < Order.size(); ++k) {
        Order[k] = static_cast<int32_t>(k);
    }
    IdentityLength = Order.size();
}

// Play position p takes pool[Random(m)], whose place the pool's last index fills. Done in
// place: what leaves the pool is kept behind it, last drawn first, hence the reversal.
void TVistrel::RebuildShuffled() {
    const int32_t n = Count();
    for (int32_t k = 0; k < n; ++k) {
        Order[static_cast<size_t>(k)] = k;
    }
    // Example with n = 3 and draws 0, 0, 0: [0,1,2] becomes [2,1,0], then [1,2,0], and the last
    // swap changes nothing. Reversed, this is [0,2,1], the sequence in which the entries were
    // drawn.
    for (int32_t m = n; m > 0; --m) {
        const int32_t r = Random(m);
        std::swap(Order[static_cast<size_t>(r)], Order[static_cast<size_t>(m - 1)]);
    }
    std::reverse(Order.begin(), Order.end());
    // Some entries may have landed on their own place by chance, but none is vouched for, so the
    // next RebuildIdentity writes from the start.
    IdentityLength = 0;
}

TPicInfoObject* TVistrel::CurrentPicture() {
    // Needs no check of its own: a position off the list gives the index -1, and that gives null.
    return GetPicture(GetOrder(Position));
}

// After Clear the first call moves from -1 to 0. With 3 pictures, position 2 wraps to 0, and false
// tells that a round has ended. An empty show gives false and position 0.
bool TVistrel::Next() {
    ++Position;
    if (Position >= Count()) {
        Position = 0;
        return false;
    }
    return true;
}

bool TVistrel::Previous() {
    --Position;
    if (Position < 0) {
        // Wraps to the last picture; in an empty show this is -1 again.
        Position = Count() - 1;
        return false;
    }
    return true;
}

void TVistrel::Sort(TPicCompare Compare) {
    // Becomes a list of source indexes: order[slot] names the entry whose value belongs in that
    // slot. The play order is not touched, so a position keeps its index but may show another
    // picture afterwards.
    std::vector<size_t> order;
    // The comparison function itself tells which sort is wanted; one that is none of these four
    // takes the general road below.
    const bool byName = Compare == CompareNameUp || Compare == CompareNameDown;
    const bool byExtension = Compare == CompareExtUp || Compare == CompareExtDown;
    if (byName || byExtension) {
        // These four compare the upper-cased names (and their extensions) byte by byte, as
        // string views do: prepared in one block, the keys give the same answers with far
        // fewer cache misses than the entries' own strings.
        std::string text;
        // Ends are kept as offsets because text may move in memory while it grows; views into it
        // are made only once it is complete. "b.png" and "a.jpg" give "B.PNGA.JPG" with the ends 5
        // and 10.
        std::vector<size_t> ends;
        ends.reserve(Items.size());
        for (const TPicInfoObject& item : Items) {
            for (const char c : item.FileName) {
                text += UpperCaseAscii(c);
            }
            ends.push_back(text.size());
        }
        std::vector<std::string_view> names;
        std::vector<std::string_view> extensions;
        names.reserve(Items.size());
        extensions.reserve(Items.size());
        size_t begin = 0;
        for (const size_t end : ends) {
            names.emplace_back(text.data() + begin, end - begin);
            extensions.push_back(FileExtension(names.back()));
            begin = end;
        }
        const bool down = Compare == CompareNameDown || Compare == CompareExtDown;
        order = AllPairsExchangeOrder(Items.size(), [&](size_t a, size_t b) {
            // Descending is done by swapping the sides. Negating the answer instead would make
            // equal names count as less than each other.
            if (down) {
                std::swap(a, b);
            }
            // Names decide only between equal extensions, as in CompareExtUp.
            if (byExtension && extensions[a] != extensions[b]) {
                return extensions[a] < extensions[b];
            }
            return names[a] < names[b];
        });
    } else {
        order = AllPairsExchangeOrder(
            Items.size(), [&](size_t a, size_t b) { return Compare(Items[a], Items[b]) < 0; });
    }
    // Only the values move; the entries stay in their places.
    std::vector<TPicInfoObject> values;
    values.reserve(Items.size());
    // All values are moved out before any slot is filled, since a slot filled early may be the
    // source of a later one.
    std::move(Items.begin(), Items.end(), std::back_inserter(values));
    for (size_t slot = 0; slot < order.size(); ++slot) {
        Items[slot] = std::move(values[order[slot]]);
    }
}

int TVistrel::CompareNameUp(const TPicInfoObject& A, const TPicInfoObject& B) {
    return CompareTextAscii(A.FileName, B.FileName);
}

int TVistrel::CompareNameDown(const TPicInfoObject& A, const TPicInfoObject& B) {
    return -CompareNameUp(A, B);
}

int TVistrel::CompareExtUp(const TPicInfoObject& A, const TPicInfoObject& B) {
    const int byExtension = CompareTextAscii(FileExtension(A.FileName), FileExtension(B.FileName));
    return byExtension != 0 ? byExtension : CompareNameUp(A, B);
}

int TVistrel::CompareExtDown(const TPicInfoObject& A, const TPicInfoObject& B) {
    return -CompareExtUp(A, B);
}

bool TVistrel::SaveToFile(const std::string& FileName, LinkAtName Links) {
    const std::string& name = FileName;
    // A failure keeps the previous file and leaves nothing that reloads as a show.
    ContainerFileWriter writer(name, Links);
    // The writer is made before this block, so a file that cannot be created raises to the caller,
    // while a failure from here on is told in a message and gives false.
    try {
        c_qvfile& file = writer.File();
        file.Header.Version = VistrelFileVersion;
        file.SetFileType(VistrelFileType);
        // The settings go first so that a load knows RandomOrder before the pictures grow the list
        // and choose between shuffle and identity.
        WriteSettingsChunk(file, *this);
        WritePicturesChunk(file, *this);
        writer.Commit();
    } catch (...) {
        ShowMessage("Fehler beim Speichern der Datei " + Quoted(name));
        return false;
    }
    return true;
}

void TVistrel::ReadChunks(c_qvfile& File) {
    DeferredOrder deferred(*this);
    ChunkReader in(File);
    ForEachChunk(File, [&](uint32_t Id, int64_t) {
        if (Id == VistrelSettingsChunk) {
            Pause = in.Integer();
            RandomOrder = in.Boolean(); // the order is not rebuilt
            ShowFilenameInNavigationBar = in.Boolean();
            ShowNoDescription = in.Boolean();
            StartFullScreen = in.Boolean();
            ShowNavigationBar = in.Boolean();
            ShowCommentsBox = in.Boolean();
            PlayMusic = in.Boolean();
            MusicFileName = in.String();
            AutoRewind = in.Boolean();
            UseBlendings = in.Boolean();
        } else if (Id == VistrelPicturesChunk) {
            const int32_t count = in.Integer();
            for (int32_t k = 0; k < count; ++k) {
                // LoadFromFile has cleared the list, so with a single pictures chunk each record
                // adds one entry at the end.
                SetPictureDeferred(k, ReadPictureRecord(in));
            }
        }
    });
}

VistrelLoadResult TVistrel::LoadFromFile(const std::string& FileName) {
    const std::string& name = FileName; // may be this->FileName: assigned only from itself
    VistrelLoadOutcome result = VistrelLoadOutcome::Loaded;
    // Done before the file is opened, so that one that cannot be opened, or holds another type,
    // leaves no entries of the former show.
    Clear();
    try {
        c_qvfile file(name, c_qvfile::ModeRead);
        // A readable container of another type is reported as such; the older format is not tried
        // for it.
        if (file.Header.FileType != VistrelFileType) {
            result = VistrelLoadOutcome::OtherFileType;
        } else {
            this->FileName = name;
            Clear();
            ReadChunks(file);
        }
        file.Close();
    } catch (const EQVFileError&) {
        // Not a container the reader understands: perhaps the older format.
        PlayMusic = false;
        // The older format stores no music, rewind or blending fields. Without fixed values here,
        // those of the former show or of a half-read container would stay.
        MusicFileName.clear();
        AutoRewind = false;
        UseBlendings = true;
        return LoadOldFormat(name);
    } catch (...) {
        return {VistrelLoadOutcome::LoadError};
    }
    return {result};
}

VistrelLoadResult TVistrel::LoadOldFormat(const std::string& FileName) {
    try {
        return {ReadOldFormat(FileName)};
    } catch (const EInOutError&) {
        // Read failures of the older format reach the caller as exceptions; whatever else is
        // raised becomes LoadError.
        throw;
    } catch (...) {
        return {VistrelLoadOutcome::LoadError};
    }
}

VistrelLoadOutcome TVistrel::ReadOldFormat(const std::string& FileName) {
    if (!BinaryFile::Exists(FileName)) {
        return VistrelLoadOutcome::NotFound;
    }
    this->FileName = FileName;
    // A container that failed midway may have left entries; without this, the records below would
    // overwrite only the first of them.
    Clear();
    BinaryFile file;
    file.Open(FileName, BinaryFile::OpenMode::Read);
    uint8_t head[6];
    file.Read(head, sizeof head);
    if (std::memcmp(head, "VLVT", 4) != 0) {
        return VistrelLoadOutcome::NotAVistrelFile;
    }
    // The version follows the four signature bytes with its low byte first, so 0x0102 stands in
    // the file as 02 01.
    if (LittleEndian16(head + 4) != 0x0102) {
        return VistrelLoadOutcome::WrongVersion;
    }
    OldFormatReader in(file);
    Pause = in.Integer();
    RandomOrder = in.Boolean();
    ShowFilenameInNavigationBar = in.Boolean();
    ShowNoDescription = in.Boolean();
    StartFullScreen = in.Boolean();
    ShowNavigationBar = in.Boolean();
    ShowCommentsBox = in.Boolean();
    const int32_t count = in.Integer();
    // If a record cannot be read, the pictures before it stay and get their order here while the
    // exception passes on.
    DeferredOrder deferred(*this);
    for (int32_t k = 0; k < count; ++k) {
        SetPictureDeferred(k, ReadPictureRecord(in));
    }
    return VistrelLoadOutcome::Loaded;
}

} // namespace vistrel

/*
 * Checks the structure of a WMF or EMF file and breaks it into a list of records, each with type,
 * offset and size, without interpreting the drawing. The first four bytes decide the format. The
 * header then yields the frame in device units and the picture's size in hundredths of a
 * millimetre; a WMF without a placeable header gets both from its records, so these are parsed
 * first. Records are walked by their own sizes until an end record, and a file that runs out
 * before one is refused. Structural errors raise EInvalidGraphic.
 */
#include "platform/graphics/metafile/metafile_format.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/exceptions.h"
#include "platform/graphics/graphic.h"

namespace vistrel {

namespace {

constexpr uint32_t PlaceableKey = 0x9AC6CDD7;
constexpr size_t PlaceableHeaderBytes = 22;
constexpr size_t WmfHeaderBytes = 18;
constexpr size_t WmfRecordHeaderBytes = 6;
constexpr uint32_t EmfSignature = 0x464D4520; // " EMF"
constexpr size_t EmfMinHeaderBytes = 88;
constexpr int ScreenDpi = 96;
// 25.4 mm to the inch, in the 0.01 mm units of MMWidth and MMHeight.
constexpr int HundredthMMPerInch = 2540;

[[noreturn]] void NotAMetafile() {
    throw EInvalidGraphic("Ungültige Metadatei");
}

void ParseWmfRecords(std::span<const uint8_t> data, size_t at, MetafileContent& content) {
    for (;;) {
        const RecordReader head(data);
        if (!head.Has(at, WmfRecordHeaderBytes)) {
            NotAMetafile();
        }
        // WMF counts record sizes in 16-bit words, including the 6-byte header: 5 words are 10
        // bytes. Doubling in 64 bits keeps a huge count from wrapping to a small one.
        const uint64_t size = uint64_t{head.U32(at)} * 2;
        const uint16_t function = head.U16(at + 4);
        // The minimum guarantees that the loop moves forward. The subtraction cannot wrap, since
        // Has has just shown that at lies inside the data.
        if (size < WmfRecordHeaderBytes || size > data.size() - at) {
            NotAMetafile();
        }
        // The end record is not stored, so players see only the records before it.
        if (function == wmf::META_EOF) {
            return;
        }
        content.Records.push_back(
            MetafileRecord{function, static_cast<uint32_t>(at), static_cast<uint32_t>(size)});
        at += static_cast<size_t>(size);
    }
}

// A plain WMF has no bounds of its own: its window, as the first SETWINDOWEXT sets it,
// counts in screen pixels.
void TakeFrameFromWindow(MetafileContent& content) {
    for (const MetafileRecord& record : content.Records) {
        if (record.Type != wmf::META_SETWINDOWEXT) {
            continue;
        }
        const RecordReader r(content.RecordBytes(record));
        if (!r.Has(WmfRecordHeaderBytes, 4)) {
            continue;
        }
        // The height comes before the width in the record. Extents may be negative to flip an
        // axis; only their magnitude counts here.
        const int32_t height = std::abs(int32_t{r.I16(6)});
        const int32_t width = std::abs(int32_t{r.I16(8)});
        // An empty window gives no usable frame, so the search goes on to the next record of this
        // type.
        if (width == 0 || height == 0) {
            continue;
        }
        content.Frame = MetafileFrame{0, 0, double(width), double(height)};
        // For example, 960 units become 960 * 2540 / 96 = 25400, which is 254 mm.
        content.MMWidth = MulDivRound(width, HundredthMMPerInch, ScreenDpi);
        content.MMHeight = MulDivRound(height, HundredthMMPerInch, ScreenDpi);
        return;
    }
    NotAMetafile();
}

void ParseWmf(std::span<const uint8_t> data, MetafileContent& content) {
    const RecordReader r(data);
    size_t at = 0;
    if (r.Has(0, 4) && r.U32(0) == PlaceableKey) {
        if (!r.Has(0, PlaceableHeaderBytes)) {
            NotAMetafile();
        }
        const int32_t left = r.I16(6);
        const int32_t top = r.I16(8);
        const int32_t right = r.I16(10);
        const int32_t bottom = r.I16(12);
        const int32_t inch = r.U16(14);
        // A zero inch would divide by zero below, and equal edges would leave a frame without
        // area.
        if (inch == 0 || left == right || top == bottom) {
            NotAMetafile();
        }
        content.Placeable = true;
        // The corners may be stored in either order; sorting them keeps the frame's left and top
        // the smaller values.
        content.Frame = MetafileFrame{double(std::min(left, right)), double(std::min(top, bottom)),
                                      double(std::max(left, right)), double(std::max(top, bottom))};
        content.DeviceUnitsPerMMX = content.DeviceUnitsPerMMY = inch / 25.4;
        // With 1440 units per inch, a box 2880 units wide gives 2880 * 2540 / 1440 = 5080, or 50.8
        // mm.
        content.MMWidth = MulDivRound(std::abs(right - left), HundredthMMPerInch, inch);
        content.MMHeight = MulDivRound(std::abs(bottom - top), HundredthMMPerInch, inch);
        at = PlaceableHeaderBytes;
    }
    // The standard header follows the placeable one if there is one, so its fields are read
    // relative to at.
    if (!r.Has(at, WmfHeaderBytes)) {
        NotAMetafile();
    }
    const uint16_t type = r.U16(at);
    const uint16_t headerWords = r.U16(at + 2);
    const uint16_t version = r.U16(at + 4);
    if ((type != 1 && type != 2) || headerWords != WmfHeaderBytes / 2 ||
        (version != 0x0100 && version != 0x0300)) {
        NotAMetafile();
    }
    content.ObjectCount = r.U16(at + 10);
    ParseWmfRecords(data, at + WmfHeaderBytes, content);
    if (!content.Placeable) {
        TakeFrameFromWindow(content);
    }
}

void ParseEmf(std::span<const uint8_t> data, MetafileContent& content) {
    const RecordReader r(data);
    if (!r.Has(0, EmfMinHeaderBytes) || r.U32(0) != emf::EMR_HEADER || r.U32(40) != EmfSignature) {
        NotAMetafile();
    }
    const uint32_t headerSize = r.U32(4);
    if (headerSize < EmfMinHeaderBytes || headerSize > data.size() || headerSize % 4 != 0) {
        NotAMetafile();
    }
    // Limited to the header's own bytes, so that the test for the optional fields at 100 fails on
    // a short header instead of reading the first record as a size.
    const RecordReader header(data.first(headerSize));
    // Bounds in device pixels, frame in 0.01 mm; both include their right and bottom edge.
    const int32_t bounds[4] = {header.I32(8), header.I32(12), header.I32(16), header.I32(20)};
    // Held in 64 bits so that right minus left cannot overflow when the edges are far apart.
    int64_t frame[4] = {header.I32(24), header.I32(28), header.I32(32), header.I32(36)};
    content.ObjectCount = header.U16(56);
    const int32_t deviceX = header.I32(72);
    const int32_t deviceY = header.I32(76);
    const int32_t millimetresX = header.I32(80);
    const int32_t millimetresY = header.I32(84);
    double perMMX = 0;
    double perMMY = 0;
    // The size in micrometres is preferred as the finer one: 1920 pixels over 508000 give about
    // 3.78 pixels per mm. Whole millimetres serve if it is absent or not positive.
    if (header.Has(100, 8) && header.I32(100) > 0 && header.I32(104) > 0) {
        perMMX = deviceX * 1000.0 / header.I32(100);
        perMMY = deviceY * 1000.0 / header.I32(104);
    } else if (millimetresX > 0 && millimetresY > 0) {
        perMMX = double(deviceX) / millimetresX;
        perMMY = double(deviceY) / millimetresY;
    }
    // A reference device of no sensible resolution counts as a screen.
    const auto sensible = [](double v) { return std::isfinite(v) && v >= 0.01 && v <= 1e6; };
    // One bad axis replaces both, so the two never mix a real resolution with the assumed one. A
    // zero or negative pixel count ends up here as well.
    if (!sensible(perMMX) || !sensible(perMMY)) {
        perMMX = perMMY = ScreenDpi / 25.4;
    }
    content.DeviceUnitsPerMMX = perMMX;
    content.DeviceUnitsPerMMY = perMMY;
    if (frame[2] <= frame[0] || frame[3] <= frame[1]) {
        // No frame: the bounds of what is drawn stand in for it.
        const double fromBounds[4] = {bounds[0] * 100.0 / perMMX, bounds[1] * 100.0 / perMMY,
                                      bounds[2] * 100.0 / perMMX, bounds[3] * 100.0 / perMMY};
        for (int i = 0; i < 4; ++i) {
            // Written as a negated comparison so that NaN would fail too; the limit keeps llround
            // within its range.
            if (!(std::fabs(fromBounds[i]) < 1e12)) {
                NotAMetafile();
            }
            frame[i] = std::llround(fromBounds[i]);
        }
        if (frame[2] <= frame[0] || frame[3] <= frame[1]) {
            NotAMetafile();
        }
    }
    // MMWidth and MMHeight are 32-bit, so a larger extent has to be refused before the casts.
    if (frame[2] - frame[0] > INT32_MAX || frame[3] - frame[1] > INT32_MAX) {
        NotAMetafile();
    }
    content.MMWidth = static_cast<int32_t>(frame[2] - frame[0]);
    content.MMHeight = static_cast<int32_t>(frame[3] - frame[1]);
    // From 0.01 mm to device units: at 96 dpi, 2540 becomes 2540 * 3.78 / 100, about 96.
    content.Frame = MetafileFrame{frame[0] * perMMX / 100, frame[1] * perMMY / 100,
                                  frame[2] * perMMX / 100, frame[3] * perMMY / 100};

    // Starts behind the header, which is therefore not in the record list.
    size_t at = headerSize;
    for (;;) {
        if (!r.Has(at, 8)) {
            NotAMetafile();
        }
        const uint32_t type = r.U32(at);
        const uint32_t size = r.U32(at + 4);
        // Sizes are in bytes here, unlike in WMF, and count the 8 bytes of type and size.
        if (size < 8 || size % 4 != 0 || size > data.size() - at) {
            NotAMetafile();
        }
        if (type == emf::EMR_EOF) {
            return;
        }
        content.Records.push_back(MetafileRecord{type, static_cast<uint32_t>(at), size});
        at += size;
    }
}

} // namespace

// Rounds halves away from zero: 5 * 1 / 2 gives 3 and -5 * 1 / 2 gives -3. c must be positive, and
// the quotient has to fit into 32 bits.
int32_t MulDivRound(int64_t a, int64_t b, int64_t c) {
    const int64_t product = a * b;
    const int64_t half = c / 2;
    const int64_t q = product >= 0 ? (product + half) / c : (product - half) / c;
    return static_cast<int32_t>(q);
}

float RecordReader::F32(size_t at) const {
    const uint32_t bits = U32(at);
    float value;
    // Copies the bit pattern, since reading the integer through a float pointer would be undefined
    // behaviour.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

MetafileContent ParseMetafile(std::span<const uint8_t> data) {
    if (data.size() > MaxPictureFileBytes) {
        NotAMetafile();
    }
    MetafileContent content;
    // Filled before parsing, because finding a plain WMF's frame already asks content for record
    // bytes. Offsets found in data hold for this copy as well.
    content.Bytes.assign(data.begin(), data.end());
    const RecordReader r(data);
    // A WMF cannot be mistaken for an EMF here: its type 1 is followed by the header length of 9
    // words, so its first four bytes read 0x00090001, not 1.
    if (r.Has(0, 4) && r.U32(0) == emf::EMR_HEADER) {
        content.Kind = MetafileKind::Emf;
        ParseEmf(data, content);
    } else {
        content.Kind = MetafileKind::Wmf;
        ParseWmf(data, content);
    }
    return content;
}

} // namespace vistrel

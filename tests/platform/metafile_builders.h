/*
 * Builds WMF and EMF files in memory as little-endian bytes. Both builders work alike: Record
 * turns numbers into bytes, and Bytes pads them, puts the size in front and appends them to a
 * shared buffer, so the order of calls is the order in the file. Plain, Placeable and Build then
 * wrap that buffer in a header and an end record. They change nothing in the builder, so one set
 * of records can give several files.
 */
#pragma once
// Small metafiles made in code, record by record, for the metafile tests.

#include "tests/support/little_endian.h"
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace vistrel::testing {

// WMF records: a function number and its 16-bit parameters as they stand in the file.
class WmfBuilder {
public:
    // The cast keeps the low 16 bits, so a negative coordinate is stored in two's complement: -1
    // becomes FFFF.
    WmfBuilder& Record(uint16_t function, std::initializer_list<int> words) {
        std::vector<uint8_t> params;
        for (int w : words) {
            PutLE(params, static_cast<uint16_t>(w), 2);
        }
        return Bytes(function, params);
    }
    WmfBuilder& Bytes(uint16_t function, std::vector<uint8_t> params) {
        if (params.size() % 2) {
            params.push_back(0);
        }
        // Sizes count 16-bit words and include the three words of size and function: 5 bytes are
        // padded to 6 and give 3 + 3 = 6.
        PutLE(records_, 3 + params.size() / 2, 4);
        PutLE(records_, function, 2);
        records_.insert(records_.end(), params.begin(), params.end());
        return *this;
    }
    // A colour as the two words of a COLORREF.
    static int Lo(uint32_t color) { return static_cast<int>(color & 0xFFFF); }
    // For 0x123456, Lo gives 0x3456 and Hi gives 0x12.
    static int Hi(uint32_t color) { return static_cast<int>(color >> 16); }

    std::vector<uint8_t> Plain(int objects = 8) const {
        std::vector<uint8_t> out;
        PutLE(out, 1, 2);     // memory metafile
        PutLE(out, 9, 2);     // header words
        PutLE(out, 0x300, 2); // version
        // The file size in words: 9 for the header, the records, and 3 for the end record.
        PutLE(out, 9 + records_.size() / 2 + 3, 4);
        PutLE(out, objects, 2);
        PutLE(out, 64, 4);
        PutLE(out, 0, 2);
        out.insert(out.end(), records_.begin(), records_.end());
        PutLE(out, 3, 4); // META_EOF
        PutLE(out, 0, 2);
        return out;
    }
    std::vector<uint8_t> Placeable(int left, int top, int right, int bottom, int inch) const {
        std::vector<uint8_t> out;
        PutLE(out, 0x9AC6CDD7, 4);
        PutLE(out, 0, 2);
        for (int v : {left, top, right, bottom}) {
            PutLE(out, static_cast<uint16_t>(v), 2);
        }
        PutLE(out, static_cast<uint16_t>(inch), 2);
        PutLE(out, 0, 4);
        // The checksum is the exclusive or of the ten words before it, so those 20 bytes must be
        // complete first.
        uint16_t sum = 0;
        for (size_t i = 0; i < 20; i += 2) {
            sum ^= static_cast<uint16_t>(out[i] | (out[i + 1] << 8));
        }
        PutLE(out, sum, 2);
        const std::vector<uint8_t> plain = Plain();
        out.insert(out.end(), plain.begin(), plain.end());
        return out;
    }

private:
    std::vector<uint8_t> records_;
};

// EMF records: a type and 32-bit fields after the type and size.
class EmfBuilder {
public:
    // 64-bit fields take negative numbers as well as unsigned values above the int range.
    EmfBuilder& Record(uint32_t type, std::initializer_list<int64_t> fields) {
        std::vector<uint8_t> bytes;
        for (int64_t f : fields) {
            PutLE(bytes, static_cast<uint64_t>(f), 4);
        }
        return Bytes(type, bytes);
    }
    EmfBuilder& Bytes(uint32_t type, std::vector<uint8_t> bytes) {
        while (bytes.size() % 4) {
            bytes.push_back(0);
        }
        PutLE(records_, type, 4);
        // Unlike in WMF, the size counts bytes, with 8 for type and size: 3 bytes are padded to 4
        // and give 12.
        PutLE(records_, 8 + bytes.size(), 4);
        records_.insert(records_.end(), bytes.begin(), bytes.end());
        ++count_;
        return *this;
    }
    // Gives the bit pattern of the float, not its rounded value, for use as a field of Record.
    static int64_t Float(float f) {
        uint32_t bits;
        static_assert(sizeof bits == sizeof f);
        std::memcpy(&bits, &f, sizeof f);
        return bits;
    }

    // Frame in 0.01 mm; the reference device has deviceX by deviceY pixels on mmX by mmY.
    std::vector<uint8_t> Build(int frameRight = 10000, int frameBottom = 5000, int deviceX = 1000,
                               int deviceY = 500, int mmX = 100, int mmY = 50) const {
        std::vector<uint8_t> out;
        const size_t total = 88 + records_.size() + 20;
        PutLE(out, 1, 4);
        PutLE(out, 88, 4);
        // The bounds are inclusive pixels, hence the - 1. By default the frame of 10000 * 0.01 mm
        // is as wide as the 100 mm device.
        for (int v : {0, 0, deviceX - 1, deviceY - 1, 0, 0, frameRight, frameBottom}) {
            PutLE(out, static_cast<uint32_t>(v), 4);
        }
        PutLE(out, 0x464D4520, 4);
        PutLE(out, 0x10000, 4);
        PutLE(out, total, 4);
        // The header and the end record count as records too.
        PutLE(out, count_ + 2, 4);
        PutLE(out, 16, 2); // handles
        PutLE(out, 0, 2);
        PutLE(out, 0, 4);
        PutLE(out, 0, 4);
        PutLE(out, 0, 4);
        for (int v : {deviceX, deviceY, mmX, mmY}) {
            PutLE(out, static_cast<uint32_t>(v), 4);
        }
        out.insert(out.end(), records_.begin(), records_.end());
        // The end record is 20 bytes long and repeats that size as its last field.
        for (uint32_t v : {14u, 20u, 0u, 16u, 20u}) { // EMR_EOF
            PutLE(out, v, 4);
        }
        return out;
    }

private:
    std::vector<uint8_t> records_;
    uint32_t count_ = 0;
};

} // namespace vistrel::testing

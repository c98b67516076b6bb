#pragma once
// A block of bytes that is not cleared when it is made, for data that is written whole
// before it is read: a file's contents, a decoded picture's rows. A large block comes
// straight from the system, so its pages are first touched by whoever fills them.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace vistrel {

class ByteBuffer {
public:
    ByteBuffer() = default;
    // size bytes of no particular value; raises std::bad_alloc.
    explicit ByteBuffer(size_t size);
    ByteBuffer(size_t size, uint8_t fill);
    // A copy of the bytes.
    explicit ByteBuffer(std::span<const uint8_t> bytes);
    ByteBuffer(const ByteBuffer& other);
    ByteBuffer& operator=(const ByteBuffer& other);
    // The source is left empty.
    ByteBuffer(ByteBuffer&& other) noexcept;
    ByteBuffer& operator=(ByteBuffer&& other) noexcept;
    ~ByteBuffer() = default;

    uint8_t* data() { return bytes_.get(); }
    const uint8_t* data() const { return bytes_.get(); }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    uint8_t& operator[](size_t i) { return bytes_[i]; }
    const uint8_t& operator[](size_t i) const { return bytes_[i]; }
    uint8_t* begin() { return data(); }
    uint8_t* end() { return data() + size_; }
    const uint8_t* begin() const { return data(); }
    const uint8_t* end() const { return data() + size_; }
    operator std::span<const uint8_t>() const { return {data(), size_}; }
    operator std::span<uint8_t>() { return {data(), size_}; }

    friend bool operator==(const ByteBuffer& a, std::span<const uint8_t> b);

private:
    std::unique_ptr<uint8_t[]> bytes_;
    size_t size_ = 0;
};

} // namespace vistrel

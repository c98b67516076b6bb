/*
 * Allocation, copying and moving for a byte block, arranged so that the pointer is null exactly
 * when the size is 0.
 */
#include "platform/byte_buffer.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace vistrel {

// new[] without an initialiser leaves the bytes as they come.
ByteBuffer::ByteBuffer(size_t size) : bytes_(size ? new uint8_t[size] : nullptr), size_(size) {}

ByteBuffer::ByteBuffer(size_t size, uint8_t fill) : ByteBuffer(size) {
    // An empty block has a null pointer, which memset must not be given even for a count of 0.
    if (size_ != 0) {
        std::memset(data(), fill, size_);
    }
}

ByteBuffer::ByteBuffer(std::span<const uint8_t> bytes) : ByteBuffer(bytes.size()) {
    std::copy(bytes.begin(), bytes.end(), data());
}

ByteBuffer::ByteBuffer(const ByteBuffer& other) : ByteBuffer(std::span<const uint8_t>(other)) {}

ByteBuffer& ByteBuffer::operator=(const ByteBuffer& other) {
    if (this != &other) {
        // Allocates before anything is given up: if that raises std::bad_alloc, this block still
        // holds its old bytes.
        ByteBuffer copy(other);
        *this = std::move(copy);
    }
    return *this;
}

ByteBuffer::ByteBuffer(ByteBuffer&& other) noexcept
    : bytes_(std::move(other.bytes_)), size_(std::exchange(other.size_, 0)) {}

ByteBuffer& ByteBuffer::operator=(ByteBuffer&& other) noexcept {
    bytes_ = std::move(other.bytes_);
    // The source's size drops to 0 along with its pointer, so its spans and iterators stay valid
    // and empty.
    size_ = std::exchange(other.size_, 0);
    return *this;
}

bool operator==(const ByteBuffer& a, std::span<const uint8_t> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

} // namespace vistrel

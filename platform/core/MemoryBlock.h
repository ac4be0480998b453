#pragma once
// A raw block of bytes with typed access at byte offsets, in host byte order.
//
// Reads outside the block give 0 and writes outside it are ignored, so a
// reader that trusts a count stored in the block can never leave it.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace platform {

class MemoryBlock {
 public:
  explicit MemoryBlock(size_t size) : bytes_(size, 0) {}

  size_t Size() const { return bytes_.size(); }
  uint8_t* Data() { return bytes_.data(); }
  const uint8_t* Data() const { return bytes_.data(); }

  int32_t Int32Value(size_t offset) const { return Read<int32_t>(offset); }
  void SetInt32Value(size_t offset, int32_t value) { Write(offset, value); }

  float SingleValue(size_t offset) const { return Read<float>(offset); }
  void SetSingleValue(size_t offset, float value) { Write(offset, value); }

  // True when `count` bytes starting at `offset` lie inside the block.
  bool Contains(size_t offset, size_t count) const {
    return offset <= bytes_.size() && count <= bytes_.size() - offset;
  }

 private:
  template <typename T>
  T Read(size_t offset) const {
    T value{};
    if (Contains(offset, sizeof(T))) std::memcpy(&value, bytes_.data() + offset, sizeof(T));
    return value;
  }
  template <typename T>
  void Write(size_t offset, T value) {
    if (Contains(offset, sizeof(T))) std::memcpy(bytes_.data() + offset, &value, sizeof(T));
  }

  std::vector<uint8_t> bytes_;
};

}  // namespace platform

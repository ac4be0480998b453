/*
 * Implements BinaryStream over two back ends: a stdio FILE for reading, with the file's length
 * taken once at open, and an AtomicFile for writing. Every multi-byte value passes through one
 * big-endian byte form: writers encode with ToBigEndian, reverse the bytes when little-endian is
 * on and hand them to WriteOrdered, while readers fetch raw bytes with ReadExact, reverse them the
 * same way and decode with FromBigEndian. ReadExact and Read compare the request with the bytes
 * left under length_ before touching the file, and any short or failed read jumps to the end
 * through MoveToEnd. Close either releases the input or commits the AtomicFile, and keeps its
 * result for later calls.
 */
#include "platform/files/BinaryStream.h"

#include "platform/files/InputFile.h"


#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <type_traits>

namespace platform {

namespace {

// The bytes of `value` most significant first.
template <typename T>
void ToBigEndian(T value, unsigned char* out) {
  // The assert keeps the shift logical; for the uint32 value 5 the shifts 24, 16, 8 and 0 give 00
  // 00 00 05.
  static_assert(std::is_unsigned_v<T>);
  for (size_t i = 0; i < sizeof(T); ++i) out[i] = static_cast<unsigned char>(value >> (8 * (sizeof(T) - 1 - i)));
}

template <typename T>
T FromBigEndian(const unsigned char* in) {
  static_assert(std::is_unsigned_v<T>);
  T value = 0;
  // Each step moves the value so far up one byte and adds the next: 00 00 01 00 gives 0, 0, 1,
  // then 256.
  for (size_t i = 0; i < sizeof(T); ++i) value = static_cast<T>((value << 8) | in[i]);
  return value;
}

}  // namespace

std::unique_ptr<BinaryStream> BinaryStream::Open(const FolderItem& file, int* errorCode) {
  int64_t length = 0;
  // The length is taken once here, and every later read is bounded by it rather than by the file's
  // current size.
  std::FILE* in = OpenInputFile(file, errorCode, &length);
  if (!in) return nullptr;
  std::unique_ptr<BinaryStream> stream(new BinaryStream());
  stream->in_ = in;
  stream->length_ = length;
  return stream;
}

std::unique_ptr<BinaryStream> BinaryStream::Create(const FolderItem& file, int* errorCode) {
  std::unique_ptr<AtomicFile> out = AtomicFile::Begin(file, errorCode);
  if (!out) return nullptr;
  std::unique_ptr<BinaryStream> stream(new BinaryStream());
  stream->out_ = std::move(out);
  return stream;
}

BinaryStream::~BinaryStream() {
  // Only the input needs closing here; the AtomicFile in out_ throws its temporary file away
  // itself unless Close committed it.
  if (in_) std::fclose(in_);
}

bool BinaryStream::ReadExact(void* out, size_t size) {
  if (!in_) return false;
  // Reads that the recorded length cannot satisfy are refused before fread, so they never touch
  // the file.
  if (static_cast<int64_t>(size) <= length_ - position_) {
    const size_t got = std::fread(out, 1, size, in_);
    position_ += static_cast<int64_t>(got);
    if (got == size) return true;
    // The file shrank, or the disk failed, under the reader.
    if (std::ferror(in_)) error_ = errno ? errno : EIO;
  }
  // Reached both when too few bytes remain and after a short fread that moved position_ part way;
  // either way the stream ends up at its end.
  MoveToEnd();
  return false;
}

std::optional<int32_t> BinaryStream::ReadInt32() {
  unsigned char bytes[4];
  if (!ReadExact(bytes, sizeof bytes)) return std::nullopt;
  // Reversing the bytes of a little-endian value lets the one big-endian decoder serve both
  // orders; the unsigned result is then taken as two's complement.
  if (littleEndian_) std::reverse(std::begin(bytes), std::end(bytes));
  return static_cast<int32_t>(FromBigEndian<uint32_t>(bytes));
}

std::optional<uint8_t> BinaryStream::ReadUInt8() {
  unsigned char byte = 0;
  if (!ReadExact(&byte, 1)) return std::nullopt;
  return byte;
}

std::optional<bool> BinaryStream::ReadBoolean() {
  const std::optional<uint8_t> byte = ReadUInt8();
  if (!byte) return std::nullopt;
  return *byte != 0;
}

std::optional<float> BinaryStream::ReadSingle() {
  unsigned char bytes[4];
  if (!ReadExact(bytes, sizeof bytes)) return std::nullopt;
  if (littleEndian_) std::reverse(std::begin(bytes), std::end(bytes));
  return std::bit_cast<float>(FromBigEndian<uint32_t>(bytes));
}

std::optional<double> BinaryStream::ReadDouble() {
  unsigned char bytes[8];
  if (!ReadExact(bytes, sizeof bytes)) return std::nullopt;
  if (littleEndian_) std::reverse(std::begin(bytes), std::end(bytes));
  return std::bit_cast<double>(FromBigEndian<uint64_t>(bytes));
}

std::optional<std::string> BinaryStream::ReadPString() {
  const std::optional<uint8_t> length = ReadUInt8();
  if (!length) return std::nullopt;
  return Read(*length);
}

std::optional<std::string> BinaryStream::Read(int64_t count) {
  // The bounds test comes before the string is allocated, so a corrupt huge count fails without
  // allocating anything.
  if (!in_ || count < 0 || count > length_ - position_) {
    MoveToEnd();
    return std::nullopt;
  }
  std::string bytes(static_cast<size_t>(count), '\0');
  if (!ReadExact(bytes.data(), bytes.size())) return std::nullopt;
  return bytes;
}

void BinaryStream::WriteOrdered(const unsigned char* bigEndianBytes, size_t size) {
  if (!out_ || closed_) return;
  unsigned char bytes[8];
  // Copied into an 8-byte buffer, room enough for a Double, so that the reversal leaves the
  // caller's bytes unchanged.
  std::memcpy(bytes, bigEndianBytes, size);
  if (littleEndian_) std::reverse(bytes, bytes + size);
  out_->Write(bytes, size);
}

void BinaryStream::WriteInt32(int32_t value) {
  unsigned char bytes[4];
  ToBigEndian(static_cast<uint32_t>(value), bytes);
  WriteOrdered(bytes, sizeof bytes);
}

void BinaryStream::WriteUInt8(uint8_t value) { WriteOrdered(&value, 1); }

void BinaryStream::WriteBoolean(bool value) { WriteUInt8(value ? 1 : 0); }

void BinaryStream::WriteSingle(float value) {
  unsigned char bytes[4];
  ToBigEndian(std::bit_cast<uint32_t>(value), bytes);
  WriteOrdered(bytes, sizeof bytes);
}

void BinaryStream::WriteDouble(double value) {
  unsigned char bytes[8];
  ToBigEndian(std::bit_cast<uint64_t>(value), bytes);
  WriteOrdered(bytes, sizeof bytes);
}

void BinaryStream::WritePString(std::string_view text) {
  // A 300-byte text keeps its first 255 bytes and is written as the length byte FF followed by
  // those bytes.
  const std::string_view kept = text.substr(0, 255);
  WriteUInt8(static_cast<uint8_t>(kept.size()));
  Write(kept);
}

void BinaryStream::Write(std::string_view bytes) {
  if (out_ && !closed_) out_->Write(bytes);
}

int64_t BinaryStream::Length() const { return out_ ? out_->Size() : length_; }

int64_t BinaryStream::Position() const { return out_ ? out_->Size() : position_; }

void BinaryStream::SetPosition(int64_t position) {
  if (!in_) return;
  // With length_ 10, -5 becomes 0 and 20 becomes 10; if the seek fails, position_ keeps its old
  // value.
  const int64_t target = std::clamp<int64_t>(position, 0, length_);
  if (target == position_) return;
  if (::fseeko(in_, static_cast<off_t>(target), SEEK_SET) != 0) {
    error_ = errno;
    return;
  }
  position_ = target;
}

void BinaryStream::MoveToEnd() {
  if (!in_) return;
  // The position counts as the end even if the seek fails: the reads after a
  // failed one must see Eof(), so that loops reading to the end stop.
  if (::fseeko(in_, static_cast<off_t>(length_), SEEK_SET) != 0 && error_ == 0) error_ = errno;
  position_ = length_;
}

bool BinaryStream::Eof() const { return !in_ || position_ >= length_; }

bool BinaryStream::Close() {
  if (closed_) return closeResult_;
  closed_ = true;
  if (in_) {
    std::fclose(in_);
    // Clearing in_ keeps the destructor from closing the file a second time.
    in_ = nullptr;
    closeResult_ = true;
  } else if (out_) {
    // A writing stream takes effect only here; a stream dropped without this Commit leaves its
    // AtomicFile to discard the data.
    closeResult_ = out_->Commit();
    if (!closeResult_) error_ = out_->ErrorCode();
  }
  return closeResult_;
}

}  // namespace platform

#pragma once
// A file read or written as a sequence of binary values.
//
// Byte order: big-endian unless LittleEndian is switched on. Big-endian is
// the default byte order of binary streams in the Mac class library whose
// file layouts this one keeps, so data files written with the default have
// the same bytes as under that library, whatever the processor: Int32 5 is
// 00 00 00 05, Double 1.0 is 3F F0 00 00 00 00 00 00.
//
// Encodings: Boolean and UInt8 are one byte (True written as 01, False as 00;
// any byte other than 00 reads as True). Int32 is two's complement, Single
// and Double are IEEE 754 (4 and 8 bytes). A PString is one length byte n
// followed by n bytes; a longer string is written cut to its first 255 bytes.
// Strings are raw bytes, written and read without any text conversion.
//
// Reading: each Read returns std::nullopt when the file does not hold the
// whole value. Such a read moves to the end of the file, so Eof() becomes
// true and a loop "until Eof()" ends; reads never allocate more than the file
// still holds. Callers keep what was read and use defaults for the rest:
//   if (auto v = s->ReadBoolean()) scan = *v;
//
// Writing: Create writes to a temporary file and Close replaces the target
// with it in one rename (AtomicFile). Until Close returns true the old file
// (or its absence) is untouched; a failed write, flush or rename makes Close
// return false, with the errno in ErrorCode(), and leaves the old file as it
// was. A writing stream destroyed without Close throws its data away.
//
// A stream is either for reading (Open) or for writing (Create).

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/AtomicFile.h"
#include "platform/files/FolderItem.h"

namespace platform {

class BinaryStream {
 public:
  // Opens an existing file for reading. nullptr when it cannot be opened
  // (none, missing, a folder, no permission), with the errno in *errorCode.
  static std::unique_ptr<BinaryStream> Open(const FolderItem& file, int* errorCode = nullptr);
  // Starts a new content for `file` (created or replaced on Close). nullptr
  // when the temporary file cannot be made in the file's folder.
  static std::unique_ptr<BinaryStream> Create(const FolderItem& file, int* errorCode = nullptr);

  ~BinaryStream();
  BinaryStream(const BinaryStream&) = delete;
  BinaryStream& operator=(const BinaryStream&) = delete;

  bool LittleEndian() const { return littleEndian_; }
  void SetLittleEndian(bool little) { littleEndian_ = little; }

  // --- Reading (streams from Open; on a writing stream every read fails) ---
  std::optional<int32_t> ReadInt32();
  std::optional<uint8_t> ReadUInt8();
  std::optional<bool> ReadBoolean();
  std::optional<float> ReadSingle();
  std::optional<double> ReadDouble();
  std::optional<std::string> ReadPString();
  // Exactly `count` bytes; nullopt when fewer remain or count is negative.
  std::optional<std::string> Read(int64_t count);

  // --- Writing (streams from Create; ignored on a reading stream) ---------
  void WriteInt32(int32_t value);
  void WriteUInt8(uint8_t value);
  void WriteBoolean(bool value);
  void WriteSingle(float value);
  void WriteDouble(double value);
  void WritePString(std::string_view text);
  void Write(std::string_view bytes);

  // Reading: the file's length. Writing: the bytes written so far.
  int64_t Length() const;
  // Reading: bytes consumed. Writing: same as Length.
  int64_t Position() const;
  // Reading only: moves to `position`, clamped to 0..Length.
  void SetPosition(int64_t position);
  // True when nothing is left to read (always true for a writing stream).
  // (Called Eof because EOF is a macro of the C library.)
  bool Eof() const;

  // Reading: releases the file, returns true. Writing: commits the new
  // content (see above) and returns whether it is now in place. Later calls
  // repeat the first result.
  bool Close();
  // errno of the failure that made Open, a read, or Close fail; 0 if none.
  int ErrorCode() const { return error_; }

 private:
  BinaryStream() = default;
  // Fills `out` with the next `size` bytes, or moves to the end and fails.
  bool ReadExact(void* out, size_t size);
  void MoveToEnd();
  void WriteOrdered(const unsigned char* bigEndianBytes, size_t size);

  std::FILE* in_ = nullptr;
  std::unique_ptr<AtomicFile> out_;
  int64_t length_ = 0;
  int64_t position_ = 0;
  int error_ = 0;
  bool littleEndian_ = false;
  bool closed_ = false;
  bool closeResult_ = false;
};

}  // namespace platform

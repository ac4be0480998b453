/*
 * Text streams over a 64 KiB read buffer and an AtomicFile writer. The output stream forwards
 * writes until Close, which commits once and remembers the result and its errno. The input stream
 * refills buffer_ only when next_ has reached its end. ReadLine scans from next_ for CR or LF and
 * appends at most the room left under the length limit. ReadAll drains whatever remains.
 */
#include "platform/files/TextStream.h"

#include "platform/files/InputFile.h"


#include <algorithm>
#include <cerrno>

namespace platform {

namespace {
constexpr size_t kChunkSize = 64 * 1024;
}

std::string_view EndOfLine() { return "\n"; }

// --- TextOutputStream -------------------------------------------------------

std::unique_ptr<TextOutputStream> TextOutputStream::Create(const FolderItem& file, int* errorCode) {
  std::unique_ptr<AtomicFile> out = AtomicFile::Begin(file, errorCode);
  if (!out) return nullptr;
  return std::unique_ptr<TextOutputStream>(new TextOutputStream(std::move(out)));
}

void TextOutputStream::Write(std::string_view text) {
  // Writes after Close are dropped.
  if (!closed_) out_->Write(text);
}

void TextOutputStream::WriteLine(std::string_view text) {
  Write(text);
  Write(delimiter_);
}

bool TextOutputStream::Close() {
  if (closed_) return closeResult_;
  closed_ = true;
  closeResult_ = out_->Commit();
  if (!closeResult_) error_ = out_->ErrorCode();
  return closeResult_;
}

// --- TextInputStream --------------------------------------------------------

std::unique_ptr<TextInputStream> TextInputStream::Open(const FolderItem& file, int* errorCode) {
  std::FILE* in = OpenInputFile(file, errorCode);
  if (!in) return nullptr;
  return std::unique_ptr<TextInputStream>(new TextInputStream(in));
}

TextInputStream::~TextInputStream() { Close(); }

void TextInputStream::Close() {
  if (in_) std::fclose(in_);
  in_ = nullptr;
  buffer_.clear();
  next_ = 0;
}

bool TextInputStream::Fill() {
  if (next_ < buffer_.size()) return true;
  buffer_.clear();
  next_ = 0;
  if (!in_) return false;
  buffer_.resize(kChunkSize);
  const size_t got = std::fread(buffer_.data(), 1, kChunkSize, in_);
  buffer_.resize(got);
  // A zero-byte read is either the end or an error; only the first error is kept, and EIO is used
  // when errno is unset.
  if (got == 0 && std::ferror(in_) && error_ == 0) error_ = errno ? errno : EIO;
  return got > 0;
}

bool TextInputStream::Eof() { return !Fill(); }

std::string TextInputStream::ReadLine() {
  std::string line;
  while (Fill()) {
    const size_t end = buffer_.find_first_of("\r\n", next_);
    const size_t stop = end == std::string::npos ? buffer_.size() : end;
    // This is the room left under the limit. Once the line is full, room is 0 and the rest of the
    // line is consumed without being appended. For example, with limit 4 and line "abcdef", it
    // appends "abcd" and then skips "ef" up to the line end.
    const size_t room = maxLineLength_ - std::min(maxLineLength_, line.size());
    line.append(buffer_, next_, std::min(stop - next_, room));
    next_ = stop;
    if (end == std::string::npos) continue;
    const char ending = buffer_[next_++];
    // A CR may be followed by the LF of a CR LF pair, perhaps in the next chunk.
    if (ending == '\r' && Fill() && buffer_[next_] == '\n') ++next_;
    break;
  }
  return line;
}

std::string TextInputStream::ReadAll() {
  std::string text;
  while (Fill()) {
    text.append(buffer_, next_, std::string::npos);
    next_ = buffer_.size();
  }
  return text;
}

}  // namespace platform

#pragma once
// Text files as lines of bytes. Text is passed through unchanged (the program
// writes UTF-8); no encoding is applied in either direction.
//
// TextOutputStream writes a new content for a file and puts it in place on
// Close in one rename (AtomicFile): the old file stays whole until then, and
// a failed write or rename leaves it as it was. WriteLine ends each line with
// the stream's delimiter, EndOfLine() ("\n") unless changed.
//
// TextInputStream reads lines and accepts every common line end: LF, CR LF
// and a lone CR. ReadLine gives the line without its end, and "" once the
// file is used up; Eof() is true as soon as nothing is left, so a file
// "a\nb\n" gives "a" then "b" and is then at its end, while "a\n\n" gives
// "a" and one empty line. A line longer than MaxLineLength() bytes is cut to
// that length and the rest of it, up to its line end, is skipped, so one huge
// line cannot exhaust memory and the lines after it stay in step.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "platform/files/AtomicFile.h"
#include "platform/files/FolderItem.h"

namespace platform {

// The platform's line end for text files.
std::string_view EndOfLine();

class TextOutputStream {
 public:
  // Starts a new content for `file` (created or replaced on Close). nullptr
  // when the temporary file cannot be made, with the errno in *errorCode.
  static std::unique_ptr<TextOutputStream> Create(const FolderItem& file, int* errorCode = nullptr);

  TextOutputStream(const TextOutputStream&) = delete;
  TextOutputStream& operator=(const TextOutputStream&) = delete;

  void Write(std::string_view text);
  // `text` followed by the delimiter.
  void WriteLine(std::string_view text);
  const std::string& Delimiter() const { return delimiter_; }
  void SetDelimiter(std::string_view delimiter) { delimiter_ = delimiter; }

  // Puts the new content in place; true when it is. A stream destroyed
  // without Close leaves the old file untouched. Later calls repeat the first
  // result.
  bool Close();
  // errno of the failure that made Close fail; 0 if none.
  int ErrorCode() const { return error_; }

 private:
  explicit TextOutputStream(std::unique_ptr<AtomicFile> out) : out_(std::move(out)) {}

  std::unique_ptr<AtomicFile> out_;
  std::string delimiter_{EndOfLine()};
  int error_ = 0;
  bool closed_ = false;
  bool closeResult_ = false;
};

class TextInputStream {
 public:
  static constexpr size_t kDefaultMaxLineLength = 16 * 1024 * 1024;

  // Opens an existing file. nullptr when it cannot be opened (none, missing,
  // a folder, no permission), with the errno in *errorCode.
  static std::unique_ptr<TextInputStream> Open(const FolderItem& file, int* errorCode = nullptr);

  ~TextInputStream();
  TextInputStream(const TextInputStream&) = delete;
  TextInputStream& operator=(const TextInputStream&) = delete;

  // The next line without its line end; "" at the end of the file.
  std::string ReadLine();
  // Everything not read yet, line ends included.
  std::string ReadAll();
  // True when nothing is left to read. (Called Eof because EOF is a macro of
  // the C library.)
  bool Eof();
  void Close();

  size_t MaxLineLength() const { return maxLineLength_; }
  void SetMaxLineLength(size_t length) { maxLineLength_ = length; }
  // errno of a read error met so far; 0 if none. A read error ends the text.
  int ErrorCode() const { return error_; }

 private:
  explicit TextInputStream(std::FILE* in) : in_(in) {}
  // Makes unread bytes available; false at the end of the file.
  bool Fill();

  std::FILE* in_ = nullptr;
  std::string buffer_;
  size_t next_ = 0;
  size_t maxLineLength_ = kDefaultMaxLineLength;
  int error_ = 0;
};

}  // namespace platform

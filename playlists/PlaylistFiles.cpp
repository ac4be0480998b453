#include "playlists/PlaylistFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string_view>

#include "platform/SpecialFolder.h"
#include "platform/TextStream.h"

namespace playlistfiles {

namespace {

// Feeds a regular file to `reader` in pieces, until its end or until the
// reader takes no more; false, with nothing read, for anything but a
// regular file.
bool ReadFileInto(const platform::FolderItem& file, playlistformat::Reader& reader) {
  if (file.IsNone()) return false;
  // Non-blocking, so that a pipe in the folder is never waited on.
  const int fd = ::open(file.Path().c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat st {};
  const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (regular) {
    // A small file is read in one piece (and one more read that finds its
    // end), a large one 64 KB at a time.
    const size_t size = std::min<size_t>(64 * 1024, static_cast<size_t>(std::max<off_t>(st.st_size, 0)) + 1);
    const std::unique_ptr<char[]> piece = std::make_unique_for_overwrite<char[]>(size);
    for (;;) {
      const ssize_t n = ::read(fd, piece.get(), size);
      if (n < 0 && errno == EINTR) continue;
      // A read error ends the file where it happens.
      if (n <= 0 || !reader.Feed(std::string_view(piece.get(), static_cast<size_t>(n)))) break;
    }
  }
  ::close(fd);
  return regular;
}

// Whether media files exist, for entries in file order: a folder is opened
// once for a run of entries in it (the tracks of an album), each file is
// then looked for in it, and the files of a folder that cannot be opened are
// missing without a look. The answers are those of FolderItem::Exists.
class MediaFiles {
 public:
  MediaFiles() = default;
  MediaFiles(const MediaFiles&) = delete;
  MediaFiles& operator=(const MediaFiles&) = delete;
  ~MediaFiles() { Close(); }

  bool Exists(const platform::FolderItem& media) {
    if (media.IsNone()) return false;
    const std::string& path = media.Path().native();
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash + 1 == path.size()) return media.Exists();
    const std::string_view parent = slash == 0 ? std::string_view("/") : std::string_view(path).substr(0, slash);
    if (!open_ || parent != folderPath_) {
      Close();
      folderPath_ = parent;
      folder_ = ::open(folderPath_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
      open_ = true;
    }
    struct stat st {};
    return folder_ >= 0 && ::fstatat(folder_, path.c_str() + slash + 1, &st, 0) == 0;
  }

 private:
  void Close() {
    if (folder_ >= 0) ::close(folder_);
    folder_ = -1;
    open_ = false;
  }

  std::string folderPath_;
  int folder_ = -1;
  bool open_ = false;
};

std::string Plural(int n, const std::string& one, const std::string& many) {
  return n == 1 ? "one " + one : std::to_string(n) + " " + many;
}

}  // namespace

platform::FolderItem VORNDocumentsFolder() { return platform::SpecialFolder::Documents().Child("VORN"); }

platform::FolderItem PlaylistFolder() { return VORNDocumentsFolder().Child("Playlists"); }

bool WritePlaylist(const platform::FolderItem& file, const std::vector<playlistformat::Entry>& entries,
                   int* errorCode) {
  auto out = platform::TextOutputStream::Create(file, errorCode);
  if (!out) return false;
  for (const playlistformat::Entry& entry : entries) {
    out->WriteLine(playlistformat::TextLine(entry.title));
    out->WriteLine(playlistformat::TextLine(entry.fileName));
    out->WriteLine(playlistformat::LocationLine(entry.location));
  }
  const bool written = out->Close();
  if (!written && errorCode) *errorCode = out->ErrorCode();
  return written;
}

ReadResult ReadPlaylist(const platform::FolderItem& file, const std::function<void()>& turn) {
  ReadResult result;
  playlistformat::Reader reader(turn);
  if (!ReadFileInto(file, reader)) return result;
  result.readable = true;
  result.parsed = reader.Finish();
  MediaFiles mediaFiles;
  for (const playlistformat::Entry& entry : result.parsed.entries) {
    if (!mediaFiles.Exists(platform::FolderItem::FromLocation(entry.location))) ++result.missingMedia;
    if (turn) turn();
  }
  return result;
}

Report ReportFor(const ReadResult& result, const std::string& playlistName) {
  const std::string named = "The playlist \"" + playlistName + "\"";
  if (!result.readable)
    return {named + " cannot be read.", "I'm unable to read this playlist."};
  const playlistformat::Parsed& parsed = result.parsed;
  std::vector<std::string> faults;
  if (parsed.entries.empty() && !parsed.tooLarge) faults.push_back("it holds no entries");
  if (parsed.incomplete) faults.push_back("its last entry is incomplete");
  if (parsed.notUtf8) faults.push_back("some of its text is not UTF-8");
  if (parsed.tooLarge) faults.push_back("it is too large, so only its beginning was read");
  std::string missing;
  if (result.missingMedia > 0)
    missing = Plural(result.missingMedia, "of its media files is", "of its media files are") + " missing";
  if (faults.empty() && missing.empty()) return {};

  std::string shown = named;
  if (!faults.empty()) {
    shown += " is damaged: ";
    for (size_t i = 0; i < faults.size(); ++i) shown += (i ? "; " : "") + faults[i];
    if (!missing.empty()) shown += "; and " + missing;
    shown += ". What could be read is listed.";
    return {shown, "This playlist is damaged."};
  }
  shown += ": " + missing + ".";
  return {shown, "Some of the music in this playlist is missing."};
}

}  // namespace playlistfiles

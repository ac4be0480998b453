#include "playlists/PlaylistFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <set>
#include <string_view>
#include <system_error>

#include "platform/files/AtomicFile.h"
#include "platform/files/WellKnownFolder.h"
#include "platform/files/TextStream.h"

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
    reader.Expect(static_cast<size_t>(std::max<off_t>(st.st_size, 0)));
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

// Whether media files exist, for entries in file order, with as few calls
// to the file system as can be: a folder is listed once for a run of
// entries in it (the tracks of an album) and each file looked up in the
// listing; only a symbolic link (which may lead nowhere) is looked at on its
// own. A folder that is missing is remembered with the highest missing
// folder above it, so that every file below that is missing without a look.
// The answers are those of FolderItem::Exists.
class MediaFiles {
 public:
  MediaFiles() = default;
  MediaFiles(const MediaFiles&) = delete;
  MediaFiles& operator=(const MediaFiles&) = delete;
  ~MediaFiles() { Close(); }

  // Whether the file of a path (as FolderItem::Path gives it) exists; an
  // empty path names none.
  bool Exists(const std::string& path) {
    if (path.empty()) return false;
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == path.size()) {
      struct stat st {};
      return ::stat(path.c_str(), &st) == 0;
    }
    const std::string_view folder = std::string_view(path).substr(0, slash);
    const std::string_view name = std::string_view(path).substr(slash + 1);
    if (folder != folderPath_ || !opened_) {
      if (BelowMissingFolder(folder)) return false;
      Open(folder);
    }
    if (folder_ < 0) return false;
    // A folder is listed only for its second entry in a row: one entry
    // alone costs no more than one look.
    if (!listed_ && listable_ && ++entries_ == 2) List();
    if (listed_) {
      const auto it = std::lower_bound(names_.begin(), names_.end(), name,
                                       [](const auto& entry, std::string_view n) { return entry.first < n; });
      if (it == names_.end() || it->first != name) return false;
      if (!it->second) return true;
    }
    struct stat st {};
    return ::fstatat(folder_, std::string(name).c_str(), &st, 0) == 0;
  }

 private:
  // A folder of more names than this is not listed: its files are looked at
  // one by one.
  static constexpr size_t kMaxListed = 4096;

  void Open(std::string_view folder) {
    Close();
    folderPath_ = folder;
    opened_ = true;
    folder_ = ::open(folderPath_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0 && errno == EACCES) {
      // A folder that may not be listed may still be looked into.
      folder_ = ::open(folderPath_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
      return;
    }
    if (folder_ < 0) {
      if (errno == ENOENT) RememberMissing(folderPath_);
      return;
    }
    listable_ = true;
  }

  void List() {
    const int listing = ::dup(folder_);
    if (listing < 0) return;
    DIR* dir = ::fdopendir(listing);
    if (!dir) {
      ::close(listing);
      return;
    }
    while (const dirent* item = ::readdir(dir)) {
      if (names_.size() == kMaxListed) {
        names_.clear();
        ::closedir(dir);
        return;
      }
      // A link, or a name whose kind the listing does not tell, is looked at.
      names_.emplace_back(item->d_name, item->d_type == DT_LNK || item->d_type == DT_UNKNOWN);
    }
    ::closedir(dir);
    std::sort(names_.begin(), names_.end());
    listed_ = true;
  }

  void Close() {
    if (folder_ >= 0) ::close(folder_);
    folder_ = -1;
    opened_ = listable_ = listed_ = false;
    entries_ = 0;
    names_.clear();
  }

  // Remembers the highest missing folder of `folder` and the folders above it.
  void RememberMissing(std::string top) {
    for (size_t slash = top.rfind('/'); slash != std::string::npos && slash > 0; slash = top.rfind('/')) {
      struct stat st {};
      const std::string above = top.substr(0, slash);
      if (::stat(above.c_str(), &st) == 0 || errno != ENOENT) break;
      top = above;
    }
    missing_.insert(std::move(top));
  }

  bool BelowMissingFolder(std::string_view folder) const {
    if (missing_.empty()) return false;
    for (size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
      if (missing_.count(folder.substr(0, end)) > 0) return true;
      if (end == std::string_view::npos) return false;
    }
  }

  std::string folderPath_;
  int folder_ = -1;
  bool opened_ = false;
  bool listable_ = false;
  bool listed_ = false;
  int entries_ = 0;
  // The open folder's names, sorted, each with whether it must be looked at.
  std::vector<std::pair<std::string, bool>> names_;
  std::set<std::string, std::less<>> missing_;
};

std::string Plural(int n, const std::string& one, const std::string& many) {
  return n == 1 ? "one " + one : std::to_string(n) + " " + many;
}

}  // namespace

platform::FolderItem VORNDocumentsFolder() { return platform::WellKnownFolder::Documents().Child("VORN"); }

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

void RemoveStaleTemporaryFiles() {
  const platform::FolderItem folder = PlaylistFolder();
  if (folder.IsNone() || !folder.Directory()) return;
  platform::AtomicFile::RemoveStaleInFolder(folder.Path());
  // A playlist that is a link is saved beside the file it points to.
  std::error_code ec;
  for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder.Path(), ec))
    if (entry.is_symlink(ec)) platform::AtomicFile::RemoveStale(entry.path());
}

ReadResult ReadPlaylist(const platform::FolderItem& file, const std::function<void()>& turn) {
  ReadResult result;
  playlistformat::Reader reader(turn);
  if (!ReadFileInto(file, reader)) return result;
  result.readable = true;
  result.parsed = reader.Finish();
  MediaFiles mediaFiles;
  for (const playlistformat::Entry& entry : result.parsed.entries) {
    if (!mediaFiles.Exists(platform::FolderItem::LocationPath(entry.location))) ++result.missingMedia;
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

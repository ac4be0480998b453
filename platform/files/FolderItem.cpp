/*
 * Implements FolderItem on POSIX calls and std::filesystem paths. The constructor normalises a
 * path once, skipping the work when LexicallyNormalAbsolute already holds, and Child, Parent, Item
 * and Items set path_ directly from checked parts, so their paths stay normal without a second
 * pass. Location text becomes a path through SaveInfoText or URLText, both ending in
 * PercentDecode, and then an item through ItemFromAbsoluteText. Count, Item and Items share a
 * Listing cached in the item, which CurrentListing compares with the folder's stat on each call,
 * so a Count/Item loop reads the folder only once unless it changed or was changed too recently to
 * trust.
 */
#include "platform/files/FolderItem.h"

#include <dirent.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

// Only the text is lowered, so the prefix must be given in lower case: ("FILE:x", "file") matches,
// ("file", "FILE") does not.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    if (lower != prefix[i]) return false;
  }
  return true;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes every "%XX" with two hex digits to its byte; other text is kept.
std::string PercentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // The bound makes sure both hex digits exist: "%20" becomes a space, while a "%2" at the very
    // end is copied as it is.
    if (text[i] == '%' && i + 2 < text.size()) {
      const int hi = HexValue(text[i + 1]);
      const int lo = HexValue(text[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

void AppendEscaped(std::string& out, unsigned char byte) {
  static const char kHex[] = "0123456789ABCDEF";
  out.push_back('%');
  out.push_back(kHex[byte >> 4]);
  out.push_back(kHex[byte & 0x0F]);
}

// An absolute path taken from decoded location text; none when it cannot be.
// Whether an absolute path is already lexically normal: no empty, "." or
// ".." component and no slash at its end (but for the root itself). Most
// paths are, and normalising them is the costly part of making an item.
bool LexicallyNormalAbsolute(const std::string& path) {
  if (path.empty() || path.front() != '/') return false;
  if (path.size() == 1) return true;
  if (path.back() == '/') return false;
  // Walks the parts between slashes: "/a//b" fails on the empty part, "/a/./b" and "/a/../b" on
  // the dot steps, and "/a/b" succeeds at its last part.
  for (size_t start = 1;;) {
    const size_t end = path.find('/', start);
    const size_t length = (end == std::string::npos ? path.size() : end) - start;
    if (length == 0) return false;
    if (path[start] == '.' && (length == 1 || (length == 2 && path[start + 1] == '.'))) return false;
    if (end == std::string::npos) return true;
    start = end + 1;
  }
}

FolderItem ItemFromAbsoluteText(const std::string& path) {
  // Only absolute text without NUL reaches the constructor, which normalises it, so "/a/../b"
  // becomes "/b".
  if (path.empty() || path.front() != '/' || path.find('\0') != std::string::npos) return FolderItem();
  return FolderItem(fs::path(path));
}

struct timespec Now() {
  struct timespec now {};
  // Wall-clock time, because it is compared with the folder's timestamps.
  clock_gettime(CLOCK_REALTIME, &now);
  return now;
}

// The kind of a folder entry as the folder itself tells it, without asking
// the entry (file systems that do not tell give Unknown).
FolderItem::EntryKind KindOfDirectoryEntry(unsigned char type) {
  switch (type) {
    case DT_DIR:
      return FolderItem::EntryKind::Folder;
    case DT_REG:
      return FolderItem::EntryKind::File;
    case DT_LNK:
      return FolderItem::EntryKind::Link;
    case DT_UNKNOWN:
      return FolderItem::EntryKind::Unknown;
    // Devices, pipes, sockets and any other entry type map to Other.
    default:
      return FolderItem::EntryKind::Other;
  }
}

}  // namespace

// The sorted names of a folder, with what identified the folder's state when
// they were read.
struct FolderItem::Listing {
  dev_t device = 0;
  ino_t inode = 0;
  struct timespec modified {};
  struct timespec changed {};
  // False when the folder changed within the last two seconds before it was
  // read: a further change in the same timestamp tick would go unseen, so
  // such a listing is read again on every use.
  bool trusted = false;
  std::vector<std::string> names;
  // What each entry was when the folder was read, in the order of names.
  std::vector<FolderItem::EntryKind> kinds;

  // The listing must be trusted and every field must match: a changed folder alters its
  // modification or change time, and a different device or inode means another folder now sits at
  // this path.
  bool Matches(const struct stat& st) const {
    return trusted && st.st_dev == device && st.st_ino == inode && st.st_mtim.tv_sec == modified.tv_sec &&
           st.st_mtim.tv_nsec == modified.tv_nsec && st.st_ctim.tv_sec == changed.tv_sec &&
           st.st_ctim.tv_nsec == changed.tv_nsec;
  }
};

FolderItem::FolderItem(const fs::path& path) {
  const std::string& bytes = path.native();
  // These give none: an empty path names nothing, and no file name can hold a NUL byte.
  if (bytes.empty() || bytes.find('\0') != std::string::npos) return;
  // An already normal absolute path is kept as given, skipping absolute() and lexically_normal().
  if (LexicallyNormalAbsolute(bytes)) {
    path_ = path;
    return;
  }
  fs::path full = path;
  if (!full.is_absolute()) {
    std::error_code ec;
    full = fs::absolute(path, ec);
    // If the current folder cannot be found, the item stays none.
    if (ec) return;
  }
  full = full.lexically_normal();
  // lexically_normal keeps a trailing slash as an empty last part, so "/a/b/" stays as it is;
  // parent_path then gives "/a/b", while "/" is left as the root.
  if (!full.has_filename() && full != full.root_path()) full = full.parent_path();
  path_ = std::move(full);
}

FolderItem FolderItem::FromQtPath(const QString& path) {
  // encodeName gives the bytes Qt uses for this file name, and those bytes become the path
  // unchanged.
  const QByteArray bytes = QFile::encodeName(path);
  return FolderItem(fs::path(std::string(bytes.constData(), static_cast<size_t>(bytes.size()))));
}

FolderItem FolderItem::Child(std::string_view name) const {
  // These checks keep the result a single entry of this folder, so the child's path needs no
  // normalising.
  if (IsNone() || name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos ||
      name.find('\0') != std::string_view::npos)
    return FolderItem();
  FolderItem child;
  child.path_ = path_ / fs::path(std::string(name));
  return child;
}

FolderItem FolderItem::Parent() const {
  // The root is its own parent_path, so it gets none here.
  if (IsNone() || path_ == path_.root_path()) return FolderItem();
  FolderItem parent;
  parent.path_ = path_.parent_path();
  return parent;
}

std::string FolderItem::Name() const {
  if (IsNone()) return std::string();
  // The root's filename() is empty, so it is named "/" explicitly.
  if (path_ == path_.root_path()) return "/";
  return path_.filename().string();
}

std::string FolderItem::DisplayName() const {
  const std::string name = Name();
  // fromUtf8 turns bytes that are not UTF-8 into U+FFFD, and toStdString encodes the result as
  // UTF-8 again.
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toStdString();
}

QString FolderItem::QtPath() const {
  const std::string& bytes = path_.native();
  return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string FolderItem::URLPath() const {
  if (IsNone()) return std::string();
  std::string url = "file://";
  for (const char c : path_.native()) {
    const unsigned char byte = static_cast<unsigned char>(c);
    // Every byte outside this set, non-ASCII bytes included, is escaped one byte at a time, so a
    // space becomes %20.
    const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
                       byte == '-' || byte == '.' || byte == '_' || byte == '~' || byte == '/';
    if (plain)
      url.push_back(c);
    else
      AppendEscaped(url, byte);
  }
  // Directory() asks the file system, so only a folder that exists right now gets the slash; the
  // root already ends in one.
  if (url.back() != '/' && Directory()) url.push_back('/');
  return url;
}

std::string FolderItem::GetSaveInfo() const {
  std::string reference;
  reference.reserve(path_.native().size());
  for (const char c : path_.native()) {
    // Escaping "%" as well keeps decoding exact: a name holding "%41" is written as "%2541", and
    // decoding turns "%25" into "%" and leaves "41" as it is.
    if (c == '%' || c == '\r' || c == '\n')
      AppendEscaped(reference, static_cast<unsigned char>(c));
    else
      reference.push_back(c);
  }
  return reference;
}

namespace {

// The absolute path that a file reference or a file URL spells, decoded but
// not normalised; empty when it spells none.
std::string SaveInfoText(std::string_view reference) {
  // A reference always starts with "/", so any other text, the empty string included, is not one.
  if (reference.empty() || reference.front() != '/') return {};
  return PercentDecode(reference);
}

std::string URLText(std::string_view url) {
  if (!StartsWithNoCase(url, "file:")) return {};
  std::string_view rest = url.substr(5);
  if (rest.substr(0, 2) == "//") {
    rest.remove_prefix(2);
    const size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return {};
    const std::string_view host = rest.substr(0, slash);
    // The size test together with the prefix test makes the host exactly "localhost", in any
    // letter case.
    if (!host.empty() && !(host.size() == 9 && StartsWithNoCase(host, "localhost"))) return {};
    rest.remove_prefix(slash);
  }
  // This also refuses forms such as "file:a" that name no absolute path.
  if (rest.empty() || rest.front() != '/') return {};
  return PercentDecode(rest);
}

std::string LocationText(std::string_view location) {
  // A reference begins with "/" and so can never start with "file"; this prefix alone decides the
  // form.
  return StartsWithNoCase(location, "file") ? URLText(location) : SaveInfoText(location);
}

}  // namespace

FolderItem FolderItem::FromSaveInfo(std::string_view reference) {
  return ItemFromAbsoluteText(SaveInfoText(reference));
}

FolderItem FolderItem::FromURL(std::string_view url) { return ItemFromAbsoluteText(URLText(url)); }

FolderItem FolderItem::FromLocation(std::string_view location) {
  return ItemFromAbsoluteText(LocationText(location));
}

std::string FolderItem::LocationPath(std::string_view location) {
  std::string text = LocationText(location);
  // The common case returns the decoded text without making an item; other text goes through the
  // constructor, so "/a/../b" gives "/b" and text that names nothing gives "".
  if (LexicallyNormalAbsolute(text) && text.find('\0') == std::string::npos) return text;
  return ItemFromAbsoluteText(text).Path().native();
}

bool FolderItem::Exists() const {
  struct stat st {};
  // stat follows symbolic links, so a dangling link counts as missing.
  return !IsNone() && ::stat(path_.c_str(), &st) == 0;
}

bool FolderItem::Directory() const {
  struct stat st {};
  return !IsNone() && ::stat(path_.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FolderItem::IsSymlink() const {
  struct stat st {};
  // lstat examines the link itself, not its destination.
  return !IsNone() && ::lstat(path_.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool FolderItem::Visible() const {
  const std::string name = Name();
  return !name.empty() && name.front() != '.';
}

int64_t FolderItem::Length() const {
  struct stat st {};
  // stat follows links, so a link to a file gives the file's size; anything other than a regular
  // file gives 0.
  if (IsNone() || ::stat(path_.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  return static_cast<int64_t>(st.st_size);
}

const FolderItem::Listing* FolderItem::CurrentListing() const {
  struct stat st {};
  if (IsNone()) {
    lastError_ = ENOENT;
    return nullptr;
  }
  // Each failure drops the cached listing, so a folder that vanishes and comes back is read
  // afresh.
  if (::stat(path_.c_str(), &st) != 0) {
    lastError_ = errno;
    listing_.reset();
    return nullptr;
  }
  if (!S_ISDIR(st.st_mode)) {
    lastError_ = ENOTDIR;
    listing_.reset();
    return nullptr;
  }
  if (listing_ && listing_->Matches(st)) {
    lastError_ = 0;
    return listing_.get();
  }

  // Taken before opendir, so a change made while the folder is read, stamped close to this moment,
  // leaves the listing untrusted.
  const struct timespec readAt = Now();
  DIR* dir = ::opendir(path_.c_str());
  if (!dir) {
    lastError_ = errno;
    listing_.reset();
    return nullptr;
  }
  auto listing = std::make_shared<Listing>();
  std::vector<std::pair<std::string, EntryKind>> entries;
  // readdir returns null both at the end and on an error; only a nonzero errno afterwards tells an
  // error.
  errno = 0;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name(entry->d_name);
    if (name != "." && name != "..") entries.emplace_back(name, KindOfDirectoryEntry(entry->d_type));
  }
  // A read error is recorded and makes the listing untrusted below, yet the names read so far are
  // still used.
  lastError_ = errno;
  ::closedir(dir);
  // std::string compares bytes as unsigned char, which gives byte order: "B" (0x42) comes before
  // "a" (0x61).
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  listing->names.reserve(entries.size());
  listing->kinds.reserve(entries.size());
  for (auto& [name, kind] : entries) {
    listing->names.push_back(std::move(name));
    listing->kinds.push_back(kind);
  }
  listing->device = st.st_dev;
  listing->inode = st.st_ino;
  listing->modified = st.st_mtim;
  listing->changed = st.st_ctim;
  // With the newest timestamp at second 100, a read at second 101 is untrusted (102 > 101) and is
  // repeated on every use; a read at 102 or later is trusted.
  const auto newest = std::max(st.st_mtim.tv_sec, st.st_ctim.tv_sec);
  listing->trusted = lastError_ == 0 && newest + 2 <= readAt.tv_sec;
  listing_ = std::move(listing);
  return listing_.get();
}

int FolderItem::Count() const {
  const Listing* listing = CurrentListing();
  // Clamped so that a huge folder cannot overflow the int count.
  return listing ? static_cast<int>(std::min<size_t>(listing->names.size(), INT32_MAX)) : 0;
}

FolderItem FolderItem::Item(int index) const {
  const Listing* listing = CurrentListing();
  // Indexes start at 1: 0, negative indexes and those past the count give none.
  if (!listing || index < 1 || static_cast<size_t>(index) > listing->names.size()) return FolderItem();
  FolderItem item;
  item.path_ = path_ / fs::path(listing->names[static_cast<size_t>(index) - 1]);
  item.listedKind_ = listing->kinds[static_cast<size_t>(index) - 1];
  return item;
}

std::vector<FolderItem> FolderItem::Items() const {
  std::vector<FolderItem> items;
  const Listing* listing = CurrentListing();
  if (!listing) return items;
  items.reserve(listing->names.size());
  for (size_t i = 0; i < listing->names.size(); ++i) {
    FolderItem item;
    item.path_ = path_ / fs::path(listing->names[i]);
    item.listedKind_ = listing->kinds[i];
    items.push_back(std::move(item));
  }
  return items;
}

bool FolderItem::CreateAsFolder() {
  if (IsNone()) {
    lastError_ = ENOENT;
    return false;
  }
  // The mode 0777 is reduced by the umask, as for any new folder.
  lastError_ = ::mkdir(path_.c_str(), 0777) == 0 ? 0 : errno;
  return lastError_ == 0;
}

bool FolderItem::Delete() {
  struct stat st {};
  if (IsNone()) {
    lastError_ = ENOENT;
    return false;
  }
  // lstat, so a link to a folder is unlinked as a link instead of being taken for a folder.
  if (::lstat(path_.c_str(), &st) != 0) {
    lastError_ = errno;
    return false;
  }
  // rmdir removes only an empty folder; a folder that still has entries fails and its errno is
  // kept.
  const int result = S_ISDIR(st.st_mode) ? ::rmdir(path_.c_str()) : ::unlink(path_.c_str());
  lastError_ = result == 0 ? 0 : errno;
  return result == 0;
}

}  // namespace platform

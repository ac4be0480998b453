#pragma once
// A file or folder named by its absolute path: a small value type that may
// name something that does not exist (yet). Names and paths are byte strings,
// exactly as the file system holds them (no text decoding), so any name a
// folder contains can be named again.
//
// A default-constructed item is "none": the answer where no item can be named
// (a name holding "/", the parent of "/", an unresolvable location). Every
// query on none answers "nothing there" and every change fails; callers that
// must treat it as a nil object test `IsNone()` or `operator bool`.
//
// No member throws. Operations that can fail return false and keep the
// failure's errno in LastErrorCode(). Not thread-safe: one item belongs to
// one thread (the folder listing is cached inside the item).
//
// Locations. A file reference (GetSaveInfo) is the item's absolute path with
// every "%", CR and LF written as "%25", "%0D" and "%0A", so it fits on one
// line of a text file; it always begins with "/" and so never with "file".
// FromSaveInfo turns it back into the item. A file URL ("file://localhost/a%20b"
// or "file:///a%20b") is resolved by FromURL; FromLocation takes either form,
// telling them apart by the first four characters ("file", any letter case).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

namespace platform {

class FolderItem {
 public:
  // None.
  FolderItem() = default;
  // The item at `path`; a relative path is taken from the current folder.
  // "." and ".." steps are folded away and a trailing "/" is dropped. An empty
  // path, or one holding a NUL byte, gives none.
  explicit FolderItem(const std::filesystem::path& path);
  // From a Qt file name (QFile::encodeName is used for the bytes).
  static FolderItem FromQtPath(const QString& path);

  bool IsNone() const { return path_.empty(); }
  explicit operator bool() const { return !IsNone(); }

  // --- Naming -------------------------------------------------------------
  // The item called `name` inside this folder. None when this is none or when
  // `name` is empty, ".", "..", or holds "/" or a NUL byte: such names cannot
  // name one entry of a folder. Other names (too long, odd bytes) are accepted
  // here; creating them may fail later.
  FolderItem Child(std::string_view name) const;
  // The enclosing folder; none for "/" and for none.
  FolderItem Parent() const;
  // The last part of the path as raw bytes ("/" for the root, "" for none).
  std::string Name() const;
  // The name for showing to a user: Name() as valid UTF-8 (bytes that are
  // not UTF-8 become U+FFFD). The extension is never hidden.
  std::string DisplayName() const;

  // --- Paths and locations ------------------------------------------------
  const std::filesystem::path& Path() const { return path_; }
  // The absolute path as bytes ("" for none).
  std::string NativePath() const { return path_.string(); }
  // The path as a QString for Qt file APIs (QFile::decodeName; not reversible
  // for names that are not valid UTF-8).
  QString QtPath() const;
  // "file://" + the path, every byte other than letters, digits, "-._~/"
  // percent-escaped (upper-case hex); folders that exist end in "/".
  std::string URLPath() const;
  // The file reference (see above); "" for none.
  std::string GetSaveInfo() const;
  // The item of a file reference; none for text that is not one (empty,
  // relative, holding NUL after decoding). Only "%XX" with two hex digits is
  // decoded; any other "%" stays as it is.
  static FolderItem FromSaveInfo(std::string_view reference);
  // The item of a file URL: "file:" then "//" and a host that is empty or
  // "localhost" (any letter case), or directly the path; every "%XX" in the
  // path is decoded to its raw byte. Any other host or form gives none.
  static FolderItem FromURL(std::string_view url);
  // A location string: FromURL when its first four characters are "file"
  // (any letter case), else FromSaveInfo.
  static FolderItem FromLocation(std::string_view location);
  // The path of FromLocation(location) (empty for none), without making the
  // item: for many locations at a time.
  static std::string LocationPath(std::string_view location);

  // --- What is there --------------------------------------------------------
  // True when the path names an existing file or folder; a symbolic link
  // counts when its destination exists.
  bool Exists() const;
  // True for an existing folder, also one reached through a symbolic link.
  bool Directory() const;
  // True when the item itself is a symbolic link (dangling or not). Folder
  // walks use it to avoid entering linked folders, which may loop.
  bool IsSymlink() const;
  // False for names starting with "." and for none; true otherwise (also for
  // items that do not exist).
  bool Visible() const;
  // Size in bytes of an existing file; 0 for folders and missing items.
  int64_t Length() const;

  // --- Folder contents ----------------------------------------------------
  // Number of entries in this folder (hidden ones included, "." and ".."
  // not). 0 for files, missing or unreadable folders (LastErrorCode tells).
  int Count() const;
  // Entry `index` counted from 1, in ascending byte order of the names
  // (strcmp order: "B" < "a" < "b"); none when out of range. The listing is
  // cached and read again whenever the folder's modification time or inode
  // changes, so a loop of Count/Item calls reads the folder once.
  FolderItem Item(int index) const;
  // All entries, in the order of Item.
  std::vector<FolderItem> Items() const;
  // What an item of Items or Item was when its folder was read, as the folder told
  // it: a folder, a plain file or a symbolic link itself (not its
  // destination), Other for the rest, Unknown where the file system does not
  // tell and for items made otherwise. It is not looked at again: a walk over
  // many entries uses it to spare asking each one.
  enum class EntryKind : unsigned char { Unknown, Folder, File, Link, Other };
  EntryKind ListedKind() const { return listedKind_; }

  // --- Changes ------------------------------------------------------------
  // Creates this folder (its parent must exist). False when it could not be
  // made; an existing folder also gives false (EEXIST), as nothing was made.
  bool CreateAsFolder();
  // Removes a file, a symbolic link (not its destination) or an empty folder.
  // False when nothing was removed (ENOENT for a missing item).
  bool Delete();
  // errno of the last failed operation on this item; 0 after a success.
  int LastErrorCode() const { return lastError_; }

  friend bool operator==(const FolderItem& a, const FolderItem& b) { return a.path_ == b.path_; }

 private:
  struct Listing;
  const Listing* CurrentListing() const;

  std::filesystem::path path_;
  mutable int lastError_ = 0;
  mutable std::shared_ptr<Listing> listing_;
  EntryKind listedKind_ = EntryKind::Unknown;
};

}  // namespace platform

// Files and folders by path: missing items, hidden names, listing order,
// symbolic links, location strings, and the special folders.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "OrdinaryUser.h"
#include "platform/files/FolderItem.h"
#include "platform/files/WellKnownFolder.h"

using platform::FolderItem;
using platform::WellKnownFolder;

namespace {

// Each test gets a fresh temporary folder, reached through Folder().
class FolderItemTest : public ::testing::Test {
 protected:
  FolderItem Folder() const { return FolderItem::FromQtPath(dir_.path()); }
  // Creates the file, or empties an existing one, and writes the given bytes. It returns the same
  // item so that a call can be used inline.
  static FolderItem Touch(const FolderItem& file, const std::string& bytes = "") {
    std::ofstream(file.Path(), std::ios::binary) << bytes;
    return file;
  }
  // Items are numbered from 1 to Count() inclusive, so index 0 is never read.
  static std::vector<std::string> Names(const FolderItem& folder) {
    std::vector<std::string> names;
    for (int i = 1; i <= folder.Count(); ++i) names.push_back(folder.Item(i).Name());
    return names;
  }

  // QDir cannot remove names that are not UTF-8; the byte-exact removal can.
  void TearDown() override {
    // The error_code overload reports failure instead of throwing, so a failed removal cannot
    // abort the test's teardown.
    std::error_code ignored;
    std::filesystem::remove_all(Folder().Path(), ignored);
  }

  QTemporaryDir dir_;
};

TEST_F(FolderItemTest, MissingItemAnswersNothingThere) {
  // An item under a folder that does not exist is still a valid item, just one with nothing on
  // disk.
  FolderItem missing = Folder().Child("nothing").Child("deeper.mp3");
  ASSERT_TRUE(missing);
  EXPECT_FALSE(missing.Exists());
  EXPECT_FALSE(missing.Directory());
  EXPECT_FALSE(missing.IsSymlink());
  EXPECT_EQ(missing.Length(), 0);
  EXPECT_EQ(missing.Count(), 0);
  EXPECT_EQ(missing.LastErrorCode(), ENOENT);
  EXPECT_FALSE(missing.Item(1));
  // Deleting or creating fails with ENOENT because the parent folder "nothing" is missing.
  EXPECT_FALSE(missing.Delete());
  EXPECT_FALSE(missing.CreateAsFolder());
  EXPECT_EQ(missing.LastErrorCode(), ENOENT);
  EXPECT_EQ(missing.Name(), "deeper.mp3");
  EXPECT_EQ(missing.Parent().Parent(), Folder());
}

TEST_F(FolderItemTest, NamesThatCannotBeOneEntryGiveNone) {
  // None of these is a single path entry: empty, ".", "..", a name with a slash, the root, and a
  // name with an embedded NUL (the length argument keeps the NUL in the string).
  const std::vector<std::string> bad = {"", ".", "..", "a/b", "/", std::string("a\0b", 3)};
  for (const std::string& name : bad) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(Folder().Child(name).IsNone());
  }
  EXPECT_TRUE(FolderItem().Child("x").IsNone());
  // The root has no parent, and any child of a none item is none.
  EXPECT_TRUE(FolderItem("/").Parent().IsNone());
  EXPECT_FALSE(FolderItem().Exists());
  EXPECT_EQ(FolderItem().Count(), 0);
  EXPECT_EQ(FolderItem().GetSaveInfo(), "");
  EXPECT_TRUE(Folder().Child(" ").Child("..."));  // odd but valid names
}

TEST_F(FolderItemTest, PathsAreAbsoluteAndTidy) {
  // "." steps are dropped, "b/.." cancels out, and the trailing slash is removed, which leaves
  // "/a/c".
  EXPECT_EQ(FolderItem("/a/./b/../c/").NativePath(), "/a/c");
  EXPECT_EQ(FolderItem("//a//b").NativePath(), "/a/b");
  EXPECT_EQ(FolderItem("/").Name(), "/");
  // A relative path is made absolute against the current directory, so its parent is that
  // directory.
  EXPECT_EQ(FolderItem("relative").Parent(), FolderItem(std::filesystem::current_path()));
}

TEST_F(FolderItemTest, NamesStartingWithADotAreInvisible) {
  // Only a leading dot hides a name: "..." is hidden, while " .x" begins with a space and stays
  // visible.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"song.mp3", true}, {".DS_Store", false}, {"...", false}, {"a.b.c", true}, {" .x", true}};
  for (const auto& [name, visible] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Folder().Child(name).Visible(), visible);
  }
}

TEST_F(FolderItemTest, ItemsAreCountedFromOneInByteOrder) {
  // Byte order gives '.' (0x2E) < '1' < '9' < 'B' (0x42) < 'a' (0x61) < 'b' < 's' < 0xC3 < 0xFF.
  // So "10" comes before "9", capital letters come before small ones, and non-ASCII names come
  // last. Hidden names are still listed.
  for (const char* name : {"b", "B", "a", ".hidden", "10", "9", "\xC3\xA9", "\xFF"}) Touch(Folder().Child(name));
  Folder().Child("sub").CreateAsFolder();
  const FolderItem folder = Folder();
  EXPECT_EQ(Names(folder),
            (std::vector<std::string>{".hidden", "10", "9", "B", "a", "b", "sub", "\xC3\xA9", "\xFF"}));
  EXPECT_FALSE(folder.Item(0));
  EXPECT_FALSE(folder.Item(folder.Count() + 1));
  // Index 7 is "sub" in the order above.
  EXPECT_TRUE(folder.Item(7).Directory());
  EXPECT_EQ(folder.Item(1).Parent(), folder);

  // The same item sees later changes of the folder.
  Touch(folder.Child("0"));
  // '0' (0x30) sorts just after '.' (0x2E), so the new file becomes item 2. The same FolderItem
  // sees ten entries, so the listing is read afresh rather than kept from before.
  EXPECT_EQ(folder.Count(), 10);
  EXPECT_EQ(folder.Item(1).Name(), ".hidden");
  EXPECT_EQ(folder.Item(2).Name(), "0");
}

TEST_F(FolderItemTest, SymbolicLinksAreRecognised) {
  FolderItem real = Folder().Child("real");
  ASSERT_TRUE(real.CreateAsFolder());
  Touch(real.Child("inside.mp3"), "12345");
  const FolderItem link = Folder().Child("link");
  const FolderItem loop = real.Child("up");
  const FolderItem dangling = Folder().Child("dangling");
  // "link" points to "real" by absolute path. "up" inside "real" points back to the temporary
  // folder through "..". "dangling" points to a name that does not exist.
  ASSERT_EQ(symlink(real.Path().c_str(), link.Path().c_str()), 0);
  ASSERT_EQ(symlink("..", loop.Path().c_str()), 0);
  ASSERT_EQ(symlink("gone", dangling.Path().c_str()), 0);

  EXPECT_FALSE(real.IsSymlink());
  EXPECT_TRUE(link.IsSymlink());
  // Directory follows the link to the folder, and Length reads the file's 5 bytes through it.
  EXPECT_TRUE(link.Directory());
  EXPECT_EQ(link.Child("inside.mp3").Length(), 5);
  EXPECT_TRUE(loop.IsSymlink());
  EXPECT_TRUE(dangling.IsSymlink());
  EXPECT_FALSE(dangling.Exists());

  FolderItem linkToDelete = link;
  EXPECT_TRUE(linkToDelete.Delete());  // removes the link, not the folder
  // The link is gone from disk, so the other item that names it no longer reports a link.
  EXPECT_FALSE(link.IsSymlink());
  EXPECT_TRUE(real.Child("inside.mp3").Exists());
}

// A listing tells what each entry is as the folder gives it: a link is a
// link whatever it leads to, and an item not made by a listing knows nothing.
TEST_F(FolderItemTest, ListedItemsKnowTheirKindFromTheListing) {
  using Kind = FolderItem::EntryKind;
  ASSERT_TRUE(Folder().Child("folder").CreateAsFolder());
  Touch(Folder().Child("file.mp3"));
  ASSERT_EQ(symlink("folder", Folder().Child("link-to-folder").Path().c_str()), 0);
  ASSERT_EQ(symlink("gone", Folder().Child("link-dangling").Path().c_str()), 0);
  // A FIFO, which is neither a file, a folder nor a link, and so is listed as Other.
  ASSERT_EQ(mkfifo(Folder().Child("pipe").Path().c_str(), 0600), 0);

  std::map<std::string, Kind> kinds;
  // Links are reported as Link whether their target is a folder or missing, because the kind comes
  // from the entry itself.
  for (const FolderItem& item : Folder().Items()) kinds[item.Name()] = item.ListedKind();
  EXPECT_EQ(kinds, (std::map<std::string, Kind>{{"file.mp3", Kind::File},
                                                {"folder", Kind::Folder},
                                                {"link-dangling", Kind::Link},
                                                {"link-to-folder", Kind::Link},
                                                {"pipe", Kind::Other}}));
  // In byte order the second entry is "folder".
  EXPECT_EQ(Folder().Item(2).ListedKind(), Kind::Folder);
  // An item made by Child rather than by a listing has no listed kind.
  EXPECT_EQ(Folder().Child("folder").ListedKind(), Kind::Unknown);
}

TEST_F(FolderItemTest, FoldersAreCreatedAndDeleted) {
  FolderItem folder = Folder().Child("Data");
  EXPECT_TRUE(folder.CreateAsFolder());
  EXPECT_TRUE(folder.Directory());
  // Creating an existing folder fails and records EEXIST.
  EXPECT_FALSE(folder.CreateAsFolder());
  EXPECT_EQ(folder.LastErrorCode(), EEXIST);
  Touch(folder.Child("Settings.dat"), "abc");
  EXPECT_EQ(folder.Child("Settings.dat").Length(), 3);
  // A folder's Length is 0 even when it holds a 3-byte file.
  EXPECT_EQ(folder.Length(), 0);
  // A folder that still holds a file cannot be deleted, and ENOTEMPTY is recorded.
  EXPECT_FALSE(folder.Delete());
  EXPECT_EQ(folder.LastErrorCode(), ENOTEMPTY);
  FolderItem file = folder.Child("Settings.dat");
  EXPECT_TRUE(file.Delete());
  EXPECT_TRUE(folder.Delete());
  // A successful call resets LastErrorCode to 0.
  EXPECT_EQ(folder.LastErrorCode(), 0);
  EXPECT_FALSE(folder.Exists());
}

TEST_F(FolderItemTest, UnreadableFolderCountsNothing) {
  if (testing_support::RanAsOrdinaryUser()) return;  // permissions do not bind root
  FolderItem locked = Folder().Child("locked");
  ASSERT_TRUE(locked.CreateAsFolder());
  Touch(locked.Child("a"));
  // Mode 0 takes away read permission, so the folder cannot be listed.
  chmod(locked.Path().c_str(), 0);
  EXPECT_EQ(locked.Count(), 0);
  EXPECT_EQ(locked.LastErrorCode(), EACCES);
  EXPECT_FALSE(locked.Item(1));
  // Restores the permissions so that teardown can remove the folder and its contents.
  chmod(locked.Path().c_str(), 0755);
}

TEST_F(FolderItemTest, FileReferencesRoundTripOddNames) {
  // Names with spaces, percent signs, CR and LF, tabs, valid UTF-8 and invalid bytes.
  const std::vector<std::string> names = {"a b.mp3",  "100%.mp3", "%25 literally", "cr\rhere", "lf\nhere",
                                          "both\r\n",  "caf\xC3\xA9.m4a", "bad\xFF\xFE", "tab\there", "file.mp3"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const FolderItem file = Touch(Folder().Child(name));
    const std::string reference = file.GetSaveInfo();
    EXPECT_EQ(reference.front(), '/');
    // The saved reference is absolute and stays on one line even when the name holds CR or LF.
    EXPECT_EQ(reference.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(FolderItem::FromSaveInfo(reference), file);
    EXPECT_EQ(FolderItem::FromLocation(reference), file);
    EXPECT_TRUE(FolderItem::FromLocation(reference).Exists());
    EXPECT_EQ(FolderItem::FromURL(file.URLPath()), file);
  }
  // The space is kept as it is, while '%' becomes %25, CR becomes %0D and LF becomes %0A.
  EXPECT_EQ(FolderItem("/a b/100%/x\r\n").GetSaveInfo(), "/a b/100%25/x%0D%0A");
  EXPECT_EQ(FolderItem("/a b/100%.mp3").URLPath(), "file:///a%20b/100%25.mp3");
  // A folder's URL ends with a slash.
  EXPECT_EQ(Folder().URLPath().back(), '/');
}

TEST_F(FolderItemTest, LocationTextsResolve) {
  struct Case {
    std::string location;
    std::string path;  // "" for none
  };
  // A host of "localhost" in any case, or no host at all, is accepted, while any other host gives
  // none. Percent escapes decode to raw bytes, including %ff, whereas %zz and a lone %4 are kept
  // as literal text. %00 gives none, and so does a relative path.
  const std::vector<Case> cases = {
      {"file://localhost/Users/x/a%20b.mp3", "/Users/x/a b.mp3"},
      {"FILE://LocalHost/Users/x/y.mp3", "/Users/x/y.mp3"},
      {"file:///music/caf%C3%A9%ff.mp3", "/music/caf\xC3\xA9\xFF.mp3"},
      {"file:/music/a.mp3", "/music/a.mp3"},
      {"file:///a%zz%4", "/a%zz%4"},
      {"file://server/share/a.mp3", ""},
      {"file://localhost", ""},
      {"file:///a%00b", ""},
      {"filename.mp3", ""},
      {"/music/a%20b.mp3", "/music/a b.mp3"},
      {"/music/100%25%0D%0A", "/music/100%\r\n"},
      {"music/relative.mp3", ""},
      {"", ""},
      {"fil", ""},
      // Paths that are not normal are made so.
      {"/music//a.mp3", "/music/a.mp3"},
      {"/music/./a.mp3", "/music/a.mp3"},
      {"/music/x/../a.mp3", "/music/a.mp3"},
      {"/music/.hidden/..a", "/music/.hidden/..a"},
      {"/music/", "/music"},
      {"/music/..", "/"},
      {"/", "/"},
      {"file:///music/%2E%2E/a.mp3", "/a.mp3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.location);
    // FromLocation and LocationPath must agree, with "" standing for none.
    EXPECT_EQ(FolderItem::FromLocation(c.location).NativePath(), c.path);
    EXPECT_EQ(FolderItem::LocationPath(c.location), c.path);
  }
}

TEST_F(FolderItemTest, DisplayNameIsValidText) {
  const FolderItem item = Folder().Child("bad\xFF.mp3");
  EXPECT_EQ(item.Name(), "bad\xFF.mp3");
  // The raw 0xFF byte stays in Name, while DisplayName replaces it with U+FFFD, whose UTF-8 bytes
  // are EF BF BD.
  EXPECT_EQ(item.DisplayName(), "bad\xEF\xBF\xBD.mp3");
  EXPECT_EQ(Folder().Child("caf\xC3\xA9.mp3").DisplayName(), "caf\xC3\xA9.mp3");
}

TEST_F(FolderItemTest, WellKnownFoldersFollowHomeAndXdg) {
  const FolderItem home = FolderItem::FromQtPath(QString::fromLocal8Bit(qgetenv("HOME")));
  EXPECT_EQ(WellKnownFolder::Preferences(), home.Child(".config"));
  EXPECT_EQ(WellKnownFolder::Music(), home.Child("Music"));
  EXPECT_EQ(WellKnownFolder::Documents(), home.Child("Documents"));

  // An absolute XDG_CONFIG_HOME replaces ~/.config, while a relative one is ignored.
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.path()));
  EXPECT_EQ(WellKnownFolder::Preferences(), Folder());
  qputenv("XDG_CONFIG_HOME", "relative/ignored");
  EXPECT_EQ(WellKnownFolder::Preferences(), home.Child(".config"));
  qunsetenv("XDG_CONFIG_HOME");

  const FolderItem executable = WellKnownFolder::ApplicationExecutable();
  EXPECT_TRUE(executable.Exists());
  // The running executable exists, and its parent is the folder that ExecutableFolder reports.
  EXPECT_EQ(executable.Parent(), WellKnownFolder::ExecutableFolder());
  EXPECT_TRUE(WellKnownFolder::ExecutableFolder().Directory());
}

}  // namespace

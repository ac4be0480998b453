// What a playlist save that was killed mid-write leaves in the playlist
// folder goes at the next start; the playlists themselves and the files of
// others stay.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "PlaylistTestSupport.h"
#include "app/Window1.h"

namespace {

using namespace playlist_test;

class Leftovers : public PlaylistWindowTest {};

TEST_F(Leftovers, StaleTemporaryFilesOfPlaylistsGoAtStart) {
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ASSERT_GT(gone, 0);
  ::waitpid(gone, nullptr, 0);
  const std::string dead = std::to_string(gone);

  // A playlist kept elsewhere, reached through a link in the folder: its
  // saves write next to the file linked to.
  QTemporaryDir elsewhere;
  const fs::path outside = elsewhere.path().toStdString();
  WriteBytes(outside / "shared list", "Song\nsong.mp3\n/music/song.mp3\n");
  fs::create_directories(PlaylistFolderPath());
  fs::create_symlink(outside / "shared list", PlaylistFolderPath() / "Linked");

  // Process numbers are reused: a name carrying that of a running process
  // (pid 1 always runs) says nothing about a write under way.
  const std::vector<std::string> stale = {".Road trip.tmp-" + dead + "-0", ".Never saved.tmp-" + dead + "-5",
                                          ".Road trip.tmp-1-0"};
  const std::vector<std::string> kept = {"Road trip", "Road trip.tmp-" + dead + "-0", ".hidden note"};
  for (const std::string& name : stale) WriteBytes(PlaylistFolderPath() / name, std::string(1000, 'x'));
  for (const std::string& name : kept) WriteBytes(PlaylistFolderPath() / name, "mine");
  WriteBytes(outside / (".shared list.tmp-" + dead + "-2"), "half");
  WriteBytes(outside / (".other.tmp-" + dead + "-2"), "not of a playlist");

  Window1::Instance();
  for (const std::string& name : stale) EXPECT_FALSE(fs::exists(PlaylistFolderPath() / name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(PlaylistFolderPath() / name)) << name;
  EXPECT_FALSE(fs::exists(outside / (".shared list.tmp-" + dead + "-2")));
  EXPECT_TRUE(fs::exists(outside / (".other.tmp-" + dead + "-2")));
  EXPECT_TRUE(fs::exists(outside / "shared list"));
  EXPECT_TRUE(fs::is_symlink(PlaylistFolderPath() / "Linked"));
}

}  // namespace

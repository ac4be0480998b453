/*
 * Builds each song as a real file in the test's temporary folder, registers it with the fake media
 * backend under its kind, and appends it as a list row whose fourth column holds the file's
 * reference. SessionOfRow turns that column back into a native path to find the row's fake
 * session. PlayRow mirrors opening a row: select it, call OpenMedia on its location, then set
 * CurrentSong. Tick fires Timer1 directly, and Press runs a key's MouseDown and then its MouseUp.
 * The window is the shared Window1::Instance(), so SetUp resets only the odometer total and the
 * recorded services; every other field carries over between tests.
 */
#include "PlaybackFixture.h"

#include <QFileInfo>
#include <fstream>

#include "platform/controls/Listbox.h"
#include "platform/files/FolderItem.h"
#include "platform/windows/Timer.h"

void PlaybackTest::SetUp() {
  w = &Window1::Instance();
  w->TotalPastSeconds = 0;
  services.Clear();
}

std::string PlaybackTest::MakeFile(const std::string& name, Kind kind, double seconds) {
  const std::string path = dir.filePath(QString::fromStdString(name)).toStdString();
  // A Missing song returns its path without writing anything, so the row's location names no file
  // on disk.
  if (kind == Kind::Missing) return path;
  // Every other kind gets a real file. Text hits the default branch and is never registered with
  // the backend, so its file exists but is not known media.
  std::ofstream(path) << "media";
  switch (kind) {
    case Kind::Stereo: media.AddAudio(path, 2, seconds); break;
    case Kind::Mono: media.AddAudio(path, 1, seconds); break;
    case Kind::Video: media.AddVideo(path, {2}, seconds); break;
    case Kind::SilentVideo: media.AddVideo(path, {}, seconds); break;
    case Kind::Unplayable: media.AddUnplayable(path); break;
    default: break;
  }
  return path;
}

int32_t PlaybackTest::AddSong(const std::string& name, Kind kind, double seconds) {
  const std::string path = MakeFile(name, kind, seconds);
  // The columns are an empty first cell, the title, the file name and the location that OpenMedia
  // receives.
  w->ListBox2()->AddRow({"", name, name, platform::FolderItem(path).GetSaveInfo()});
  return w->ListBox2()->ListCount() - 1;
}

void PlaybackTest::AddSongs(int count) {
  for (int i = 0; i < count; ++i) AddSong("song" + std::to_string(i) + ".mp3");
}

testing_support::FakeMediaSession* PlaybackTest::SessionOfRow(int32_t row) const {
  return media.SessionOf(platform::FolderItem::FromLocation(w->ListBox2()->Cell(row, 3)).NativePath());
}

testing_support::FakeMediaSession* PlaybackTest::SessionOf(const std::string& name) const {
  return media.SessionOf(dir.filePath(QString::fromStdString(name)).toStdString());
}

std::string PlaybackTest::LastOpened() const {
  const auto opened = media.Opened();
  return opened.empty() ? "" : QFileInfo(QString::fromStdString(opened.back())).fileName().toStdString();
}

void PlaybackTest::Press(bool (Window1::*down)(platform::RoundRectangle&, int32_t, int32_t),
                         void (Window1::*up)(platform::RoundRectangle&, int32_t, int32_t),
                         platform::RoundRectangle* key) {
  // A failed ASSERT here only leaves Press, and the caller's test goes on. The up handler runs
  // only after the down handler has returned true.
  ASSERT_TRUE((w->*down)(*key, 5, 5));
  (w->*up)(*key, 5, 5);
}

void PlaybackTest::Tick() { w->Timer1()->Fire(); }

void PlaybackTest::EndAndTick(int32_t row) {
  auto* session = SessionOfRow(row);
  ASSERT_NE(session, nullptr);
  session->End();
  Tick();
}

void PlaybackTest::PlayRow(int32_t row) {
  w->ListBox2()->SetListIndex(row);
  w->OpenMedia(w->ListBox2()->Cell(row, 3));
  // CurrentSong is set after OpenMedia, so whatever the open did to it, the test next sees the row
  // number.
  w->CurrentSong = row;
}

// How fast the music library reaches the media list: the iTunes library scan
// of a generated library of 50,000 tracks (about 40 MB), side by side with
// reading the same file through Qt's XML parser, and the music folder scan
// of 20,000 files with a warm cache. The scans into a list also report the
// longest time the event loop had to wait for its turn (max_gap_ms).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <filesystem>
#include <fstream>

#include "app/Globe.h"
#include "event_loop_watch.h"
#include "library/ITunesLibrary.h"
#include "library/Scanners.h"
#include "library/WholeFile.h"
#include "platform/controls/Listbox.h"
#include "platform/files/WellKnownFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTracks = 50000;
constexpr int kArtists = 200;
constexpr int kFilesPerAlbum = 20;
// The folder scan's count check expects exactly these 20,000 .mp3 files, so the cover.itc written
// into each of the 1,000 album folders must not reach the list.
constexpr int kAlbumsPerArtist = 5;  // 200 x 5 x 20 = 20,000 files

fs::path LibraryPath() {
  return platform::WellKnownFolder::Music().Path() / "iTunes" / "iTunes Music Library.xml";
}
fs::path MusicFolderPath() { return platform::WellKnownFolder::Music().Path() / "VORN"; }

// One track as iTunes writes it, with the keys a real library has.
std::string TrackEntry(int id) {
  // The remainders make names repeat across the library. For example, id 1000 gives artist "Artist
  // 3 &#38; Friends" (the XML escape of an ampersand), album "Album 1000" and track number 1000 %
  // 20 + 1 = 1.
  const std::string n = std::to_string(id);
  const std::string artist = "Artist " + std::to_string(id % 997) + " &#38; Friends";
  const std::string album = "Album " + std::to_string(id % 4001);
  const std::string name = "Track number " + n + " of the generated library";
  return "\t\t<key>" + n + "</key>\n\t\t<dict>\n"
         "\t\t\t<key>Track ID</key><integer>" + n + "</integer>\n"
         "\t\t\t<key>Name</key><string>" + name + "</string>\n"
         "\t\t\t<key>Artist</key><string>" + artist + "</string>\n"
         "\t\t\t<key>Album</key><string>" + album + "</string>\n"
         "\t\t\t<key>Genre</key><string>Rock</string>\n"
         "\t\t\t<key>Kind</key><string>MPEG audio file</string>\n"
         "\t\t\t<key>Size</key><integer>" + std::to_string(3000000 + id) + "</integer>\n"
         "\t\t\t<key>Total Time</key><integer>" + std::to_string(180000 + id) + "</integer>\n"
         "\t\t\t<key>Track Number</key><integer>" + std::to_string(id % 20 + 1) + "</integer>\n"
         "\t\t\t<key>Year</key><integer>1999</integer>\n"
         "\t\t\t<key>Date Added</key><date>2012-05-01T10:00:00Z</date>\n"
         "\t\t\t<key>Bit Rate</key><integer>256</integer>\n"
         "\t\t\t<key>Sample Rate</key><integer>44100</integer>\n"
         "\t\t\t<key>Persistent ID</key><string>" + std::string(16 - std::min<size_t>(16, n.size()), '0') + n + "</string>\n"
         "\t\t\t<key>Location</key><string>file://localhost/Users/someone/Music/iTunes/iTunes%20Media/Music/"
         "Artist%20" + std::to_string(id % 997) + "/" + "Album%20" + std::to_string(id % 4001) + "/" + n +
         "%20Track.mp3</string>\n"
         "\t\t</dict>\n";
}

// Writes the whole plist once: a Tracks dictionary of key/dict pairs for ids 1 to kTracks, then a
// Playlists array, so a scan must stop collecting tracks at the end of Tracks.
void WriteLibrary() {
  fs::create_directories(LibraryPath().parent_path());
  std::ofstream out(LibraryPath(), std::ios::binary);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">\n<dict>\n"
         "\t<key>Major Version</key><integer>1</integer>\n\t<key>Tracks</key>\n\t<dict>\n";
  for (int id = 1; id <= kTracks; ++id) out << TrackEntry(id);
  out << "\t</dict>\n\t<key>Playlists</key>\n\t<array>\n\t\t<dict>\n"
         "\t\t\t<key>Name</key><string>Library</string>\n\t\t</dict>\n\t</array>\n</dict>\n</plist>\n";
}

void WriteMusicFolder() {
  for (int a = 0; a < kArtists; ++a)
    for (int b = 0; b < kAlbumsPerArtist; ++b) {
      const fs::path album = MusicFolderPath() / ("Artist " + std::to_string(a)) / ("Album " + std::to_string(b));
      fs::create_directories(album);
      for (int t = 0; t < kFilesPerAlbum; ++t)
        std::ofstream(album / (std::to_string(t + 1) + " Song title.mp3"));
      std::ofstream(album / "cover.itc");
    }
}

// Ours: read the file, scan it byte-wise, append the rows to the list.
void BM_ScaniTunesIntoList(benchmark::State& state) {
  platform::Listbox list(nullptr);
  EventLoopWatch watch;
  for (auto _ : state) {
    // Clearing the list is kept out of the timing but is still needed, so that every iteration
    // appends kTracks rows to an empty list and the count check below holds.
    state.PauseTiming();
    list.DeleteAllRows();
    state.ResumeTiming();
    // The watch runs only around the scan, and MaxGap keeps the largest gap over all iterations.
    // If the scan never lets the event loop run, the gap recorded at Stop() is the whole scan.
    watch.Start();
    GLOBE::ScaniTunesFolder(list);
    watch.Stop();
  }
  if (list.ListCount() != kTracks) state.SkipWithError("wrong track count");
  state.counters["tracks"] = list.ListCount();
  state.counters["max_gap_ms"] = static_cast<double>(watch.MaxGap());
  // Decimal megabytes: bytes divided by 10^6.
  state.counters["MB"] = static_cast<double>(fs::file_size(LibraryPath())) / 1e6;
}
BENCHMARK(BM_ScaniTunesIntoList)->Unit(benchmark::kMillisecond)->UseRealTime();

// Side by side on the same bytes, read the same way: our byte-wise scan, and
// the same three values taken out with a real XML parser (each dictionary of
// the tracks dictionary, each key's following string).
void BM_ReadAndScanOurs(benchmark::State& state) {
  size_t tracks = 0;
  for (auto _ : state) {
    // The file is read again in every iteration, so both side-by-side benchmarks time the read as
    // well as the scan.
    const WholeFile bytes(platform::FolderItem(LibraryPath()), int64_t{1} << 30);
    tracks = ParseiTunesLibrary(bytes.Text()).size();
    benchmark::DoNotOptimize(tracks);
  }
  state.counters["tracks"] = static_cast<double>(tracks);
}
BENCHMARK(BM_ReadAndScanOurs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadAndScanQXmlStreamReader(benchmark::State& state) {
  size_t tracks = 0;
  for (auto _ : state) {
    const WholeFile bytes(platform::FolderItem(LibraryPath()), int64_t{1} << 30);
    QXmlStreamReader xml(QByteArray::fromRawData(bytes.Text().data(), static_cast<qsizetype>(bytes.Text().size())));
    std::vector<LibraryTrack> found;
    // For example, the plist's top dict is depth 1, the Tracks dict depth 2 and each track depth
    // 3. The dict inside the Playlists array only reaches depth 2, so it is not taken for a track.
    int depth = 0;  // dict depth: 1 top level, 2 tracks, 3 a track
    QString key, name, artist, location;
    while (!xml.atEnd()) {
      switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
          if (xml.name() == u"dict") {
            ++depth;
            // Clearing on entry keeps a track that lacks a key from inheriting the previous
            // track's value.
            if (depth == 3) name.clear(), artist.clear(), location.clear();
          } else if (xml.name() == u"key") {
            // readElementText leaves the reader on the key's end tag, so the EndElement case never
            // sees key elements. The text stays in `key` until the next key, which decides where
            // the following string goes.
            key = xml.readElementText();
          } else if (xml.name() == u"string" && depth == 3) {
            const QString value = xml.readElementText();
            if (key == u"Name") name = value;
            else if (key == u"Artist") artist = value;
            else if (key == u"Location") location = value;
          }
          break;
        case QXmlStreamReader::EndElement:
          if (xml.name() == u"dict") {
            // Closing a track's dict stores one record as "Artist - Name" with the location
            // unchanged. The depth then drops back to 2.
            if (depth == 3) found.push_back({(artist + " - " + name).toStdString(), location.toStdString()});
            --depth;
          }
          break;
        default:
          break;
      }
    }
    tracks = found.size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["tracks"] = static_cast<double>(tracks);
}
BENCHMARK(BM_ReadAndScanQXmlStreamReader)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ScanMusicFolderIntoList(benchmark::State& state) {
  platform::Listbox list(nullptr);
  const platform::FolderItem folder(MusicFolderPath());
  // This first, untimed scan fills the list too, but each timed iteration clears it before
  // scanning again.
  GLOBE::ScanMusicFolder(folder, list);  // warms the cache
  EventLoopWatch watch;
  for (auto _ : state) {
    state.PauseTiming();
    list.DeleteAllRows();
    state.ResumeTiming();
    watch.Start();
    GLOBE::ScanMusicFolder(folder, list);
    watch.Stop();
  }
  if (list.ListCount() != kArtists * kAlbumsPerArtist * kFilesPerAlbum) state.SkipWithError("wrong file count");
  state.counters["files"] = list.ListCount();
  state.counters["max_gap_ms"] = static_cast<double>(watch.MaxGap());
}
BENCHMARK(BM_ScanMusicFolderIntoList)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  // The library and the music folder are written under this temporary home and go with it when
  // main returns. They are written once, before any benchmark runs, and every benchmark shares
  // them.
  qputenv("HOME", home.path().toUtf8());
  qunsetenv("XDG_CONFIG_HOME");
  qunsetenv("XDG_MUSIC_DIR");
  QApplication app(argc, argv);
  GLOBE::VoiceOn = false;
  WriteLibrary();
  WriteMusicFolder();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

#pragma once
// The media backend on GStreamer 1.22.
//
// Discovery runs GstDiscoverer synchronously with a time limit, on the
// caller's thread. Opening a session waits for the pipeline to fill with the
// window kept painting. A session is one playbin:
//
//   [metering tap] where the decoded sound enters playbin's sink stage,
//   audio-sink: one bin, after playbin's queue:
//               audioconvert ! equalizer-nbands (low shelf, high shelf) ! volume
//               ! audioconvert ! audioresample
//               ! autoaudiosink, or fakesink sync=true
//   video-sink: appsink handing BGRx frames to the event loop
//
// Next to the sink, a change of tone or volume is heard at once. The tap,
// ahead of playbin's queue, sees samples up to a second before they are
// heard, so the meter can centre its analysis windows, the longest ones too,
// on the position being heard.
//
// The metering tap is a pad probe that pushes every buffer, with its stream
// time, into an AudioMeter, in whatever layout and sample format the decoder
// delivers (planar samples are woven into frames first); the levels are
// measured at the position reported by the audio sink, which is what is
// being heard. With the tone stage at rest (no bass, no treble, unity
// volume) its elements pass buffers through untouched.
//
// Audio output: the environment variable VORN_AUDIO_SINK names the sink
// element to use ("fakesink" gives a synchronised fakesink). Without it the
// system's sink is tried once; when no sound device can be opened, every
// session uses a synchronised fakesink instead and one warning is logged.
//
// Bus messages (end of stream, errors) are taken on the thread that posts
// them and handed to the event loop with a queued call; no call waits on the
// pipeline for longer than a few seconds.

#include "platform/media/MediaBackend.h"

namespace platform {

class GStreamerBackend : public MediaBackend {
 public:
  // Seconds that discovery and the first preroll of a file may take.
  static constexpr double kOpenTimeoutSeconds = 5.0;

  std::optional<MediaInfo> Discover(const std::string& path) override;
  std::unique_ptr<MediaSession> Open(const std::string& path, const MediaInfo& info) override;
};

}  // namespace platform

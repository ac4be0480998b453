#pragma once
// What the media benchmarks share: a headless application with a temporary
// home and the silent audio sink, and a five-minute stereo FLAC file.

#include <gst/gst.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <string>

#include "platform/media/MediaBackend.h"

namespace media_bench {

constexpr int kFileSeconds = 300;

// Encodes five minutes of pink noise at a music-like level (about -14 dBFS)
// into `path`; false when encoding failed.
inline bool MakeFiveMinuteFlac(const std::string& path) {
  platform::AwaitMediaStartUp();
  const int buffers = kFileSeconds * 44100 / 1024;
  const std::string description = "audiotestsrc wave=pink-noise volume=0.2 samplesperbuffer=1024 num-buffers=" +
                                   std::to_string(buffers) +
                                   " ! audio/x-raw,rate=44100,channels=2 ! audioconvert ! flacenc ! filesink "
                                   "location=\"" + path + "\"";
  GstElement* pipeline = gst_parse_launch(description.c_str(), nullptr);
  if (!pipeline) return false;
  gst_element_set_state(pipeline, GST_STATE_PLAYING);
  GstBus* bus = gst_element_get_bus(pipeline);
  GstMessage* message = gst_bus_timed_pop_filtered(bus, 300 * GST_SECOND,
                                                   static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
  const bool ok = message && GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS;
  if (message) gst_message_unref(message);
  gst_object_unref(bus);
  gst_element_set_state(pipeline, GST_STATE_NULL);
  gst_object_unref(pipeline);
  return ok;
}

// Lets the event loop run, sleeping between events, until `done` or
// `milliseconds` passed; true when done.
inline bool RunUntil(const std::function<bool()>& done, int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  QTimer wake;  // so that the time limit is looked at even without events
  wake.start(20);
  while (!done()) {
    if (clock.elapsed() > milliseconds) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return true;
}

inline void RunFor(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace media_bench

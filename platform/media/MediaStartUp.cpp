#include <gst/gst.h>

#include "platform/core/BackgroundStart.h"
#include "platform/media/MediaBackend.h"

namespace platform {

namespace {

// The elements that every playback session makes. One of each is made and
// dropped during the start-up, so that the first open neither loads their
// plugins nor sets up their classes on the window's thread.
constexpr const char* kSessionElements[] = {"playbin",  "audioconvert", "equalizer-nbands", "volume",
                                            "audioresample", "fakesink", "appsink", "autoaudiosink"};

void StartGStreamer() {
  gst_init(nullptr, nullptr);
  for (const char* name : kSessionElements)
    if (GstElement* element = gst_element_factory_make(name, nullptr)) gst_object_unref(gst_object_ref_sink(element));
  SettleAudioSink();
}

BackgroundStart& GStreamerStart() {
  static BackgroundStart start(&StartGStreamer);
  return start;
}

}  // namespace

void BeginMediaStartUp() { GStreamerStart().Begin(); }

void AwaitMediaStartUp() { GStreamerStart().Await(); }

}  // namespace platform

/*
 * Wraps gst_init in one function-local BackgroundStart shared by both calls: BeginMediaStartUp
 * begins it, AwaitMediaStartUp waits on it.
 */
#include <gst/gst.h>

#include "platform/BackgroundStart.h"
#include "platform/MediaBackend.h"

namespace platform {

namespace {

BackgroundStart& GStreamerStart() {
  static BackgroundStart start([] { gst_init(nullptr, nullptr); });
  return start;
}

}  // namespace

void BeginMediaStartUp() { GStreamerStart().Begin(); }

void AwaitMediaStartUp() { GStreamerStart().Await(); }

}  // namespace platform

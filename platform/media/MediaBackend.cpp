/*
 * Keeps a process-wide pointer to an installed backend that overrides a lazily built GStreamer
 * backend; installing nullptr falls back to it.
 */
#include "platform/media/MediaBackend.h"

#include "platform/media/MediaGStreamer.h"

namespace platform {

namespace {
MediaBackend* g_installed = nullptr;
}  // namespace

MediaBackend& CurrentMediaBackend() {
  static GStreamerBackend gstreamer;
  return g_installed ? *g_installed : gstreamer;
}

MediaBackend* InstallMediaBackend(MediaBackend* backend) {
  MediaBackend* previous = g_installed;
  g_installed = backend;
  return previous;
}

}  // namespace platform

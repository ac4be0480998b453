// Test entry point: a headless Qt application, a temporary HOME so that the
// program's preference, music and document folders never touch the real
// user's files, and GStreamer's audio going to a synchronised fakesink.

#include <gtest/gtest.h>

#include <QApplication>

#include "platform/core/Application.h"
#include <QTemporaryDir>
#include <cstdlib>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QTemporaryDir home;
  qputenv("HOME", home.path().toUtf8());
  qunsetenv("XDG_CONFIG_HOME");
  qunsetenv("XDG_MUSIC_DIR");
  qunsetenv("XDG_DOCUMENTS_DIR");
  qputenv("VORN_AUDIO_SINK", "fakesink");
  // The program's own event loop, so exceptions that escape a handler take
  // the same road as in the player.
  platform::EventLoop app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

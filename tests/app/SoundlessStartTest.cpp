// On a machine without a sound device the player says so in one line of its
// own, and nothing else about sound reaches the terminal: neither the sound
// libraries' complaints while it looks for a device, nor the speech
// program's while that one looks for a device of its own.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <csignal>
#include <filesystem>

#include "PlayerProcess.h"
#include "library/DataFolder.h"
#include "platform/core/SingleInstance.h"
#include "platform/media/SoundCard.h"

namespace {

namespace fs = std::filesystem;

constexpr char kSilentSink[] = "No sound device could be opened: playing to a silent sink.";

// The lines of the player's standard error, less two that are not about
// sound: the one Qt's offscreen platform (the tests' display) prints for a
// window, and the player's first-start message, which it writes out instead
// of showing when the quit comes before its box.
std::string PlayerLines(const QByteArray& errors) {
  QStringList lines = QString::fromUtf8(errors).split('\n', Qt::SkipEmptyParts);
  lines.removeAll(QStringLiteral("This plugin does not support propagateSizeHints()"));
  lines.removeAll(QStringLiteral("message: Unable to find iTunes XML. Music from iTunes will not be loaded"));
  return lines.join('\n').toStdString();
}

TEST(SoundlessStart, ThePlayerSaysInOneLineThatItPlaysToASilentSinkAndSpeaksNot) {
  if (platform::SoundCardPresent()) GTEST_SKIP() << "this machine has a sound card";
  // A first start: the player speaks about the missing iTunes library.
  fs::remove_all(DataFolder().Path());
  const std::string lock = platform::SingleInstance(DataFolder().NativePath()).LockPath();
  // A stand-in speech program that notes every sentence it is given.
  QTemporaryDir folder;
  QFile speech(folder.filePath(QStringLiteral("espeak-ng")));
  ASSERT_TRUE(speech.open(QIODevice::WriteOnly));
  speech.write("#!/bin/sh\nprintf '%s\\n' \"$*\" >> \"$0.spoken\"\n");
  speech.close();
  speech.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  QProcess player;
  ASSERT_TRUE(testing_support::StartPlayer(player, [&](QProcessEnvironment& environment) {
    environment.remove(QStringLiteral("VORN_AUDIO_SINK"));
    // No sound server answers either, even where the machine runs one.
    environment.insert(QStringLiteral("PULSE_SERVER"),
                       QStringLiteral("unix:") + folder.filePath(QStringLiteral("none")));
    environment.insert(QStringLiteral("JACK_DEFAULT_SERVER"), QStringLiteral("vorn-test-none"));
    // Qt warns on the terminal when a session has no runtime folder; this
    // one is the tests' own, which holds the player's lock.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                       QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    environment.insert(QStringLiteral("PATH"), folder.path() + ':' + environment.value(QStringLiteral("PATH")));
  }));
  QByteArray errors;
  const bool said = testing_support::WaitWithEvents([&] {
    errors += player.readAllStandardError();
    return errors.contains(kSilentSink) && fs::exists(lock);
  });
  ::kill(static_cast<pid_t>(player.processId()), SIGTERM);
  ASSERT_TRUE(testing_support::WaitWithEvents([&] { return player.state() == QProcess::NotRunning; }))
      << "the player did not end";
  errors += player.readAllStandardError();
  EXPECT_TRUE(said) << "the player did not start, or did not say it plays to a silent sink";
  EXPECT_EQ(PlayerLines(errors), kSilentSink);
  QFile spoken(folder.filePath(QStringLiteral("espeak-ng.spoken")));
  EXPECT_FALSE(spoken.exists()) << (spoken.open(QIODevice::ReadOnly) ? spoken.readAll().toStdString() : "");
  fs::remove_all(DataFolder().Path());
}

}  // namespace

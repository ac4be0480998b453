#pragma once
// The user's and the application's well-known folders. Each is answered
// whether or not it exists on disk (a fresh account may lack any of them);
// callers test Exists() and create what they need. The home folder is $HOME
// (QDir::homePath).

#include "platform/files/FolderItem.h"

namespace platform {

class WellKnownFolder {
 public:
  WellKnownFolder() = delete;

  // Where programs keep their settings: $XDG_CONFIG_HOME when it holds an
  // absolute path, else ~/.config (the XDG base-directory rule).
  static FolderItem Preferences();
  // The user's music folder: QStandardPaths::MusicLocation (the XDG user
  // folder), else ~/Music.
  static FolderItem Music();
  // The user's documents folder: QStandardPaths::DocumentsLocation, else
  // ~/Documents.
  static FolderItem Documents();
  // The running program's file: QCoreApplication::applicationFilePath while
  // an application object exists, else /proc/self/exe.
  static FolderItem ApplicationExecutable();
  // The folder that holds the running program.
  static FolderItem ExecutableFolder();
};

}  // namespace platform

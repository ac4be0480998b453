/*
 * Resolves user and program folders from Qt and the environment, falling back to names under the
 * home folder when Qt or the variable gives nothing usable. Nothing here checks that a folder
 * exists.
 */
#include "platform/files/WellKnownFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <system_error>

namespace platform {

namespace {

FolderItem Home() { return FolderItem::FromQtPath(QDir::homePath()); }

// A standard location, or the named folder in the home folder when Qt knows
// none (QStandardPaths answers "" then).
FolderItem StandardOr(QStandardPaths::StandardLocation location, const char* fallbackName) {
  const QString path = QStandardPaths::writableLocation(location);
  // A relative path is refused as well as an empty one, so the answer never depends on the working
  // directory.
  if (!path.isEmpty() && QDir::isAbsolutePath(path)) return FolderItem::FromQtPath(path);
  return Home().Child(fallbackName);
}

}  // namespace

FolderItem WellKnownFolder::Preferences() {
  const QString configured = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (!configured.isEmpty() && QDir::isAbsolutePath(configured)) return FolderItem::FromQtPath(configured);
  return Home().Child(".config");
}

FolderItem WellKnownFolder::Music() { return StandardOr(QStandardPaths::MusicLocation, "Music"); }

FolderItem WellKnownFolder::Documents() { return StandardOr(QStandardPaths::DocumentsLocation, "Documents"); }

FolderItem WellKnownFolder::ApplicationExecutable() {
  if (QCoreApplication::instance()) {
    const QString path = QCoreApplication::applicationFilePath();
    if (!path.isEmpty()) return FolderItem::FromQtPath(path);
  }
  // Without an application object, the /proc link names the running binary. If it cannot be read,
  // the default FolderItem is returned, and ExecutableFolder takes its Parent.
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? FolderItem() : FolderItem(self);
}

FolderItem WellKnownFolder::ExecutableFolder() { return ApplicationExecutable().Parent(); }

}  // namespace platform

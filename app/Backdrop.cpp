/*
 * Finds the resources folder, using an override when one is set, and loads the backdrop picture
 * from it once, caching only a successful load.
 */
#include "app/Backdrop.h"

#include "platform/core/Application.h"

namespace {
platform::FolderItem g_override;
}

void UseResourcesFolder(const platform::FolderItem& folder) { g_override = folder; }

platform::FolderItem ResourcesFolder() {
  if (!g_override.IsNone()) return g_override;
  const platform::FolderItem exe(platform::Application::ExecutableFile());
  // The executable's folder, then that folder's parent, so Child("Resources") gives
  // <bin>/../Resources.
  const platform::FolderItem contents = exe.Parent().Parent();
  if (contents.IsNone()) return {};
  return contents.Child("Resources");
}

QImage BGDash() {
  static QImage cache;
  if (!cache.isNull()) return cache;
  const platform::FolderItem resources = ResourcesFolder();
  if (resources.IsNone()) return {};
  const platform::FolderItem file = resources.Child("BGDash.png");
  QImage picture;
  // A failed load leaves the cache null, so the next call tries again.
  if (file.Exists() && picture.load(file.QtPath())) cache = picture;
  return cache;
}

#pragma once
// The panel's backdrop picture "BGDash.png" and the application's resources
// folder, which lies beside the executable's folder: <bin>/../Resources.

#include <QImage>

#include "platform/files/FolderItem.h"

// The Resources folder of the application bundle; a none item when the
// executable's folder has no parent.
platform::FolderItem ResourcesFolder();
// Points the program at another resources folder (a none item goes back to
// the bundle's own); tests use it to take files away.
void UseResourcesFolder(const platform::FolderItem& folder);

// The backdrop picture, loaded once and cached; a null image when the file is
// missing or unreadable (the next call then tries again).
QImage BGDash();

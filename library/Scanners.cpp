#include "library/Scanners.h"

#include "app/Globe.h"
#include "app/Vorn.h"
#include "platform/Listbox.h"
#include "platform/Services.h"
#include "platform/SpecialFolder.h"

namespace GLOBE {

void ScaniTunesFolder(platform::Listbox& /*list*/) {
  const platform::FolderItem file =
      platform::SpecialFolder::Music().Child("iTunes").Child("iTunes Music Library.xml");
  if (!file.Exists()) {
    const std::string text = "Unable to find iTunes XML. Music from iTunes will not be loaded";
    if (VoiceOn) VORN::Say(text);
    platform::CurrentServices().MessageBox(text);
    return;
  }
}

void ScanMusicFolder(const platform::FolderItem& /*folder*/, platform::Listbox& /*list*/) {}

}  // namespace GLOBE

// The odometer file "Mileage.vorn": the total seconds of media ever played,
// one double, kept in the data folder between runs.

#include <cmath>

#include "app/Window1.h"
#include "platform/BinaryStream.h"
#include "platform/Format.h"
#include "platform/Label.h"
#include "platform/Services.h"
#include "platform/SpecialFolder.h"

namespace {

platform::FolderItem DataFolder() { return platform::SpecialFolder::Preferences().Child("VORN"); }

}  // namespace

// Whole minutes before the point, the remaining seconds as its two digits.
std::string OdometerText(double totalSeconds) {
  const double seconds = std::fmod(std::trunc(totalSeconds), 60.0);
  return platform::Format(std::floor(totalSeconds / 60.0) + seconds / 100.0, "000000000000000#.00");
}

void Window1::SaveMileage() {
  platform::FolderItem folder = DataFolder();
  if (!folder.Exists()) {
    // On a fresh system even the preferences folder may be missing.
    platform::FolderItem parent = folder.Parent();
    if (!parent.Exists()) parent.CreateAsFolder();
    folder.CreateAsFolder();
  }
  if (!folder.Exists()) {
    platform::CurrentServices().MessageBox("Error in  SaveMile " +
                                           std::to_string(folder.LastErrorCode()));
    return;
  }
  // The new file replaces the old one only once it is completely written.
  auto stream = platform::BinaryStream::Create(folder.Child("Mileage.vorn"));
  if (!stream) return;
  stream->WriteDouble(Miles);
  stream->Close();
}

void Window1::OpenMiles() {
  const platform::FolderItem file = DataFolder().Child("Mileage.vorn");
  if (!file.Exists()) return;
  auto stream = platform::BinaryStream::Open(file);
  if (!stream) return;  // unreadable: as if there were none
  const std::optional<double> stored = stream->ReadDouble();
  if (!stored) return;
  // Anything but a finite, non-negative number of seconds counts as no miles.
  Miles = std::isfinite(*stored) && *stored >= 0 ? *stored : 0.0;
  TotalPastSeconds = Miles;
  mileage()->SetText(OdometerText(Miles));
}

// The odometer file "Mileage.vorn": the total seconds of media ever played,
// one double, kept in the data folder between runs.

#include <cmath>

#include "app/Window1.h"
#include "library/DataFileFormats.h"
#include "library/DataFolder.h"
#include "platform/BinaryStream.h"
#include "platform/Format.h"
#include "platform/Label.h"
#include "platform/Services.h"

// Whole minutes before the point, the remaining seconds as its two digits.
std::string OdometerText(double totalSeconds) {
  const double seconds = std::fmod(std::trunc(totalSeconds), 60.0);
  return platform::Format(std::floor(totalSeconds / 60.0) + seconds / 100.0, "000000000000000#.00");
}

void Window1::AdvanceMiles(double positionSeconds) {
  const double position = std::isfinite(positionSeconds) && positionSeconds > 0 ? positionSeconds : 0.0;
  double miles = TotalPastSeconds + position;
  // Turning over, the odometer takes the total it counts from along, so it
  // goes on from 0 instead of being set back to 0 on every tick.
  if (miles > datafiles::kOdometerWrap) {
    TotalPastSeconds -= datafiles::kOdometerWrap;
    miles -= datafiles::kOdometerWrap;
  }
  Miles = miles;
}

void Window1::SaveMileage() {
  platform::FolderItem folder = DataFolder();
  if (folder.IsNone()) return;
  if (!MakeFolder(folder)) {
    platform::CurrentServices().MessageBox("Error in  SaveMile " + std::to_string(folder.LastErrorCode()));
    return;
  }
  // The new file replaces the old one only once it is completely written;
  // a failed write leaves the old total in place.
  auto stream = platform::BinaryStream::Create(folder.Child("Mileage.vorn"));
  if (!stream) return;
  datafiles::WriteOdometer(*stream, Miles);
  stream->Close();
}

void Window1::OpenMiles() {
  const platform::FolderItem file = DataFolder().Child("Mileage.vorn");
  if (file.IsNone()) {
    platform::CurrentServices().MessageBox("NilObject in OpenMiles");
    return;
  }
  // Missing, empty or unreadable: the odometer starts from 0.
  if (!file.Exists() || file.Length() == 0) return;
  auto stream = platform::BinaryStream::Open(file);
  if (!stream) return;
  const std::optional<double> stored = datafiles::ReadOdometer(*stream);
  stream->Close();
  if (!stored) {
    platform::CurrentServices().MessageBox("Outbounds in OpenMiles");
    return;
  }
  Miles = *stored;
  TotalPastSeconds = Miles;
  mileage()->SetText(OdometerText(Miles));
}

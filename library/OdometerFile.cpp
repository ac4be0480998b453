// The odometer file "Mileage.vorn": the total seconds of media ever played,
// one double, kept in the data folder between runs.

#include <cmath>

#include "app/Window1.h"
#include "library/DataFileFormats.h"
#include "library/DataFileGuard.h"
#include "library/DataFolder.h"
#include "platform/controls/Label.h"
#include "platform/dialogs/Services.h"
#include "platform/files/BinaryStream.h"
#include "platform/numbers/Format.h"

// Whole minutes before the point, the remaining seconds as its two digits.
std::string OdometerText(double totalSeconds) {
  const double seconds = std::fmod(std::trunc(totalSeconds), 60.0);
  return platform::Format(std::floor(totalSeconds / 60.0) + seconds / 100.0, "000000000000000#.00");
}

void Window1::SaveMileage() {
  platform::FolderItem folder = DataFolder();
  if (folder.IsNone()) return;
  if (!MakeFolder(folder)) {
    platform::CurrentServices().MessageBox("Error in  SaveMile " + std::to_string(folder.LastErrorCode()));
    return;
  }
  // A file that could not be read at start holds a total this run never
  // saw: it stays as it is, and the user is told that nothing was saved.
  const platform::FolderItem file = folder.Child("Mileage.vorn");
  if (DataFileGuard::SkipWrite(file, "The odometer was not saved.")) return;
  // The new file replaces the old one only once it is completely written;
  // a failed write leaves the old total in place, and the user is told.
  auto stream = platform::BinaryStream::Create(file);
  if (stream) datafiles::WriteOdometer(*stream, Miles);
  if (!stream || !stream->Close()) platform::CurrentServices().MessageBox("NilObject in SaveMileage");
}

void Window1::OpenMiles() {
  const platform::FolderItem file = DataFolder().Child("Mileage.vorn");
  if (file.IsNone()) {
    platform::CurrentServices().MessageBox("NilObject in OpenMiles");
    return;
  }
  // Missing or empty: the odometer starts from 0. One that is there but
  // cannot be read is reported, starts the odometer from 0 as well, and is
  // not replaced when the window closes.
  const std::string unreadable = "NilObject in OpenMiles";
  auto stream = DataFileGuard::Open(file, unreadable);
  if (!stream) return;
  const std::optional<double> stored = datafiles::ReadOdometer(*stream);
  stream->Close();
  if (!DataFileGuard::ReadWell(*stream, file, unreadable)) return;
  if (!stored) {
    platform::CurrentServices().MessageBox("Outbounds in OpenMiles");
    return;
  }
  Miles = *stored;
  TotalPastSeconds = Miles;
  mileage()->SetText(OdometerText(Miles));
}

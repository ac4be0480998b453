/*
 * Holds the four file types in process-wide slots. _Initialize fills and registers each slot, and
 * _Finalize releases them, so the slots are null before the first call and after the second.
 */
#include "app/FileTypes.h"

namespace FileTypes {

std::unique_ptr<platform::FileType> pText;
std::unique_ptr<platform::FileType> pAny;
std::unique_ptr<platform::FileType> pMOLF;
std::unique_ptr<platform::FileType> pVORN;

namespace {

// Assigning a new object replaces whatever the slot held, so a second _Initialize rebuilds each
// type.
void Make(std::unique_ptr<platform::FileType>& slot, const char* name, const char* extensions,
          const char* macType, const char* macCreator) {
  slot = std::make_unique<platform::FileType>();
  slot->Name = name;
  slot->Extensions = extensions;
  slot->MacType = macType;
  slot->MacCreator = macCreator;
  (void)slot->ToString();  // registers the type
}

}  // namespace

void _Initialize() {
  Make(pText, "text", "", "TEXT", "R*ch");
  Make(pAny, "any", "", "????", "????");
  Make(pMOLF, "MOLF", ".vorn", "BINX", "VORN");
  Make(pVORN, "VORN", "", "", "");
}

void _Finalize() {
  pText.reset();
  pAny.reset();
  pMOLF.reset();
  pVORN.reset();
}

}  // namespace FileTypes

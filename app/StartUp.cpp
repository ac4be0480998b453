#include "app/StartUp.h"

#include <memory>

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/MenuBar1.h"
#include "app/Window1.h"
#include "platform/drawing/Fonts.h"
#include "platform/media/MediaBackend.h"

namespace {
std::unique_ptr<App> g_app;
}

void FitFonts() {
  platform::SetFaceFit("Digital", kDigitalFit);
  platform::SetFaceFit("System", kSystemFit);
}

void StartUp() {
  // GStreamer's start-up runs aside while the window is built and shown.
  platform::BeginMediaStartUp();
  FitFonts();
  FileTypes::_Initialize();
  g_app = std::make_unique<App>();
  g_app->SetMenuBar(&MenuBar1::Instance());
  // The default window; the start routine keeps no reference to it.
  Window1::Instance();
}

void Finalize() {
  FileTypes::_Finalize();
  g_app.reset();
  MenuBar1::Release();
}

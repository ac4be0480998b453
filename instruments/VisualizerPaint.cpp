// The visualizer canvas's paint: the effect passes into the off-screen
// picture, the picture onto the canvas and, while Option (Alt) is held, the
// effect's name over it.

#include <QString>

#include "app/Window1.h"
#include "effects/EffectTable.h"
#include "instruments/OptionKey.h"
#include "instruments/VisualizerDispatch.h"
#include "instruments/WindowEffects.h"
#include "platform/controls/Canvas.h"
#include "platform/controls/Label.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/Picture.h"

using platform::RGB;

void Window1::Viz_Paint(platform::Canvas&, platform::Graphics& g) {
  if (Minimized() || !SoundTrack || !gfx || !myPicture) return;
  // The switch's caption compares as the program's strings do, ignoring case.
  if (QString::fromStdString(VIzOn_TxT()->Text()).compare("OFF", Qt::CaseInsensitive) == 0) return;

  gfx->SetForeColor(RGB(0, 0, 0));
  gfx->FillRect(0, 0, g.Width(), g.Height());

  // Without levels (metering never started) there are no passes: the canvas
  // gets the black picture.
  if (auto fx = instruments::EffectContextOf(*this, Viz(), *gfx)) {
    instruments::RunVisualizerPasses(
        levels, ShowViz, CurrentViz, effects::EffectTable(), *fx,
        instruments::PassState{channel, band, nCounter, freqValue, LastPeek, VizualFxName});
  }

  g.DrawPicture(*myPicture, 0, 0);

  if (instruments::OptionKeyDown()) {
    g.SetTextSize(12);
    g.SetForeColor(RGB(255, 255, 255));
    g.DrawString(VizualFxName, 5, gfx->Height() - 10);
    VizualFxName.clear();
  }
}

// A window shown modally: ShowModal returns once the window has closed, and
// tests can drive it through a modal runner instead of waiting.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include "platform/windows/Window.h"

namespace platform {
namespace {

class Dialog : public Window {
 public:
  int closes = 0;

 protected:
  void Event_Close() override { ++closes; }
};

Dialog* NewDialog() {
  auto* dialog = new Dialog;
  dialog->Build();
  return dialog;
}

void RunDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

TEST(ShowModal, ReturnsWhenTheWindowCloses) {
  Dialog* dialog = NewDialog();
  QPointer<Dialog> guard(dialog);
  bool wasModal = false;
  QTimer::singleShot(0, dialog, [&] {
    wasModal = dialog->isVisible() && dialog->isModal();
    dialog->Close();
  });
  // Closes the window anyway after a while, so a broken ShowModal fails
  // instead of hanging.
  QTimer::singleShot(3000, [guard] {
    if (guard) guard->Close();
  });
  QElapsedTimer clock;
  clock.start();
  dialog->ShowModal();
  EXPECT_LT(clock.elapsed(), 2000);
  EXPECT_TRUE(wasModal);
  ASSERT_TRUE(guard);
  EXPECT_TRUE(dialog->IsClosed());
  EXPECT_EQ(dialog->closes, 1);
  RunDeferredDeletes();
  EXPECT_FALSE(guard);
}

TEST(ShowModal, ReturnsWhenTheWindowIsDestroyed) {
  Dialog* dialog = NewDialog();
  QPointer<Dialog> guard(dialog);
  QTimer::singleShot(0, [dialog] { delete dialog; });
  QTimer::singleShot(3000, [guard] {
    if (guard) guard->Close();
  });
  dialog->ShowModal();
  EXPECT_FALSE(guard);
}

TEST(ShowModal, RunnerTakesThePlaceOfTheUser) {
  Dialog* dialog = NewDialog();
  QPointer<Dialog> guard(dialog);
  std::vector<Window*> shown;
  Window::ModalRunner previous = Window::SetModalRunner([&](Window& w) {
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.isModal());
    shown.push_back(&w);
  });
  dialog->ShowModal();  // the runner leaves it open: ShowModal closes it
  EXPECT_EQ(shown, std::vector<Window*>{dialog});
  EXPECT_TRUE(dialog->IsClosed());
  EXPECT_EQ(dialog->closes, 1);
  dialog->ShowModal();  // a closed window is not shown again
  EXPECT_EQ(shown.size(), 1u);
  Window::SetModalRunner(std::move(previous));
  RunDeferredDeletes();
}

}  // namespace
}  // namespace platform

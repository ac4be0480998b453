// The Alt key as the visualizer sees it: held from its own press to its own
// release, also when nothing else happens in between, and taken from the
// modifiers of any other key or mouse event.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "instruments/OptionKey.h"

namespace {

void Send(QWidget& target, QEvent&& event) { QApplication::sendEvent(&target, &event); }

QKeyEvent Key(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers) {
  return QKeyEvent(type, key, modifiers);
}

QMouseEvent Move(Qt::KeyboardModifiers modifiers) {
  return QMouseEvent(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton,
                     modifiers);
}

TEST(OptionKey, FollowsTheAltKeyAndTheModifiersOfOtherEvents) {
  instruments::SetOptionKeyForTesting(std::nullopt);
  QWidget target;
  Send(target, Move(Qt::NoModifier));
  EXPECT_FALSE(instruments::OptionKeyDown());
  // The press of Alt carries the state before it: no modifier yet.
  Send(target, Key(QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier));
  EXPECT_TRUE(instruments::OptionKeyDown());
  // Its release still carries Alt.
  Send(target, Key(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier));
  EXPECT_FALSE(instruments::OptionKeyDown());
  Send(target, Move(Qt::AltModifier));
  EXPECT_TRUE(instruments::OptionKeyDown());
  Send(target, Key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier));
  EXPECT_FALSE(instruments::OptionKeyDown());
}

}  // namespace

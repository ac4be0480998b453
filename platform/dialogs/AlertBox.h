#pragma once
// The boxes that show the desktop's messages and caution alerts. Their text
// is plain (a name with "<" in it is shown as typed, never as markup) and
// wraps, also inside a run of text too long for a line (a path, a long file
// name), so that the box keeps to its usual width within the screen and its
// text stays inside the box.

#include <QMessageBox>
#include <QString>
#include <memory>
#include <string>

class QWidget;

namespace platform {

// The text with a place to break a line after every character of each run
// of more than `kLongestUnbrokenRun` characters without a space; shorter
// words are left whole. What is shown reads the same.
inline constexpr int kLongestUnbrokenRun = 20;
QString BreakableText(const QString& text);

// A message box with the icon and the text, titled " ", without buttons yet.
std::unique_ptr<QMessageBox> NewAlertBox(QWidget* parent, QMessageBox::Icon icon, const std::string& text);

}  // namespace platform

#pragma once
// The runtime's own find bar over a page: a small bar at the view's top right whose
// text is found as it is typed, Enter going to the next match; it shows the match
// shown and their count, and Escape closes it and clears the marks.
#include <QFrame>

class QLabel;
class QLineEdit;
class QWebEngineView;

namespace qtengine {

// The find bar's object name among the view's children.
inline constexpr const char* CFindBarName = "QuillFindBar";

class TQtFindBar final : public QFrame {
 public:
  explicit TQtFindBar(QWebEngineView& aView);  // a child of aView
  // Shows the bar with its text selected, ready for a new one.
  void Open();

 private:
  void Find(bool aAgain);
  void Close();

  QWebEngineView& fView;
  QLineEdit* fText = nullptr;  // owned by the bar
  QLabel* fCount = nullptr;
};

}  // namespace qtengine

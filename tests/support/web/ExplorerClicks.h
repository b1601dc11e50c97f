#pragma once
// A click on a bookmark of a web panel's floating explorer, as the user makes it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <functional>

#include "bookmarks/ui/uBookmarkExplorer.h"
#include "web/common/uWebPanel.h"

// Shows the panel's floating explorer, moves the mouse down its rows (turning
// the wheel where the shown rows end) until the one of that address lies under
// it, and clicks it with those keys held; aPumpUntil runs the loop until its
// condition holds (false on time-out).
inline void ClickExplorerBookmark(TWebPanel& aPanel, const QString& aURI, Qt::KeyboardModifiers aKeys,
                                  const std::function<bool(const std::function<bool()>&)>& aPumpUntil) {
  TBookmarkExplorer* Explorer = aPanel.BookmarkExplorer();
  ASSERT_NE(Explorer, nullptr);
  aPanel.ShowBookmarkExplorer(10, 40);
  ASSERT_TRUE(aPumpUntil([&] { return Explorer->Initialized() && !Explorer->Waiting() && Explorer->Visible(); }));
  QWidget* Surface = Explorer->Widget();
  ASSERT_NE(Surface, nullptr);
  const TExplorerLayout Layout = Explorer->Layout();
  const int Left = Layout.Items.Left + 5;
  for (int Turns = 0; Turns <= Explorer->ChildCount(); ++Turns) {
    for (int Y = Layout.Items.Top + 2; Y < Layout.Items.Bottom; Y += Explorer->ItemHeight() / 2) {
      const QPoint Row(Left, Y);
      QTest::mouseMove(Surface, Row);
      if (Explorer->SelectedBookmarkURI() != aURI) continue;
      QTest::mouseClick(Surface, Qt::LeftButton, aKeys, Row);
      return;
    }
    const int Before = Explorer->ScrollPos();
    const QPoint At(Left, Layout.Items.Bottom - 2);
    QWheelEvent Notch(At, Surface->mapToGlobal(At), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(Surface, &Notch);
    if (Explorer->ScrollPos() == Before) break;
  }
  FAIL() << "no row of the explorer holds " << aURI.toStdString();
}

#pragma once
// The web explorer under test: made as a web tab makes it, over the real
// bookmarks.db thread of the service fixture, on an offscreen parent, with its
// timer threads kept still (the tests post the ticks as they would) and a tick
// count of the test's own for the hover record.
#include <QImage>
#include <memory>

#include "ui/dialogs/DialogTestSupport.h"
#include "bookmarks/ui/BookmarkServiceFixture.h"
#include "bookmarks/ui/uBookmarkExplorer.h"
#include "bookmarks/ui/uBookmarkItemsPanel.h"
#include "foundation/TestDialogService.h"
#include "platform/vcl/Menus.h"

// The screen's menu font as a fixed face and size, so text widths do not depend
// on the machine.
class TFixedMenuMetrics final : public IMenuMetrics {
 public:
  bool MenuBarButtonSize(TSize&) override { return false; }
  int MonitorPixelsPerInch(const TWinControl*) override { return 96; }
  QString MenuFontName() override { return QStringLiteral("DejaVu Sans"); }
  int MenuFontSize() override { return 9; }
  IStyleServices* SystemMenuStyle() override { return nullptr; }
};

class TTestButtonBar final : public IBookmarkButtonBar {
 public:
  bool DockedBookmarks() const override { return Docked; }
  bool Docked = false;
};

class TTestExplorer final : public TBookmarkExplorer {
 public:
  using TBookmarkExplorer::TBookmarkExplorer;
  using TBookmarkExplorer::AnimationStep;
  using TBookmarkExplorer::DoMouseWheel;
  using TBookmarkExplorer::Drop;
  using TBookmarkExplorer::DragEnter;
  using TBookmarkExplorer::MouseDown;
  using TBookmarkExplorer::MouseMove;
  using TBookmarkExplorer::MouseUp;
  using TBookmarkExplorer::NavigateBack;
  using TBookmarkExplorer::ScrollItemsDown;
  using TBookmarkExplorer::ScrollItemsUp;
  using TBookmarkExplorer::StartSlide;
  TBookmarkItemsPanel* NewItems() const { return FNewItemsBackBuffer; }
  TBookmarkItemsPanel* OldItems() const { return FOldItemsBackBuffer; }
  void SetScrollPosForTest(int aValue) { FScrollPos = aValue; }
  void SetLastPositionForTest(int aPosition, int aSelectIdx) {
    FLastPosition = aPosition;
    FLastSelectIdx = aSelectIdx;
  }
  void SetPathForTest(const QString& aPath) { SetSelectedBookmarkPath(aPath); }
  void NavigateToFolderForTest(int aID) {
    FScrollPos = 0;
    FBookmarksSelectID = aID;
    RefreshData();
  }

 protected:
  void StartTimerThread(TEventThread&) override {}
};

class ExplorerFixture : public BookmarkServiceFixture {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Makes the explorer as a tab does; waits for its worker when aWaitReady.
  void MakeExplorer(bool aWaitReady = true);
  // Shows the panel at (10, 10) and waits for the folder.
  void ShowAndWait();
  // Opens aFolderID as a click on its row would, and waits for it.
  void ShowFolder(int aFolderID);
  bool WaitLoaded();
  int AddFolder(int aParentID, const QString& aName);
  int AddBookmark(int aParentID, const QString& aName, const QString& aURI);
  // Posts a timer's tick as the timer thread does and runs it.
  void Tick(win::DWORD aTimerID);
  // The panel's back buffer, the panel's size.
  QImage Render() const;
  // A folder under the root with aCount bookmarks "Row 0", "Row 1", ...
  int FolderWithRows(int aCount);

  std::unique_ptr<TMainFormScope> Main;
  std::unique_ptr<TInstalledDialogService> Dialogs;
  std::unique_ptr<TCustomForm> Tab;
  TTestExplorer* Explorer = nullptr;
  TTestButtonBar Bar;
  std::uint32_t Now = 100000;
};

#pragma once
// The bookmark explorer of the web tabs: the explorer panel over the web bookmark
// tree of bookmarks.db. It adds the address of the row under the mouse, the
// addresses of a folder's bookmarks, the check whether an address is bookmarked
// (the star of the address bar), editing and removing rows, and links dropped
// from other programs, which become bookmarks in the folder shown.
#include <QObject>
#include <QStringList>
#include <memory>

#include "bookmarks/uBookmark.h"
#include "bookmarks/ui/uCommonBookmarkExplorer.h"

class QMimeData;
class TBookmarkServiceLink;
class TBookmarkThread;

// What the explorer asks of its tab's navigation bar.
class IBookmarkButtonBar {
 public:
  // The user keeps the bookmarks docked beside the page.
  virtual bool DockedBookmarks() const = 0;

 protected:
  ~IBookmarkButtonBar() = default;
};

class TBookmarkExplorer : public TCommonBookmarkExplorer {
 public:
  explicit TBookmarkExplorer(TComponent* AOwner);
  ~TBookmarkExplorer() override;

  void AfterCreation() override;
  bool CopySelectedBookmark(TCommonBookmark* aDstBookmark) override;
  void DeleteSelectedBookmark() override;
  void EditSelectedBookmark() override;

  // Empty when no row is under the mouse; the row's type is not asked.
  QString SelectedBookmarkURI();
  // The addresses of the shown folder's bookmarks (not of its subfolders), in
  // order; false when there is none.
  bool GetChildrenURIs(QStringList* aURIStringList);
  // Asks the worker; the answer fires OnResult. Nothing for an empty address.
  void CheckBookmarkedURI(const QString& aURI);
  // Before the tab's page goes: links are no longer taken.
  void FinalizeDragAndDrop();
  bool DragDropInitialized() const { return FDragDropInitialized; }

  IBookmarkButtonBar* ButtonBar() const { return FButtonBar; }
  void SetButtonBar(IBookmarkButtonBar* aValue) { FButtonBar = aValue; }
  TBookmarkThread* Thread() const { return FThread.get(); }

  TOnResultEvent OnResult;

 protected:
  void CreateThread() override;
  void DestroyThread() override;
  int GetSelectedBookmarkType() override;
  int GetSelectedBookmarkID() override;
  bool GetShownBookmark(TCommonBookmark*& aBookmark) override;
  int GetParentBookmarkID() override;
  int GetAncestorBookmarkID() override;
  int GetRootBookmarkID() override;
  bool GetDocked() const override;
  bool GetValidSelectedBookmark() override;
  void UpdatePopupMenuItems() override;
  bool CopyThreadResults(bool aReplaced) override;
  void WndProc(TMessage& aMessage) override;

  // The drop target's steps: whether the drag holds a link (and the effect), and
  // the drop itself.
  bool DragEnter(const QMimeData* aData);
  bool Drop(const QMimeData* aData);

 private:
  // Takes drops of links from other programs; nothing without a window.
  void InstallDropTarget();
  // The selected child, read under BookmarkCS; nullptr when there is none.
  const TBookmark* SelectedChild() const;

  std::unique_ptr<TBookmark> FBookmark;  // under BookmarkCS
  std::unique_ptr<TBookmarkServiceLink> FServiceLink;
  std::unique_ptr<TBookmarkThread> FThread;
  std::unique_ptr<QObject> FDropFilter;  // a TLinkDropTarget
  IBookmarkButtonBar* FButtonBar = nullptr;
  bool FCanDrop = false;
  bool FDragDropInitialized = false;
};

#pragma once
// The manager window of the web bookmarks: the collection from bookmarks.db under
// "Bookmarks" and the speed-dial tiles under "Speed dial", edited in one window.
// Its worker (TBookmarkImporter) imports shortcut folders, bookmark HTML, JSON
// and XBEL files and exports HTML and XBEL, and the speed dial as XBEL. OK stores
// the speed dial at once and hands the bookmarks to the database thread, which
// stores a copy of its own; the window closes on the database's answer.
//
// Tile nodes stand in the order of FSpeedDialList: the tree is built from it.
#include <memory>

#include "bookmarks/ui/uCommonBookmarkManager.h"
#include "foundation/uFastList.h"
#include "service/manager/uDownloadFormViewer.h"

class IBookmarkHTMLParser;
class TBookmark;
class TBookmarkImporter;
class TBookmarkManagerViewer;
class TSpeedDialItem;

class TBookmarkManager : public TCommonBookmarkManager {
 public:
  // aHTMLParser reads bookmark HTML imports (not owned).
  TBookmarkManager(TComponent* AOwner, IBookmarkHTMLParser* aHTMLParser);
  ~TBookmarkManager() override;

  TBookmarkManagerViewer* Viewer() const { return FViewer; }
  void SetViewer(TBookmarkManagerViewer* aValue) { FViewer = aValue; }
  TFastList<TSpeedDialItem>& SpeedDialList() { return FSpeedDialList; }
  TBookmarkImporter* Thread() const { return FThread.get(); }

  bool IsSpeedDialNode(const TTreeNode* aNode) const;
  bool IsSpeedDialTileNode(const TTreeNode* aNode) const;
  TTreeNode* SpeedDialNode() const;
  // The tile of a tile node; nullptr for any other node.
  TSpeedDialItem* TileOf(const TTreeNode* aNode) const;

  bool RenameItem(TTreeNode* aNode) override;
  bool DeleteItem(TTreeNode* aNode) override;
  bool MoveItemUp(TTreeNode* aNode) override;
  bool MoveItemDown(TTreeNode* aNode) override;
  bool MoveItemTo(TTreeNode* aSource, TTreeNode* aTarget) override;

  // The tools menu's web entries.
  void ImportIEFavoritesClick();
  void ImportJSONClick();
  void ImportHTMLClick();
  void ExportHTMLClick();
  void ImportSpeedDialClick();
  void ExportSpeedDialClick();
  // The import choice that follows the load when the opener asked for it.
  void ShowImportChoice();

  TMenuItemEx* FSpeedDialMI = nullptr;
  TMenuItemEx* FImportIEMI = nullptr;
  TMenuItemEx* FImportJSONMI = nullptr;
  TMenuItemEx* FImportHTMLMI = nullptr;
  TMenuItemEx* FExportHTMLMI = nullptr;
  TMenuItemEx* FImportSDXBELMI = nullptr;
  TMenuItemEx* FExportSDXBELMI = nullptr;

 protected:
  void CreatePopupMenu() override;
  void CreateThread() override;
  void DestroyThread() override;
  void DetachViewer() override;
  bool LoadBookmarks() override;
  bool UpdateToolButtons() override;
  void LoadButtonImages() override;
  int NodeImage(const TCommonBookmark& aBookmark) const override;
  void EditBookmarkItem(TTreeNode* aNode, TCommonBookmark* aBookmark) override;
  void ImportFromFile(const QString& aFileName) override;
  void ExportToFile(const QString& aFileName) override;
  void SaveBookmarks() override;
  void ProcessSelectedItem() override;
  void AddNewItem() override;
  void AddOtherNodes() override;
  void WndProc(TMessage& aMessage) override;

 private:
  enum class TPreparation { None, Bookmarks, SpeedDial };
  // Holds StatusCS, fills the worker's path (and copies) and posts; the status is
  // busy once posted. Nothing when the worker is missing or the path is not fit.
  void StartCommand(win::UINT aCommand, const QString& aPath, bool aMustExist, TPreparation aPreparation);
  void LoadTree(bool aSuccess);
  void LoadSpeedDialNodes();
  void BookmarksImported(bool aSuccess, int aTask);
  void BookmarksExported(bool aSuccess);
  void MergeImportedBookmarks();
  void MergeImportedSpeedDial();
  void AddBookmarkAt(TTreeNode* aNode);
  void AddSpeedDialNode();
  // A new bookmark copy of a tile, filed at the target node.
  void CopyTileToBookmarks(const TSpeedDialItem& aTile, TTreeNode* aFolderNode);
  void CopyBookmarkToTiles(const TBookmark& aBookmark);
  int TileIndex(const TTreeNode* aNode) const;
  QString TileText(const TSpeedDialItem& aTile) const;

  IBookmarkHTMLParser* const FHTMLParser;
  std::unique_ptr<TBookmarkImporter> FThread;
  TBookmarkManagerViewer* FViewer = nullptr;
  TFastList<TSpeedDialItem> FSpeedDialList;  // owns its tiles
  int FEmptyItemIndex = 0;
};

// The opener of the window, which the service object keeps and calls.
class TBookmarkManagerViewer final : public IBookmarkManagerViewer {
 public:
  explicit TBookmarkManagerViewer(IBookmarkHTMLParser* aHTMLParser) : FHTMLParser(aHTMLParser) {}
  // Shows the window modally over aParent; true once it has closed.
  bool Execute(win::HWND aParent, bool aShowImportWarning) override;
  // The window while it is open; nullptr otherwise.
  TBookmarkManager* BookmarkManager() const { return FBookmarkManager; }
  void SetBookmarkManager(TBookmarkManager* aValue) { FBookmarkManager = aValue; }

 private:
  IBookmarkHTMLParser* const FHTMLParser;
  TBookmarkManager* FBookmarkManager = nullptr;
};

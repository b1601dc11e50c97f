#pragma once
// The speed dial: the start page of a web tab, a grid of rounded tiles, one per
// cell of the user's grid, each showing a bookmarked page's title and picture
// or the plus sign of an empty cell. A click opens a tile, a middle click opens
// it in a new tab, a drag moves it onto another cell, and the context menu
// edits, adds, deletes and chooses pictures. Everything is painted into the
// panel's back buffer.
//
// The panel keeps no data of its own: the tiles' contents and every layout and
// look setting are the central service object's, and it changes them only
// through that object (add, edit, move) or through its owner's events.
//
// Main thread only.
#include <QByteArray>
#include <QImage>
#include <functional>
#include <memory>
#include <vector>

#include "app/uGDISpeedDialItem.h"
#include "platform/gfx/ImageCodec.h"
#include "ui/controls/uBackBufferPanel.h"
#include "web/common/uWebSpeedDial.h"

class TBitmap;
class TDownloadManager;
class TDragObject;
class TMenuItem;
class TPopupMenu;

// Names a tile by its position.
using TOnSpeedDialItemEvent = std::function<void(TObject* Sender, int aPosition)>;

class TSpeedDialPanel final : public TBackBufferPanel {
 public:
  explicit TSpeedDialPanel(TComponent* AOwner);
  ~TSpeedDialPanel() override;

  // Makes the context menu and the tiles, then the web-page picture. Called
  // once, after DownloadManager is set.
  void AfterCreation();
  // The tiles made again (their number and size may have changed) and filled.
  void RefreshSpeedDial();
  // Called once the panel is visible: the tiles filled, laid out and painted.
  void ShowSpeedDial();
  // Drops the background picture; the tiles stay.
  void HideSpeedDial();
  // Paints the page into the back buffer; the window at once with
  // aRefreshNow, else later.
  void PaintAndInvalidate(bool aRefreshNow);
  void ShowAddBookmarkDlg(int aPosition);
  void ShowEditBookmarkDlg(int aPosition);
  void UpdateTranslation();

  // The first tile that holds the client point; -1 for none.
  int FindItem(const TPoint& aPoint) const;
  bool ItemHasInfo(int aPosition) const;
  // The highlighted tile is the one under the point (the pointer without one);
  // true when it changed.
  bool UpdateHightlightedItem();
  bool UpdateHightlightedItem(int X, int Y);
  bool UpdateHightlightedItem(const TPoint& aPoint);
  void UpdateHint();
  // The drag starts from the tile under the point; none outside every tile.
  void UpdateDraggedItemIndex();
  void UpdateDraggedItemIndex(int X, int Y);
  void UpdateDraggedItemIndex(const TPoint& aPoint);
  void ResetDraggedItem();

  TDownloadManager* DownloadManager() const { return FDownloadManager; }
  void SetDownloadManager(TDownloadManager* aValue);
  // The parent contents panel's font, else "Arial".
  QString ParentFontName() const;
  int ItemWidth() const { return FItemWidth; }
  int ItemHeight() const { return FItemHeight; }
  int ItemRadius() const { return FItemRadius; }
  bool DraggingItems() const { return FDraggingItems; }
  int HightlightedItem() const { return FHightlightedItem; }
  int DraggedItemIdx() const { return FDraggedItemIdx; }
  int SelectedItem() const { return FSelectedItem; }
  int ItemCount() const { return static_cast<int>(FSpeedDialBtnArray.size()); }
  // nullptr outside the array.
  TGDISpeedDialItem* Item(int aIndex) const;
  TPopupMenu* PopupMenu() const { return FPopupMenu; }
  TColor BkgColor() const { return FBkgColor; }
  TColor PanelColor() const { return FPanelColor; }
  bool HasBackgroundImage() const { return !FImage.isNull(); }

  TOnSpeedDialItemEvent OnOpen, OnOpenNewTab, OnOpenIncognitoTab, OnEdit, OnAdd, OnDelete, OnUseFavIcon,
      OnUseCustomImg, OnSelectCustomImg;
  TNotifyEvent OnConfiguration, OnBookmarksMgr;

  // The tile size of a size setting at a screen resolution (3: automatic,
  // from the panel's size and grid; the previous size is kept where the panel
  // leaves no room).
  void CalcItemSize();

 protected:
  void Resize() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;
  void MouseMove(TShiftState aShift, int aX, int aY) override;
  void MouseUp(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;

 private:
  void CalcAutomaticItemSize();
  void CreatePopupMenu();
  TMenuItem* AddMenuItem(const QString& aCaption, const TNotifyEvent& aOnClick);
  void CreateButtons();
  void UpdateItemsPosition(bool aRepaint);
  void LoadItem(int aIndex);
  void AssignBitmapToItem(TGDISpeedDialItem& aItem, const gfx::TImageData& aBitmap) const;
  bool AssignStreamToItem(TGDISpeedDialItem& aItem, const QByteArray& aStream) const;
  void LoadBackgroundSettings();
  void LoadBackgroundImage();
  void DestroyBackgroundImage();
  void PaintBuffer();
  void DrawBackgroundImage(QPainter& aPainter);
  void UpdateCursor();
  void PopupMenuPopup();
  // The two-field dialog of a tile's title and address, under the caption of
  // the slot; a confirmed full address goes to aStore (address, title), and a
  // stored one refreshes every speed dial. True when it was stored.
  bool RunBookmarkDlg(int aCaptionSlot, const QString& aTitle, const QString& aURI,
                      const std::function<bool(const QString&, const QString&)>& aStore);
  void RequestRefresh();
  void RaiseItemEvent(const TOnSpeedDialItemEvent& aEvent);
  // The drag between the panel and itself.
  void AssignDragEvents();
  void DragOver(TObject* aSource, int X, int Y, bool& aAccept);
  void DragDrop(TObject* aSource, int X, int Y);

  QImage FImage;       // the background picture, read from FStream
  QByteArray FStream;  // the picture file's bytes, kept while FImage lives
  std::vector<std::unique_ptr<TGDISpeedDialItem>> FSpeedDialBtnArray;
  TDownloadManager* FDownloadManager = nullptr;
  gfx::TImageData FWebpageSpeedDialBtn;  // the picture of a tile whose own is missing
  TColor FBkgColor;
  TColor FPanelColor;
  int FSelectedItem = -1;
  TPopupMenu* FPopupMenu = nullptr;  // owned as a component
  TMenuItem* FOpenMI = nullptr;      // the menu's entries, owned by the menu
  TMenuItem* FOpenNewTabMI = nullptr;
  TMenuItem* FOpenIncognitoTabMI = nullptr;
  TMenuItem* FHyphen1MI = nullptr;
  TMenuItem* FEditMI = nullptr;
  TMenuItem* FAddMI = nullptr;
  TMenuItem* FHyphen2MI = nullptr;
  TMenuItem* FDeleteMI = nullptr;
  TMenuItem* FHyphen3MI = nullptr;
  TMenuItem* FUseFavIconMI = nullptr;
  TMenuItem* FUseCustomImgMI = nullptr;
  TMenuItem* FSelectCustomImgMI = nullptr;
  TMenuItem* FHyphen4MI = nullptr;
  TMenuItem* FConfigurationMI = nullptr;
  TMenuItem* FBookmarksMgrMI = nullptr;
  bool FStretch = false;
  bool FProportional = true;
  bool FCenter = false;
  int FItemWidth = 0;
  int FItemHeight = 0;
  int FItemRadius = 0;
  bool FDraggingItems = false;
  int FHightlightedItem = -1;
  int FDraggedItemIdx = -1;
  std::unique_ptr<TDragObject> FDragObject;  // the running drag's, with its picture
};

#pragma once
// The class library's list view in its small-icon and icon views: items with a
// caption, an image and a data value, laid out left to right in rows (in the
// icon view each image above its caption, in cells of one size, scrolled by
// rows). A click selects and focuses the item under the mouse; the right
// button does the same and then shows the attached popup menu there. An
// owner-data list keeps no items: it has a count, and asks OnData for an item
// each time it needs one (after OnDataHint for the range it is about to show);
// typed characters search it through OnDataFind. Main thread only.
#include <QString>
#include <memory>
#include <vector>

#include "platform/gfx/Font.h"
#include "platform/vcl/Controls.h"

class TImageList;
class TPopupMenu;
class TListView;

enum TViewStyle { vsIcon, vsSmallIcon };

class TListItem {
 public:
  explicit TListItem(TListView& aOwner) : FOwner(aOwner) {}
  TListItem(const TListItem&) = delete;
  TListItem& operator=(const TListItem&) = delete;

  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& aValue);
  int ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int aValue);
  void* Data() const { return FData; }
  void SetData(void* aValue) { FData = aValue; }
  bool Selected() const { return FSelected; }
  bool Focused() const;
  void SetFocused(bool aValue);
  int Index() const;

 private:
  friend class TListView;
  TListView& FOwner;
  // An owner-data list's item knows its place; -1 for a stored item.
  int FIndex = -1;
  QString FCaption;
  int FImageIndex = -1;
  void* FData = nullptr;
  bool FSelected = false;
};

class TListView : public TWinControl {
 public:
  explicit TListView(TComponent* AOwner);
  ~TListView() override;

  // The stored items, or an owner-data list's count.
  int ItemCount() const { return FOwnerData ? FDataCount : static_cast<int>(FItems.size()); }
  // An owner-data list fills one item through OnData, valid until the next call.
  TListItem* Item(int aIndex) const;
  TListItem* AddItem();
  void DeleteItem(int aIndex);
  void ClearItems();
  // The first selected item; nullptr when none.
  TListItem* Selected() const;
  // The selected item's place; -1 when none. Setting it selects and focuses
  // that item alone and scrolls it into view.
  int ItemIndex() const;
  void SetItemIndex(int aIndex);
  TListItem* ItemFocused() const { return FFocused; }
  void SetItemFocused(TListItem* aItem);
  // The item at a client point; nullptr when none.
  TListItem* GetItemAt(int aX, int aY) const;
  // The item's cell in client pixels (Windows rectangle).
  TRect ItemRect(int aIndex) const;

  TImageList* SmallImages() const { return FSmallImages; }
  void SetSmallImages(TImageList* aImages);
  TImageList* LargeImages() const { return FLargeImages; }
  void SetLargeImages(TImageList* aImages);
  TViewStyle ViewStyle() const { return FViewStyle; }
  void SetViewStyle(TViewStyle aValue);
  bool OwnerData() const { return FOwnerData; }
  void SetOwnerData(bool aValue);
  void SetItemsCount(int aCount);
  // The icon view's first row shown.
  int TopRow() const { return FTopRow; }
  void SetTopRow(int aValue);
  // Items shown in full or in part now (the icon view's visible rows).
  int FirstVisibleIndex() const;
  int LastVisibleIndex() const;

  // Owner data: the item to fill; the range about to be shown; the item whose
  // caption starts with FindString, searched from StartIndex (with Wrap round
  // to the start), -1 for none.
  std::function<void(TObject* Sender, TListItem* Item)> OnData;
  std::function<void(TObject* Sender, int StartIndex, int EndIndex)> OnDataHint;
  std::function<void(TObject* Sender, const QString& FindString, int StartIndex, bool Wrap, int& Index)> OnDataFind;
  TPopupMenu* PopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(TPopupMenu* aMenu) { FPopupMenu = aMenu; }
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool aValue) { FReadOnly = aValue; }
  // False: the selection shows also while another control has the focus.
  bool HideSelection() const { return FHideSelection; }
  void SetHideSelection(bool aValue);
  TFont& Font() { return FFont; }

 protected:
  void WndProc(TMessage& aMessage) override;
  void PaintWindow(gfx::HDC aDC) override;
  void MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;
  void MouseUp(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;
  void KeyDown(int& aKey, TShiftState aShift) override;
  void KeyPress(QChar& aKey) override;

 private:
  friend class TListItem;
  std::vector<TRect> Layout() const;
  int RowHeight() const;
  // The icon view's cells.
  TSize CellSize() const;
  int Columns() const;
  int Rows() const;
  int VisibleRows() const;
  TRect CellRect(int aIndex) const;
  int IconIndexAt(int aX, int aY) const;
  void PaintIcons(gfx::HDC aDC);
  void ScrollIntoView(int aIndex);
  void SelectIndex(int aIndex);

  std::vector<std::unique_ptr<TListItem>> FItems;
  TListItem* FFocused = nullptr;
  TImageList* FSmallImages = nullptr;
  TImageList* FLargeImages = nullptr;
  TViewStyle FViewStyle = vsSmallIcon;
  bool FOwnerData = false;
  int FDataCount = 0;
  // The owner-data list's selection and focus, by place.
  int FDataIndex = -1;
  std::unique_ptr<TListItem> FDataItem;
  int FTopRow = 0;
  // What was typed for the search, and when (typing pauses start it anew).
  QString FTyped;
  qint64 FTypedAtMs = 0;
  TPopupMenu* FPopupMenu = nullptr;
  bool FReadOnly = false;
  bool FHideSelection = true;
  TFont FFont;
};

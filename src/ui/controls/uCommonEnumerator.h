#pragma once
// The base of the program's large virtual lists (messages, contacts, FTP
// files): a flat header over an owner-data list that holds only a row count.
// Descendants give each row's text (ListData) and paint each row
// (DrawListItem); the base paints header sections with sort arrows and row
// backgrounds, sizes rows from the font, shows a hint per row, silences the
// list during batch updates and keeps the selected and top rows across
// reloads. The list's mouse events reach the owner in the enumerator's
// coordinates (below the header).
#include <QString>
#include <functional>
#include <memory>

#include "platform/gfx/Bitmap.h"
#include "platform/vcl/HeaderControl.h"
#include "ui/controls/uHeaderControlEx.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/controls/uWinControlEx.h"

class TDownloadManager;

using TLBFindDataEvent = std::function<int(TWinControl* Control, const QString& FindString)>;
using TMouseEventHandler = std::function<void(TObject*, TMouseButton, TShiftState, int, int)>;
using TKeyEventHandler = std::function<void(TObject*, int&, TShiftState)>;

class TCommonEnumerator : public TWinControlEx {
 public:
  explicit TCommonEnumerator(TComponent* AOwner);
  ~TCommonEnumerator() override;

  // Builds the header and the list; the owner calls it once the control has
  // a parent.
  void AfterCreation();
  virtual void UpdateTranslation() {}

  TDownloadManager* DownloadManager() const { return FDownloadManager; }
  void SetDownloadManager(TDownloadManager* aValue) { FDownloadManager = aValue; }
  TBitmap* ItemBitmap() const { return FItemBitmap.get(); }
  // The enumerator keeps a copy of the bitmap.
  void SetItemBitmap(TBitmap& aBitmap);

  int ListCount() const;
  void SetListCount(int aValue);
  int ListSelCount() const;
  int ListItemIndex() const;
  void SetListItemIndex(int aValue);
  bool ListSelItem(int idx) const { return GetListSelItem(idx); }
  void SetListSelItem(int idx, bool aValue);
  bool GetListSelItem(int idx) const;
  bool ListShowHint() const;
  bool ListFocused() const;
  // True focuses the list when it can take the focus; false does nothing.
  void SetListFocused(bool aValue);
  void InvalidateList();
  void RefreshList();
  // The row at a point of the enumerator (below the header); -1 while
  // updating, without header or list, or where no row is.
  int ItemAtPos(const TPoint& aPos) const;

  void SaveItemListIndexes();
  void RestoreItemListIndexes(int aCount);
  void InitializeItemListIndexes();
  void SelectTopIndex();
  int SavedItemIndex() const { return FItemListLbIdx; }
  int SavedTopIndex() const { return FItemListLbTopIdx; }
  // No nesting: one EndUpdate ends any number of BeginUpdate calls.
  void BeginUpdate();
  void EndUpdate();
  bool Updating() const { return FUpdating; }

  // x lies more than 3 pixels inside both edges of the section.
  static bool InsideHeaderSection(const THeaderSection* aSection, int x);
  // 1 (ascending) and 2 (descending) stay; anything else becomes 0 (none).
  static int ClampSortOrder(int aSortOrder);

  THeaderControlEx* Header() const { return FItemListHC; }
  TListBoxEx* List() const { return FItemListLb; }

  TLBFindDataEvent OnListDataFind;
  TNotifyEvent OnListClick, OnListDblClick, OnHeaderClick;
  TMouseEventHandler OnListMouseUp, OnListMouseDown;
  TKeyEventHandler OnListKeyUp, OnListKeyDown;
  std::function<void(TObject*, QChar&)> OnListKeyPress;

 protected:
  virtual void CreateControls();
  virtual void CreateColumns() {}
  virtual void AfterControlsCreated() {}
  // True with the hint of the row under (X, Y) of the list when that row is
  // not FOldIndex.
  virtual bool GetItemHint(int& aIndex, QString& aHint, int X, int Y);
  virtual void DrawListItem(int /*Index*/, const TRect& /*Rect*/, TOwnerDrawState /*State*/, unsigned /*Action*/) {}
  // 20 at 96 dpi, or more for the list's font: 3 + 2 x (2 + the height of "Wq").
  virtual int GetItemHeight();
  virtual void HeaderSectionResize(THeaderControl* /*HeaderControl*/, THeaderSection* /*Section*/) {}
  virtual void HeaderDrawSection(THeaderControl* /*HeaderControl*/, THeaderSection* /*Section*/,
                                 const TRect& /*Rect*/, bool /*Pressed*/) {}
  virtual void HeaderMouseUp(TObject* /*Sender*/, TMouseButton /*Button*/, TShiftState /*Shift*/, int /*X*/, int /*Y*/) {}
  virtual void ListData(TWinControl* /*Control*/, int /*Index*/, QString& /*Data*/) {}

  // Painting helpers of the descendants. Rectangles are device rectangles.
  void DrawHeaderSection(const TRect& aRect, int aSortOrder, bool aPressed);
  void DrawHeaderSectionText(THeaderSection* aSection, const TRect& aRect, bool aIsSortColumn, bool aReserve);
  void DrawItemBkg(const TRect& aRect, bool aSelected, TColor& aTextColor, TColor& aSecondaryTextColor);

  void DoEnter() override;

  int FOldIndex = -1;

 private:
  void CustomDrawItem(TWinControl* aControl, int aIndex, const TRect& aRect, TOwnerDrawState aState, unsigned aAction);
  void ListMouseMove(TShiftState aShift, int X, int Y);
  bool ListScrollBarShowing() const;

  THeaderControlEx* FItemListHC = nullptr;
  TListBoxEx* FItemListLb = nullptr;
  TDownloadManager* FDownloadManager = nullptr;
  std::unique_ptr<TBitmap> FItemBitmap;
  int FItemListLbTopIdx = 0;
  int FItemListLbIdx = 0;
  bool FUpdating = false;
};

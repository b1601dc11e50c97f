#pragma once
// The file list in the lower half of each directory explorer: three columns
// (the file name with its file type's icon, the size, the time and date) over a
// virtual list that holds only a row count. The owner hands out each row through
// OnListDataGet and sorts its own data when a header click changed the column
// orders (OnHeaderClick); the list stores nothing per row.
//
// HeaderOrderCS guards the three column orders. The explorer reads them while it
// holds its own model lock, so that lock always comes first.
#include <QString>
#include <functional>
#include <memory>

#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uEnums.h"
#include "foundation/uRecordTypes.h"
#include "ui/controls/uCommonEnumerator.h"

class TFileTypeIcons;

using TFileListDataGetEvent = std::function<void(int aIndex, QString& aName, qint64& aSize, TDateTime& aDate)>;

class TFileEnumerator : public TCommonEnumerator {
 public:
  explicit TFileEnumerator(TComponent* AOwner);
  ~TFileEnumerator() override;

  void UpdateTranslation() override;

  int DateWidth() const { return FDateWidth; }
  void SetDateWidth(int aValue);
  int SizeWidth() const { return FSizeWidth; }
  void SetSizeWidth(int aValue);
  // Read hoNone, and writes are dropped, while the lock is missing or refuses.
  THeaderOrder HeaderOrder1() const { return ReadOrder(FHeaderOrder1); }
  void SetHeaderOrder1(THeaderOrder aValue) { WriteOrder(FHeaderOrder1, aValue); }
  THeaderOrder HeaderOrder2() const { return ReadOrder(FHeaderOrder2); }
  void SetHeaderOrder2(THeaderOrder aValue) { WriteOrder(FHeaderOrder2, aValue); }
  THeaderOrder HeaderOrder3() const { return ReadOrder(FHeaderOrder3); }
  void SetHeaderOrder3(THeaderOrder aValue) { WriteOrder(FHeaderOrder3, aValue); }
  // order1 x 16 + order2 x 4 + order3; 0 when the lock refuses.
  int HeaderOrderParam() const;

  TFileListDataGetEvent OnListDataGet;
  TNotifyEvent OnDateResize, OnSizeResize;

 protected:
  void CreateControls() override;
  void CreateColumns() override;
  bool GetItemHint(int& aIndex, QString& aHint, int X, int Y) override;
  void DrawListItem(int aIndex, const TRect& aRect, TOwnerDrawState aState, unsigned aAction) override;
  int GetItemHeight() override;
  void HeaderSectionResize(THeaderControl* aHeader, THeaderSection* aSection) override;
  void HeaderDrawSection(THeaderControl* aHeader, THeaderSection* aSection, const TRect& aRect,
                         bool aPressed) override;
  void HeaderMouseUp(TObject* Sender, TMouseButton aButton, TShiftState aShift, int X, int Y) override;
  void ListData(TWinControl* aControl, int aIndex, QString& aData) override;

 private:
  THeaderOrder ReadOrder(const THeaderOrder& aOrder) const;
  void WriteOrder(THeaderOrder& aOrder, THeaderOrder aValue);
  bool HasColumns() const;
  // The file name column takes what the other two leave of the header.
  void ApplyColumnWidths();
  void DrawColumnText(int aSection, const QString& aText, const TRect& aCell, const QImage* aIcon, int aRightMargin);
  bool ListScrollBarShown() const;

  std::unique_ptr<TCriticalSectionWrapper> HeaderOrderCS;
  std::unique_ptr<TFileTypeIcons> FIcons;
  int FDateWidth;
  int FSizeWidth;
  THeaderOrder FHeaderOrder1 = THeaderOrder::hoNone;
  THeaderOrder FHeaderOrder2 = THeaderOrder::hoNone;
  THeaderOrder FHeaderOrder3 = THeaderOrder::hoNone;
};

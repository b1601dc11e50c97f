#pragma once
// The message list of the mail, news and feed tabs: an owner-data list of
// two-line rows (subject, then sender or recipients; time and date in a second
// column; read state, attachment, missing-body and label marks) under a header
// whose clicks choose one sort key. The list holds no data: it asks its owner
// for every row (OnListDataGet) and, for each set label bit, for the label's
// picture (OnGetBitmapIndex); the owner reloads its rows with HeaderOrderParam
// on OnHeaderClick.
//
// Main thread only; the sort keys are also read by the owner's loading code.
#include <QString>
#include <functional>
#include <memory>
#include <mutex>

#include "foundation/uEnums.h"
#include "foundation/uRecordTypes.h"
#include "platform/gfx/Bitmap.h"
#include "ui/controls/uCommonEnumerator.h"


// Asks the owner for one row. A bitmap handed back in aCustomBitmap (with
// aHasCustomBitmap true) replaces the row image for this paint only.
using TMsgListDataGetEvent =
    std::function<void(int aIndex, QString& aSubject, QString& aFrom, QString& aTo, TDateTime& aDate, int& aFlags,
                       std::unique_ptr<TBitmap>& aCustomBitmap, bool& aHasCustomBitmap)>;
// Asks the owner for the label picture of rule aFlagIndex (0 to 15); -1 for none.
using TGetBitmapIndexEvent = std::function<void(int aFlagIndex, int& aBitmapIndex)>;

class TMessageEnumerator : public TCommonEnumerator {
 public:
  explicit TMessageEnumerator(TComponent* AOwner);
  ~TMessageEnumerator() override;

  TMsgListDataGetEvent OnListDataGet;
  TNotifyEvent OnDateResize;
  TGetBitmapIndexEvent OnGetBitmapIndex;

  int DateWidth() const { return FDateWidth; }
  void SetDateWidth(int aValue);
  THeaderOrder HeaderOrder1() const;
  THeaderOrder HeaderOrder2() const;
  THeaderOrder HeaderOrder3() const;
  void SetHeaderOrder1(THeaderOrder aValue);
  void SetHeaderOrder2(THeaderOrder aValue);
  void SetHeaderOrder3(THeaderOrder aValue);
  // The packed order the header queries take: bits 7-6 subject, 5-4 sender (with
  // ShowFrom), 3-2 recipients (without), 1-0 date; 1 ascending, 2 descending.
  int HeaderOrderParam() const;
  const QString& HeaderCaption1() const { return FHeaderCaption1; }
  const QString& HeaderCaption2() const { return FHeaderCaption2; }
  const QString& HeaderCaption3() const { return FHeaderCaption3; }
  const QString& HeaderCaption4() const { return FHeaderCaption4; }
  void SetHeaderCaption1(const QString& aValue);
  void SetHeaderCaption2(const QString& aValue);
  void SetHeaderCaption3(const QString& aValue);
  void SetHeaderCaption4(const QString& aValue);
  bool ShowFrom() const { return FShowFrom; }
  void SetShowFrom(bool aValue);

  // The hint of the row under (X, Y) of the list, when that row is not the one
  // of the last hint: up to four lines of caption and value.
  bool GetItemHint(int& aIndex, QString& aHint, int X, int Y) override;
  // The separator colour made from a secondary text colour.
  static TColor SeparatorColor(TColor aSecondaryTextColor);

 protected:
  void CreateControls() override;
  void CreateColumns() override;
  void AfterControlsCreated() override;
  void DrawListItem(int Index, const TRect& Rect, TOwnerDrawState State, unsigned Action) override;
  void HeaderSectionResize(THeaderControl* HeaderControl, THeaderSection* Section) override;
  void HeaderDrawSection(THeaderControl* HeaderControl, THeaderSection* Section, const TRect& Rect,
                         bool Pressed) override;
  void HeaderMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void ListData(TWinControl* Control, int Index, QString& Data) override;
  void Resize() override;

 private:
  void UpdateSectionTexts();
  void UpdateSectionWidths();
  void SetOrders(THeaderOrder aKey1, THeaderOrder aKey2, THeaderOrder aKey3);
  void DrawSubjectCaption(const TRect& aRect, THeaderOrder aKey1, THeaderOrder aKey2);

  std::unique_ptr<TBitmap> FClipBitmap;
  std::unique_ptr<TBitmap> FQuestionBitmap;
  // Guards the three sort keys.
  mutable std::mutex HeaderOrderCS;
  THeaderOrder FHeaderOrder1 = THeaderOrder::hoNone;
  THeaderOrder FHeaderOrder2 = THeaderOrder::hoNone;
  THeaderOrder FHeaderOrder3 = THeaderOrder::hoNone;
  int FDateWidth;
  QString FHeaderCaption1, FHeaderCaption2, FHeaderCaption3, FHeaderCaption4;
  int FHeaderSectionIDs[2] = {-1, -1};
  bool FShowFrom = true;
};

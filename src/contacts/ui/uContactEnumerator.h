#pragma once
// The contact list of the contacts windows: one two-line row per contact, the
// photo on the left, the name in bold over the e-mail address on the right.
// The list keeps only a row count: the owner fills every row on request
// (OnListDataGet), in the order it wants shown; the header never sorts.
//
// Main thread only.
#include <QString>
#include <functional>
#include <memory>

#include "platform/gfx/Bitmap.h"
#include "ui/controls/uCommonEnumerator.h"

// Fills row aIndex. A photo handed back in aCustomBitmap is drawn when
// aHasCustomBitmap is set; the list frees it after the row either way.
using TContactListDataGetEvent = std::function<void(int aIndex, QString& aName, QString& aAddress,
                                                    std::unique_ptr<TBitmap>& aCustomBitmap, bool& aHasCustomBitmap)>;

class TContactEnumerator : public TCommonEnumerator {
 public:
  explicit TContactEnumerator(TComponent* AOwner);
  ~TContactEnumerator() override;

  void UpdateTranslation() override;
  bool GetItemHint(int& aIndex, QString& aHint, int X, int Y) override;
  // The separator's colour made from a secondary text colour.
  static TColor SeparatorColor(TColor aSecondaryTextColor);

  TContactListDataGetEvent OnListDataGet;

 protected:
  void CreateColumns() override;
  void DrawListItem(int Index, const TRect& Rect, TOwnerDrawState State, unsigned Action) override;
  void HeaderSectionResize(THeaderControl* HeaderControl, THeaderSection* Section) override;
  void HeaderDrawSection(THeaderControl* HeaderControl, THeaderSection* Section, const TRect& Rect,
                         bool Pressed) override;
  void ListData(TWinControl* Control, int Index, QString& Data) override;

 private:
  // False when there is no handler or it failed; the results then stay empty.
  bool AskRow(int aIndex, QString& aName, QString& aAddress, std::unique_ptr<TBitmap>& aBitmap, bool& aHasBitmap);
  void SetCaptions();
};

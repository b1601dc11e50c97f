#pragma once
// The search box of the navigation bar, the address box's smaller sibling: a
// zoned edit box for the query with a grey hint text and one zone on the left,
// the loupe. The owner sets the loupe, the hint and the colours and runs the
// search.
#include <QString>
#include <cstdint>
#include <memory>

#include "platform/gfx/Bitmap.h"
#include "ui/controls/uZonedEditBox.h"

class TSearchEditEx : public TZonedEditBox {
 public:
  // Location values.
  static constexpr std::uint8_t kLocationLoupe = 1;
  static constexpr std::uint8_t kLocationEdit = 2;

  explicit TSearchEditEx(TComponent* AOwner);
  ~TSearchEditEx() override;

  // Raises no OnEditChange and leaves the caret where it is.
  void SetText(const QString& aValue) { SetEditText(aValue); }
  // 0 without the inner edit.
  int SelStart() const;
  void SetSelStart(int aValue);

  // Owned by the box; nullptr before AfterCreation. Writing copies the given
  // bitmap (nullptr empties the box's) and lays the edit out.
  TBitmap* Loupe() const { return FLoupe.get(); }
  void SetLoupe(TBitmap* aValue) { AssignBitmap(FLoupe.get(), aValue); }
  bool ShowLoupe() const { return FShowLoupe; }
  void SetShowLoupe(bool aValue);

  // The loupe's zone is 16 pixels at 96 dots per inch, scaled, whatever the
  // bitmap's width; inclusive, empty without a usable loupe.
  TRect LoupeRect() const;

  TNotifyEvent OnLoupeClick;

 protected:
  void CreateZoneBitmaps() override;
  void ReserveZones(TEditSpan& aSpan) const override;
  void UpdateLocation(int aX, int aY) override;
  void ZoneClick(int aX, int aY) override;
  void PaintZones(gfx::HDC aDC) override;

 private:
  bool LoupeUsable() const;

  std::unique_ptr<TBitmap> FLoupe;
  bool FShowLoupe = true;
};

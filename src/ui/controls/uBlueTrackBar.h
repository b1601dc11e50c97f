#pragma once
// The zoom slider of the image viewer and the preference slider of the contact
// editor: a track bar with a blue three-line channel between a minus and a
// plus picture, and a picture for its thumb. The pictures come from its users;
// a part without its picture is drawn the standard way.
#include <memory>

#include "platform/gfx/Bitmap.h"
#include "ui/controls/uTrackBarEx.h"

class TBlueTrackBar : public TTrackBarEx {
 public:
  using TTrackBarEx::TTrackBarEx;

  // Reading gives the owned bitmap; writing copies the given one into it
  // (nullptr empties it). A failed copy keeps the old picture.
  TBitmap* ThumbBitmap() const { return FThumbBtm.get(); }
  void SetThumbBitmap(TBitmap* aValue) { CopyInto(FThumbBtm.get(), aValue); }
  TBitmap* PlusBitmap() const { return FPlusBtm.get(); }
  void SetPlusBitmap(TBitmap* aValue) { CopyInto(FPlusBtm.get(), aValue); }
  TBitmap* MinusBitmap() const { return FMinusBtm.get(); }
  void SetMinusBitmap(TBitmap* aValue) { CopyInto(FMinusBtm.get(), aValue); }
  // The vertical centre of the channel as last painted.
  int GrooveY() const { return FGrooveY; }

 protected:
  void CreateCanvas() override;
  void CustomDraw(TMessage& aMessage) override;

 private:
  void CopyInto(TBitmap* aOwned, TBitmap* aValue);
  void DrawItem(TTrackBarExItem aItem, const TRect& aRect, bool& aDefaultDraw);

  std::unique_ptr<TBitmap> FThumbBtm;
  std::unique_ptr<TBitmap> FPlusBtm;
  std::unique_ptr<TBitmap> FMinusBtm;
  int FGrooveY = 0;
};

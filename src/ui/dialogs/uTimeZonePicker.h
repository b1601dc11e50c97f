#pragma once
// A small editor of a UTC offset such as +05:30 (the contact editor's time
// stamps and time zone): a masked edit with a button beside it that opens the
// time-zone dialog. The offset is kept as signed minutes east of UTC and as
// sign, hours and minutes.
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Controls.h"
#include "ui/controls/uMaskEditEx.h"
#include "ui/controls/uPanelEx.h"

class TTimeZonePicker : public TWinControl {
 public:
  explicit TTimeZonePicker(TComponent* AOwner);

  // Builds the children, then the colours; called once after the picker was
  // placed.
  void AfterCreation();
  void UpdateTranslation();
  virtual void UpdateColors();

  int Hours() const { return FHours; }
  void SetHours(int aValue);
  int Minutes() const { return FMinutes; }
  void SetMinutes(int aValue);
  bool PositiveSign() const { return FPositiveSign; }
  void SetPositiveSign(bool aValue);
  int Offset() const { return GetOffset(); }
  void SetOffset(int aValue);
  TColor BkgColor() const;
  void SetBkgColor(TColor aValue);
  // While true, changes of the text raise no OnChange; the owner clears it
  // after setting the first value.
  bool Initializing() const { return FInitializing; }
  void SetInitializing(bool aValue) { FInitializing = aValue; }
  bool TryUseThemes() const { return FTryUseThemes; }
  void SetTryUseThemes(bool aValue) { FTryUseThemes = aValue; }
  // The height the picker needs: 0 without its children.
  int MinHeight() const { return GetMinHeight(); }

  TMaskEditEx* Edit() const { return FTimeZomeEdt; }
  TSpeedButton* Button() const { return FTimeZoneBtn; }

  TNotifyEvent OnChange;

  // The button's command: the dialog, and on a choice its offset.
  void TimeZoneBtnClick(TObject* Sender);

 protected:
  int GetOffset() const;
  int GetMinHeight() const;

 private:
  void LayoutChildren();
  void UpdateText();
  void TimeZoneEdtChange();

  TPanelEx* FBackgroundPnl = nullptr;
  TMaskEditEx* FTimeZomeEdt = nullptr;
  TSpeedButton* FTimeZoneBtn = nullptr;
  int FHours = 0;
  int FMinutes = 0;
  bool FPositiveSign = true;
  TColor FBkgColor = clNone;
  bool FInitializing = true;
  bool FTryUseThemes = true;
};

/*
 * Moves the speed-dial options between the settings and the dialog's controls, Load one way and
 * Save the other. The two must mirror each other: a changed offset or type number in one needs the
 * same change in the other. Because Load bounds what it shows, saving an untouched page can still
 * replace an out-of-range stored number.
 */
#include "web/common/uSpeedDialSettingsControls.h"

#include <algorithm>

#include "platform/vcl/ComboBox.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/RadioButton.h"
#include "platform/vcl/SpinEdit.h"
#include "platform/vcl/StdCtrls.h"
#include "service/settings/uDMSettings.h"
#include "ui/controls/uColorComboBox.h"

void TSpeedDialSettingsControls::Load(TDMSettings& aSettings) const {
  const int Type = aSettings.SpeedDialBkgType();
  // An unknown type falls back to the default background: a stored 7 ticks this button, and Save
  // then writes 0.
  DefaultBkg->SetChecked(Type != 1 && Type != 2);
  ColorBkg->SetChecked(Type == 1);
  ImageBkg->SetChecked(Type == 2);
  BkgColor->SetSelected(static_cast<TColor>(aSettings.SpeedDialBkgColor()));
  BkgImage->SetText(aSettings.SpeedDialBkgImage());
  Stretch->SetChecked(aSettings.SpeedDialBkgStretch());
  Proportional->SetChecked(aSettings.SpeedDialBkgProportional());
  Center->SetChecked(aSettings.SpeedDialBkgCenter());
  EntriesColor->SetSelected(static_cast<TColor>(aSettings.SpeedDialItemColor()));
  // The list counts from 0, the setting from 1: 4 rows select index 3, a stored 0 gives -1 and is
  // raised to index 0, and 12 gives 11 and is lowered to 9.
  Rows->SetItemIndex(std::clamp(aSettings.SpeedDialRows() - 1, 0, 9));
  Columns->SetItemIndex(std::clamp(aSettings.SpeedDialCols() - 1, 0, 9));
  Transparency->SetValue(std::clamp(aSettings.SpeedDialItemAlfa(), 0, 255));
  Size->SetItemIndex(std::clamp(aSettings.SpeedDialItemSize(), 0, 3));
  ImgQuality->SetItemIndex(std::clamp(aSettings.SpeedDialImgQuality(), 0, 3));
}

void TSpeedDialSettingsControls::Save(TDMSettings& aSettings) const {
  // When neither the colour nor the image button is ticked, the type is 0, the default background.
  aSettings.SetSpeedDialBkgType(ColorBkg->Checked() ? 1 : ImageBkg->Checked() ? 2 : 0);
  aSettings.SetSpeedDialBkgColor(static_cast<int>(BkgColor->Selected()));
  aSettings.SetSpeedDialBkgImage(BkgImage->Text());
  aSettings.SetSpeedDialBkgStretch(Stretch->Checked());
  aSettings.SetSpeedDialBkgProportional(Proportional->Checked());
  aSettings.SetSpeedDialBkgCenter(Center->Checked());
  aSettings.SetSpeedDialItemColor(static_cast<int>(EntriesColor->Selected()));
  // Undoes the shift made in Load: index 3 is stored as 4 rows.
  aSettings.SetSpeedDialRows(Rows->ItemIndex() + 1);
  aSettings.SetSpeedDialCols(Columns->ItemIndex() + 1);
  aSettings.SetSpeedDialItemAlfa(Transparency->Value());
  aSettings.SetSpeedDialImgQuality(ImgQuality->ItemIndex());
  aSettings.SetSpeedDialItemSize(Size->ItemIndex());
}

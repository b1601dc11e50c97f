#pragma once
// The speed-dial page both browser settings dialogs show: its controls filled
// from the stored settings and written back on OK. Numbers the lists cannot
// show are bounded (rows and columns 1 to 10, transparency 0 to 255, size and
// image quality 0 to 3).
class TCheckBox;
class TColorComboBox;
class TComboBox;
class TDMSettings;
class TEdit;
class TRadioButton;
class TSpinEdit;

struct TSpeedDialSettingsControls {
  TRadioButton* DefaultBkg;
  TRadioButton* ColorBkg;
  TRadioButton* ImageBkg;
  TColorComboBox* BkgColor;
  TEdit* BkgImage;
  TCheckBox* Stretch;
  TCheckBox* Proportional;
  TCheckBox* Center;
  TColorComboBox* EntriesColor;
  TComboBox* Columns;
  TComboBox* Rows;
  TSpinEdit* Transparency;
  TComboBox* Size;
  TComboBox* ImgQuality;

  // Exactly one background radio button ends up ticked.
  void Load(TDMSettings& aSettings) const;
  void Save(TDMSettings& aSettings) const;
};

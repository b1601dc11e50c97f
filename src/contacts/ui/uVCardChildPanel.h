#pragma once
// The rows of the contact editor. TVCardChildPanel is the base of every row: a
// header line with the preference slider (PREF), the language list (LANGUAGE)
// and the Home and Work boxes (TYPE), loading those parameters from the
// property the row is bound to by its ID and writing them back, change
// detection and the reporting of changes upwards, and builders for the
// caption-and-value lines of the grid. The generic rows on it hold the value
// controls of most properties: a one-line edit, an edit with a drop-down list,
// a drop-down list alone, and an edit captioned "URI".
//
// A row counts as changed when its controls differ from the values it loaded,
// and also, once it has written itself, when they differ from what it last
// wrote: a value changed, collected and then set back to what was loaded is
// written again, so the card always matches the screen.
#include <QString>
#include <atomic>
#include <optional>

#include "contacts/ui/uPanelManager.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/DateTimePicker.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/EditMemo.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/controls/uBlueTrackBar.h"
#include "ui/dialogs/uTimeZonePicker.h"

class TVCard;
class TVCardProperty;
class TVCardPanelManager;

class TVCardChildPanel : public TChildPanel {
 public:
  TVCardChildPanel(TComponent* AOwner, bool aShowPref, bool aShowLang, bool aShowType);

  void AfterCreation() override;
  void Reset() override;
  void UpdateTranslation() override;

  int AltID() const { return FAltID; }
  void SetAltID(int aValue) { FAltID = aValue; }
  // Slider position 1 to 100; -1 without a slider. Writing remembers the
  // resulting position as the old one.
  int Pref() const;
  void SetPref(int aValue);
  // Selected language index; -1 without a list.
  int Lang() const;
  void SetLang(int aValue);
  bool TypeHome() const;
  void SetTypeHome(bool aValue);
  bool TypeWork() const;
  void SetTypeWork(bool aValue);
  // The TYPE bits the row shows: 1 Home, 2 Work.
  quint32 PropType() const { return GetPropType(); }
  void SetPropType(quint32 aValue) { DoSetPropType(aValue); }
  // Loads the row from the property, then ends its initialising state.
  void SetVCardProp(TVCardProperty* aProperty);
  // 0 idle, 2 while a picture downloads.
  int Status() const { return FStatus.load(); }
  void SetStatus(int aValue) { FStatus.store(aValue); }
  bool HasChanged() const;
  bool UpdateEnumerator() const { return FUpdateEnumerator; }
  void SetUpdateEnumerator(bool aValue);

  // Writes PREF, LANGUAGE, TYPE and ALTID into the card's property with the
  // row's ID; the value rows then write their values. Nothing without one.
  virtual void UpdateVCard(TVCard* aVCard);
  // The values on screen are the ones last written: the group calls it after
  // the row wrote itself.
  void RememberWrittenValues() { FWrittenValues = ValueSnapshot(); }

  TBlueTrackBar* PrefTrackBar() const { return FPrefTb; }
  TComboBox* LangComboBox() const { return FLangCb; }
  TCheckBox* TypeHomeCheckBox() const { return FTypeHomeChk; }
  TCheckBox* TypeWorkCheckBox() const { return FTypeWorkChk; }

 protected:
  void CreateControls() override;
  void CenterControlsInLines() override;
  void ArrangeControls(int& aRight) override;
  void UpdateTabOrder() override;
  void UpdateColors() override;

  virtual void DoSetPropType(quint32 aValue);
  virtual quint32 GetPropType() const;
  virtual bool GetHasChanged() const;
  virtual void LoadFromProperty(TVCardProperty* aProperty);
  virtual void ResetState();
  // Every value the row shows, in one text; the rows append their own.
  virtual QString ValueSnapshot() const;

  // The change handlers of the controls; each reports through ControlChanged.
  void ControlChanged(TObject* Sender);
  // Swallows Enter and Escape typed in a one-line edit.
  static void FilterKey(TObject* Sender, QChar& aKey);
  void FillLanguages();
  TVCardPanelManager* VCardManager() const;
  // The card's property with the row's ID when it is of class T.
  template <class T>
  T* FindProperty(TVCard* aVCard) const;

  // The line builders: a caption at left 10 and the value control at left 170.
  void AddEditRow(TLabel*& aLabel, TEdit*& aEdit, int aLine, const QString& aCaption = QString());
  void AddComboBoxRow(TLabel*& aLabel, TComboBox*& aCombo, int aLine, const QString& aCaption = QString());
  void AddCheckBox(TCheckBox*& aCheckBox, int aLine, const QString& aCaption);
  void AddMemoRow(TLabel*& aLabel, TEditMemo*& aMemo, int aLine, const QString& aCaption = QString());
  void AddDateTimeRow(TLabel*& aLabel, TDateTimePicker*& aPicker, int aLine, TDateTimeKind aKind,
                      const QString& aCaption = QString());
  // At left 170, 75 wide, on white (or the style's panel colour).
  void AddTimeZoneRow(TLabel*& aLabel, TTimeZonePicker*& aPicker, int aLine, const QString& aCaption = QString());

  // The Home and Work boxes: on line 1 with aShowType; the telephone and
  // relation rows make them themselves, in their grids of type boxes.
  TCheckBox* FTypeHomeChk = nullptr;
  TCheckBox* FTypeWorkChk = nullptr;
  // The next tab order while UpdateTabOrder runs down the classes.
  int FTabOrder = 0;
  int FAltID = -1;
  int FOldComboBoxIdx = -1;
  int FOldOffset = 0;
  int FOldPref = -1;
  int FOldLang = -1;
  bool FOldTypeHome = false;
  bool FOldTypeWork = false;

 private:
  TLabel* MakeLabel(int aLine, const QString& aCaption);

  TLabel* FPrefLbl = nullptr;
  TLabel* FLangLbl = nullptr;
  TBlueTrackBar* FPrefTb = nullptr;
  TComboBox* FLangCb = nullptr;

  // A lone value that a picture download on another path may write.
  std::atomic<int> FStatus{0};
  // What the row last wrote into the card; none before its first write.
  std::optional<QString> FWrittenValues;
  const bool FShowPref;
  const bool FShowLang;
  const bool FShowType;
  bool FUpdateEnumerator = false;
};

// One line of text on line 2.
class TEditVCardChildPanel : public TVCardChildPanel {
 public:
  using TVCardChildPanel::TVCardChildPanel;

  void Reset() override;
  QString Text() const { return FTextEdt ? FTextEdt->Text() : QString(); }
  // Remembers the value as the old one, then shows it.
  void SetText(const QString& aValue);
  QString TextLabel() const { return FTextLbl ? FTextLbl->Caption() : QString(); }
  void SetTextLabel(const QString& aValue);
  TEdit* TextEdit() const { return FTextEdt; }

 protected:
  void CreateControls() override;
  void CenterControlsInLines() override;
  void ArrangeControls(int& aRight) override;
  void UpdateTabOrder() override;
  bool GetHasChanged() const override;
  QString ValueSnapshot() const override;

  QString FOldText;
  TEdit* FTextEdt = nullptr;
  TLabel* FTextLbl = nullptr;
};

// The edit of line 2 and a drop-down list on line 3.
class TEditComboBoxChildPanel : public TEditVCardChildPanel {
 public:
  using TEditVCardChildPanel::TEditVCardChildPanel;

  void AfterCreation() override;
  void Reset() override;
  void UpdateTranslation() override;
  int ValueIndex() const { return FValueCb ? FValueCb->ItemIndex() : -1; }
  // Selects the index and remembers the given value as the old one.
  void SetValueIndex(int aValue);
  void SetValueLabel(const QString& aValue);
  TComboBox* ValueComboBox() const { return FValueCb; }

 protected:
  void CreateControls() override;
  void CenterControlsInLines() override;
  void ArrangeControls(int& aRight) override;
  void UpdateTabOrder() override;
  bool GetHasChanged() const override;
  QString ValueSnapshot() const override;
  virtual void FillValueItems() {}

  TComboBox* FValueCb = nullptr;
  TLabel* FValueLbl = nullptr;
};

// A drop-down list on line 2.
class TComboBoxVCardChildPanel : public TVCardChildPanel {
 public:
  using TVCardChildPanel::TVCardChildPanel;

  void AfterCreation() override;
  void Reset() override;
  void UpdateTranslation() override;
  int ValueIndex() const { return FValueCb ? FValueCb->ItemIndex() : -1; }
  void SetValueIndex(int aValue);
  void SetValueLabel(const QString& aValue);
  TComboBox* ValueComboBox() const { return FValueCb; }

 protected:
  void CreateControls() override;
  void CenterControlsInLines() override;
  void ArrangeControls(int& aRight) override;
  void UpdateTabOrder() override;
  bool GetHasChanged() const override;
  QString ValueSnapshot() const override;
  virtual void FillValueItems() {}

  TComboBox* FValueCb = nullptr;
  TLabel* FValueLbl = nullptr;
};

// A memo on line 2 (58 pixels high, so it reaches into line 3).
class TMemoVCardChildPanel : public TVCardChildPanel {
 public:
  using TVCardChildPanel::TVCardChildPanel;

  void Reset() override;
  QString Text() const { return FTextMem ? FTextMem->Text() : QString(); }
  // Remembers the value as the old one, then shows it.
  void SetText(const QString& aValue);
  void SetTextLabel(const QString& aValue);
  TEditMemo* TextMemo() const { return FTextMem; }

 protected:
  void CreateControls() override;
  void CenterControlsInLines() override;
  void ArrangeControls(int& aRight) override;
  void UpdateTabOrder() override;
  bool GetHasChanged() const override;
  QString ValueSnapshot() const override;

  QString FOldText;
  TEditMemo* FTextMem = nullptr;
  TLabel* FTextLbl = nullptr;
};

// A date on line 2, a time on line 3 and a UTC offset on line 4.
class TTimeStampVCardChildPanel : public TVCardChildPanel {
 public:
  using TVCardChildPanel::TVCardChildPanel;

  void Reset() override;
  void UpdateTranslation() override;
  // The date picker's day joined with the time picker's time of day; 0 when
  // either picker is missing. Writing remembers both parts as the old ones.
  double DateTimeValue() const;
  void SetDateTimeValue(double aValue);
  int TZOffset() const { return FTimeZonePkr ? FTimeZonePkr->Offset() : 0; }
  void SetTZOffset(int aValue);
  void SetDateLabel(const QString& aValue);
  void SetTimeLabel(const QString& aValue);
  void SetTimeZoneLabel(const QString& aValue);
  TDateTimePicker* DatePicker() const { return FDateDtp; }
  TDateTimePicker* TimePicker() const { return FTimeDtp; }
  TTimeZonePicker* TimeZonePicker() const { return FTimeZonePkr; }

 protected:
  void CreateControls() override;
  void CenterControlsInLines() override;
  void ArrangeControls(int& aRight) override;
  void UpdateTabOrder() override;
  bool GetHasChanged() const override;
  void ResetState() override;
  QString ValueSnapshot() const override;

  TDateTimePicker* FDateDtp = nullptr;
  TDateTimePicker* FTimeDtp = nullptr;
  TTimeZonePicker* FTimeZonePkr = nullptr;
  TLabel* FDateLbl = nullptr;
  TLabel* FTimeLbl = nullptr;
  TLabel* FTimeZoneLbl = nullptr;
  double FOldDate = 0;
  double FOldTime = 0;
};

// The time stamp's lines and a comment on line 5.
class TDateCommentChildPanel : public TTimeStampVCardChildPanel {
 public:
  using TTimeStampVCardChildPanel::TTimeStampVCardChildPanel;

  void Reset() override;
  QString Comments() const { return FCommentsEdt ? FCommentsEdt->Text() : QString(); }
  void SetComments(const QString& aValue);
  void SetCommentsLabel(const QString& aValue);
  TEdit* CommentsEdit() const { return FCommentsEdt; }

 protected:
  void CreateControls() override;
  void CenterControlsInLines() override;
  void ArrangeControls(int& aRight) override;
  void UpdateTabOrder() override;
  bool GetHasChanged() const override;
  QString ValueSnapshot() const override;

  QString FOldComments;
  TEdit* FCommentsEdt = nullptr;
  TLabel* FCommentsLbl = nullptr;
};

// The one-line edit captioned "URI".
class TURIChildPanel : public TEditVCardChildPanel {
 public:
  using TEditVCardChildPanel::TEditVCardChildPanel;

  void AfterCreation() override;
  void UpdateTranslation() override;
};

#include "contacts/uVCard.h"
#include "contacts/uVCardProperty.h"

template <class T>
T* TVCardChildPanel::FindProperty(TVCard* aVCard) const {
  TVCardProperty* Property = nullptr;
  if (aVCard == nullptr || !aVCard->SearchProperty(FID, Property)) return nullptr;
  return dynamic_cast<T*>(Property);
}

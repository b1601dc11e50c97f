#include "contacts/ui/uVCardChildPanel.h"

#include <exception>

#include "contacts/ui/uContactsUiLog.h"
#include "contacts/ui/uVCardEditorService.h"
#include "contacts/ui/uVCardPanelManager.h"
#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uImgLibrary.h"

namespace {

constexpr int kPreferredSlot = 691;
constexpr int kLanguageSlot = 692;
constexpr int kHomeSlot = 490;
constexpr int kWorkSlot = 491;
constexpr int kURISlot = 119;
constexpr int kThumbIcon = 114;
constexpr int kPlusIcon = 161;
constexpr int kMinusIcon = 146;
// Sizes at 96 dots per inch.
constexpr int kMargin = 10;
constexpr int kHeaderWidth = 100;
constexpr int kTrackBarHeight = 22;
constexpr int kSystemThumbLength = 30;
constexpr int kLabelWidth = 150;
constexpr int kValueLeft = 170;
constexpr int kValueWidth = 300;
constexpr int kMaxTextLength = 64000;
constexpr int kTimeZoneWidth = 75;
constexpr int kMemoHeight = 58;
constexpr int kPickerHeight = 23;
constexpr int kEditHeight = 21;
constexpr int kCommentsSlot = 693;
// Parts of a row's value snapshot.
constexpr QChar kSnapshotSeparator = QChar(0x1F);

int S(int aValue) { return ScaleToScreen(aValue); }

QString Slot(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

QString Part(const QString& aValue) { return kSnapshotSeparator + aValue; }
QString Part(int aValue) { return Part(QString::number(aValue)); }

}  // namespace

// --- TVCardChildPanel

TVCardChildPanel::TVCardChildPanel(TComponent* AOwner, bool aShowPref, bool aShowLang, bool aShowType)
    : TChildPanel(AOwner), FShowPref(aShowPref), FShowLang(aShowLang), FShowType(aShowType) {}

void TVCardChildPanel::AfterCreation() {
  TChildPanel::AfterCreation();
  FillLanguages();
}

TVCardPanelManager* TVCardChildPanel::VCardManager() const { return dynamic_cast<TVCardPanelManager*>(FParentMgr); }

void TVCardChildPanel::CreateControls() {
  TChildPanel::CreateControls();
  if (FShowPref) {
    FPrefLbl = TComponent::CreateOwned<TLabel>(*this);
    FPrefLbl->SetParent(this);
    FPrefLbl->SetCaption(Slot(kPreferredSlot));
    FPrefLbl->SetBounds(S(kMargin), S(kMargin), FPrefLbl->Width(), FPrefLbl->Height());
    FPrefTb = TComponent::CreateOwned<TBlueTrackBar>(*this);
    FPrefTb->SetParent(this);
    FPrefTb->SetBounds(S(kMargin), FPrefLbl->Top(), S(kHeaderWidth), S(kTrackBarHeight));
    FPrefTb->SetMin(1);
    FPrefTb->SetMax(100);
    FPrefTb->SetPosition(1);
    FPrefTb->SetTickStyle(tsNone);
    if (IsSystemStyleActive()) FPrefTb->SetThumbLength(S(kSystemThumbLength));
    FPrefTb->OnMouseUp = [this](TObject* Sender, TMouseButton, TShiftState, int, int) { ControlChanged(Sender); };
  }
  if (FShowLang) {
    FLangLbl = TComponent::CreateOwned<TLabel>(*this);
    FLangLbl->SetParent(this);
    FLangLbl->SetCaption(Slot(kLanguageSlot));
    FLangLbl->SetBounds(S(kMargin), S(kMargin), FLangLbl->Width(), FLangLbl->Height());
    FLangCb = TComponent::CreateOwned<TComboBox>(*this);
    FLangCb->SetParent(this);
    FLangCb->SetStyle(csDropDownList);
    FLangCb->SetBounds(S(kMargin), FLangLbl->Top(), S(kHeaderWidth), FLangCb->Height());
    FLangCb->OnChange = [this](TObject* Sender) { ControlChanged(Sender); };
  }
  if (FShowType) {
    FTypeHomeChk = TComponent::CreateOwned<TCheckBox>(*this);
    FTypeHomeChk->SetParent(this);
    FTypeHomeChk->SetCaption(Slot(kHomeSlot));
    FTypeHomeChk->SetBounds(S(kMargin), S(kMargin), FTypeHomeChk->Width(), FTypeHomeChk->Height());
    FTypeHomeChk->OnClick = [this](TObject* Sender) { ControlChanged(Sender); };
    FTypeWorkChk = TComponent::CreateOwned<TCheckBox>(*this);
    FTypeWorkChk->SetParent(this);
    FTypeWorkChk->SetCaption(Slot(kWorkSlot));
    FTypeWorkChk->SetBounds(S(kMargin), S(kMargin), FTypeWorkChk->Width(), FTypeWorkChk->Height());
    FTypeWorkChk->OnClick = [this](TObject* Sender) { ControlChanged(Sender); };
  }
}

void TVCardChildPanel::ArrangeControls(int& aRight) {
  TChildPanel::ArrangeControls(aRight);
  // Right to left from the Remove button: language list, its label, slider,
  // its label, Work, Home.
  for (TWinControl* Control : {static_cast<TWinControl*>(FLangCb), static_cast<TWinControl*>(FLangLbl),
                               static_cast<TWinControl*>(FPrefTb), static_cast<TWinControl*>(FPrefLbl),
                               static_cast<TWinControl*>(FTypeWorkChk), static_cast<TWinControl*>(FTypeHomeChk)}) {
    if (Control == nullptr) continue;
    Control->SetLeft(aRight - Control->Width());
    aRight = Control->Left() - S(kMargin);
  }
}

void TVCardChildPanel::CenterControlsInLines() {
  TChildPanel::CenterControlsInLines();
  for (TWinControl* Control : {static_cast<TWinControl*>(FPrefLbl), static_cast<TWinControl*>(FPrefTb),
                               static_cast<TWinControl*>(FLangLbl), static_cast<TWinControl*>(FLangCb),
                               static_cast<TWinControl*>(FTypeHomeChk), static_cast<TWinControl*>(FTypeWorkChk)})
    CenterInLine(Control, 1);
}

void TVCardChildPanel::UpdateTabOrder() {
  FTabOrder = 0;
  SetControlTabOrder(FTypeHomeChk, FTabOrder);
  SetControlTabOrder(FTypeWorkChk, FTabOrder);
  SetControlTabOrder(FPrefTb, FTabOrder);
  SetControlTabOrder(FLangCb, FTabOrder);
}

void TVCardChildPanel::UpdateColors() {
  TChildPanel::UpdateColors();
  if (FPrefTb == nullptr || GlobalImgLibrary == nullptr) return;
  TColor Background = clWhite;
  if (const TVCardPanelManager* Manager = VCardManager(); Manager != nullptr && Manager->DownloadManager() != nullptr &&
                                                          !Manager->DownloadManager()->DefaultStyle() &&
                                                          AreStylesEnabled()) {
    const TColor Styled = TCustomUxTheme::GetPanelBkgColor();
    if (Styled != clNone) Background = Styled;
  }
  TBitmap Thumb, Plus, Minus;
  if (GlobalImgLibrary->LoadImage(kThumbIcon, &Thumb, Background, false, 16, 16)) FPrefTb->SetThumbBitmap(&Thumb);
  if (GlobalImgLibrary->LoadImage(kPlusIcon, &Plus, Background, false, 11, 11)) FPrefTb->SetPlusBitmap(&Plus);
  if (GlobalImgLibrary->LoadImage(kMinusIcon, &Minus, Background, false, 11, 11)) FPrefTb->SetMinusBitmap(&Minus);
}

void TVCardChildPanel::Reset() {
  TChildPanel::Reset();
  // Blank until the next property is loaded into it: emptying the controls
  // reports no change.
  FInitializing = true;
  ResetState();
  FWrittenValues.reset();
  if (FPrefTb) FPrefTb->SetPosition(FPrefTb->Min());
  if (FLangCb) FLangCb->SetItemIndex(0);
  if (FTypeHomeChk) FTypeHomeChk->SetChecked(false);
  if (FTypeWorkChk) FTypeWorkChk->SetChecked(false);
}

void TVCardChildPanel::ResetState() {
  FStatus.store(0);
  FAltID = -1;
  FOldComboBoxIdx = -1;
  FOldPref = -1;
  FOldLang = -1;
  FOldOffset = 0;
  FOldTypeHome = false;
  FOldTypeWork = false;
}

void TVCardChildPanel::UpdateTranslation() {
  TChildPanel::UpdateTranslation();
  if (FPrefLbl) FPrefLbl->SetCaption(Slot(kPreferredSlot));
  if (FLangLbl) FLangLbl->SetCaption(Slot(kLanguageSlot));
  if (FTypeHomeChk) FTypeHomeChk->SetCaption(Slot(kHomeSlot));
  if (FTypeWorkChk) FTypeWorkChk->SetCaption(Slot(kWorkSlot));
}

int TVCardChildPanel::Pref() const { return FPrefTb ? FPrefTb->Position() : -1; }

void TVCardChildPanel::SetPref(int aValue) {
  if (FPrefTb == nullptr) return;
  FPrefTb->SetPosition(aValue);
  FOldPref = FPrefTb->Position();
}

int TVCardChildPanel::Lang() const { return FLangCb ? FLangCb->ItemIndex() : -1; }

void TVCardChildPanel::SetLang(int aValue) {
  if (FLangCb == nullptr) return;
  FLangCb->SetItemIndex(aValue);
  FOldLang = FLangCb->ItemIndex();
}

bool TVCardChildPanel::TypeHome() const { return FTypeHomeChk && FTypeHomeChk->Checked(); }

void TVCardChildPanel::SetTypeHome(bool aValue) {
  if (FTypeHomeChk == nullptr) return;
  // The old state first: the box reports its click at once.
  FOldTypeHome = aValue;
  FTypeHomeChk->SetChecked(aValue);
}

bool TVCardChildPanel::TypeWork() const { return FTypeWorkChk && FTypeWorkChk->Checked(); }

void TVCardChildPanel::SetTypeWork(bool aValue) {
  if (FTypeWorkChk == nullptr) return;
  FOldTypeWork = aValue;
  FTypeWorkChk->SetChecked(aValue);
}

void TVCardChildPanel::DoSetPropType(quint32 aValue) {
  SetTypeHome((aValue & 1u) != 0);
  SetTypeWork((aValue & 2u) != 0);
}

quint32 TVCardChildPanel::GetPropType() const { return (TypeHome() ? 1u : 0u) | (TypeWork() ? 2u : 0u); }

bool TVCardChildPanel::GetHasChanged() const {
  return Pref() != FOldPref || Lang() != FOldLang || TypeHome() != FOldTypeHome || TypeWork() != FOldTypeWork;
}

bool TVCardChildPanel::HasChanged() const {
  return GetHasChanged() || (FWrittenValues.has_value() && *FWrittenValues != ValueSnapshot());
}

QString TVCardChildPanel::ValueSnapshot() const { return Part(Pref()) + Part(Lang()) + Part(int(PropType())); }

void TVCardChildPanel::SetVCardProp(TVCardProperty* aProperty) {
  LoadFromProperty(aProperty);
  FWrittenValues.reset();
  FInitializing = false;
}

void TVCardChildPanel::LoadFromProperty(TVCardProperty* aProperty) {
  if (aProperty == nullptr) return;
  FID = aProperty->ID();
  SetPropType(aProperty->TypeParam());
  SetPref(101 - aProperty->PreferredParam());
  const int Language = aProperty->LangIndexParam();
  SetLang(Language > 0 ? Language : 0);
}

void TVCardChildPanel::UpdateVCard(TVCard* aVCard) {
  TVCardProperty* Property = FindProperty<TVCardProperty>(aVCard);
  if (Property == nullptr) return;
  // PREF is kept for 1 to 99 only: slider 100 writes 1, slider 1 (and a row
  // without slider, 102) none.
  Property->SetPreferredParam(101 - Pref());
  Property->SetLangIndexParam(Lang());
  Property->SetTypeParam(PropType());
  if (FAltID >= 0) Property->SetAltIDParam(FAltID);
}

void TVCardChildPanel::ControlChanged(TObject* Sender) {
  if (FInitializing || ParentLoading() || !HasChanged()) return;
  SetModified(true);
  if (const auto* Component = dynamic_cast<const TComponent*>(Sender); Component && Component->Tag() == 1)
    SetUpdateEnumerator(true);
}

void TVCardChildPanel::FilterKey(TObject*, QChar& aKey) {
  if (aKey == QChar(13) || aKey == QChar(27)) aKey = QChar(0);
}

void TVCardChildPanel::SetUpdateEnumerator(bool aValue) {
  FUpdateEnumerator = aValue;
  if (aValue)
    if (TVCardPanelManager* Manager = VCardManager()) Manager->SetUpdateEnumerator(true);
}

void TVCardChildPanel::FillLanguages() {
  TVCardPanelManager* Manager = VCardManager();
  if (FLangCb == nullptr || Manager == nullptr) return;
  QStringList Descriptions;
  if (!Manager->GetAllLanguageDescriptions(Descriptions)) return;
  FLangCb->BeginItemsUpdate();
  FLangCb->ClearItems();
  for (const QString& Description : Descriptions) FLangCb->AddItem(Description);
  FLangCb->EndItemsUpdate();
  SetLang(0);
}

TLabel* TVCardChildPanel::MakeLabel(int aLine, const QString& aCaption) {
  auto* Label = TComponent::CreateOwned<TLabel>(*this);
  Label->SetParent(this);
  Label->SetAutoSize(false);
  Label->SetCaption(aCaption);
  Label->SetBounds(S(kMargin), GetLineTop(aLine), S(kLabelWidth), Label->Height());
  return Label;
}

void TVCardChildPanel::AddEditRow(TLabel*& aLabel, TEdit*& aEdit, int aLine, const QString& aCaption) {
  aLabel = MakeLabel(aLine, aCaption);
  aEdit = TComponent::CreateOwned<TEdit>(*this);
  aEdit->SetParent(this);
  aEdit->SetBounds(S(kValueLeft), GetLineTop(aLine), S(kValueWidth), S(kEditHeight));
  aEdit->SetMaxLength(kMaxTextLength);
  aEdit->OnChange = [this](TObject* Sender) { ControlChanged(Sender); };
  aEdit->OnExit = [this](TObject* Sender) { ControlChanged(Sender); };
  aEdit->OnKeyPress = &TVCardChildPanel::FilterKey;
}

void TVCardChildPanel::AddComboBoxRow(TLabel*& aLabel, TComboBox*& aCombo, int aLine, const QString& aCaption) {
  aLabel = MakeLabel(aLine, aCaption);
  aCombo = TComponent::CreateOwned<TComboBox>(*this);
  aCombo->SetParent(this);
  aCombo->SetStyle(csDropDownList);
  aCombo->SetBounds(S(kValueLeft), GetLineTop(aLine), S(kValueWidth), aCombo->Height());
  aCombo->OnChange = [this](TObject* Sender) { ControlChanged(Sender); };
  aCombo->OnExit = [this](TObject* Sender) { ControlChanged(Sender); };
}

void TVCardChildPanel::AddCheckBox(TCheckBox*& aCheckBox, int aLine, const QString& aCaption) {
  aCheckBox = TComponent::CreateOwned<TCheckBox>(*this);
  aCheckBox->SetParent(this);
  aCheckBox->SetCaption(aCaption);
  aCheckBox->SetBounds(S(kMargin), GetLineTop(aLine), S(kLabelWidth), aCheckBox->Height());
  aCheckBox->OnClick = [this](TObject* Sender) { ControlChanged(Sender); };
}

void TVCardChildPanel::AddTimeZoneRow(TLabel*& aLabel, TTimeZonePicker*& aPicker, int aLine, const QString& aCaption) {
  aLabel = MakeLabel(aLine, aCaption);
  aPicker = TComponent::CreateOwned<TTimeZonePicker>(*this);
  aPicker->SetParent(this);
  aPicker->SetBounds(S(kValueLeft), GetLineTop(aLine), S(kTimeZoneWidth), aPicker->Height());
  aPicker->SetTryUseThemes(FTryUseThemes);
  TColor Background = clWhite;
  if (!IsSystemStyleActive()) {
    const TColor Styled = TCustomUxTheme::GetPanelBkgColor();
    if (Styled != clNone) Background = Styled;
  }
  aPicker->SetBkgColor(Background);
  aPicker->AfterCreation();
  aPicker->OnChange = [this](TObject* Sender) { ControlChanged(Sender); };
}

// --- TEditVCardChildPanel

void TEditVCardChildPanel::CreateControls() {
  TVCardChildPanel::CreateControls();
  AddEditRow(FTextLbl, FTextEdt, 2);
}

void TEditVCardChildPanel::CenterControlsInLines() {
  TVCardChildPanel::CenterControlsInLines();
  CenterInLine(FTextLbl, 2);
  CenterInLine(FTextEdt, 2);
}

void TEditVCardChildPanel::ArrangeControls(int& aRight) {
  TVCardChildPanel::ArrangeControls(aRight);
  StretchToRight(FTextEdt);
}

void TEditVCardChildPanel::UpdateTabOrder() {
  TVCardChildPanel::UpdateTabOrder();
  SetControlTabOrder(FTextEdt, FTabOrder);
}

void TEditVCardChildPanel::Reset() {
  TVCardChildPanel::Reset();
  if (FTextEdt) FTextEdt->Clear();
}

void TEditVCardChildPanel::SetText(const QString& aValue) {
  FOldText = aValue;
  if (FTextEdt) FTextEdt->SetText(aValue);
}

void TEditVCardChildPanel::SetTextLabel(const QString& aValue) {
  if (FTextLbl) FTextLbl->SetCaption(aValue);
}

bool TEditVCardChildPanel::GetHasChanged() const { return TVCardChildPanel::GetHasChanged() || Text() != FOldText; }

QString TEditVCardChildPanel::ValueSnapshot() const { return TVCardChildPanel::ValueSnapshot() + Part(Text()); }

// --- TEditComboBoxChildPanel

void TEditComboBoxChildPanel::CreateControls() {
  TEditVCardChildPanel::CreateControls();
  AddComboBoxRow(FValueLbl, FValueCb, 3);
}

void TEditComboBoxChildPanel::CenterControlsInLines() {
  TEditVCardChildPanel::CenterControlsInLines();
  CenterInLine(FValueLbl, 3);
  CenterInLine(FValueCb, 3);
}

void TEditComboBoxChildPanel::ArrangeControls(int& aRight) {
  TEditVCardChildPanel::ArrangeControls(aRight);
  StretchToRight(FValueCb);
}

void TEditComboBoxChildPanel::UpdateTabOrder() {
  TEditVCardChildPanel::UpdateTabOrder();
  SetControlTabOrder(FValueCb, FTabOrder);
}

void TEditComboBoxChildPanel::AfterCreation() {
  TEditVCardChildPanel::AfterCreation();
  FillValueItems();
}

void TEditComboBoxChildPanel::UpdateTranslation() {
  TEditVCardChildPanel::UpdateTranslation();
  const int Selected = ValueIndex();
  FillValueItems();
  if (FValueCb) FValueCb->SetItemIndex(Selected);
}

void TEditComboBoxChildPanel::Reset() {
  TEditVCardChildPanel::Reset();
  if (FValueCb) FValueCb->SetItemIndex(0);
}

void TEditComboBoxChildPanel::SetValueIndex(int aValue) {
  if (FValueCb) FValueCb->SetItemIndex(aValue);
  FOldComboBoxIdx = aValue;
}

void TEditComboBoxChildPanel::SetValueLabel(const QString& aValue) {
  if (FValueLbl) FValueLbl->SetCaption(aValue);
}

bool TEditComboBoxChildPanel::GetHasChanged() const {
  return TEditVCardChildPanel::GetHasChanged() || ValueIndex() != FOldComboBoxIdx;
}

QString TEditComboBoxChildPanel::ValueSnapshot() const {
  return TEditVCardChildPanel::ValueSnapshot() + Part(ValueIndex());
}

// --- TComboBoxVCardChildPanel

void TComboBoxVCardChildPanel::CreateControls() {
  TVCardChildPanel::CreateControls();
  AddComboBoxRow(FValueLbl, FValueCb, 2);
}

void TComboBoxVCardChildPanel::CenterControlsInLines() {
  TVCardChildPanel::CenterControlsInLines();
  CenterInLine(FValueLbl, 2);
  CenterInLine(FValueCb, 2);
}

void TComboBoxVCardChildPanel::ArrangeControls(int& aRight) {
  TVCardChildPanel::ArrangeControls(aRight);
  StretchToRight(FValueCb);
}

void TComboBoxVCardChildPanel::UpdateTabOrder() {
  TVCardChildPanel::UpdateTabOrder();
  SetControlTabOrder(FValueCb, FTabOrder);
}

void TComboBoxVCardChildPanel::AfterCreation() {
  TVCardChildPanel::AfterCreation();
  FillValueItems();
}

void TComboBoxVCardChildPanel::UpdateTranslation() {
  TVCardChildPanel::UpdateTranslation();
  const int Selected = ValueIndex();
  FillValueItems();
  if (FValueCb) FValueCb->SetItemIndex(Selected);
}

void TComboBoxVCardChildPanel::Reset() {
  TVCardChildPanel::Reset();
  if (FValueCb) FValueCb->SetItemIndex(0);
}

void TComboBoxVCardChildPanel::SetValueIndex(int aValue) {
  if (FValueCb) FValueCb->SetItemIndex(aValue);
  FOldComboBoxIdx = aValue;
}

void TComboBoxVCardChildPanel::SetValueLabel(const QString& aValue) {
  if (FValueLbl) FValueLbl->SetCaption(aValue);
}

bool TComboBoxVCardChildPanel::GetHasChanged() const {
  return TVCardChildPanel::GetHasChanged() || ValueIndex() != FOldComboBoxIdx;
}

QString TComboBoxVCardChildPanel::ValueSnapshot() const {
  return TVCardChildPanel::ValueSnapshot() + Part(ValueIndex());
}

// --- TURIChildPanel

void TURIChildPanel::AfterCreation() {
  TEditVCardChildPanel::AfterCreation();
  SetTextLabel(Slot(kURISlot));
}

void TURIChildPanel::UpdateTranslation() {
  TEditVCardChildPanel::UpdateTranslation();
  SetTextLabel(Slot(kURISlot));
}

// --- More line builders

void TVCardChildPanel::AddMemoRow(TLabel*& aLabel, TEditMemo*& aMemo, int aLine, const QString& aCaption) {
  aLabel = MakeLabel(aLine, aCaption);
  aMemo = TComponent::CreateOwned<TEditMemo>(*this);
  aMemo->SetParent(this);
  aMemo->SetBounds(S(kValueLeft), GetLineTop(aLine), S(kValueWidth), S(kMemoHeight));
  aMemo->SetScrollBars(ssBoth);
  aMemo->OnChange = [this](TObject* Sender) { ControlChanged(Sender); };
  aMemo->OnExit = [this](TObject* Sender) { ControlChanged(Sender); };
}

void TVCardChildPanel::AddDateTimeRow(TLabel*& aLabel, TDateTimePicker*& aPicker, int aLine, TDateTimeKind aKind,
                                      const QString& aCaption) {
  aLabel = MakeLabel(aLine, aCaption);
  aPicker = TComponent::CreateOwned<TDateTimePicker>(*this);
  aPicker->SetParent(this);
  aPicker->SetKind(aKind);
  aPicker->SetBounds(S(kValueLeft), GetLineTop(aLine), S(kValueWidth), S(kPickerHeight));
  aPicker->OnChange = [this](TObject* Sender) { ControlChanged(Sender); };
}

// --- TMemoVCardChildPanel

void TMemoVCardChildPanel::CreateControls() {
  TVCardChildPanel::CreateControls();
  AddMemoRow(FTextLbl, FTextMem, 2);
}

void TMemoVCardChildPanel::CenterControlsInLines() {
  TVCardChildPanel::CenterControlsInLines();
  // The memo keeps the top of its line.
  CenterInLine(FTextLbl, 2);
}

void TMemoVCardChildPanel::ArrangeControls(int& aRight) {
  TVCardChildPanel::ArrangeControls(aRight);
  StretchToRight(FTextMem);
}

void TMemoVCardChildPanel::UpdateTabOrder() {
  TVCardChildPanel::UpdateTabOrder();
  SetControlTabOrder(FTextMem, FTabOrder);
}

void TMemoVCardChildPanel::Reset() {
  TVCardChildPanel::Reset();
  if (FTextMem) FTextMem->Clear();
}

void TMemoVCardChildPanel::SetText(const QString& aValue) {
  FOldText = aValue;
  if (FTextMem) FTextMem->SetText(aValue);
  // The memo's own form of the text (its line breaks) is what it compares.
  if (FTextMem) FOldText = FTextMem->Text();
}

void TMemoVCardChildPanel::SetTextLabel(const QString& aValue) {
  if (FTextLbl) FTextLbl->SetCaption(aValue);
}

bool TMemoVCardChildPanel::GetHasChanged() const { return TVCardChildPanel::GetHasChanged() || Text() != FOldText; }

QString TMemoVCardChildPanel::ValueSnapshot() const { return TVCardChildPanel::ValueSnapshot() + Part(Text()); }

// --- TTimeStampVCardChildPanel

void TTimeStampVCardChildPanel::CreateControls() {
  TVCardChildPanel::CreateControls();
  AddDateTimeRow(FDateLbl, FDateDtp, 2, dtkDate);
  AddDateTimeRow(FTimeLbl, FTimeDtp, 3, dtkTime);
  AddTimeZoneRow(FTimeZoneLbl, FTimeZonePkr, 4);
}

void TTimeStampVCardChildPanel::CenterControlsInLines() {
  TVCardChildPanel::CenterControlsInLines();
  if (FTimeZonePkr && FTimeDtp) FTimeZonePkr->SetHeight(std::max(FTimeDtp->Height(), FTimeZonePkr->MinHeight() + 1));
  CenterInLine(FDateLbl, 2);
  CenterInLine(FDateDtp, 2);
  CenterInLine(FTimeLbl, 3);
  CenterInLine(FTimeDtp, 3);
  CenterInLine(FTimeZoneLbl, 4);
  CenterInLine(FTimeZonePkr, 4);
}

void TTimeStampVCardChildPanel::ArrangeControls(int& aRight) {
  TVCardChildPanel::ArrangeControls(aRight);
  StretchToRight(FDateDtp);
  StretchToRight(FTimeDtp);
}

void TTimeStampVCardChildPanel::UpdateTabOrder() {
  TVCardChildPanel::UpdateTabOrder();
  SetControlTabOrder(FDateDtp, FTabOrder);
  SetControlTabOrder(FTimeDtp, FTabOrder);
  SetControlTabOrder(FTimeZonePkr, FTabOrder);
}

void TTimeStampVCardChildPanel::UpdateTranslation() {
  TVCardChildPanel::UpdateTranslation();
  if (FTimeZonePkr) FTimeZonePkr->UpdateTranslation();
}

void TTimeStampVCardChildPanel::Reset() {
  TVCardChildPanel::Reset();
  if (FDateDtp) FDateDtp->SetDateTime(0);
  if (FTimeDtp) FTimeDtp->SetDateTime(0);
  if (FTimeZonePkr) FTimeZonePkr->SetOffset(0);
}

void TTimeStampVCardChildPanel::ResetState() {
  TVCardChildPanel::ResetState();
  FOldDate = 0;
  FOldTime = 0;
}

double TTimeStampVCardChildPanel::DateTimeValue() const {
  if (FDateDtp == nullptr || FTimeDtp == nullptr) return 0;
  const double Day = FDateDtp->Date();
  const double Time = FTimeDtp->Time();
  return Day >= 0 ? Day + Time : Day - Time;
}

void TTimeStampVCardChildPanel::SetDateTimeValue(double aValue) {
  if (FDateDtp) {
    FDateDtp->SetDateTime(aValue);
    FOldDate = FDateDtp->Date();
  }
  if (FTimeDtp) {
    FTimeDtp->SetDateTime(aValue);
    FOldTime = FTimeDtp->Time();
  }
}

void TTimeStampVCardChildPanel::SetTZOffset(int aValue) {
  FOldOffset = aValue;
  if (FTimeZonePkr == nullptr) return;
  FTimeZonePkr->SetOffset(aValue);
  FTimeZonePkr->SetInitializing(false);
}

void TTimeStampVCardChildPanel::SetDateLabel(const QString& aValue) {
  if (FDateLbl) FDateLbl->SetCaption(aValue);
}

void TTimeStampVCardChildPanel::SetTimeLabel(const QString& aValue) {
  if (FTimeLbl) FTimeLbl->SetCaption(aValue);
}

void TTimeStampVCardChildPanel::SetTimeZoneLabel(const QString& aValue) {
  if (FTimeZoneLbl) FTimeZoneLbl->SetCaption(aValue);
}

bool TTimeStampVCardChildPanel::GetHasChanged() const {
  return TVCardChildPanel::GetHasChanged() || TZOffset() != FOldOffset || (FDateDtp && FDateDtp->Date() != FOldDate) ||
         (FTimeDtp && FTimeDtp->Time() != FOldTime);
}

QString TTimeStampVCardChildPanel::ValueSnapshot() const {
  return TVCardChildPanel::ValueSnapshot() + Part(QString::number(DateTimeValue(), 'g', 17)) + Part(TZOffset());
}

// --- TDateCommentChildPanel

void TDateCommentChildPanel::CreateControls() {
  TTimeStampVCardChildPanel::CreateControls();
  AddEditRow(FCommentsLbl, FCommentsEdt, 5, Slot(kCommentsSlot));
}

void TDateCommentChildPanel::CenterControlsInLines() {
  TTimeStampVCardChildPanel::CenterControlsInLines();
  CenterInLine(FCommentsLbl, 5);
  CenterInLine(FCommentsEdt, 5);
}

void TDateCommentChildPanel::ArrangeControls(int& aRight) {
  TTimeStampVCardChildPanel::ArrangeControls(aRight);
  StretchToRight(FCommentsEdt);
}

void TDateCommentChildPanel::UpdateTabOrder() {
  TTimeStampVCardChildPanel::UpdateTabOrder();
  SetControlTabOrder(FCommentsEdt, FTabOrder);
}

void TDateCommentChildPanel::Reset() {
  TTimeStampVCardChildPanel::Reset();
  if (FCommentsEdt) FCommentsEdt->Clear();
}

void TDateCommentChildPanel::SetComments(const QString& aValue) {
  FOldComments = aValue;
  if (FCommentsEdt) FCommentsEdt->SetText(aValue);
}

void TDateCommentChildPanel::SetCommentsLabel(const QString& aValue) {
  if (FCommentsLbl) FCommentsLbl->SetCaption(aValue);
}

bool TDateCommentChildPanel::GetHasChanged() const {
  return TTimeStampVCardChildPanel::GetHasChanged() || Comments() != FOldComments;
}

QString TDateCommentChildPanel::ValueSnapshot() const {
  return TTimeStampVCardChildPanel::ValueSnapshot() + Part(Comments());
}

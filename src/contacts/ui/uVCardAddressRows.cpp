#include "contacts/ui/uVCardAddressRows.h"

#include <exception>

#include "contacts/uVCardCharSets.h"
#include "contacts/uVCardFunctions.h"
#include "contacts/uVCardParameters.h"
#include "contacts/uVCardPropertyAdr.h"
#include "contacts/uVCardPropertyN.h"
#include "contacts/ui/uContactsUiLog.h"
#include "i18n/uTranslations.h"

namespace {

// Caption slots and lines of the address fields in screen order.
constexpr int kAdrSlots[TVCardChildPanel_ADR::FieldCount] = {973, 974, 975, 976, 977, 978, 979, 980};
constexpr int kTimeZoneSlot = 981;
constexpr int kGeoSlot = 982;
constexpr int kTimeZoneLine = 18;
constexpr int kGeoLine = 19;
constexpr int kNameSlots[TVCardChildPanel_N::FieldCount] = {991, 992, 993, 994, 995};

QString Slot(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

// Memos take every other line: 2, 4, 6, ...
int MemoLine(int aIndex) { return 2 + 2 * aIndex; }

QString Part(const QString& aValue) { return QChar(0x1F) + aValue; }

bool IsQuotedPrintable(const TVCardProperty& aProperty) {
  return aProperty.EncodingParam() == kVCardEncodingQuotedPrintable;
}

void ShowLines(TEditMemo* aMemo, const QStringList& aLines) {
  if (aMemo != nullptr && !aLines.isEmpty()) aMemo->SetLines(aLines);
}

// An edited value is written plain: the transfer encoding and character set of
// the text as read no longer describe it.
void DropTransferEncoding(TVCardProperty& aProperty) {
  aProperty.RemoveParameter(VCARD_PARAM_ENCODING);
  aProperty.RemoveParameter(VCARD_PARAM_CHARSET);
}

}  // namespace

QStringList VCardComponentLines(const TVCardProperty& aProperty, const QStringList& aValues) {
  QStringList Lines;
  (void)VCardUnescapeItems(&aValues, &Lines, IsQuotedPrintable(aProperty), VCardCharsetCodePage(aProperty.Charset()));
  return Lines;
}

QStringList VCardMemoComponent(const TEditMemo* aMemo) {
  const QStringList Lines = aMemo ? aMemo->Lines() : QStringList();
  QStringList Component;
  VCardSetEscapedLines(&Lines, &Component);
  return Component;
}

// --- TVCardChildPanel_ADR

TVCardChildPanel_ADR::TVCardChildPanel_ADR(TComponent* AOwner) : TVCardChildPanel(AOwner, true, true, true) {}

void TVCardChildPanel_ADR::CreateControls() {
  TVCardChildPanel::CreateControls();
  for (int I = 0; I < FieldCount; ++I) AddMemoRow(FLabels[I], FMemos[I], MemoLine(I), Slot(kAdrSlots[I]));
  AddTimeZoneRow(FTimeZoneLbl, FTimeZonePkr, kTimeZoneLine, Slot(kTimeZoneSlot));
  AddEditRow(FGeoLbl, FGeoEdt, kGeoLine, Slot(kGeoSlot));
}

void TVCardChildPanel_ADR::CenterControlsInLines() {
  TVCardChildPanel::CenterControlsInLines();
  if (FTimeZonePkr) {
    const int ComboHeight = LangComboBox() ? LangComboBox()->Height() : 0;
    FTimeZonePkr->SetHeight(std::max(ComboHeight, FTimeZonePkr->MinHeight() + 1));
  }
  for (int I = 0; I < FieldCount; ++I) CenterInLine(FLabels[I], MemoLine(I));
  CenterInLine(FTimeZoneLbl, kTimeZoneLine);
  CenterInLine(FTimeZonePkr, kTimeZoneLine);
  CenterInLine(FGeoLbl, kGeoLine);
  CenterInLine(FGeoEdt, kGeoLine);
}

void TVCardChildPanel_ADR::ArrangeControls(int& aRight) {
  TVCardChildPanel::ArrangeControls(aRight);
  for (TEditMemo* Memo : FMemos) StretchToRight(Memo);
  StretchToRight(FGeoEdt);
}

void TVCardChildPanel_ADR::UpdateTabOrder() {
  TVCardChildPanel::UpdateTabOrder();
  for (TEditMemo* Memo : FMemos) SetControlTabOrder(Memo, FTabOrder);
  SetControlTabOrder(FTimeZonePkr, FTabOrder);
  SetControlTabOrder(FGeoEdt, FTabOrder);
}

void TVCardChildPanel_ADR::UpdateTranslation() {
  TVCardChildPanel::UpdateTranslation();
  for (int I = 0; I < FieldCount; ++I)
    if (FLabels[I]) FLabels[I]->SetCaption(Slot(kAdrSlots[I]));
  if (FTimeZoneLbl) FTimeZoneLbl->SetCaption(Slot(kTimeZoneSlot));
  if (FGeoLbl) FGeoLbl->SetCaption(Slot(kGeoSlot));
  if (FTimeZonePkr) FTimeZonePkr->UpdateTranslation();
}

void TVCardChildPanel_ADR::Reset() {
  TVCardChildPanel::Reset();
  for (TEditMemo* Memo : FMemos)
    if (Memo) Memo->Clear();
  if (FTimeZonePkr) FTimeZonePkr->SetOffset(0);
  if (FGeoEdt) FGeoEdt->Clear();
}

QString TVCardChildPanel_ADR::FieldText(TField aField) const {
  return FMemos[aField] ? FMemos[aField]->Text() : QString();
}

void TVCardChildPanel_ADR::SetGeo(const QString& aValue) {
  if (FGeoEdt == nullptr) return;
  FOldGeo = aValue;
  FGeoEdt->SetText(aValue);
}

void TVCardChildPanel_ADR::SetTZOffset(int aValue) {
  FOldOffset = aValue;
  if (FTimeZonePkr == nullptr) return;
  FTimeZonePkr->SetOffset(aValue);
  FTimeZonePkr->SetInitializing(false);
}

bool TVCardChildPanel_ADR::GetHasChanged() const {
  if (TVCardChildPanel::GetHasChanged() || Geo() != FOldGeo || TZOffset() != FOldOffset) return true;
  for (int I = 0; I < FieldCount; ++I)
    if (FieldText(TField(I)) != FOldTexts[I]) return true;
  return false;
}

QString TVCardChildPanel_ADR::ValueSnapshot() const {
  QString Snapshot = TVCardChildPanel::ValueSnapshot() + Part(Geo()) + Part(QString::number(TZOffset()));
  for (int I = 0; I < FieldCount; ++I) Snapshot += Part(FieldText(TField(I)));
  return Snapshot;
}

void TVCardChildPanel_ADR::LoadFromProperty(TVCardProperty* aProperty) {
  TVCardChildPanel::LoadFromProperty(aProperty);
  const auto* Property = dynamic_cast<const TVCardPropertyAdr*>(aProperty);
  if (Property == nullptr) return;
  ShowLines(FMemos[POBox], VCardComponentLines(*Property, Property->POBox()));
  ShowLines(FMemos[Extended], VCardComponentLines(*Property, Property->ExtAddress()));
  ShowLines(FMemos[Street], VCardComponentLines(*Property, Property->StreetAddress()));
  ShowLines(FMemos[Locality], VCardComponentLines(*Property, Property->Locality()));
  ShowLines(FMemos[Region], VCardComponentLines(*Property, Property->Region()));
  ShowLines(FMemos[PostalCode], VCardComponentLines(*Property, Property->PostalCode()));
  ShowLines(FMemos[Country], VCardComponentLines(*Property, Property->CountryName()));
  SetGeo(Property->GeoParam());
  SetTZOffset(Property->TZOffsetParam());
  ShowLines(FMemos[Label], VCardComponentLines(*Property, QStringList{Property->LabelParam()}));
  for (int I = 0; I < FieldCount; ++I) FOldTexts[I] = FieldText(TField(I));
}

void TVCardChildPanel_ADR::UpdateVCard(TVCard* aVCard) {
  TVCardChildPanel::UpdateVCard(aVCard);
  auto* Property = FindProperty<TVCardPropertyAdr>(aVCard);
  if (Property == nullptr) return;
  DropTransferEncoding(*Property);
  Property->SetPOBox(VCardMemoComponent(FMemos[POBox]));
  Property->SetExtAddress(VCardMemoComponent(FMemos[Extended]));
  Property->SetStreetAddress(VCardMemoComponent(FMemos[Street]));
  Property->SetLocality(VCardMemoComponent(FMemos[Locality]));
  Property->SetRegion(VCardMemoComponent(FMemos[Region]));
  Property->SetPostalCode(VCardMemoComponent(FMemos[PostalCode]));
  Property->SetCountryName(VCardMemoComponent(FMemos[Country]));
  const QStringList LabelLines = FMemos[Label] ? FMemos[Label]->Lines() : QStringList();
  Property->SetLabelParam(VCardEscapeLines(&LabelLines));
  Property->SetGeoParam(Geo());
  // A TZ parameter only where the address had one or an offset was picked:
  // an address never given a time zone does not gain "TZ=Z".
  if (TZOffset() != 0 || Property->IndexOfParameter(VCARD_PARAM_TZ) >= 0) Property->SetTZOffsetParam(TZOffset());
  Property->SetValueParam(VCARD_VALUE_TEXT);
}

// --- TVCardChildPanel_N

TVCardChildPanel_N::TVCardChildPanel_N(TComponent* AOwner) : TVCardChildPanel(AOwner, false, true, false) {}

void TVCardChildPanel_N::CreateControls() {
  TVCardChildPanel::CreateControls();
  for (int I = 0; I < FieldCount; ++I) AddMemoRow(FLabels[I], FMemos[I], MemoLine(I), Slot(kNameSlots[I]));
}

void TVCardChildPanel_N::CenterControlsInLines() {
  TVCardChildPanel::CenterControlsInLines();
  for (int I = 0; I < FieldCount; ++I) CenterInLine(FLabels[I], MemoLine(I));
}

void TVCardChildPanel_N::ArrangeControls(int& aRight) {
  TVCardChildPanel::ArrangeControls(aRight);
  for (TEditMemo* Memo : FMemos) StretchToRight(Memo);
}

void TVCardChildPanel_N::UpdateTabOrder() {
  TVCardChildPanel::UpdateTabOrder();
  for (TEditMemo* Memo : FMemos) SetControlTabOrder(Memo, FTabOrder);
}

void TVCardChildPanel_N::UpdateTranslation() {
  TVCardChildPanel::UpdateTranslation();
  for (int I = 0; I < FieldCount; ++I)
    if (FLabels[I]) FLabels[I]->SetCaption(Slot(kNameSlots[I]));
}

void TVCardChildPanel_N::Reset() {
  TVCardChildPanel::Reset();
  for (TEditMemo* Memo : FMemos)
    if (Memo) Memo->Clear();
}

QString TVCardChildPanel_N::FieldText(TField aField) const {
  return FMemos[aField] ? FMemos[aField]->Text() : QString();
}

bool TVCardChildPanel_N::GetHasChanged() const {
  if (TVCardChildPanel::GetHasChanged()) return true;
  for (int I = 0; I < FieldCount; ++I)
    if (FieldText(TField(I)) != FOldTexts[I]) return true;
  return false;
}

QString TVCardChildPanel_N::ValueSnapshot() const {
  QString Snapshot = TVCardChildPanel::ValueSnapshot();
  for (int I = 0; I < FieldCount; ++I) Snapshot += Part(FieldText(TField(I)));
  return Snapshot;
}

void TVCardChildPanel_N::LoadFromProperty(TVCardProperty* aProperty) {
  TVCardChildPanel::LoadFromProperty(aProperty);
  const auto* Property = dynamic_cast<const TVCardPropertyN*>(aProperty);
  if (Property == nullptr) return;
  ShowLines(FMemos[Given], VCardComponentLines(*Property, Property->GivenNames()));
  ShowLines(FMemos[Family], VCardComponentLines(*Property, Property->FamilyNames()));
  ShowLines(FMemos[Additional], VCardComponentLines(*Property, Property->AdditionalNames()));
  ShowLines(FMemos[Prefixes], VCardComponentLines(*Property, Property->HonorificPrefixes()));
  ShowLines(FMemos[Suffixes], VCardComponentLines(*Property, Property->HonorificSuffixes()));
  for (int I = 0; I < FieldCount; ++I) FOldTexts[I] = FieldText(TField(I));
}

void TVCardChildPanel_N::UpdateVCard(TVCard* aVCard) {
  TVCardChildPanel::UpdateVCard(aVCard);
  auto* Property = FindProperty<TVCardPropertyN>(aVCard);
  if (Property == nullptr) return;
  DropTransferEncoding(*Property);
  Property->SetGivenNames(VCardMemoComponent(FMemos[Given]));
  Property->SetFamilyNames(VCardMemoComponent(FMemos[Family]));
  Property->SetAdditionalNames(VCardMemoComponent(FMemos[Additional]));
  Property->SetHonorificPrefixes(VCardMemoComponent(FMemos[Prefixes]));
  Property->SetHonorificSuffixes(VCardMemoComponent(FMemos[Suffixes]));
  Property->SetValueParam(VCARD_VALUE_TEXT);
}

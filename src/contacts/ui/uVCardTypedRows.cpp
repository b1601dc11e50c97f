/*
 * Edits properties that carry more than their text: telephone numbers and relations with type
 * check boxes, and time zones with an offset picker. The box rows are driven by tables, so
 * creating, placing, captioning, loading and saving loop over the same entries, and a box is known
 * by its bit in the type mask. Old values are kept beside the controls and set together with them
 * on loading, so change detection compares with what was loaded. Saving runs the base class first,
 * then stores one form of the value and sets the property's flags and VALUE parameter to agree
 * with it.
 */
#include "contacts/ui/uVCardTypedRows.h"

#include <exception>

#include "contacts/uVCardFunctions.h"
#include "contacts/uVCardParameters.h"
#include "contacts/uVCardPropertyTZ.h"
#include "contacts/uVCardPropertyURI.h"
#include "contacts/ui/uContactsUiLog.h"
#include "foundation/uURIChecks.h"
#include "i18n/uTranslations.h"

namespace {

// Ids of the scheme table; the text rows use the same id for any scheme.
constexpr int kAnyScheme = 146;
constexpr int kTelScheme = 119;
// The slots are entries of the translation table.
constexpr int kTelephoneSlot = 390;
constexpr int kRelationshipSlot = 1000;
constexpr int kCommentURISlot = 1003;
constexpr int kTimeZoneSlot = 981;
// Width before scaling to the screen.
constexpr int kBoxWidth = 150;

QString Slot(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

// Each entry holds the type bit, the caption slot, the line and the column. {4, 494, 4, 1} is the
// fax box: bit 4, caption 494, fourth line, centred. The table is built on the first call and
// lives until the program ends, so the returned reference stays valid.
const std::vector<TVCardTypeBox>& TelephoneBoxes() {
  static const std::vector<TVCardTypeBox> Boxes = {
      {0, 490, 3, 0}, {1, 491, 3, 1}, {2, 492, 3, 2},  // home, work, text
      {3, 493, 4, 0}, {4, 494, 4, 1}, {5, 495, 4, 2},  // voice, fax, cell
      {6, 496, 5, 0}, {7, 497, 5, 1}, {8, 498, 5, 2},  // video, pager, textphone
  };
  return Boxes;
}

// Shares bits 0 and 1 with the telephone table and then continues at bit 9, because bits 2 to 8
// mean telephone types. The highest bit, 28, still fits the 32-bit mask.
const std::vector<TVCardTypeBox>& RelationBoxes() {
  static const std::vector<TVCardTypeBox> Boxes = {
      {0, 490, 3, 0},   {1, 491, 3, 1},  {9, 499, 3, 2},   // home, work, contact
      {10, 500, 4, 0},  {11, 501, 4, 1}, {12, 502, 4, 2},  // acquaintance, friend, met
      {13, 503, 5, 0},  {14, 504, 5, 1}, {15, 505, 5, 2},  // co-worker, colleague, co-resident
      {16, 506, 6, 0},  {17, 507, 6, 1}, {18, 508, 6, 2},  // neighbor, child, parent
      {19, 509, 7, 0},  {20, 510, 7, 1}, {21, 511, 7, 2},  // sibling, spouse, kin
      {22, 512, 8, 0},  {23, 513, 8, 1}, {24, 514, 8, 2},  // muse, crush, date
      {25, 515, 9, 0},  {26, 516, 9, 1}, {27, 517, 9, 2},  // sweetheart, me, agent
      {28, 518, 10, 0},                                    // emergency
  };
  return Boxes;
}

// The edit's text into an address property: an address of the scheme, else
// escaped text.
void StoreAddressOrText(TVCardPropertyURI& aProperty, const QString& aText, int aScheme) {
  // With the telephone scheme, "tel:+15550100" is stored as an address, while a bare "+15550100"
  // is stored as text. Each branch empties the other form and sets the text flag, which
  // LoadFromProperty uses to pick the form to show.
  if (IsURIWithScheme(aText, aScheme)) {
    aProperty.SetValueParam(VCARD_VALUE_URI);
    aProperty.ReplaceValue(QString());
    aProperty.SetTextValue(false);
    aProperty.SetURI(aText);
  } else {
    aProperty.SetValueParam(VCARD_VALUE_TEXT);
    aProperty.SetURI(QString());
    aProperty.SetTextValue(true);
    aProperty.ReplaceValue(VCardEscapeText(aText));
  }
}

}  // namespace

// --- TVCardTypeBoxesChildPanel

TVCardTypeBoxesChildPanel::TVCardTypeBoxesChildPanel(TComponent* AOwner, qint32 aCode, int aCaptionSlot, int aScheme,
                                                     const std::vector<TVCardTypeBox>& aBoxes, bool aListed)
    : TEditVCardChildPanel(AOwner, true, false, false),
      FCode(aCode),
      FCaptionSlot(aCaptionSlot),
      FScheme(aScheme),
      FBoxes(aBoxes),
      FListed(aListed),
      FOtherBoxes(aBoxes.size(), nullptr),
      FOldChecked(aBoxes.size(), false) {}

// Home and work use the base class's own fields, so their entries in FOtherBoxes stay null. The
// result is a reference because AddCheckBox stores the new box through it.
TCheckBox*& TVCardTypeBoxesChildPanel::BoxField(size_t aIndex) {
  if (FBoxes[aIndex].Bit == 0) return FTypeHomeChk;
  if (FBoxes[aIndex].Bit == 1) return FTypeWorkChk;
  return FOtherBoxes[aIndex];
}

// The cast only allows BoxField to be reused for reading; nothing is changed here. A bit missing
// from the table gives nullptr, which TypeChecked reports as not checked.
TCheckBox* TVCardTypeBoxesChildPanel::TypeBox(int aBit) const {
  for (size_t I = 0; I < FBoxes.size(); ++I)
    if (FBoxes[I].Bit == aBit) return const_cast<TVCardTypeBoxesChildPanel*>(this)->BoxField(I);
  return nullptr;
}

bool TVCardTypeBoxesChildPanel::TypeChecked(int aBit) const {
  const TCheckBox* Box = TypeBox(aBit);
  return Box != nullptr && Box->Checked();
}

// Home and work go through the base class setters. For other bits the old state and the box are
// set together, so a loaded value does not count as a change. A bit that is not in the table is
// ignored.
void TVCardTypeBoxesChildPanel::SetTypeChecked(int aBit, bool aValue) {
  for (size_t I = 0; I < FBoxes.size(); ++I) {
    if (FBoxes[I].Bit != aBit) continue;
    if (aBit == 0) return SetTypeHome(aValue);
    if (aBit == 1) return SetTypeWork(aValue);
    // The old state first: the box reports its click at once.
    FOldChecked[I] = aValue;
    if (FOtherBoxes[I]) FOtherBoxes[I]->SetChecked(aValue);
  }
}

void TVCardTypeBoxesChildPanel::CreateControls() {
  TEditVCardChildPanel::CreateControls();
  // Runs after the base class has made its controls, and fills the box fields that the later
  // layout, caption and reset loops use.
  for (size_t I = 0; I < FBoxes.size(); ++I) AddCheckBox(BoxField(I), FBoxes[I].Line, Slot(FBoxes[I].CaptionSlot));
  if (!FListed) return;
  // The contact list shows the preferred number: its changes refresh it.
  if (FTextEdt) FTextEdt->SetTag(1);
  if (PrefTrackBar()) PrefTrackBar()->SetTag(1);
}

void TVCardTypeBoxesChildPanel::CenterControlsInLines() {
  TEditVCardChildPanel::CenterControlsInLines();
  for (size_t I = 0; I < FBoxes.size(); ++I) CenterInLine(BoxField(I), FBoxes[I].Line);
}

// Column 0 is placed at the left, 1 in the centre and any other at the right. The width is set
// first, since centring and right alignment depend on it.
void TVCardTypeBoxesChildPanel::ArrangeControls(int& aRight) {
  TEditVCardChildPanel::ArrangeControls(aRight);
  for (size_t I = 0; I < FBoxes.size(); ++I) {
    TCheckBox* Box = BoxField(I);
    if (Box == nullptr) continue;
    Box->SetWidth(ScaleToScreen(kBoxWidth));
    switch (FBoxes[I].Column) {
      case 0:
        Box->SetLeft(ScaleToScreen(10));
        break;
      case 1:
        CenterHorizontally(Box);
        break;
      default:
        AlignRight(Box);
        break;
    }
  }
}

// Numbers the controls from 0 itself instead of extending the base class order.
void TVCardTypeBoxesChildPanel::UpdateTabOrder() {
  // Preference, value edit, then the boxes in table order.
  FTabOrder = 0;
  SetControlTabOrder(PrefTrackBar(), FTabOrder);
  SetControlTabOrder(LangComboBox(), FTabOrder);
  SetControlTabOrder(FTextEdt, FTabOrder);
  for (size_t I = 0; I < FBoxes.size(); ++I) SetControlTabOrder(BoxField(I), FTabOrder);
}

void TVCardTypeBoxesChildPanel::AfterCreation() {
  TEditVCardChildPanel::AfterCreation();
  SetTextLabel(Slot(FCaptionSlot));
}

void TVCardTypeBoxesChildPanel::UpdateTranslation() {
  TEditVCardChildPanel::UpdateTranslation();
  SetTextLabel(Slot(FCaptionSlot));
  for (size_t I = 0; I < FBoxes.size(); ++I)
    if (TCheckBox* Box = BoxField(I)) Box->SetCaption(Slot(FBoxes[I].CaptionSlot));
}

// Only clears the boxes; the old states they are compared with are cleared separately in
// ResetState.
void TVCardTypeBoxesChildPanel::Reset() {
  TEditVCardChildPanel::Reset();
  for (size_t I = 0; I < FBoxes.size(); ++I)
    if (TCheckBox* Box = BoxField(I)) Box->SetChecked(false);
}

void TVCardTypeBoxesChildPanel::ResetState() {
  TEditVCardChildPanel::ResetState();
  FOldChecked.assign(FBoxes.size(), false);
}

// Sets every box of the table, so bits missing from the mask clear theirs. In a telephone row,
// 0x21 has bits 0 and 5 set: home and cell are checked, all others unchecked.
void TVCardTypeBoxesChildPanel::DoSetPropType(quint32 aValue) {
  for (const TVCardTypeBox& Box : FBoxes) SetTypeChecked(Box.Bit, (aValue & (1u << Box.Bit)) != 0);
}

// The reverse of DoSetPropType; only bits that have a box in the table can appear in the result.
quint32 TVCardTypeBoxesChildPanel::GetPropType() const {
  quint32 Bits = 0;
  for (const TVCardTypeBox& Box : FBoxes)
    if (TypeChecked(Box.Bit)) Bits |= 1u << Box.Bit;
  return Bits;
}

bool TVCardTypeBoxesChildPanel::GetHasChanged() const {
  if (TEditVCardChildPanel::GetHasChanged()) return true;
  // Bits 0 and 1 are skipped because SetTypeChecked never records their old state here. Their
  // entries stay false, so comparing them would report a loaded home number as changed.
  for (size_t I = 0; I < FBoxes.size(); ++I)
    if (FBoxes[I].Bit > 1 && TypeChecked(FBoxes[I].Bit) != FOldChecked[I]) return true;
  return false;
}

void TVCardTypeBoxesChildPanel::LoadFromProperty(TVCardProperty* aProperty) {
  TEditVCardChildPanel::LoadFromProperty(aProperty);
  if (aProperty == nullptr || aProperty->NameCode() != FCode) return;
  const auto* Property = dynamic_cast<const TVCardPropertyURI*>(aProperty);
  if (Property == nullptr) return;
  SetText(Property->TextValue() ? Property->UnEscapedValue() : Property->URI());
}

void TVCardTypeBoxesChildPanel::UpdateVCard(TVCard* aVCard) {
  TEditVCardChildPanel::UpdateVCard(aVCard);
  auto* Property = FindProperty<TVCardPropertyURI>(aVCard);
  if (Property == nullptr || Property->NameCode() != FCode) return;
  StoreAddressOrText(*Property, Text(), FScheme);
  // Replaces the type with the mask read back from the boxes.
  Property->SetTypeParam(PropType());
}

TVCardChildPanel_TEL::TVCardChildPanel_TEL(TComponent* AOwner)
    : TVCardTypeBoxesChildPanel(AOwner, VCARD_PROP_TEL, kTelephoneSlot, kTelScheme, TelephoneBoxes(), true) {}

// Accepts an address of any scheme, where the telephone row accepts only its own.
TVCardChildPanel_RELATED::TVCardChildPanel_RELATED(TComponent* AOwner)
    : TVCardTypeBoxesChildPanel(AOwner, VCARD_PROP_RELATED, kRelationshipSlot, kAnyScheme, RelationBoxes(), false) {}

// --- TVCardChildPanel_TZ

TVCardChildPanel_TZ::TVCardChildPanel_TZ(TComponent* AOwner) : TEditVCardChildPanel(AOwner, true, false, true) {}

void TVCardChildPanel_TZ::CreateControls() {
  TEditVCardChildPanel::CreateControls();
  AddTimeZoneRow(FTimeZoneLbl, FTimeZonePkr, 3, Slot(kTimeZoneSlot));
}

void TVCardChildPanel_TZ::CenterControlsInLines() {
  TEditVCardChildPanel::CenterControlsInLines();
  // The picker is a little taller than the edit but always above its own minimum. If the scaled
  // extra is 5, an edit of 21 and a minimum of 30 give max(26, 31) = 31.
  if (FTimeZonePkr && FTextEdt)
    FTimeZonePkr->SetHeight(std::max(FTextEdt->Height() + ScaleToScreen(5), FTimeZonePkr->MinHeight() + 1));
  CenterInLine(FTimeZoneLbl, 3);
  CenterInLine(FTimeZonePkr, 3);
}

void TVCardChildPanel_TZ::UpdateTabOrder() {
  TEditVCardChildPanel::UpdateTabOrder();
  SetControlTabOrder(FTimeZonePkr, FTabOrder);
}

void TVCardChildPanel_TZ::AfterCreation() {
  TEditVCardChildPanel::AfterCreation();
  SetTextLabel(Slot(kCommentURISlot));
}

void TVCardChildPanel_TZ::UpdateTranslation() {
  TEditVCardChildPanel::UpdateTranslation();
  SetTextLabel(Slot(kCommentURISlot));
  if (FTimeZoneLbl) FTimeZoneLbl->SetCaption(Slot(kTimeZoneSlot));
  if (FTimeZonePkr) FTimeZonePkr->UpdateTranslation();
}

void TVCardChildPanel_TZ::Reset() {
  TEditVCardChildPanel::Reset();
  if (FTimeZonePkr) FTimeZonePkr->SetOffset(0);
}

// The old offset is recorded first and even without a picker, so the value set here is the one
// GetHasChanged compares with.
void TVCardChildPanel_TZ::SetTZOffset(int aValue) {
  FOldOffset = aValue;
  if (FTimeZonePkr == nullptr) return;
  FTimeZonePkr->SetOffset(aValue);
  FTimeZonePkr->SetInitializing(false);
}

bool TVCardChildPanel_TZ::GetHasChanged() const {
  return TEditVCardChildPanel::GetHasChanged() || TZOffset() != FOldOffset;
}

QString TVCardChildPanel_TZ::ValueSnapshot() const {
  // The separator keeps the two parts apart: text "1" with offset 20 and text "12" with offset 0
  // would otherwise give the same snapshot.
  return TEditVCardChildPanel::ValueSnapshot() + QChar(0x1F) + QString::number(TZOffset());
}

void TVCardChildPanel_TZ::LoadFromProperty(TVCardProperty* aProperty) {
  TEditVCardChildPanel::LoadFromProperty(aProperty);
  // The cast also yields nullptr for a null property, so this one test covers both cases.
  const auto* Property = dynamic_cast<const TVCardPropertyTZ*>(aProperty);
  if (Property == nullptr) return;
  // An offset and a text exclude each other in the row: showing one resets the other, so nothing
  // remains from a value shown before.
  if (Property->IsOffset()) {
    SetText(QString());
    SetTZOffset(Property->TZOffset());
  } else {
    SetText(Property->UnEscapedValue());
    SetTZOffset(0);
  }
}

void TVCardChildPanel_TZ::UpdateVCard(TVCard* aVCard) {
  TEditVCardChildPanel::UpdateVCard(aVCard);
  auto* Property = FindProperty<TVCardPropertyTZ>(aVCard);
  if (Property == nullptr) return;
  const QString Typed = Text();
  // An empty edit means that the picker holds the value, and an offset of 0 is stored like any
  // other. All flags are set, since the property may have held a text or an address until now.
  if (Typed.isEmpty()) {
    Property->SetValueParam(VCARD_VALUE_UTC_OFFSET);
    Property->SetIsOffset(true);
    Property->SetTextValue(false);
    Property->SetURIValue(false);
    Property->ReplaceValue(QString());
    Property->SetTZOffset(TZOffset());
    return;
  }
  // A comment or an address: the picker's offset is not stored.
  Property->SetTZOffset(0);
  Property->SetIsOffset(false);
  const bool IsAddress = IsURIWithScheme(Typed, kAnyScheme);
  Property->SetValueParam(IsAddress ? VCARD_VALUE_URI : VCARD_VALUE_TEXT);
  Property->SetTextValue(!IsAddress);
  Property->SetURIValue(IsAddress);
  // An address is stored exactly as typed; only text is escaped.
  Property->ReplaceValue(IsAddress ? Typed : VCardEscapeText(Typed));
}

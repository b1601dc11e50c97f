/*
 * Lets the user edit vCard values that are picked from short lists or typed into small fields:
 * gender, kind, client PID map, language, and the expertise, hobby and interest levels.
 * CreateControls builds the controls and AfterCreation fills the lists; only then can
 * LoadFromProperty show a value, which its setters also remember as the old one. GetHasChanged
 * compares the controls with those old values, and UpdateVCard looks the property up again by the
 * row's ID and writes the controls into it. A list position is itself the code that gets stored,
 * so the caption tables and the codes must keep the same order.
 */
#include "contacts/ui/uVCardCodedRows.h"

#include <exception>

#include "contacts/uVCardFunctions.h"
#include "contacts/uVCardParameters.h"
#include "contacts/uVCardPropertyClientPIDMap.h"
#include "contacts/uVCardPropertyExpertise.h"
#include "contacts/uVCardPropertyGender.h"
#include "contacts/uVCardPropertyHobby.h"
#include "contacts/uVCardPropertyKind.h"
#include "contacts/uVCardPropertyLang.h"
#include "contacts/ui/uContactsUiLog.h"
#include "contacts/ui/uVCardPanelManager.h"
#include "i18n/uTranslations.h"

namespace {

// Captions are kept as slot numbers, not as texts, so UpdateTranslation can look them up again
// after the language changes.
constexpr int kGenderSlot = 1005;
constexpr int kCommentsSlot = 693;
constexpr int kKindSlot = 990;
constexpr int kPIDSlot = 984;
constexpr int kURISlot = 119;
constexpr int kLanguageSlot = 692;
constexpr int kLevelSlot = 985;
// The captions of the list items, in code order.
constexpr int kGenderItems[] = {523, 524, 525, 526, 527, 528};
constexpr int kKindItems[] = {489, 533, 534, 535, 536, 537};
// The position is the level stored in the property: level 1 shows slot 522 and level 3 shows slot
// 520. Sorting these numbers would put the wrong captions on levels already saved.
constexpr int kExpertiseLevels[4] = {519, 522, 521, 520};
constexpr int kInterestLevels[4] = {529, 532, 531, 530};

QString Slot(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

// Puts the control character U+001F before a value so that neighbours in a snapshot can't run
// together. Without it, "1" followed by "23" and "12" followed by "3" would both read "123", and a
// change between them would go unnoticed.
QString Part(const QString& aValue) { return QChar(0x1F) + aValue; }

// Replaces the items with the captions in array order; N is deduced from the array, so the list
// length follows the table. It selects nothing itself, so a caller that needs a selection must set
// one afterwards.
template <size_t N>
void FillList(TComboBox* aCombo, const int (&aSlots)[N]) {
  if (aCombo == nullptr) return;
  aCombo->BeginItemsUpdate();
  aCombo->ClearItems();
  for (const int Item : aSlots) aCombo->AddItem(Slot(Item));
  aCombo->EndItemsUpdate();
}

// The escaped text of a value component as the user reads it, on one line.
QString Unescaped(const QString& aText) {
  QStringList Lines;
  // Text that fails to unescape is shown as empty. Two lines "a" and "b" become "a b".
  if (!VCardUnescapeLines(aText, &Lines, false)) return QString();
  return Lines.join(u' ');
}

}  // namespace

// --- TVCardChildPanel_GENDER

TVCardChildPanel_GENDER::TVCardChildPanel_GENDER(TComponent* AOwner) : TVCardChildPanel(AOwner, false, false, false) {}

void TVCardChildPanel_GENDER::CreateControls() {
  TVCardChildPanel::CreateControls();
  AddComboBoxRow(FGenderLbl, FGenderCb, 2, Slot(kGenderSlot));
  AddEditRow(FCommentsLbl, FCommentsEdt, 3, Slot(kCommentsSlot));
}

void TVCardChildPanel_GENDER::CenterControlsInLines() {
  TVCardChildPanel::CenterControlsInLines();
  CenterInLine(FGenderLbl, 2);
  CenterInLine(FGenderCb, 2);
  CenterInLine(FCommentsLbl, 3);
  CenterInLine(FCommentsEdt, 3);
}

void TVCardChildPanel_GENDER::ArrangeControls(int& aRight) {
  TVCardChildPanel::ArrangeControls(aRight);
  StretchToRight(FGenderCb);
  StretchToRight(FCommentsEdt);
}

// The base numbers the header controls first and leaves FTabOrder at the next position, so the
// calls here must follow it in the order the controls appear on screen.
void TVCardChildPanel_GENDER::UpdateTabOrder() {
  TVCardChildPanel::UpdateTabOrder();
  SetControlTabOrder(FGenderCb, FTabOrder);
  SetControlTabOrder(FCommentsEdt, FTabOrder);
}

// Refilling drops the user's choice and goes back to the first item, so a caller that wants to
// keep the choice has to save it beforehand.
void TVCardChildPanel_GENDER::FillGenderList() {
  if (FGenderCb == nullptr) return;
  FillList(FGenderCb, kGenderItems);
  FGenderCb->SetItemIndex(0);
}

void TVCardChildPanel_GENDER::AfterCreation() {
  TVCardChildPanel::AfterCreation();
  FillGenderList();
}

void TVCardChildPanel_GENDER::UpdateTranslation() {
  TVCardChildPanel::UpdateTranslation();
  if (FGenderLbl) FGenderLbl->SetCaption(Slot(kGenderSlot));
  if (FCommentsLbl) FCommentsLbl->SetCaption(Slot(kCommentsSlot));
  // The selection is read before the refill resets it to 0, then put back on the list directly.
  // Going through SetGender would overwrite FOldGender: with 1 loaded and 3 picked, the row would
  // stop counting as changed.
  const int Selected = Gender();
  FillGenderList();
  if (FGenderCb) FGenderCb->SetItemIndex(Selected);
}

// Clears the controls directly, because SetGender and SetComments would also replace the
// remembered old values.
void TVCardChildPanel_GENDER::Reset() {
  TVCardChildPanel::Reset();
  if (FGenderCb) FGenderCb->SetItemIndex(0);
  if (FCommentsEdt) FCommentsEdt->Clear();
}

// The old value is stored before the control is touched, so a comparison made while the control
// updates already sees the new one.
void TVCardChildPanel_GENDER::SetGender(int aValue) {
  FOldGender = aValue;
  if (FGenderCb) FGenderCb->SetItemIndex(aValue);
}

void TVCardChildPanel_GENDER::SetComments(const QString& aValue) {
  FOldComments = aValue;
  if (FCommentsEdt) FCommentsEdt->SetText(aValue);
}

bool TVCardChildPanel_GENDER::GetHasChanged() const {
  return TVCardChildPanel::GetHasChanged() || Gender() != FOldGender || Comments() != FOldComments;
}

QString TVCardChildPanel_GENDER::ValueSnapshot() const {
  return TVCardChildPanel::ValueSnapshot() + Part(QString::number(Gender())) + Part(Comments());
}

// A null property or one of another class fails the cast, and then only the parameters handled by
// the base are loaded.
void TVCardChildPanel_GENDER::LoadFromProperty(TVCardProperty* aProperty) {
  TVCardChildPanel::LoadFromProperty(aProperty);
  const auto* Property = dynamic_cast<const TVCardPropertyGender*>(aProperty);
  if (Property == nullptr) return;
  SetGender(Property->Gender());
  // The identity text is kept escaped; the user reads it plain.
  SetComments(Unescaped(Property->Text()));
}

void TVCardChildPanel_GENDER::UpdateVCard(TVCard* aVCard) {
  TVCardChildPanel::UpdateVCard(aVCard);
  auto* Property = FindProperty<TVCardPropertyGender>(aVCard);
  if (Property == nullptr) return;
  // Both parameters describe how the previous text was encoded. The text is replaced below, so
  // keeping them could make a reader decode the new text wrongly.
  Property->RemoveParameter(VCARD_PARAM_ENCODING);
  Property->RemoveParameter(VCARD_PARAM_CHARSET);
  Property->SetGender(Gender());
  // Escaped, so a ";" in the comment stays part of it when read again.
  Property->SetText(VCardEscapeText(Comments()));
  Property->SetValueParam(VCARD_VALUE_TEXT);
}

// --- TVCardChildPanel_KIND

TVCardChildPanel_KIND::TVCardChildPanel_KIND(TComponent* AOwner) : TVCardChildPanel(AOwner, false, false, false) {}

void TVCardChildPanel_KIND::CreateControls() {
  TVCardChildPanel::CreateControls();
  AddComboBoxRow(FKindLbl, FKindCb, 2, Slot(kKindSlot));
}

void TVCardChildPanel_KIND::CenterControlsInLines() {
  TVCardChildPanel::CenterControlsInLines();
  CenterInLine(FKindLbl, 2);
  CenterInLine(FKindCb, 2);
}

void TVCardChildPanel_KIND::ArrangeControls(int& aRight) {
  TVCardChildPanel::ArrangeControls(aRight);
  StretchToRight(FKindCb);
}

void TVCardChildPanel_KIND::UpdateTabOrder() {
  TVCardChildPanel::UpdateTabOrder();
  SetControlTabOrder(FKindCb, FTabOrder);
}

void TVCardChildPanel_KIND::FillKindList() {
  if (FKindCb == nullptr) return;
  FillList(FKindCb, kKindItems);
  FKindCb->SetItemIndex(0);
}

void TVCardChildPanel_KIND::AfterCreation() {
  TVCardChildPanel::AfterCreation();
  FillKindList();
}

void TVCardChildPanel_KIND::UpdateTranslation() {
  TVCardChildPanel::UpdateTranslation();
  if (FKindLbl) FKindLbl->SetCaption(Slot(kKindSlot));
  // Saved first because FillKindList selects item 0. It is restored without SetKind, so FOldKind
  // still holds the loaded value and a pending edit stays visible as a change.
  const int Selected = Kind();
  FillKindList();
  if (FKindCb) FKindCb->SetItemIndex(Selected);
}

void TVCardChildPanel_KIND::Reset() {
  TVCardChildPanel::Reset();
  if (FKindCb) FKindCb->SetItemIndex(0);
}

void TVCardChildPanel_KIND::SetKind(int aValue) {
  FOldKind = aValue;
  if (FKindCb) FKindCb->SetItemIndex(aValue);
}

bool TVCardChildPanel_KIND::GetHasChanged() const { return TVCardChildPanel::GetHasChanged() || Kind() != FOldKind; }

QString TVCardChildPanel_KIND::ValueSnapshot() const {
  return TVCardChildPanel::ValueSnapshot() + Part(QString::number(Kind()));
}

void TVCardChildPanel_KIND::LoadFromProperty(TVCardProperty* aProperty) {
  TVCardChildPanel::LoadFromProperty(aProperty);
  if (const auto* Property = dynamic_cast<const TVCardPropertyKind*>(aProperty)) SetKind(Property->Kind());
}

// The base writes the shared parameters first. The kind is stored as a code taken from the list
// position, so no text needs escaping.
void TVCardChildPanel_KIND::UpdateVCard(TVCard* aVCard) {
  TVCardChildPanel::UpdateVCard(aVCard);
  auto* Property = FindProperty<TVCardPropertyKind>(aVCard);
  if (Property == nullptr) return;
  Property->SetKind(Kind());
  Property->SetValueParam(VCARD_VALUE_TEXT);
}

// --- TVCardChildPanel_CLIENTPIDMAP

TVCardChildPanel_CLIENTPIDMAP::TVCardChildPanel_CLIENTPIDMAP(TComponent* AOwner)
    : TVCardChildPanel(AOwner, false, false, false) {}

void TVCardChildPanel_CLIENTPIDMAP::CreateControls() {
  TVCardChildPanel::CreateControls();
  AddEditRow(FPIDLbl, FPIDEdt, 2, Slot(kPIDSlot));
  AddEditRow(FURILbl, FURIEdt, 3, Slot(kURISlot));
}

void TVCardChildPanel_CLIENTPIDMAP::CenterControlsInLines() {
  TVCardChildPanel::CenterControlsInLines();
  CenterInLine(FPIDLbl, 2);
  CenterInLine(FPIDEdt, 2);
  CenterInLine(FURILbl, 3);
  CenterInLine(FURIEdt, 3);
}

void TVCardChildPanel_CLIENTPIDMAP::ArrangeControls(int& aRight) {
  TVCardChildPanel::ArrangeControls(aRight);
  StretchToRight(FPIDEdt);
  StretchToRight(FURIEdt);
}

void TVCardChildPanel_CLIENTPIDMAP::UpdateTabOrder() {
  TVCardChildPanel::UpdateTabOrder();
  SetControlTabOrder(FPIDEdt, FTabOrder);
  SetControlTabOrder(FURIEdt, FTabOrder);
}

void TVCardChildPanel_CLIENTPIDMAP::UpdateTranslation() {
  TVCardChildPanel::UpdateTranslation();
  if (FPIDLbl) FPIDLbl->SetCaption(Slot(kPIDSlot));
  if (FURILbl) FURILbl->SetCaption(Slot(kURISlot));
}

void TVCardChildPanel_CLIENTPIDMAP::Reset() {
  TVCardChildPanel::Reset();
  if (FPIDEdt) FPIDEdt->Clear();
  if (FURIEdt) FURIEdt->Clear();
}

void TVCardChildPanel_CLIENTPIDMAP::SetPID(const QString& aValue) {
  FOldPID = aValue;
  if (FPIDEdt) FPIDEdt->SetText(aValue);
}

void TVCardChildPanel_CLIENTPIDMAP::SetURI(const QString& aValue) {
  FOldURI = aValue;
  if (FURIEdt) FURIEdt->SetText(aValue);
}

// The number is compared as typed text, not by value: after loading 1, typing "01" counts as a
// change although it stores the same number.
bool TVCardChildPanel_CLIENTPIDMAP::GetHasChanged() const {
  return TVCardChildPanel::GetHasChanged() || PID() != FOldPID || URI() != FOldURI;
}

QString TVCardChildPanel_CLIENTPIDMAP::ValueSnapshot() const {
  return TVCardChildPanel::ValueSnapshot() + Part(PID()) + Part(URI());
}

void TVCardChildPanel_CLIENTPIDMAP::LoadFromProperty(TVCardProperty* aProperty) {
  TVCardChildPanel::LoadFromProperty(aProperty);
  const auto* Property = dynamic_cast<const TVCardPropertyClientPIDMap*>(aProperty);
  if (Property == nullptr) return;
  // The loaded number becomes plain decimal text, the same form that UpdateVCard parses again.
  SetPID(QString::number(Property->PID()));
  SetURI(Property->URI());
}

void TVCardChildPanel_CLIENTPIDMAP::UpdateVCard(TVCard* aVCard) {
  TVCardChildPanel::UpdateVCard(aVCard);
  auto* Property = FindProperty<TVCardPropertyClientPIDMap>(aVCard);
  if (Property == nullptr) return;
  // Plain decimal digits with an optional sign; anything else ends the store
  // and leaves the number and the address as they were.
  bool IsNumber = false;
  // Spaces around the number are accepted, so " 7 " stores 7. An empty field, "7a" or 3000000000,
  // which doesn't fit 32 bits, fails the conversion.
  const qint32 Number = PID().trimmed().toInt(&IsNumber, 10);
  if (!IsNumber) return;
  Property->SetPID(Number);
  Property->SetURI(URI());
}

// --- TVCardChildPanel_LANG

TVCardChildPanel_LANG::TVCardChildPanel_LANG(TComponent* AOwner)
    : TComboBoxVCardChildPanel(AOwner, true, false, true) {}

// Entries are added in the order the manager gives them, and their positions serve as language
// indexes. Without a manager or descriptions it returns before clearing, so the current items
// stay.
void TVCardChildPanel_LANG::FillValueItems() {
  TVCardPanelManager* Manager = VCardManager();
  if (FValueCb == nullptr || Manager == nullptr) return;
  QStringList Descriptions;
  if (!Manager->GetAllLanguageDescriptions(Descriptions)) return;
  FValueCb->BeginItemsUpdate();
  FValueCb->ClearItems();
  for (const QString& Description : Descriptions) FValueCb->AddItem(Description);
  FValueCb->EndItemsUpdate();
  FValueCb->SetItemIndex(0);
}

void TVCardChildPanel_LANG::AfterCreation() {
  TComboBoxVCardChildPanel::AfterCreation();
  SetValueLabel(Slot(kLanguageSlot));
}

void TVCardChildPanel_LANG::UpdateTranslation() {
  TComboBoxVCardChildPanel::UpdateTranslation();
  SetValueLabel(Slot(kLanguageSlot));
}

// Ignores an index with no entry, leaving both the selection and the old value alone. With three
// entries, -1 and 3 are refused; an empty list refuses every index, so it must be filled before a
// property is loaded.
void TVCardChildPanel_LANG::SetLanguageIdx(int aValue) {
  if (FValueCb == nullptr || aValue < 0 || aValue >= FValueCb->ItemCount()) return;
  SetValueIndex(aValue);
}

void TVCardChildPanel_LANG::LoadFromProperty(TVCardProperty* aProperty) {
  TComboBoxVCardChildPanel::LoadFromProperty(aProperty);
  const auto* Property = dynamic_cast<const TVCardPropertyLang*>(aProperty);
  if (Property == nullptr) return;
  // An index of -1 is refused here, so a list standing at 0 stays at 0. The comparison below then
  // finds 0 against -1 and takes 0 as the old value.
  SetLanguageIdx(Property->LanguageIdx());
  // A tag outside the table (x-klingon) shows no entry of its own: what the
  // list shows counts as loaded, so the tag is written back as read until the
  // user picks a language.
  if (ValueIndex() != Property->LanguageIdx()) FOldComboBoxIdx = ValueIndex();
}

void TVCardChildPanel_LANG::UpdateVCard(TVCard* aVCard) {
  TComboBoxVCardChildPanel::UpdateVCard(aVCard);
  auto* Property = FindProperty<TVCardPropertyLang>(aVCard);
  if (Property == nullptr) return;
  Property->SetLanguageIdx(LanguageIdx());
  Property->SetValueParam(VCARD_VALUE_LANGUAGE_TAG);
}

// --- The level rows

TVCardLevelChildPanel::TVCardLevelChildPanel(TComponent* AOwner, qint32 aCode, int aCaptionSlot,
                                             const int (&aLevels)[4])
    : TEditComboBoxChildPanel(AOwner, true, true, true), FCode(aCode), FCaptionSlot(aCaptionSlot) {
  // The slots are copied into the row, which keeps its own table for refilling the list later.
  for (int I = 0; I < 4; ++I) FLevels[I] = aLevels[I];
}

void TVCardLevelChildPanel::FillValueItems() { FillList(FValueCb, FLevels); }

// Shared by AfterCreation and UpdateTranslation, and run after the base in both, so these captions
// replace whatever the base has set.
void TVCardLevelChildPanel::SetCaptions() {
  SetValueLabel(Slot(kLevelSlot));
  SetTextLabel(Slot(FCaptionSlot));
}

void TVCardLevelChildPanel::AfterCreation() {
  TEditComboBoxChildPanel::AfterCreation();
  SetCaptions();
}

void TVCardLevelChildPanel::UpdateTranslation() {
  TEditComboBoxChildPanel::UpdateTranslation();
  SetCaptions();
}

void TVCardLevelChildPanel::LoadFromProperty(TVCardProperty* aProperty) {
  TEditComboBoxChildPanel::LoadFromProperty(aProperty);
  // One class serves three properties, so the name code, not the property's class, decides whether
  // the value belongs to this row.
  if (aProperty == nullptr || aProperty->NameCode() != FCode) return;
  SetText(aProperty->UnEscapedValue());
  SetValueIndex(aProperty->LevelParam());
}

// The lookup accepts a property of any class, so the name code is checked again before writing.
// The text is escaped because loading showed it unescaped, and the list position is written as the
// level.
void TVCardLevelChildPanel::UpdateVCard(TVCard* aVCard) {
  TEditComboBoxChildPanel::UpdateVCard(aVCard);
  TVCardProperty* Property = FindProperty<TVCardProperty>(aVCard);
  if (Property == nullptr || Property->NameCode() != FCode) return;
  Property->ReplaceValue(VCardEscapeText(Text()));
  Property->SetLevelParam(ValueIndex());
}

TVCardChildPanel_EXPERTISE::TVCardChildPanel_EXPERTISE(TComponent* AOwner)
    : TVCardLevelChildPanel(AOwner, VCARD_PROP_EXPERTISE, 547, kExpertiseLevels) {}
// Hobby and interest share one table of level captions and differ only in property code and text
// caption.
TVCardChildPanel_HOBBY::TVCardChildPanel_HOBBY(TComponent* AOwner)
    : TVCardLevelChildPanel(AOwner, VCARD_PROP_HOBBY, 987, kInterestLevels) {}
TVCardChildPanel_INTEREST::TVCardChildPanel_INTEREST(TComponent* AOwner)
    : TVCardLevelChildPanel(AOwner, VCARD_PROP_INTEREST, 988, kInterestLevels) {}

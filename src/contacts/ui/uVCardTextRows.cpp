/*
 * Moves a property's value between the card and either a one-line edit or a memo. Loading and
 * saving both run the base class first, then check that the property has the row's own code and
 * leave it alone otherwise. The one-line rows choose between escaped text and an address by a
 * storage mode fixed at construction; the memo rows choose a list field or the plain value by the
 * class of the property. The concrete rows only supply constructor arguments, so a change of
 * behaviour belongs in the two shared classes.
 */
#include "contacts/ui/uVCardTextRows.h"

#include <exception>

#include "contacts/uVCardCharSets.h"
#include "contacts/uVCardFunctions.h"
#include "contacts/uVCardParameters.h"
#include "contacts/uVCardPropertyCategories.h"
#include "contacts/uVCardPropertyNickname.h"
#include "contacts/uVCardPropertyOrg.h"
#include "contacts/uVCardPropertyURI.h"
#include "contacts/ui/uContactsUiLog.h"
#include "foundation/uURIChecks.h"
#include "i18n/uTranslations.h"

namespace {

// Scheme ids of the scheme table.
constexpr int kAnyScheme = 146;
constexpr int kGeoScheme = 36;

}  // namespace

TVCardTextChildPanel::TVCardTextChildPanel(TComponent* AOwner, bool aShowPref, bool aShowLang, bool aShowType,
                                           qint32 aCode, int aCaptionSlot, TStoreAs aStoreAs, bool aListed)
    : TEditVCardChildPanel(AOwner, aShowPref, aShowLang, aShowType),
      FCode(aCode),
      FCaptionSlot(aCaptionSlot),
      FStoreAs(aStoreAs),
      FListed(aListed) {}

// The base class has to create the edit and the slider before they can be tagged. Both are tested
// for null.
void TVCardTextChildPanel::CreateControls() {
  TEditVCardChildPanel::CreateControls();
  if (!FListed) return;
  // The contact list shows the preferred name and address: their changes
  // refresh it.
  if (FTextEdt) FTextEdt->SetTag(1);
  if (PrefTrackBar()) PrefTrackBar()->SetTag(1);
}

void TVCardTextChildPanel::SetCaption() {
  SetTextLabel(FCaptionSlot == 0 ? QStringLiteral("XML") : GlobalTranslations().GetItem(FCaptionSlot));
}

void TVCardTextChildPanel::AfterCreation() {
  TEditVCardChildPanel::AfterCreation();
  SetCaption();
}

// The fixed "XML" caption has no translation slot, so it is set once in AfterCreation and left
// alone here.
void TVCardTextChildPanel::UpdateTranslation() {
  TEditVCardChildPanel::UpdateTranslation();
  if (FCaptionSlot != 0) SetCaption();
}

// Guards loading and saving alike: a null property and one of another kind both come out as
// nullptr, so callers need a single test.
TVCardProperty* TVCardTextChildPanel::OfKind(TVCardProperty* aProperty) const {
  return aProperty != nullptr && aProperty->NameCode() == FCode ? aProperty : nullptr;
}

void TVCardTextChildPanel::LoadFromProperty(TVCardProperty* aProperty) {
  TEditVCardChildPanel::LoadFromProperty(aProperty);
  TVCardProperty* Property = OfKind(aProperty);
  if (Property == nullptr) return;
  // The address is shown only when the row can store one and the property is not marked as text;
  // otherwise the unescaped value is shown. A birthplace held as a geo: address therefore appears
  // as that address, and one held as text appears without its escapes.
  const auto* WithURI = dynamic_cast<const TVCardPropertyURI*>(Property);
  if (FStoreAs != TStoreAs::Text && WithURI != nullptr && !WithURI->TextValue())
    SetText(WithURI->URI());
  else
    SetText(Property->UnEscapedValue());
}

void TVCardTextChildPanel::UpdateVCard(TVCard* aVCard) {
  TEditVCardChildPanel::UpdateVCard(aVCard);
  TVCardProperty* Property = OfKind(FindProperty<TVCardProperty>(aVCard));
  if (Property == nullptr) return;
  auto* WithURI = dynamic_cast<TVCardPropertyURI*>(Property);
  const QString Typed = Text();
  // Text rows take this path even if the property class could hold an address, and so does a
  // property that is not a TVCardPropertyURI.
  if (FStoreAs == TStoreAs::Text || WithURI == nullptr) {
    Property->ReplaceValue(VCardEscapeText(Typed));
    Property->SetValueParam(VCARD_VALUE_TEXT);
    return;
  }
  const bool IsAddress = IsURIWithScheme(Typed, FStoreAs == TStoreAs::URIOrText ? kAnyScheme : kGeoScheme);
  // The birthplace and death-place rows leave the VALUE parameter alone.
  const bool WritesValueParam = FStoreAs == TStoreAs::URIOrText;
  if (IsAddress) {
    if (WritesValueParam) WithURI->SetValueParam(VCARD_VALUE_URI);
    // Value and address exclude each other: each branch empties the form it does not use and sets
    // the text flag to match. LoadFromProperty reads that flag to choose what to show, so a wrong
    // flag would bring up the emptied form.
    WithURI->ReplaceValue(QString());
    WithURI->SetTextValue(false);
    WithURI->SetURI(Typed);
  } else {
    if (WritesValueParam) WithURI->SetValueParam(VCARD_VALUE_TEXT);
    WithURI->SetURI(QString());
    WithURI->SetTextValue(true);
    WithURI->ReplaceValue(VCardEscapeText(Typed));
  }
}

// Flags, code, caption slot and storage of each row.
TVCardChildPanel_FN::TVCardChildPanel_FN(TComponent* AOwner)
    : TVCardTextChildPanel(AOwner, true, true, true, VCARD_PROP_FN, 986, TStoreAs::Text, true) {}
// The three flags stand for preference, language and type. An e-mail address gets no language
// choice, and the last argument marks its edit and slider for the contact list.
TVCardChildPanel_EMAIL::TVCardChildPanel_EMAIL(TComponent* AOwner)
    : TVCardTextChildPanel(AOwner, true, false, true, VCARD_PROP_EMAIL, 108, TStoreAs::Text, true) {}
TVCardChildPanel_ROLE::TVCardChildPanel_ROLE(TComponent* AOwner)
    : TVCardTextChildPanel(AOwner, true, true, true, VCARD_PROP_ROLE, 1001, TStoreAs::Text) {}
TVCardChildPanel_TITLE::TVCardChildPanel_TITLE(TComponent* AOwner)
    : TVCardTextChildPanel(AOwner, true, true, true, VCARD_PROP_TITLE, 1002, TStoreAs::Text) {}
TVCardChildPanel_PRODID::TVCardChildPanel_PRODID(TComponent* AOwner)
    : TVCardTextChildPanel(AOwner, false, false, false, VCARD_PROP_PRODID, 999, TStoreAs::Text) {}
// Slot 0 selects the fixed caption in SetCaption.
TVCardChildPanel_XML::TVCardChildPanel_XML(TComponent* AOwner)
    : TVCardTextChildPanel(AOwner, false, false, false, VCARD_PROP_XML, 0, TStoreAs::Text) {}
// The only row here with URIOrText, and so the only one that switches the VALUE parameter between
// address and text.
TVCardChildPanel_UID::TVCardChildPanel_UID(TComponent* AOwner)
    : TVCardTextChildPanel(AOwner, false, false, false, VCARD_PROP_UID, 1004, TStoreAs::URIOrText) {}
TVCardChildPanel_BIRTHPLACE::TVCardChildPanel_BIRTHPLACE(TComponent* AOwner)
    : TVCardTextChildPanel(AOwner, false, true, false, VCARD_PROP_BIRTHPLACE, 541, TStoreAs::GeoURIOrText) {}
TVCardChildPanel_DEATHPLACE::TVCardChildPanel_DEATHPLACE(TComponent* AOwner)
    : TVCardTextChildPanel(AOwner, false, true, false, VCARD_PROP_DEATHPLACE, 545, TStoreAs::GeoURIOrText) {}

// --- The memo rows

TVCardMemoTextChildPanel::TVCardMemoTextChildPanel(TComponent* AOwner, bool aShowPref, bool aShowLang, bool aShowType,
                                                   qint32 aCode, int aCaptionSlot)
    : TMemoVCardChildPanel(AOwner, aShowPref, aShowLang, aShowType), FCode(aCode), FCaptionSlot(aCaptionSlot) {}

void TVCardMemoTextChildPanel::AfterCreation() {
  TMemoVCardChildPanel::AfterCreation();
  SetTextLabel(GlobalTranslations().GetItem(FCaptionSlot));
}

// Needs no special case for slot 0, because each memo row passes a real caption slot.
void TVCardMemoTextChildPanel::UpdateTranslation() {
  TMemoVCardChildPanel::UpdateTranslation();
  SetTextLabel(GlobalTranslations().GetItem(FCaptionSlot));
}

namespace {

// The list field of a list property; nullptr for the note.
const QStringList* ListOf(const TVCardProperty& aProperty) {
  // The result points at the list inside the property, so it must not be used after the property
  // is gone.
  if (const auto* Categories = dynamic_cast<const TVCardPropertyCategories*>(&aProperty))
    return &Categories->Categories();
  if (const auto* Nicknames = dynamic_cast<const TVCardPropertyNickname*>(&aProperty)) return &Nicknames->Nicknames();
  if (const auto* Org = dynamic_cast<const TVCardPropertyOrg*>(&aProperty)) return &Org->OrgNames();
  return nullptr;
}

}  // namespace

void TVCardMemoTextChildPanel::LoadFromProperty(TVCardProperty* aProperty) {
  TMemoVCardChildPanel::LoadFromProperty(aProperty);
  if (aProperty == nullptr || aProperty->NameCode() != FCode) return;
  {
    // Encoding and character set come from the property's own parameters and are needed to decode
    // the stored bytes before the escapes are resolved into lines.
    const bool QP = aProperty->EncodingParam() == kVCardEncodingQuotedPrintable;
    const int CodePage = VCardCharsetCodePage(aProperty->Charset());
    QStringList Lines;
    if (const QStringList* Items = ListOf(*aProperty))
      (void)VCardUnescapeItems(Items, &Lines, QP, CodePage);
    else
      (void)VCardUnescapeLines(aProperty->Value(), &Lines, QP, CodePage);
    // Without decoded lines the memo keeps what the base class left in it.
    if (!Lines.isEmpty() && FTextMem) FTextMem->SetLines(Lines);
  }
  // What the memo shows now is the old text.
  FOldText = Text();
}

void TVCardMemoTextChildPanel::UpdateVCard(TVCard* aVCard) {
  TMemoVCardChildPanel::UpdateVCard(aVCard);
  TVCardProperty* Property = FindProperty<TVCardProperty>(aVCard);
  if (Property == nullptr || Property->NameCode() != FCode) return;
  // A row without a memo writes an empty value.
  const QStringList Lines = FTextMem ? FTextMem->Lines() : QStringList();
  // The value is rewritten below as plain escaped text. Parameters left from an old
  // quoted-printable value would make the next load decode it a second time.
  Property->RemoveParameter(VCARD_PARAM_ENCODING);
  Property->RemoveParameter(VCARD_PARAM_CHARSET);
  Property->SetValueParam(VCARD_VALUE_TEXT);
  QStringList Item;
  // All memo lines become one list item, so the lines "A" and "B" are stored as a single entry
  // with an escaped line break, not as two entries.
  VCardSetEscapedLines(&Lines, &Item);
  // The classes tested here must match those in ListOf, or a row would read one field and write
  // another. The note matches none of them and writes its joined lines as the plain value.
  if (auto* Categories = dynamic_cast<TVCardPropertyCategories*>(Property))
    Categories->SetCategories(Item);
  else if (auto* Nicknames = dynamic_cast<TVCardPropertyNickname*>(Property))
    Nicknames->SetNicknames(Item);
  else if (auto* Org = dynamic_cast<TVCardPropertyOrg*>(Property))
    Org->SetOrgNames(Item);
  else
    Property->ReplaceValue(VCardEscapeLines(&Lines));
}

// The only memo row without a language choice.
TVCardChildPanel_CATEGORIES::TVCardChildPanel_CATEGORIES(TComponent* AOwner)
    : TVCardMemoTextChildPanel(AOwner, true, false, true, VCARD_PROP_CATEGORIES, 542) {}
TVCardChildPanel_NICKNAME::TVCardChildPanel_NICKNAME(TComponent* AOwner)
    : TVCardMemoTextChildPanel(AOwner, true, true, true, VCARD_PROP_NICKNAME, 996) {}
TVCardChildPanel_ORG::TVCardChildPanel_ORG(TComponent* AOwner)
    : TVCardMemoTextChildPanel(AOwner, true, true, true, VCARD_PROP_ORG, 998) {}
TVCardChildPanel_NOTE::TVCardChildPanel_NOTE(TComponent* AOwner)
    : TVCardMemoTextChildPanel(AOwner, true, true, true, VCARD_PROP_NOTE, 997) {}

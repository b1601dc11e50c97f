#include "contacts/ui/uVCardURIRows.h"

#include <exception>

#include "contacts/uVCardFunctions.h"
#include "contacts/uVCardParameters.h"
#include "contacts/uVCardPropertyPhoto.h"
#include "contacts/uVCardPropertyURI.h"
#include "contacts/ui/uContactsUiLog.h"
#include "foundation/uURIChecks.h"
#include "i18n/uTranslations.h"

namespace {

// The scheme table's id for any scheme.
constexpr int kAnyScheme = 146;

// The address property of the row's kind, nullptr for one of another kind.
TVCardPropertyURI* OfKind(TVCardProperty* aProperty, qint32 aCode) {
  return aProperty != nullptr && aProperty->NameCode() == aCode ? dynamic_cast<TVCardPropertyURI*>(aProperty)
                                                                : nullptr;
}

}  // namespace

template <class TBase>
TVCardURIChildPanel<TBase>::TVCardURIChildPanel(TComponent* AOwner, bool aShowPref, bool aShowLang, bool aShowType,
                                                qint32 aCode, TURIStore aStore, int aCaptionSlot)
    : TBase(AOwner, aShowPref, aShowLang, aShowType), FCode(aCode), FStore(aStore), FCaptionSlot(aCaptionSlot) {}

template <class TBase>
void TVCardURIChildPanel<TBase>::SetCaption() {
  if (FCaptionSlot != 0) this->SetTextLabel(GlobalTranslations().GetItem(FCaptionSlot));
}

template <class TBase>
void TVCardURIChildPanel<TBase>::AfterCreation() {
  TBase::AfterCreation();
  SetCaption();
}

template <class TBase>
void TVCardURIChildPanel<TBase>::UpdateTranslation() {
  TBase::UpdateTranslation();
  SetCaption();
}

template <class TBase>
void TVCardURIChildPanel<TBase>::LoadFromProperty(TVCardProperty* aProperty) {
  TBase::LoadFromProperty(aProperty);
  const TVCardPropertyURI* Property = OfKind(aProperty, FCode);
  if (Property == nullptr) return;
  // A web address or key read without VALUE=uri is held as text.
  const bool ShowsText = (FStore == TURIStore::URL || FStore == TURIStore::URIOrText) && Property->TextValue();
  this->SetText(ShowsText ? Property->UnEscapedValue() : Property->URI());
}

template <class TBase>
void TVCardURIChildPanel<TBase>::UpdateVCard(TVCard* aVCard) {
  TBase::UpdateVCard(aVCard);
  TVCardPropertyURI* Property = OfKind(this->template FindProperty<TVCardProperty>(aVCard), FCode);
  if (Property == nullptr) return;
  const QString Typed = this->Text();
  switch (FStore) {
    case TURIStore::URI:
      Property->SetURI(Typed);
      Property->SetValueParam(VCARD_VALUE_URI);
      break;
    case TURIStore::URINoValue: Property->SetURI(Typed); break;
    case TURIStore::AsTyped:
      Property->ReplaceValue(Typed);
      Property->SetValueParam(VCARD_VALUE_URI);
      break;
    case TURIStore::URL:
      // No longer text first, so that the value is rebuilt from the address.
      Property->SetTextValue(false);
      Property->SetURI(Typed);
      Property->SetValueParam(VCARD_VALUE_URI);
      break;
    case TURIStore::URIOrText:
      if (IsURIWithScheme(Typed, kAnyScheme)) {
        Property->SetValueParam(VCARD_VALUE_URI);
        Property->ReplaceValue(QString());
        Property->SetTextValue(false);
        Property->SetURI(Typed);
      } else {
        Property->SetValueParam(VCARD_VALUE_TEXT);
        Property->SetURI(QString());
        Property->SetTextValue(true);
        Property->ReplaceValue(VCardEscapeText(Typed));
      }
      break;
  }
}

template class TVCardURIChildPanel<TEditVCardChildPanel>;
template class TVCardURIChildPanel<TURIChildPanel>;

// Flags, code, storage and caption of each row.
TVCardChildPanel_GEO::TVCardChildPanel_GEO(TComponent* AOwner)
    : TVCardURIChildPanel(AOwner, true, false, true, VCARD_PROP_GEO, TURIStore::URI, 982) {}
TVCardChildPanel_CALADRURI::TVCardChildPanel_CALADRURI(TComponent* AOwner)
    : TVCardURIChildPanel(AOwner, true, false, true, VCARD_PROP_CALADRURI, TURIStore::AsTyped, 983) {}
TVCardChildPanel_CALURI::TVCardChildPanel_CALURI(TComponent* AOwner)
    : TVCardURIChildPanel(AOwner, true, false, true, VCARD_PROP_CALURI, TURIStore::AsTyped, 119) {}
TVCardChildPanel_FBURL::TVCardChildPanel_FBURL(TComponent* AOwner)
    : TVCardURIChildPanel(AOwner, true, false, true, VCARD_PROP_FBURL, TURIStore::URI) {}
TVCardChildPanel_IMPP::TVCardChildPanel_IMPP(TComponent* AOwner)
    : TVCardURIChildPanel(AOwner, true, false, true, VCARD_PROP_IMPP, TURIStore::URINoValue) {}
TVCardChildPanel_MEMBER::TVCardChildPanel_MEMBER(TComponent* AOwner)
    : TVCardURIChildPanel(AOwner, true, false, false, VCARD_PROP_MEMBER, TURIStore::URI) {}
TVCardChildPanel_ORG_DIRECTORY::TVCardChildPanel_ORG_DIRECTORY(TComponent* AOwner)
    : TVCardURIChildPanel(AOwner, true, true, true, VCARD_PROP_ORG_DIRECTORY, TURIStore::URINoValue) {}
TVCardChildPanel_SOUND::TVCardChildPanel_SOUND(TComponent* AOwner)
    : TVCardURIChildPanel(AOwner, true, true, true, VCARD_PROP_SOUND, TURIStore::URI) {}
TVCardChildPanel_SOURCE::TVCardChildPanel_SOURCE(TComponent* AOwner)
    : TVCardURIChildPanel(AOwner, true, false, false, VCARD_PROP_SOURCE, TURIStore::URI) {}
TVCardChildPanel_URL::TVCardChildPanel_URL(TComponent* AOwner)
    : TVCardURIChildPanel(AOwner, true, false, true, VCARD_PROP_URL, TURIStore::URL) {}
TVCardChildPanel_KEY::TVCardChildPanel_KEY(TComponent* AOwner)
    : TVCardURIChildPanel(AOwner, true, false, true, VCARD_PROP_KEY, TURIStore::URIOrText, 989) {}

// --- The picture rows

TVCardImageChildPanel::TVCardImageChildPanel(TComponent* AOwner, bool aShowLang, qint32 aCode)
    : TImageURIChildPanel(AOwner, true, aShowLang, true), FCode(aCode) {}

void TVCardImageChildPanel::LoadFromProperty(TVCardProperty* aProperty) {
  TImageURIChildPanel::LoadFromProperty(aProperty);
  const TVCardPropertyURI* Property = OfKind(aProperty, FCode);
  if (Property == nullptr) return;
  SetText(Property->TextValue() ? Property->UnEscapedValue() : Property->URI());
  SetRawText(Property->Value());
  SetEncoding(Property->EncodingParam());
  if (LoadBitmapFromProperty(aProperty) && PaintImage()) RepaintImage();
  UpdateButtons();
}

void TVCardImageChildPanel::UpdateVCard(TVCard* aVCard) {
  TImageURIChildPanel::UpdateVCard(aVCard);
  auto* Property = dynamic_cast<TVCardPropertyPhoto*>(OfKind(FindProperty<TVCardProperty>(aVCard), FCode));
  if (Property == nullptr) return;
  // An inline picture goes out as the row holds it: rebuilt as an address, its
  // base64 would have each "/" escaped, which readers of data: addresses that do
  // not unescape them misread.
  if (HasDataURI())
    Property->SetValue(Text());
  else
    Property->SetURI(Text());
  Property->SetValueParam(VCARD_VALUE_URI);
  StoreBitmapInProperty(*Property);
}

TVCardChildPanel_PHOTO::TVCardChildPanel_PHOTO(TComponent* AOwner)
    : TVCardImageChildPanel(AOwner, false, VCARD_PROP_PHOTO) {}
TVCardChildPanel_LOGO::TVCardChildPanel_LOGO(TComponent* AOwner) : TVCardImageChildPanel(AOwner, true, VCARD_PROP_LOGO) {}

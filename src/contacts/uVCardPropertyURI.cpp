#include "contacts/uVCardPropertyURI.h"

#include "contacts/uVCardParameters.h"

TVCardPropertyURI::TVCardPropertyURI(TVCardPropertyOwner* aOwner) : TVCardProperty(aOwner) {}

TVCardPropertyURI::TVCardPropertyURI(TVCardPropertyOwner* aOwner, qint32 aCode, bool aAlwaysURI)
    : TVCardProperty(aOwner, aCode), FTextValue(!aAlwaysURI), FAlwaysURI(aAlwaysURI) {}

void TVCardPropertyURI::SetParameters(const QString& aValue) {
  TVCardProperty::SetParameters(aValue);
  FTextValue = !FAlwaysURI && (IndexOfParameter(VCARD_PARAM_VALUE) < 0 || ValueParam() == VCARD_VALUE_TEXT);
}

void TVCardPropertyURI::SetValue(const QString& aValue) {
  TVCardProperty::SetValue(aValue);
  if (!FTextValue) FURI.SetURI(aValue);
}

void TVCardPropertyURI::SetURI(const QString& aValue) {
  FURI.SetURI(aValue);
  BuildValue();
}

void TVCardPropertyURI::BuildValue() {
  if (!FTextValue) FValue = FURI.URI();
}

bool TVCardPropertyURI::HasContents() const {
  return FTextValue ? TVCardProperty::HasContents() : !FURI.URI().isEmpty();
}

QString TVCardPropertyURI::AsHTMLString() const {
  if (FTextValue) return TVCardProperty::AsHTMLString();
  return HTMLEscapeLine(DecodedURIPath()) + QStringLiteral("<br>");
}

void TVCardPropertyURI::Initialize() {
  TVCardProperty::Initialize();
  FURI.SetURI({});
}

bool TVCardPropertyURI::CopyToProperty(TVCardProperty* aProperty) const {
  auto* target = dynamic_cast<TVCardPropertyURI*>(aProperty);
  if (target == nullptr || !TVCardProperty::CopyToProperty(target)) return false;
  target->FTextValue = FTextValue;
  target->FURI.SetURI(FURI.URI());
  return true;
}

/*
 * Maps the kind word to a code and back through one table indexed by the code. Reading keeps the
 * original text beside the code, while SetKind rebuilds the text and marks the property edited,
 * which makes HasContents look at the code instead.
 */
#include "contacts/uVCardPropertyKind.h"

#include "foundation/uAsciiCase.h"

namespace {
constexpr QStringView kKindWords[] = {u"", u"individual", u"group", u"org", u"location", u"application"};
}  // namespace

void TVCardPropertyKind::SetValue(const QString& aValue) {
  TVCardProperty::SetValue(aValue);
  FKind = VCARD_KIND_NONE;
  for (qint32 code = VCARD_KIND_INDIVIDUAL; code <= VCARD_KIND_APPLICATION; ++code) {
    if (SameTextAscii(aValue, kKindWords[code])) FKind = code;
  }
}

bool TVCardPropertyKind::HasContents() const {
  return FEdited ? FKind > VCARD_KIND_NONE && FKind <= VCARD_KIND_APPLICATION : TVCardProperty::HasContents();
}

void TVCardPropertyKind::BuildValue() {
  // SetKind stores any number, so the range is tested before the table is indexed: SetKind(9)
  // leaves the code at 9, the value empty and HasContents false.
  FValue = FKind > VCARD_KIND_NONE && FKind <= VCARD_KIND_APPLICATION ? kKindWords[FKind].toString() : QString();
  FEdited = true;
}

void TVCardPropertyKind::Initialize() {
  TVCardProperty::Initialize();
  FKind = VCARD_KIND_NONE;
  FEdited = false;
}

bool TVCardPropertyKind::CopyToProperty(TVCardProperty* aProperty) const {
  auto* target = dynamic_cast<TVCardPropertyKind*>(aProperty);
  if (target == nullptr || !TVCardProperty::CopyToProperty(target)) return false;
  target->FKind = FKind;
  target->FEdited = FEdited;
  return true;
}

void TVCardPropertyKind::SetKind(qint32 aValue) {
  FKind = aValue;
  BuildValue();
}

/*
 * Keeps a version code in step with the version text. SetValue derives the code from the text,
 * CopyToProperty adds the code to what the base class copies, and CheckIntegrity forces both to
 * 4.0 whatever was held.
 */
#include "contacts/uVCardPropertyVersion.h"

#include "foundation/uAsciiCase.h"

void TVCardPropertyVersion::SetValue(const QString& aValue) {
  TVCardProperty::SetValue(aValue);
  if (SameTextAscii(aValue, u"2.1")) {
    FVersion = VCARD_VERSION_21;
  } else if (SameTextAscii(aValue, u"3.0")) {
    FVersion = VCARD_VERSION_30;
  } else if (SameTextAscii(aValue, u"4.0")) {
    FVersion = VCARD_VERSION_40;
  } else {
    FVersion = VCARD_VERSION_OTHER;
  }
}

void TVCardPropertyVersion::Initialize() {
  TVCardProperty::Initialize();
  // NONE means that no value has been set; setting an empty value gives OTHER.
  FVersion = VCARD_VERSION_NONE;
}

bool TVCardPropertyVersion::CopyToProperty(TVCardProperty* aProperty) const {
  auto* target = dynamic_cast<TVCardPropertyVersion*>(aProperty);
  if (target == nullptr || !TVCardProperty::CopyToProperty(target)) return false;
  target->FVersion = FVersion;
  return true;
}

bool TVCardPropertyVersion::CheckIntegrity() {
  TVCardProperty::SetValue(QStringLiteral("4.0"));
  FVersion = VCARD_VERSION_40;
  return true;
}

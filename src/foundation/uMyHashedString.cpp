#include "foundation/uMyHashedString.h"

#include "foundation/uTextHelpers.h"

TMyHashedString::TMyHashedString(const QString& aString) { SetStringValue(aString); }

void TMyHashedString::SetStringValue(const QString& Value) {
  FStringValue = Value;
  FHash = HashString(Value);
}

/*
 * Overrules the base class so that VALUE=text makes the identifier plain text.
 */
#include "contacts/uVCardPropertyUID.h"

#include "contacts/uVCardParameters.h"

void TVCardPropertyUID::SetParameters(const QString& aValue) {
  TVCardPropertyURI::SetParameters(aValue);
  FTextValue = ValueParam() == VCARD_VALUE_TEXT;
}

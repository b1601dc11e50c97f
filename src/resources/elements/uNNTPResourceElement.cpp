#include "resources/elements/uNNTPResourceElement.h"

#include "foundation/uNumberConversions.h"
#include "foundation/uURI.h"

QString TNNTPResourceElement::GetNewsGroup() const {
  const TURI* Address = BaseURI();
  return Address != nullptr ? Address->GetDecodedSegment(0) : QString();
}

QString TNNTPResourceElement::MessageID() const {
  const TURI* Address = BaseURI();
  return FUseMsgID && Address != nullptr ? Address->FileName() : QString();
}

qint64 TNNTPResourceElement::MessageNumber() const {
  const TURI* Address = BaseURI();
  if (FUseMsgID || Address == nullptr) return 0;
  return SafeStrToInt64(Address->GetDecodedSegment(1));
}

bool TNNTPResourceElement::CopyToPanel(INNTPPanel*) { return false; }

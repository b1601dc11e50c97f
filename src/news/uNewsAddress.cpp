#include "news/uNewsAddress.h"

#include "foundation/uURI.h"

bool ParseNewsAddress(const QString& aText, TURI& aAddress) {
  if (aText.trimmed().isEmpty()) return false;
  aAddress.SetURI(aText.trimmed());
  return aAddress.SchemeStr().compare(QLatin1String("nntp"), Qt::CaseInsensitive) == 0 && !aAddress.Host().isEmpty();
}

bool HasPathSegment(const TURI& aAddress) { return !aAddress.GetDecodedSegment(0).isEmpty(); }

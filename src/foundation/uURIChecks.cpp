#include "foundation/uURIChecks.h"

#include "foundation/uURI.h"

bool IsURIWithScheme(const QString& aText, int aScheme) {
  TURI URI;
  URI.SetURI(aText);
  return URI.HasScheme() && URI.HasPath() && (aScheme == kSchemeUnknown || URI.Scheme() == aScheme);
}

bool IsFullURI(const QString& aText) {
  TURI URI;
  URI.SetURI(aText);
  return URI.HasScheme() && (URI.HasPath() || URI.HasHost());
}

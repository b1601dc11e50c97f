#include "resources/elements/uCacheControl.h"

#include <QStringList>

#include "foundation/uNumberConversions.h"

namespace {

// Blanks and control characters both count as padding around a directive.
QString TrimPadding(const QString& aText) {
  qsizetype First = 0;
  qsizetype Last = aText.size();
  while (First < Last && aText.at(First).unicode() <= 0x20) ++First;
  while (Last > First && aText.at(Last - 1).unicode() <= 0x20) --Last;
  return aText.mid(First, Last - First);
}

}  // namespace

void TCacheControl::Clear() {
  FRawValue.clear();
  FNo_Cache_Field.clear();
  FPrivate_Field.clear();
  FMax_Age = kCacheControlAbsent;
  FMin_Fresh = kCacheControlAbsent;
  FSMax_Age = kCacheControlAbsent;
  FMax_Stale_Value = kCacheControlAbsent;
  FNo_Cache = false;
  FNo_Store = false;
  FNo_Transform = false;
  FOnly_If_Cached = false;
  FPublic = false;
  FPrivate = false;
  FMust_Revalidate = false;
  FProxy_Revalidate = false;
  FMax_Stale = false;
}

void TCacheControl::SetRawValue(const QString& aValue) {
  Clear();
  FRawValue = aValue;
  // Quotes do not protect a comma: a quoted list is cut like any other text.
  for (const QString& Item : aValue.split(QLatin1Char(','))) {
    const QString Directive = TrimPadding(Item);
    if (Directive.isEmpty()) continue;
    const qsizetype Equals = Directive.indexOf(QLatin1Char('='));
    if (Equals < 0) {
      ApplyDirective(Directive, QString());
    } else {
      ApplyDirective(TrimPadding(Directive.left(Equals)), TrimPadding(Directive.mid(Equals + 1)));
    }
  }
}

void TCacheControl::ApplyDirective(const QString& aName, const QString& aValue) {
  // Names are compared exactly, as the header's producers write them.
  if (aName == QLatin1String("no-cache")) {
    FNo_Cache = true;
    FNo_Cache_Field = aValue;
  } else if (aName == QLatin1String("no-store")) {
    FNo_Store = true;
  } else if (aName == QLatin1String("max-age")) {
    TryStrToInt32(aValue, FMax_Age);
  } else if (aName == QLatin1String("max-stale")) {
    FMax_Stale = true;
    if (!aValue.isEmpty()) TryStrToInt32(aValue, FMax_Stale_Value);
  } else if (aName == QLatin1String("min-fresh")) {
    TryStrToInt32(aValue, FMin_Fresh);
  } else if (aName == QLatin1String("no-transform")) {
    FNo_Transform = true;
  } else if (aName == QLatin1String("only-if-cached")) {
    FOnly_If_Cached = true;
  } else if (aName == QLatin1String("public")) {
    FPublic = true;
  } else if (aName == QLatin1String("private")) {
    FPrivate = true;
    FPrivate_Field = aValue;
  } else if (aName == QLatin1String("must-revalidate")) {
    FMust_Revalidate = true;
  } else if (aName == QLatin1String("proxy-revalidate")) {
    FProxy_Revalidate = true;
  } else if (aName == QLatin1String("s-maxage")) {
    // The directive RFC 7234 defines for a shared age; the freshness rule
    // prefers it to max-age.
    TryStrToInt32(aValue, FSMax_Age);
  }
}

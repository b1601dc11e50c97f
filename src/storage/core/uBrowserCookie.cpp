#include "storage/core/uBrowserCookie.h"

#include <QStringList>

#include "foundation/uAsciiCase.h"
#include "foundation/uDateTime.h"
#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uIDN.h"
#include "foundation/uPublicSuffixList.h"
#include "foundation/uTextHelpers.h"
#include "foundation/uURI.h"

namespace {
constexpr double kSecondsPerDay = 86400.0;

// Blanks and control characters at both ends, as the header reader trims.
QString TrimPiece(const QString& aText) {
  qsizetype first = 0;
  qsizetype last = aText.size();
  while (first < last && aText[first].unicode() <= 0x20) ++first;
  while (last > first && aText[last - 1].unicode() <= 0x20) --last;
  return aText.mid(first, last - first);
}

bool AllDigits(QStringView aText) {
  if (aText.isEmpty()) return false;
  for (const QChar c : aText)
    if (c < u'0' || c > u'9') return false;
  return true;
}

// Takes the text before the first aSeparator off the front of aRest (both trimmed);
// false when there is no separator.
bool TakeToken(QString& aRest, QChar aSeparator, QString& aToken) {
  aRest = TrimPiece(aRest);
  const qsizetype at = aRest.indexOf(aSeparator);
  if (at < 0) return false;
  aToken = TrimPiece(aRest.left(at));
  aRest = aRest.mid(at + 1);
  return true;
}

// "hh:mm:ss", each part exactly two digits.
bool ParseTime(const QString& aText, int& aHours, int& aMinutes, int& aSeconds) {
  const QStringList parts = aText.split(u':');
  if (parts.size() != 3) return false;
  int values[3] = {};
  for (int i = 0; i < 3; ++i) {
    const QString part = TrimPiece(parts[i]);
    if (part.size() != 2 || !AllDigits(part)) return false;
    values[i] = part.toInt();
  }
  if (values[0] > 23 || values[1] > 59 || values[2] > 59) return false;
  aHours = values[0];
  aMinutes = values[1];
  aSeconds = values[2];
  return true;
}

// The rules count only when a list was read; without one no Domain cookie is taken.
bool SuffixListLoaded() {
  return GlobalPublicSuffixList != nullptr && GlobalPublicSuffixList->Rules() != nullptr &&
         GlobalPublicSuffixList->Rules()->Count() > 0;
}
}  // namespace

bool ParseCookieExpires(const QString& aValue, double& aDateTime) {
  QString rest = AsciiLowerCase(aValue);
  QString weekday;
  if (!TakeToken(rest, u',', weekday) || WeekdayIndexFromText(weekday) < 0) return false;
  rest = TrimPiece(rest);
  QString day;
  QString month;
  QString year;
  const qsizetype blank = rest.indexOf(u' ');
  if (blank == 2) {
    // "06 nov 1994": the day has two digits here.
    if (!TakeToken(rest, u' ', day) || !TakeToken(rest, u' ', month) || !TakeToken(rest, u' ', year)) return false;
  } else {
    if (!TakeToken(rest, u'-', day) || !TakeToken(rest, u'-', month) || !TakeToken(rest, u' ', year)) return false;
  }
  QString time;
  if (!TakeToken(rest, u' ', time) || TrimPiece(rest) != QLatin1String("gmt")) return false;
  const int dayValue = DayFromText(day);
  const int monthIndex = MonthIndexFromText(month);
  const int yearValue = YearFromText(year);
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  if (dayValue < 0 || monthIndex < 0 || yearValue < 0 || !ParseTime(time, hours, minutes, seconds)) return false;
  double result = 0;
  if (!TryEncodeDateTimeParts(dayValue, monthIndex, yearValue, hours, minutes, seconds, result)) return false;
  aDateTime = result;
  return true;
}

TBrowserCookie::TBrowserCookie() { Initialize(); }

void TBrowserCookie::Initialize() {
  Name.clear();
  Value.clear();
  Domain.clear();
  Path.clear();
  Creation = NowUTC();
  Expires = 0;
  MaxAge = kCookieNoMaxAge;
  ID = 0;
  HTTPonly = false;
  Secure = false;
  Persistent = true;
  HostOnly = false;
  MustFree = false;
}

bool TBrowserCookie::CheckDomainName(const QString& aDomain) {
  if (aDomain.isEmpty() || aDomain.startsWith(u'.') || aDomain.endsWith(u'.') ||
      aDomain.contains(QLatin1String("..")))
    return false;
  for (const QChar c : aDomain)
    if (c != u'.' && (c < u'0' || c > u'9')) return true;
  return false;  // an IPv4 address, or digits that could be read as one
}

bool TBrowserCookie::ParseNameValue(const QString& aText) {
  const qsizetype equals = aText.indexOf(u'=');
  if (equals < 0) return false;
  const QString name = TrimPiece(aText.left(equals));
  if (name.isEmpty()) return false;
  Name = name;
  Value = TrimPiece(aText.mid(equals + 1));
  return true;
}

bool TBrowserCookie::ParseDomain(const TURI& aURI, const QString& aValue) {
  // The request host is held in ASCII form and so are the suffix rules: the domain is
  // compared, checked and kept in that form too, so that a Unicode spelling neither
  // misses its host nor slips past a rule.
  QString ascii;
  if (!HostToASCII(aValue, ascii)) return false;
  QString domain = AsciiLowerCase(ascii);
  qsizetype dots = 0;
  while (dots < domain.size() && domain[dots] == u'.') ++dots;
  domain.remove(0, dots);
  if (!CheckDomainName(domain)) return true;  // ignored: the cookie becomes host-only

  const QString host = aURI.Host();
  if (!SameTextAscii(host, domain) && !IsSubdomainOf(domain, host)) return false;
  if (!SuffixListLoaded() || !GlobalPublicSuffixList->CheckDomain(domain)) return false;
  Domain = domain;
  return true;
}

void TBrowserCookie::ParsePath(const QString& aValue) {
  if (aValue.isEmpty() || aValue[0] != u'/') return;
  for (const QChar c : aValue)
    if (c < u' ' || c > u'}' || c == u';') return;
  Path = aValue;
}

void TBrowserCookie::ParseMaxAge(const QString& aValue) {
  if (aValue.isEmpty() || aValue.size() > 10) return;
  const QStringView digits = aValue[0] == u'-' ? QStringView(aValue).mid(1) : QStringView(aValue);
  if (!AllDigits(digits)) return;
  bool ok = false;
  const qint64 value = aValue.toLongLong(&ok);
  if (!ok || value < INT_MIN || value > INT_MAX) return;
  MaxAge = static_cast<qint32>(value);
}

void TBrowserCookie::ParseExpires(const QString& aValue) {
  double expires = 0;
  if (ParseCookieExpires(aValue, expires)) Expires = expires;
}

bool TBrowserCookie::Parse(const TURI& aURI, const QString& aCookieStr) {
  if (aCookieStr.isEmpty()) return false;
  const QStringList pieces = aCookieStr.split(u';');
  if (!ParseNameValue(TrimPiece(pieces[0]))) return false;
  for (qsizetype i = 1; i < pieces.size(); ++i) {
    const QString piece = TrimPiece(pieces[i]);
    const qsizetype equals = piece.indexOf(u'=');
    if (equals < 0) {
      const QString flag = AsciiLowerCase(piece);
      if (flag == QLatin1String("secure")) Secure = true;
      else if (flag == QLatin1String("httponly")) HTTPonly = true;
      continue;
    }
    const QString name = AsciiLowerCase(TrimPiece(piece.left(equals)));
    const QString value = TrimPiece(piece.mid(equals + 1));
    if (name == QLatin1String("domain")) {
      if (!ParseDomain(aURI, value)) return false;
    } else if (name == QLatin1String("path")) {
      ParsePath(value);
    } else if (name == QLatin1String("max-age")) {
      ParseMaxAge(value);
    } else if (name == QLatin1String("expires")) {
      ParseExpires(value);
    }
  }
  return true;
}

bool TBrowserCookie::Finalize(const TURI& aURI) {
  if (Domain.isEmpty()) {
    const QString host = aURI.Host();
    // A device or server reached by its IPv4 address keeps its cookies, as any
    // browser's: host-only, they go back to that one address and never to others.
    if (!CheckDomainName(host) && !aURI.IsIPv4()) return false;
    Domain = host;
    HostOnly = true;
  }
  // An address without any path (a bare "http://host") is at the root too.
  if (Path.isEmpty()) Path = aURI.FolderPath();
  if (Path.isEmpty()) Path = QStringLiteral("/");
  if (MaxAge == kCookieNoMaxAge && Expires == 0) {
    Persistent = false;
    return true;
  }
  Persistent = true;
  if (MaxAge != kCookieNoMaxAge) {
    // Zero ends the cookie one second before now, so that no reader in the same
    // second (the store keeps whole seconds) still takes it for unexpired.
    Expires = NowUTC() + (MaxAge > 0 ? MaxAge : qMin(MaxAge, -1)) / kSecondsPerDay;
  }
  return true;
}

bool TBrowserCookie::CheckScope(const TURI& aURI) const {
  if (Persistent && Expires < NowUTC()) return false;
  if (Secure && aURI.Scheme() != kSchemeHttps) return false;
  const QString host = aURI.Host();
  if (host != Domain && (HostOnly || !IsSubdomainOf(Domain, host))) return false;
  const QString folder = aURI.FolderPath();
  if (Path.size() < 2) return folder.startsWith(Path, Qt::CaseInsensitive);
  return folder.compare(Path, Qt::CaseInsensitive) == 0 ||
         (folder.startsWith(Path, Qt::CaseInsensitive) && folder.size() > Path.size() && folder[Path.size()] == u'/');
}

void TBrowserCookie::CheckMaxLifetime(qint32 aMaxLifetime) {
  if (aMaxLifetime == kCookieNoLifetimeCap) return;
  const double limit = NowUTC() + aMaxLifetime;
  if (Expires > limit) Expires = limit;
}

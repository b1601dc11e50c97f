#pragma once
// One cookie of the program's own HTTP client (the browser engines keep their own):
// the reader of one Set-Cookie value, its completion for the request address, the
// test whether it goes with a request, and the lifetime cap. Session cookies live in
// the central service object, persistent ones in cookies.db, so the record sits
// here, below both.
//
// Rules kept on purpose: an Expires date is read only in the RFC 1123 and RFC 850
// forms ending in "gmt" (any other date leaves the cookie a session cookie), and the
// path test ignores letter case. A Domain attribute is accepted only when the
// public-suffix rules are loaded and do not name it (in its ASCII form) a suffix.
#include <QString>
#include <climits>

class TURI;

// MaxAge when the cookie gave none.
constexpr qint32 kCookieNoMaxAge = INT_MIN;
// CheckMaxLifetime's "no cap".
constexpr qint32 kCookieNoLifetimeCap = INT_MAX;

class TBrowserCookie {
 public:
  // Initialize: the creation time is now (UTC).
  TBrowserCookie();

  // Empty texts, no expiry, no Max-Age, ID 0, the flags off but Persistent, and the
  // creation time now.
  void Initialize();
  // Fills the cookie from one Set-Cookie value sent for aURI; false when the cookie
  // must be refused (empty value, no name, a Domain attribute that does not cover the
  // request host or that names a public suffix).
  [[nodiscard]] bool Parse(const TURI& aURI, const QString& aCookieStr);
  // Completes a parsed cookie: host-only domain, default path, session or
  // persistent, expiry from Max-Age (which wins over Expires). False when a cookie
  // without Domain comes from a host that is neither a domain name nor an IPv4
  // address.
  [[nodiscard]] bool Finalize(const TURI& aURI);
  // Whether the cookie goes with a request to aURI: not expired, secure only over
  // https, the host or (unless host-only) a subdomain, and the path.
  bool CheckScope(const TURI& aURI) const;
  // Caps the expiry at now plus aMaxLifetime days; kCookieNoLifetimeCap keeps it.
  void CheckMaxLifetime(qint32 aMaxLifetime);

  // Whether the text can be a cookie domain: not empty, no dot at either end, no
  // empty label, and not made of digits and dots only.
  static bool CheckDomainName(const QString& aDomain);

  QString Name;
  QString Value;    // as received, quotes and all
  QString Domain;   // lower case, no leading dot; the request host when host-only
  QString Path;
  double Creation = 0;  // UTC day count
  double Expires = 0;   // UTC day count; 0 for none
  qint32 MaxAge = kCookieNoMaxAge;
  qint32 ID = 0;  // the row id when read for the cookie list form
  bool HTTPonly = false;
  bool Secure = false;
  bool Persistent = true;
  bool HostOnly = false;
  // The list that holds the cookie owns it (cookies read from cookies.db).
  bool MustFree = false;

 private:
  [[nodiscard]] bool ParseNameValue(const QString& aText);
  // False refuses the whole cookie; a value that is no domain name is ignored.
  [[nodiscard]] bool ParseDomain(const TURI& aURI, const QString& aValue);
  void ParsePath(const QString& aValue);
  void ParseMaxAge(const QString& aValue);
  void ParseExpires(const QString& aValue);
};

// Reads an Expires value: "wkday, dd mon yyyy hh:mm:ss gmt" or
// "weekday, dd-mon-yy hh:mm:ss gmt" (two- or four-digit year), any letter case. False
// for any other form or an impossible date; aDateTime (UTC) is set only on success.
[[nodiscard]] bool ParseCookieExpires(const QString& aValue, double& aDateTime);

// One Set-Cookie value from a server, read for a request address and completed, then
// tested against another address: whatever the server sends, the reader must never
// crash, overrun or hang, and what it accepts must carry a name and a domain.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "../FuzzInput.h"
#include "foundation/uURI.h"
#include "storage/core/uBrowserCookie.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  static const bool ready = [] {
    // The system's suffix list: the Domain checks run over the real rules.
    CreateFuzzLookupLists();
    return true;
  }();
  (void)ready;
  // The first line is the request address, the rest the header value.
  const QString text = FuzzInputText(aData, aSize);
  const qsizetype newline = text.indexOf(u'\n');
  TURI request;
  request.SetURI(newline >= 0 ? text.left(newline) : QStringLiteral("http://www.example.co.uk/a/b/page"));
  TBrowserCookie cookie;
  if (cookie.Parse(request, newline >= 0 ? text.mid(newline + 1) : text) && cookie.Finalize(request)) {
    if (cookie.Name.isEmpty() || cookie.Domain.isEmpty() || cookie.Path.isEmpty()) std::abort();
    TURI other;
    other.SetURI(QStringLiteral("https://sub.www.example.co.uk/a/b/c/d"));
    (void)cookie.CheckScope(other);
    (void)cookie.CheckScope(request);
    cookie.CheckMaxLifetime(30);
  }
  double expires = 0;
  (void)ParseCookieExpires(text, expires);
  return 0;
}

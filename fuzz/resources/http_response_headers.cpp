// The header lines of an HTTP answer, each given to the reader the fetch threads use
// for its name: Set-Cookie, WWW-Authenticate, Age, Cache-Control, Content-Type and
// the dates. Whatever a server sends, no reader may crash, overrun or hang; an
// age is never negative nor above its ceiling, and a date read back from the text
// written for it is the same date.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "../FuzzInput.h"
#include "foundation/uURI.h"
#include "platform/net/HttpAuth.h"
#include "platform/net/HttpHeaderReaders.h"
#include "resources/elements/uCacheControl.h"
#include "resources/elements/uResourceElement.h"
#include "storage/core/uBrowserCookie.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  static const bool ready = [] {
    CreateFuzzLookupLists();
    return true;
  }();
  (void)ready;
  const QByteArray Block(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));
  TURI Request;
  Request.SetURI(QStringLiteral("https://www.example.co.uk/a/b/page"));
  QList<QByteArray> Challenges;
  TResourceElement Element(1);
  for (const QByteArray& Line : Block.split('\n')) {
    const qsizetype Colon = Line.indexOf(':');
    if (Colon <= 0) continue;
    const QByteArray Name = Line.left(Colon).trimmed().toLower();
    const QByteArray Value = Line.mid(Colon + 1).trimmed();
    if (Name == "set-cookie") {
      TBrowserCookie Cookie;
      if (Cookie.Parse(Request, QString::fromUtf8(Value)) && Cookie.Finalize(Request) &&
          (Cookie.Name.isEmpty() || Cookie.Domain.isEmpty()))
        std::abort();
    } else if (Name == "www-authenticate") {
      Challenges.append(Value);
    } else if (Name == "age") {
      qint64 Seconds = -1;
      if (net::ReadAgeSeconds(Value, Seconds) && (Seconds < 0 || Seconds > 2147483648LL)) std::abort();
    } else if (Name == "cache-control") {
      TCacheControl Control;
      Control.SetRawValue(QString::fromLatin1(Value));
      (void)Control.cc_Max_Age();
    } else if (Name == "content-type") {
      Element.SetContentType(QString::fromLatin1(Value));
      (void)Element.ContentType();
      (void)Element.CharSet();
    } else if (Name == "date" || Name == "expires" || Name == "last-modified") {
      QDateTime Date;
      if (net::ReadHttpDate(Value, Date)) {
        QDateTime Again;
        if (!net::ReadHttpDate(net::FormatHttpDate(Date), Again) || Again != Date) std::abort();
      }
    }
  }
  const QList<net::TAuthChallenge> Parsed = net::ParseAuthChallenges(Challenges);
  net::TAuthChallenge Chosen;
  if (net::ChooseAuthChallenge(Parsed, Chosen) && Chosen.Scheme == net::TAuthScheme::asOther) std::abort();
  return 0;
}

#include "platform/net/HttpClient.h"

#include <QIODevice>

#include "platform/net/CurlTransfer.h"
#include "platform/net/NetLog.h"

namespace net {

namespace {

bool IsHttpScheme(const QUrl& aUrl) {
  const QString Scheme = aUrl.scheme().toLower();
  return Scheme == QLatin1String("http") || Scheme == QLatin1String("https");
}

bool IsRedirect(int aCode) { return aCode == 301 || aCode == 302 || aCode == 303 || aCode == 307 || aCode == 308; }

int EffectivePort(const QUrl& aUrl) {
  return aUrl.port(aUrl.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
}

// Scheme, host and port: where user information may be sent.
bool SameOrigin(const QUrl& aOne, const QUrl& aOther) {
  return aOne.scheme().compare(aOther.scheme(), Qt::CaseInsensitive) == 0 &&
         aOne.host().compare(aOther.host(), Qt::CaseInsensitive) == 0 && EffectivePort(aOne) == EffectivePort(aOther);
}

QUrl WithoutUserInfo(QUrl aUrl) {
  aUrl.setUserInfo(QString());
  aUrl.setFragment(QString());
  return aUrl;
}

bool NamesDecoding(const QByteArray& aAcceptEncoding) {
  const QByteArray Lower = aAcceptEncoding.toLower();
  return Lower.contains("gzip") || Lower.contains("deflate");
}

long AuthFlag(TAuthScheme aScheme) {
  switch (aScheme) {
    case TAuthScheme::asBasic: return static_cast<long>(CURLAUTH_BASIC);
    case TAuthScheme::asDigest: return static_cast<long>(CURLAUTH_DIGEST);
    case TAuthScheme::asNTLM: return static_cast<long>(CURLAUTH_NTLM);
    case TAuthScheme::asOther: break;
  }
  return static_cast<long>(CURLAUTH_NONE);
}

struct TSlistFree {
  void operator()(curl_slist* aList) const { curl_slist_free_all(aList); }
};
using TSlist = std::unique_ptr<curl_slist, TSlistFree>;

void Append(TSlist& aList, const QByteArray& aLine) {
  curl_slist* Grown = curl_slist_append(aList.get(), aLine.constData());
  if (Grown) {
    (void)aList.release();
    aList.reset(Grown);
  }
}

void AppendField(TSlist& aList, const char* aName, const QByteArray& aValue) {
  if (!aValue.isEmpty()) Append(aList, QByteArray(aName) + ": " + aValue);
}

// Collects the answer's status line and fields as libcurl hands them over; a new
// status line (an interim or a repeated answer) starts afresh.
struct THeaderParser {
  THttpResponse* Response = nullptr;
  detail::TTransfer* Transfer = nullptr;
  QList<QByteArray> SetCookieLines;  // of every answer of the hop
  int Answers = 0;                   // status lines seen

  void Line(QByteArray aLine) {
    Transfer->NoteActivity();
    while (aLine.endsWith('\n') || aLine.endsWith('\r')) aLine.chop(1);
    if (aLine.startsWith("HTTP/")) {
      ++Answers;
      Response->Headers.clear();
      Response->ContentLength = -1;
      const QList<QByteArray> Parts = aLine.split(' ');
      Response->Version = Parts.value(0).mid(5);
      Response->Code = Parts.value(1).toInt();
      const qsizetype ReasonAt = aLine.indexOf(' ', aLine.indexOf(' ') + 1);
      Response->ReasonPhrase = ReasonAt > 0 ? aLine.mid(ReasonAt + 1) : QByteArray();
    } else if (aLine.isEmpty()) {
      const QByteArray Length = Response->Header("content-length");
      bool Valid = false;
      const qint64 Size = Length.trimmed().toLongLong(&Valid);
      Response->ContentLength = Valid && Size >= 0 ? Size : -1;
    } else if ((aLine[0] == ' ' || aLine[0] == '\t') && !Response->Headers.isEmpty()) {
      Response->Headers.last().second += ' ' + aLine.trimmed();
    } else {
      const qsizetype Colon = aLine.indexOf(':');
      if (Colon <= 0) return;
      const QByteArray Name = aLine.left(Colon).trimmed();
      const QByteArray Value = aLine.mid(Colon + 1).trimmed();
      Response->Headers.append({Name, Value});
      if (Name.compare("set-cookie", Qt::CaseInsensitive) == 0) SetCookieLines.append(Value);
    }
  }

  static size_t Callback(char* aData, size_t aSize, size_t aCount, void* aUser) {
    const size_t Bytes = aSize * aCount;
    try {
      static_cast<THeaderParser*>(aUser)->Line(QByteArray(aData, static_cast<qsizetype>(Bytes)));
    } catch (...) {
      qCWarning(lcNet) << "header line could not be read";
      return 0;
    }
    return Bytes;
  }
};

}  // namespace

QByteArray THttpResponse::Header(const QByteArray& aName) const {
  for (const auto& Field : Headers) {
    if (Field.first.compare(aName, Qt::CaseInsensitive) == 0) return Field.second;
  }
  return {};
}

struct THttpClient::TImpl {
  detail::TCurlHandle Handle;
  std::atomic<bool> AbortFlag{false};
};

namespace {

// One hop of a request: what Execute decides between hops.
struct THop {
  QUrl Url;
  QByteArray Method;
  QByteArray Body;
  QByteArray ContentType;
  TAuthScheme LoginScheme = TAuthScheme::asOther;
  QString Username;
  QString Password;
  bool HasLogin = false;
};

}  // namespace

THttpClient::THttpClient() : FImpl(std::make_unique<TImpl>()) {}

THttpClient::~THttpClient() = default;

void THttpClient::Abort() { FImpl->AbortFlag.store(true); }

void THttpClient::Disconnect() { FImpl->Handle.Close(); }

TNetResult THttpClient::Execute(const THttpRequest& aRequest, QIODevice* aSink, THttpResponse& aResponse) {
  FImpl->AbortFlag.store(false);
  aResponse = THttpResponse();
  if (!aRequest.Url.isValid() || !IsHttpScheme(aRequest.Url) || aRequest.Url.host().isEmpty()) {
    return {TNetError::neBadAddress, QStringLiteral("not an http or https address: %1")
                                         .arg(aRequest.Url.toDisplayString(QUrl::RemovePassword))};
  }
  CURL* Curl = FImpl->Handle.Get();
  if (!Curl) return {TNetError::neTransfer, QStringLiteral("libcurl cannot make a transfer")};

  const QUrl Origin = aRequest.Url;
  const QString OriginUser = aRequest.Url.userName(QUrl::FullyDecoded);
  const QString OriginPassword = aRequest.Url.password(QUrl::FullyDecoded);
  THop Hop;
  Hop.Url = WithoutUserInfo(aRequest.Url);
  Hop.Method = aRequest.Method.isEmpty() ? QByteArray("GET") : aRequest.Method.toUpper();
  Hop.Body = aRequest.Body;
  Hop.ContentType = aRequest.ContentType;
  bool Retried = false;
  int Redirects = 0;

  const auto IsAccepted = [&](int aCode) { return (aCode >= 200 && aCode < 300) || aRequest.AcceptedCodes.contains(aCode); };
  const auto CanAnswer = [&](const THttpResponse& aAnswer) {
    if (aAnswer.Code != 401 || Retried) return false;
    QList<QByteArray> Values;
    for (const auto& Field : aAnswer.Headers) {
      if (Field.first.compare("www-authenticate", Qt::CaseInsensitive) == 0) Values.append(Field.second);
    }
    TAuthChallenge Chosen;
    return ChooseAuthChallenge(ParseAuthChallenges(Values), Chosen);
  };
  // The answer whose body the caller gets: not one about to be retried with a
  // login or followed elsewhere, and not an error the request did not accept.
  const auto Deliverable = [&](const THttpResponse& aAnswer) {
    if (CanAnswer(aAnswer) && (FHooks.Authorize || !OriginUser.isEmpty())) return false;
    if (IsRedirect(aAnswer.Code) && aRequest.MaxRedirects > 0 && !aAnswer.Header("location").isEmpty()) return false;
    return IsAccepted(aAnswer.Code);
  };

  for (;;) {
    FImpl->Handle.Reset();
    detail::TTransfer Transfer(Curl, FImpl->AbortFlag);
    const bool Secure = Hop.Url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    curl_easy_setopt(Curl, CURLOPT_URL, Hop.Url.toEncoded().constData());
    curl_easy_setopt(Curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(Curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(Curl, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    Transfer.SetTimeouts(FSettings.ConnectTimeoutMs, FSettings.ReadTimeoutMs);
    if (Secure) Transfer.SetTls(FSettings.Tls, Hop.Url.host());
    Transfer.SetProxy(FSettings.Proxy, false);

    TSlist Fields;
    AppendField(Fields, "Accept", aRequest.Accept);
    if (aRequest.Accept.isEmpty()) Append(Fields, "Accept:");  // no default of libcurl's
    AppendField(Fields, "Accept-Charset", aRequest.AcceptCharset);
    AppendField(Fields, "Accept-Language", aRequest.AcceptLanguage);
    if (NamesDecoding(aRequest.AcceptEncoding)) {
      curl_easy_setopt(Curl, CURLOPT_ACCEPT_ENCODING, aRequest.AcceptEncoding.constData());
    } else {
      AppendField(Fields, "Accept-Encoding", aRequest.AcceptEncoding);
    }
    AppendField(Fields, "Connection", aRequest.Connection);
    AppendField(Fields, "User-Agent", aRequest.UserAgent);
    AppendField(Fields, "Referer", aRequest.Referer);
    AppendField(Fields, "If-Modified-Since", aRequest.IfModifiedSince);
    AppendField(Fields, "If-None-Match", aRequest.IfNoneMatch);
    AppendField(Fields, "Cache-Control", aRequest.CacheControl);
    if (aRequest.DoNotTrack) Append(Fields, "DNT: 1");
    if (FHooks.GetCookies) AppendField(Fields, "Cookie", FHooks.GetCookies(Hop.Url));
    for (const auto& Field : aRequest.ExtraHeaders) AppendField(Fields, Field.first.constData(), Field.second);

    if (Hop.Method == "HEAD") {
      curl_easy_setopt(Curl, CURLOPT_NOBODY, 1L);
    } else if (Hop.Method == "POST") {
      curl_easy_setopt(Curl, CURLOPT_POSTFIELDS, Hop.Body.constData());
      curl_easy_setopt(Curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(Hop.Body.size()));
      AppendField(Fields, "Content-Type", Hop.ContentType);
      Append(Fields, "Expect:");  // the body goes at once, without waiting for 100 Continue
    } else if (Hop.Method != "GET") {
      curl_easy_setopt(Curl, CURLOPT_CUSTOMREQUEST, Hop.Method.constData());
    }
    curl_easy_setopt(Curl, CURLOPT_HTTPHEADER, Fields.get());
    const QByteArray User = Hop.Username.toUtf8();
    const QByteArray Password = Hop.Password.toUtf8();
    if (Hop.HasLogin) {
      curl_easy_setopt(Curl, CURLOPT_HTTPAUTH, AuthFlag(Hop.LoginScheme));
      curl_easy_setopt(Curl, CURLOPT_USERNAME, User.constData());
      curl_easy_setopt(Curl, CURLOPT_PASSWORD, Password.constData());
    }

    THeaderParser Parser;
    Parser.Response = &aResponse;
    Parser.Transfer = &Transfer;
    curl_easy_setopt(Curl, CURLOPT_HEADERFUNCTION, &THeaderParser::Callback);
    curl_easy_setopt(Curl, CURLOPT_HEADERDATA, &Parser);
    aResponse.Url = Hop.Url;
    aResponse.Location.clear();

    int DecidedAnswer = 0;  // the status line whose body was judged
    bool Deliver = false;
    bool HeadersShown = false;
    Transfer.SetProgressHook(&FHooks.Progress);
    Transfer.SetDataHandler([&](const char* aData, size_t aSize) {
      if (DecidedAnswer != Parser.Answers) {
        DecidedAnswer = Parser.Answers;
        Deliver = Deliverable(aResponse);
        if (Deliver) {
          const bool Encoded = !aResponse.Header("content-encoding").isEmpty();
          Transfer.SetExpectedSize(Encoded ? -1 : aResponse.ContentLength);
          HeadersShown = true;
          if (FHooks.HeadersAvailable && !FHooks.HeadersAvailable(aResponse)) {
            Transfer.StopFromHook();
            return detail::TDataVerdict::dvFailed;
          }
        }
      }
      if (!Deliver) return detail::TDataVerdict::dvSkipped;
      if (aSink && aSink->write(aData, static_cast<qint64>(aSize)) != static_cast<qint64>(aSize)) {
        return detail::TDataVerdict::dvFailed;
      }
      return detail::TDataVerdict::dvStored;
    });

    const TNetResult Outcome = Transfer.Result(Transfer.Perform());
    aResponse.Received += Transfer.Received();
    if (FHooks.SetCookies && !Parser.SetCookieLines.isEmpty()) FHooks.SetCookies(Hop.Url, Parser.SetCookieLines);
    if (!Outcome.Ok()) return Outcome;

    if (aResponse.Code == 401 && CanAnswer(aResponse)) {
      QList<QByteArray> Values;
      for (const auto& Field : aResponse.Headers) {
        if (Field.first.compare("www-authenticate", Qt::CaseInsensitive) == 0) Values.append(Field.second);
      }
      TAuthChallenge Chosen;
      (void)ChooseAuthChallenge(ParseAuthChallenges(Values), Chosen);
      QString Username;
      QString Secret;
      bool Answered = false;
      if (!OriginUser.isEmpty() && SameOrigin(Hop.Url, Origin)) {
        Username = OriginUser;
        Secret = OriginPassword;
        Answered = true;
      } else if (FHooks.Authorize) {
        Answered = FHooks.Authorize(Hop.Url, Chosen, Username, Secret);
      }
      if (Answered) {
        Retried = true;
        Hop.HasLogin = true;
        Hop.LoginScheme = Chosen.Scheme;
        Hop.Username = Username;
        Hop.Password = Secret;
        continue;
      }
    }

    const QByteArray Location = aResponse.Header("location");
    if (IsRedirect(aResponse.Code) && !Location.isEmpty()) {
      aResponse.Location = Hop.Url.resolved(QUrl(QString::fromUtf8(Location)));
      const QString Target = aResponse.Location.toDisplayString(QUrl::RemoveUserInfo);
      if (aRequest.MaxRedirects <= 0) {
        return {TNetError::neRedirectNotFollowed, QStringLiteral("redirected to %1").arg(Target)};
      }
      if (!IsHttpScheme(aResponse.Location) || aResponse.Location.host().isEmpty()) {
        return {TNetError::neRedirectRefused, QStringLiteral("a redirect to %1 is not followed").arg(Target)};
      }
      if (++Redirects > aRequest.MaxRedirects) {
        return {TNetError::neRedirectRefused, QStringLiteral("more than %1 redirects").arg(aRequest.MaxRedirects)};
      }
      if (FHooks.Redirect && !FHooks.Redirect(Hop.Url, aResponse.Location)) {
        return {TNetError::neRedirectNotFollowed, QStringLiteral("redirected to %1").arg(Target)};
      }
      // 303, and 301/302 after a POST, fetch the target with GET (as browsers do).
      if (aResponse.Code == 303 || ((aResponse.Code == 301 || aResponse.Code == 302) && Hop.Method == "POST")) {
        if (Hop.Method != "HEAD") Hop.Method = "GET";
        Hop.Body.clear();
        Hop.ContentType.clear();
      }
      // A login belongs to the hop it answered; a new address earns its own.
      Hop.Url = WithoutUserInfo(aResponse.Location);
      Hop.HasLogin = false;
      Hop.Username.clear();
      Hop.Password.clear();
      Retried = false;
      continue;
    }

    if (!HeadersShown && Deliverable(aResponse) && FHooks.HeadersAvailable && !FHooks.HeadersAvailable(aResponse)) {
      return {TNetError::neAborted, QStringLiteral("the transfer was stopped")};
    }
    if (IsAccepted(aResponse.Code)) return {};
    const QString Status = QStringLiteral("HTTP/%1 %2 %3")
                               .arg(QString::fromLatin1(aResponse.Version))
                               .arg(aResponse.Code)
                               .arg(QString::fromLatin1(aResponse.ReasonPhrase));
    if (aResponse.Code == 407) return {TNetError::neProxyAuthRequired, Status};
    return {TNetError::neHttpStatus, Status};
  }
}

}  // namespace net

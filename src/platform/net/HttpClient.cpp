/*
 * Runs an HTTP request as a series of hops on one reused libcurl handle. Execute checks the
 * address and hands over to a run object, which performs a hop, then decides from the answer
 * whether to repeat it with a login, follow a redirect or finish. The header callback fills the
 * shared response while data arrives, and the body handler reads that response to decide whether
 * the bytes reach the sink. Hooks are called in between, so cookies from one hop are handed over
 * before the next hop asks for its own.
 */
#include "platform/net/HttpClient.h"

#include <QIODevice>
#include <exception>

#include "platform/net/CurlTransfer.h"
#include "platform/net/NetLog.h"

namespace net {

namespace {

bool IsHttpScheme(const QUrl& aUrl) {
  const QString Scheme = aUrl.scheme().toLower();
  return Scheme == QLatin1String("http") || Scheme == QLatin1String("https");
}

// 300 and 304 are left out: they are judged like any other status, even with a Location field.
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
  // The fragment goes too; it is meant for the client and is not part of a request.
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

// Frees the whole list, not just its first node.
struct TSlistFree {
  void operator()(curl_slist* aList) const { curl_slist_free_all(aList); }
};
using TSlist = std::unique_ptr<curl_slist, TSlistFree>;

void Append(TSlist& aList, const QByteArray& aLine) {
  // libcurl copies the line, so a temporary may be passed. On failure it returns null and leaves
  // the old list intact, which is why the pointer is replaced only after success. The old pointer
  // must be released first: for a list that already has entries the same head comes back, and
  // reset would free it.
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
    // Each header line counts as activity, not only body data.
    Transfer->NoteActivity();
    while (aLine.endsWith('\n') || aLine.endsWith('\r')) aLine.chop(1);
    if (aLine.startsWith("HTTP/")) {
      // One hop can bring several answers, such as an interim 100 or the rounds of a Digest or
      // NTLM login inside libcurl. The counter lets the body handler notice that a new one has
      // begun.
      ++Answers;
      Response->Headers.clear();
      Response->ContentLength = -1;
      const QList<QByteArray> Parts = aLine.split(' ');
      Response->Version = Parts.value(0).mid(5);
      Response->Code = Parts.value(1).toInt();
      // Looks for the second space: in "HTTP/1.1 404 Not Found" it is at 12, so the phrase starts
      // at 13 and keeps its own spaces. Without a phrase the search gives -1 and the result is
      // empty.
      const qsizetype ReasonAt = aLine.indexOf(' ', aLine.indexOf(' ') + 1);
      Response->ReasonPhrase = ReasonAt > 0 ? aLine.mid(ReasonAt + 1) : QByteArray();
    } else if (aLine.isEmpty()) {
      // The empty line closes the header block, so the fields are complete here. A missing,
      // malformed or negative length becomes -1, meaning unknown.
      const QByteArray Length = Response->Header("content-length");
      bool Valid = false;
      const qint64 Size = Length.trimmed().toLongLong(&Valid);
      Response->ContentLength = Valid && Size >= 0 ? Size : -1;
    } else if ((aLine[0] == ' ' || aLine[0] == '\t') && !Response->Headers.isEmpty()) {
      // A line that starts with a blank continues the previous field; it is joined to that value
      // with a single space.
      Response->Headers.last().second += ' ' + aLine.trimmed();
    } else {
      const qsizetype Colon = aLine.indexOf(':');
      // Without a colon, or with nothing before it, there is no field name and the line is
      // dropped.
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
    } catch (const std::exception& E) {
      qCWarning(lcNet).noquote() << "header line could not be read:" << E.what();
      // Exceptions must not pass through libcurl's C code. Returning a count other than the one
      // received makes libcurl end the transfer with an error.
      return 0;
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

// Lives as long as the client, so the handle is reused from one Execute to the next. The flag is
// atomic because Abort may set it from another thread while a transfer reads it.
struct THttpClient::TImpl {
  detail::TCurlHandle Handle;
  std::atomic<bool> AbortFlag{false};
};

namespace {

QList<TAuthChallenge> ChallengesOf(const THttpResponse& aAnswer) {
  // A server may send one field per scheme or several schemes in one field; gathering all of them
  // lets the choice see the whole offer.
  QList<QByteArray> Values;
  for (const auto& Field : aAnswer.Headers) {
    if (Field.first.compare("www-authenticate", Qt::CaseInsensitive) == 0) Values.append(Field.second);
  }
  return ParseAuthChallenges(Values);
}

// One Execute: the hops of a request (a retry with a login, each redirect
// followed) and what is decided between them.
class TRequestRun {
 public:
  // Keeps references to the request, settings, hooks and response, so these must outlive the run.
  // The login in the address is set aside here and removed from the hop's address: the first hop
  // goes out without it, and it is used only after a 401 from the same origin.
  TRequestRun(const THttpRequest& aRequest, const THttpSettings& aSettings, const THttpHooks& aHooks, QIODevice* aSink,
              THttpResponse& aResponse)
      : FRequest(aRequest),
        FSettings(aSettings),
        FHooks(aHooks),
        FSink(aSink),
        FResponse(aResponse),
        FOrigin(aRequest.Url),
        FOriginUser(aRequest.Url.userName(QUrl::FullyDecoded)),
        FOriginPassword(aRequest.Url.password(QUrl::FullyDecoded)),
        FUrl(WithoutUserInfo(aRequest.Url)),
        FMethod(aRequest.Method.isEmpty() ? QByteArray("GET") : aRequest.Method.toUpper()),
        FBody(aRequest.Body),
        FContentType(aRequest.ContentType) {}

  TNetResult Run(CURL* aCurl, const std::atomic<bool>& aAbort);

 private:
  TNetResult PerformHop(CURL* aCurl, const std::atomic<bool>& aAbort);
  void SetRequestFields(CURL* aCurl, TSlist& aFields) const;
  bool IsAccepted(int aCode) const {
    return (aCode >= 200 && aCode < 300) || FRequest.AcceptedCodes.contains(aCode);
  }
  bool CanRetryWithLogin(const THttpResponse& aAnswer) const;
  bool Deliverable(const THttpResponse& aAnswer) const;
  // A 401 answered with a login: the next hop retries with it.
  bool TakeLogin();
  // A redirect answer: true when the next hop follows it; otherwise aOutcome says
  // why the request ends here.
  bool TakeRedirect(TNetResult& aOutcome);

  // Fixed for the whole run; what changes from hop to hop is kept in the members after
  // FOriginPassword.
  const THttpRequest& FRequest;
  const THttpSettings& FSettings;
  const THttpHooks& FHooks;
  QIODevice* FSink;
  THttpResponse& FResponse;
  const QUrl FOrigin;
  const QString FOriginUser;
  const QString FOriginPassword;

  QUrl FUrl;  // of the hop, without user information
  QByteArray FMethod;
  QByteArray FBody;
  QByteArray FContentType;
  bool FHasLogin = false;
  TAuthScheme FLoginScheme = TAuthScheme::asOther;
  QString FUsername;
  QString FPassword;
  bool FRetried = false;  // this address already had its one retry with a login
  // Counts over the whole run; a retry with a login does not add to it.
  int FRedirects = 0;
  // Keeps Run from offering the headers a second time after the body handler has done so.
  bool FHeadersShown = false;
};

// Tells whether a login could be tried, without asking the Authorize hook, as it is called more
// than once for the same answer. It needs a source for the login, either the address's own within
// its origin or the hook, and a challenge this layer can answer.
bool TRequestRun::CanRetryWithLogin(const THttpResponse& aAnswer) const {
  if (aAnswer.Code != 401 || FRetried) return false;
  const bool OwnLogin = !FOriginUser.isEmpty() && SameOrigin(FUrl, FOrigin);
  if (!OwnLogin && !FHooks.Authorize) return false;
  TAuthChallenge Chosen;
  return ChooseAuthChallenge(ChallengesOf(aAnswer), Chosen);
}

// The answer whose body the caller gets: not one about to be retried with a login
// or followed elsewhere, and not an error the request did not accept.
bool TRequestRun::Deliverable(const THttpResponse& aAnswer) const {
  if (CanRetryWithLogin(aAnswer)) return false;
  if (IsRedirect(aAnswer.Code) && FRequest.MaxRedirects > 0 && !aAnswer.Header("location").isEmpty()) return false;
  return IsAccepted(aAnswer.Code);
}

void TRequestRun::SetRequestFields(CURL* aCurl, TSlist& aFields) const {
  AppendField(aFields, "Accept", FRequest.Accept);
  if (FRequest.Accept.isEmpty()) Append(aFields, "Accept:");  // no default of libcurl's
  AppendField(aFields, "Accept-Charset", FRequest.AcceptCharset);
  AppendField(aFields, "Accept-Language", FRequest.AcceptLanguage);
  if (NamesDecoding(FRequest.AcceptEncoding)) {
    // Set as an option, libcurl both sends the field and decodes the body. Sent as a plain field,
    // as below, the body would arrive still encoded.
    curl_easy_setopt(aCurl, CURLOPT_ACCEPT_ENCODING, FRequest.AcceptEncoding.constData());
  } else {
    AppendField(aFields, "Accept-Encoding", FRequest.AcceptEncoding);
  }
  AppendField(aFields, "Connection", FRequest.Connection);
  AppendField(aFields, "User-Agent", FRequest.UserAgent);
  AppendField(aFields, "Referer", FRequest.Referer);
  AppendField(aFields, "If-Modified-Since", FRequest.IfModifiedSince);
  AppendField(aFields, "If-None-Match", FRequest.IfNoneMatch);
  AppendField(aFields, "ETag", FRequest.ETag);
  AppendField(aFields, "Cache-Control", FRequest.CacheControl);
  if (FRequest.DoNotTrack) Append(aFields, "DNT: 1");
  // Asked anew for each hop with that hop's address, so a redirect to another host gets the
  // cookies for that host.
  if (FHooks.GetCookies) AppendField(aFields, "Cookie", FHooks.GetCookies(FUrl));
  for (const auto& Field : FRequest.ExtraHeaders) AppendField(aFields, Field.first.constData(), Field.second);

  if (FMethod == "HEAD") {
    curl_easy_setopt(aCurl, CURLOPT_NOBODY, 1L);
  } else if (FMethod == "POST") {
    // libcurl keeps only the pointer, so FBody must not change until the transfer is over. The
    // size is given explicitly because a body may contain zero bytes.
    curl_easy_setopt(aCurl, CURLOPT_POSTFIELDS, FBody.constData());
    curl_easy_setopt(aCurl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(FBody.size()));
    AppendField(aFields, "Content-Type", FContentType);
    Append(aFields, "Expect:");  // the body goes at once, without waiting for 100 Continue
  } else if (FMethod != "GET") {
    curl_easy_setopt(aCurl, CURLOPT_CUSTOMREQUEST, FMethod.constData());
  }
}

TNetResult TRequestRun::PerformHop(CURL* aCurl, const std::atomic<bool>& aAbort) {
  detail::TTransfer Transfer(aCurl, aAbort);
  curl_easy_setopt(aCurl, CURLOPT_URL, FUrl.toEncoded().constData());
  curl_easy_setopt(aCurl, CURLOPT_PROTOCOLS_STR, "http,https");
  // libcurl must not follow by itself: the cookie, login and redirect decisions are made between
  // hops.
  curl_easy_setopt(aCurl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(aCurl, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  Transfer.SetTimeouts(FSettings.ConnectTimeoutMs, FSettings.ReadTimeoutMs);
  if (FUrl.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0) {
    Transfer.SetTls(FSettings.Tls, FUrl.host());
  }
  Transfer.SetProxy(FSettings.Proxy, false);

  TSlist Fields;
  SetRequestFields(aCurl, Fields);
  // The list is not copied; Fields has to stay alive until Perform returns.
  curl_easy_setopt(aCurl, CURLOPT_HTTPHEADER, Fields.get());
  const QByteArray User = FUsername.toUtf8();
  const QByteArray Password = FPassword.toUtf8();
  // Without a login no authentication option is set, so a 401 comes back as an ordinary answer for
  // TakeLogin.
  if (FHasLogin) {
    curl_easy_setopt(aCurl, CURLOPT_HTTPAUTH, AuthFlag(FLoginScheme));
    curl_easy_setopt(aCurl, CURLOPT_USERNAME, User.constData());
    curl_easy_setopt(aCurl, CURLOPT_PASSWORD, Password.constData());
  }

  THeaderParser Parser;
  Parser.Response = &FResponse;
  Parser.Transfer = &Transfer;
  curl_easy_setopt(aCurl, CURLOPT_HEADERFUNCTION, &THeaderParser::Callback);
  curl_easy_setopt(aCurl, CURLOPT_HEADERDATA, &Parser);
  FResponse.Url = FUrl;
  // Otherwise the target of an earlier redirect would still stand in the final answer.
  FResponse.Location.clear();

  // The body is judged once per answer (a status line), at its first piece.
  int JudgedAnswer = 0;
  bool Deliver = false;
  Transfer.SetProgressHook(&FHooks.Progress);
  Transfer.SetBodyLimit(FRequest.MaxBodyBytes);
  Transfer.SetDataHandler([&](const char* aData, size_t aSize) {
    // With an interim 100 before the real answer, the first piece finds 0 against 2 and is judged;
    // later pieces find 2 against 2 and use the stored decision. By the first piece the header
    // lines have been read, so FResponse can be relied on for the code and fields.
    if (JudgedAnswer != Parser.Answers) {
      JudgedAnswer = Parser.Answers;
      Deliver = Deliverable(FResponse);
      if (Deliver) {
        // Content-Length counts the encoded bytes, which says nothing about the size after
        // decoding, so the total is given as unknown.
        const bool Encoded = !FResponse.Header("content-encoding").isEmpty();
        Transfer.SetExpectedSize(Encoded ? -1 : FResponse.ContentLength);
        FHeadersShown = true;
        if (FHooks.HeadersAvailable && !FHooks.HeadersAvailable(FResponse)) {
          // Marks the stop as the hook's decision; a failed write below returns the same verdict
          // without this call.
          Transfer.StopFromHook();
          return detail::TDataVerdict::dvFailed;
        }
      }
    }
    if (!Deliver) return detail::TDataVerdict::dvSkipped;
    // A short write counts as a failure, since the rest of the piece would be lost. Without a sink
    // the piece is dropped but still reported as stored.
    if (FSink && FSink->write(aData, static_cast<qint64>(aSize)) != static_cast<qint64>(aSize)) {
      return detail::TDataVerdict::dvFailed;
    }
    return detail::TDataVerdict::dvStored;
  });

  const TNetResult Outcome = Transfer.Result(Transfer.Perform());
  // Added up, because the response is shared by all hops of the run.
  FResponse.Received += Transfer.Received();
  // Done even when the transfer failed, and before FUrl can change, so the cookies are reported
  // with the address that set them. A retry or redirect that follows can then already send them.
  if (FHooks.SetCookies && !Parser.SetCookieLines.isEmpty()) FHooks.SetCookies(FUrl, Parser.SetCookieLines);
  return Outcome;
}

bool TRequestRun::TakeLogin() {
  if (!CanRetryWithLogin(FResponse)) return false;
  // The result can be ignored: CanRetryWithLogin has just made the same choice from the same
  // answer and succeeded.
  TAuthChallenge Chosen;
  (void)ChooseAuthChallenge(ChallengesOf(FResponse), Chosen);
  QString Username;
  QString Password;
  bool Answered = false;
  if (!FOriginUser.isEmpty() && SameOrigin(FUrl, FOrigin)) {
    Username = FOriginUser;
    Password = FOriginPassword;
    Answered = true;
  } else {
    // The hook is known to be set here, because CanRetryWithLogin refuses when neither it nor the
    // address's own login is available.
    Answered = FHooks.Authorize(FUrl, Chosen, Username, Password);
  }
  if (!Answered) return false;
  // Set only when there is a login to try. A second 401 from this address then ends the retries
  // and is judged as a normal status.
  FRetried = true;
  FHasLogin = true;
  FLoginScheme = Chosen.Scheme;
  FUsername = Username;
  FPassword = Password;
  return true;
}

// Leaves aOutcome as it was when the answer is no redirect or names no target, so that Run goes on
// to judge the status. The target is stored in the response before any refusal, so the caller can
// see it in those cases too.
bool TRequestRun::TakeRedirect(TNetResult& aOutcome) {
  const QByteArray Location = FResponse.Header("location");
  if (!IsRedirect(FResponse.Code) || Location.isEmpty()) return false;
  FResponse.Location = FUrl.resolved(QUrl(QString::fromUtf8(Location)));
  const QString Target = FResponse.Location.toDisplayString(QUrl::RemoveUserInfo);
  if (FRequest.MaxRedirects <= 0) {
    aOutcome = {TNetError::neRedirectNotFollowed, QStringLiteral("redirected to %1").arg(Target)};
    return false;
  }
  // Checked before the hook is asked, so the hook sees only http and https targets that have a
  // host.
  if (!IsHttpScheme(FResponse.Location) || FResponse.Location.host().isEmpty()) {
    aOutcome = {TNetError::neRedirectRefused, QStringLiteral("a redirect to %1 is not followed").arg(Target)};
    return false;
  }
  // With a limit of 2, the third redirect raises the count to 3 and is refused.
  if (++FRedirects > FRequest.MaxRedirects) {
    aOutcome = {TNetError::neRedirectRefused, QStringLiteral("more than %1 redirects").arg(FRequest.MaxRedirects)};
    return false;
  }
  if (FHooks.Redirect && !FHooks.Redirect(FUrl, FResponse.Location)) {
    aOutcome = {TNetError::neRedirectNotFollowed, QStringLiteral("redirected to %1").arg(Target)};
    return false;
  }
  // 303, and 301/302 after a POST, fetch the target with GET (as browsers do).
  if (FResponse.Code == 303 || ((FResponse.Code == 301 || FResponse.Code == 302) && FMethod == "POST")) {
    // HEAD stays HEAD, as turning it into GET would fetch a body nobody asked for. Answers 307 and
    // 308 do not come here and repeat the method and body unchanged.
    if (FMethod != "HEAD") FMethod = "GET";
    FBody.clear();
    FContentType.clear();
  }
  // A login belongs to the address it answered; a new address earns its own.
  FUrl = WithoutUserInfo(FResponse.Location);
  FHasLogin = false;
  FUsername.clear();
  FPassword.clear();
  // The new address may have one retry of its own. Together with the redirect limit this still
  // bounds the loop in Run: with 3 redirects there are at most 4 addresses and 8 hops.
  FRetried = false;
  return true;
}

TNetResult TRequestRun::Run(CURL* aCurl, const std::atomic<bool>& aAbort) {
  for (;;) {
    // Clears the options of the previous hop, such as its login, its HEAD setting and its pointers
    // to objects that no longer exist. Open connections survive a reset and can be used again.
    curl_easy_reset(aCurl);
    TNetResult Outcome = PerformHop(aCurl, aAbort);
    // A failed transfer ends the run at once; logins and redirects are considered only for a
    // completed answer.
    if (!Outcome.Ok()) return Outcome;
    if (TakeLogin()) continue;
    if (TakeRedirect(Outcome)) continue;
    // TakeRedirect also returns false for a redirect that was refused, and only the outcome tells
    // the two apart.
    if (!Outcome.Ok()) return Outcome;
    // An answer without a body, such as one to HEAD or a 304, never reaches the body handler, so
    // its headers are offered here. The order of the tests matters: the hook runs only for an
    // answer that counts as delivered and was not shown before.
    if (!FHeadersShown && Deliverable(FResponse) && FHooks.HeadersAvailable && !FHooks.HeadersAvailable(FResponse)) {
      return {TNetError::neAborted, QStringLiteral("the transfer was stopped")};
    }
    if (IsAccepted(FResponse.Code)) return {};
    const QString Status = QStringLiteral("HTTP/%1 %2 %3")
                               .arg(QString::fromLatin1(FResponse.Version))
                               .arg(FResponse.Code)
                               .arg(QString::fromLatin1(FResponse.ReasonPhrase));
    // Reached only for codes outside 2xx that the request did not list, so an accepted 407 has
    // already returned as a success.
    return {FResponse.Code == 407 ? TNetError::neProxyAuthRequired : TNetError::neHttpStatus, Status};
  }
}

}  // namespace

THttpClient::THttpClient() : FImpl(std::make_unique<TImpl>()) {}

// Defined here rather than in the header because unique_ptr needs the complete TImpl to delete it.
THttpClient::~THttpClient() = default;

// Only sets the flag, which the running transfer was given by reference; nothing here waits for it
// to end.
void THttpClient::Abort() { FImpl->AbortFlag.store(true); }

void THttpClient::Disconnect() { FImpl->Handle.Close(); }

TNetResult THttpClient::Execute(const THttpRequest& aRequest, QIODevice* aSink, THttpResponse& aResponse) {
  // Clears a stop meant for an earlier run. An Abort that arrives before this line therefore has
  // no effect on this request.
  FImpl->AbortFlag.store(false);
  // Done before the address check, so a refused address leaves an empty response and not the one
  // from the last call.
  aResponse = THttpResponse();
  if (!aRequest.Url.isValid() || !IsHttpScheme(aRequest.Url) || aRequest.Url.host().isEmpty()) {
    return {TNetError::neBadAddress, QStringLiteral("not an http or https address: %1")
                                         .arg(aRequest.Url.toDisplayString(QUrl::RemovePassword))};
  }
  CURL* Curl = FImpl->Handle.Get();
  if (!Curl) return {TNetError::neTransfer, QStringLiteral("libcurl cannot make a transfer")};
  TRequestRun Run(aRequest, FSettings, FHooks, aSink, aResponse);
  return Run.Run(Curl, FImpl->AbortFlag);
}

}  // namespace net

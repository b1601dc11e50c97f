// The http and https path of the fetch child thread: the client and its settings,
// the judgement of server certificates, the request with its conditional,
// compression and privacy headers, the events with which the thread answers
// redirects, logins, content types and cookies, and what goes back to the element.
//
// Redirects are never followed by the client: the element takes the new address
// and goes through the dispatcher again. Logins are never asked here: the thread
// asks the login queue and waits for its answer.
//
// The client connects when the first request goes out, so a failed connection shows
// as the failure of that request: it ends the connection as a failed connect step
// would, and a page gets the connection error page.
#include <QDateTime>
#include <QStringList>
#include <exception>

#include "foundation/uCertificateTexts.h"
#include "foundation/uCertificates.h"
#include "foundation/uContentType.h"
#include "foundation/uDateTime.h"
#include "i18n/uTranslations.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpHeaderReaders.h"
#include "resources/cookies/uCookieManager.h"
#include "resources/elements/uDownloadManagerChildThread.h"
#include "resources/elements/uFetchErrorPages.h"
#include "resources/elements/uFetchThreadOwner.h"
#include "resources/elements/uMultipartFormData.h"
#include "resources/elements/uResourceElement.h"
#include "resources/elements/uResourcesLog.h"

namespace {

// Item numbers in the translation table, read through Slot: the text kept for a cancelled request,
// the fallback for a page whose connect step left no message, and the text for a certificate
// refused outright.
constexpr int kCanceledSlot = 135;
constexpr int kConnectionErrorSlot = 411;
constexpr int kUnverifiedCertificateSlot = 635;

// Resource types of the kinds whose content type is never judged: files, the
// version check, suggestions, JSON requests and safe-browsing look-ups.
bool ChecksHeaders(qint32 aResourceType) {
  // The result goes into FCheckHeaders before each request. When it is false, the client's
  // HeadersAvailable hook lets every body through and HTTPClientHeadersAvailable is not called at
  // all.
  return aResourceType != 14 && aResourceType != 15 && aResourceType != 18 && aResourceType != 19 &&
         aResourceType != 22;
}

constexpr qint64 kMiB = 1024LL * 1024;
// The most room made ahead for an announced body; a larger one grows as it comes.
constexpr qint64 kMaxReservedBody = 32 * kMiB;

// Resource types that get their own Accept header, body limit or answer rule here. A type without
// a case of its own takes the default branch of each switch.
constexpr qint32 kImageResourceType = 1;
constexpr qint32 kPageResourceType = 2;
constexpr qint32 kStyleResourceType = 3;
constexpr qint32 kFeedResourceType = 12;
constexpr qint32 kFileResourceType = 14;
constexpr qint32 kJSONResourceType = 19;
constexpr qint32 kSafeBrowsingLookUpType = 22;

}  // namespace

// Stands between two unnamed namespaces because the header declares it; inside one it would be a
// second, file-local function. SendHTTPRequest passes the value on as MaxBodyBytes, and
// EvaluateFailure deals with a body that is too large. A page or picture may hold 32 * 1048576 =
// 33554432 bytes. This bound depends on the type alone and is separate from the entry's own
// content limit, which the Progress hook checks.
qint64 MaxBodyBytesOf(qint32 aResourceType) {
  switch (aResourceType) {
    case kImageResourceType:
    case kPageResourceType: return 32 * kMiB;
    case kStyleResourceType: return 8 * kMiB;
    case kFeedResourceType: return 16 * kMiB;
    case kFileResourceType: return 128 * kMiB;
    default: return 8 * kMiB;  // JSON, version checks, suggestions, safe-browsing answers
  }
}

namespace {

// The answers that are results rather than errors: every error status for a page,
// which shows its own error page, and only "not modified" and a login challenge
// for the rest.
QList<int> IgnoredCodes(bool aPage) {
  // 304 is in both lists because requests for an element that has an old copy are conditional. 401
  // is in both as well, for a page as part of 400 to 599, so that EvaluateAnswer sees the login
  // challenge of every resource type.
  QList<int> Codes{304};
  if (aPage) {
    for (int Code = 400; Code <= 599; ++Code) Codes.append(Code);
  } else {
    Codes.append(401);
  }
  return Codes;
}

// The request could not reach the server: no answer came.
bool IsConnectFailure(net::TNetError aError) {
  // EvaluateFailure asks this for the errors its own switch does not settle. True ends the
  // connection state and gives a page the connection error page; any other error only adds its
  // message and leaves FConnected as it is.
  switch (aError) {
    case net::TNetError::neBadAddress:
    case net::TNetError::neConnectFailed:
    case net::TNetError::neConnectTimeout:
    case net::TNetError::neCertificateRefused:
    case net::TNetError::neTlsFailed:
    case net::TNetError::neProxyAuthRequired: return true;
    default: return false;
  }
}

// Takes the date and time fields as they stand, without a zone conversion, and drops the
// milliseconds. An invalid date or one that cannot be encoded becomes 0, the value used here for
// "no date".
TDateTime ToDateTime(const QDateTime& aDate) {
  if (!aDate.isValid()) return 0;
  const QDate Date = aDate.date();
  const QTime Time = aDate.time();
  const TDateTimeParts Parts{Date.year(), Date.month(), Date.day(), Time.hour(), Time.minute(), Time.second(), 0};
  double Result = 0;
  return TryEncodeDateTime(Parts, Result) ? Result : 0;
}

// The way back, with the fields labelled as UTC. Zero, a negative value or one that cannot be
// decoded gives an invalid QDateTime.
QDateTime FromDateTime(TDateTime aDateTime) {
  TDateTimeParts Parts;
  if (aDateTime <= 0 || !DecodeDateTime(aDateTime, Parts)) return {};
  return QDateTime(QDate(Parts.Year, Parts.Month, Parts.Day), QTime(Parts.Hours, Parts.Minutes, Parts.Seconds),
                   Qt::UTC);
}

// A missing or unreadable header gives 0, the same value for which SendHTTPRequest leaves out
// If-Modified-Since.
TDateTime HeaderDate(const net::THttpResponse& aResponse, const QByteArray& aName) {
  QDateTime Date;
  return net::ReadHttpDate(aResponse.Header(aName), Date) ? ToDateTime(Date) : 0;
}

// The media type with its parameters but the charset, and the charset apart.
void SplitContentType(const QString& aValue, QString& aType, QString& aCharSet) {
  // For example, 'text/html; Charset="utf-8"; level=1' gives the type "text/html; level=1" and the
  // charset "utf-8". Both results are emptied first, so a value without a charset leaves none from
  // an earlier call.
  aType.clear();
  aCharSet.clear();
  QStringList Kept;
  const QStringList Parts = aValue.split(QLatin1Char(';'));
  for (int I = 0; I < Parts.size(); ++I) {
    const QString Part = Parts[I].trimmed();
    const qsizetype Equals = Part.indexOf(QLatin1Char('='));
    // The first part is the media type itself and is never read as a parameter, hence I > 0. If
    // several charset parameters come, the last one counts.
    if (I > 0 && Equals > 0 && Part.left(Equals).trimmed().compare(QLatin1String("charset"), Qt::CaseInsensitive) == 0) {
      aCharSet = Part.mid(Equals + 1).trimmed();
      // The size check keeps a lone quote mark, which is both the first and the last character,
      // from being taken for a pair.
      if (aCharSet.size() >= 2 && aCharSet.startsWith(QLatin1Char('"')) && aCharSet.endsWith(QLatin1Char('"')))
        aCharSet = aCharSet.mid(1, aCharSet.size() - 2);
    } else if (!Part.isEmpty()) {
      // Empty parts are dropped, so a trailing semicolon leaves no "; " at the end of the type.
      Kept.append(Part);
    }
  }
  aType = Kept.join(QStringLiteral("; "));
}

// The address as it goes on the wire. Byte escapes ("%E9", or the "%C3%A9" of a
// query encoded in UTF-8) go as they stand; the wide escapes an address keeps for
// characters above U+00FF ("%U20AC"), which no server reads, and characters left
// unescaped go as their UTF-8 bytes, escaped.
QUrl WireUrl(const QString& aURI) {
  QString Text;
  Text.reserve(aURI.size());
  // Collects a run of neighbouring wide characters before they are encoded. Both halves of a
  // surrogate pair must be converted together: "%UD83D%UDE00" is one character and becomes
  // "%F0%9F%98%80", while each half alone has no valid UTF-8 form.
  QString Pending;
  const auto Flush = [&] {
    if (Pending.isEmpty()) return;
    // Percent-encoding leaves letters and digits bare and escapes reserved characters, so "%U20AC"
    // becomes "%E2%82%AC" and "%U0026" becomes "%26", which cannot be mistaken for a query
    // separator.
    Text += QString::fromLatin1(Pending.toUtf8().toPercentEncoding());
    Pending.clear();
  };
  for (qsizetype I = 0; I < aURI.size(); ++I) {
    const QChar C = aURI[I];
    bool Ok = false;
    if (C == QLatin1Char('%') && I + 5 < aURI.size() && aURI[I + 1] == QLatin1Char('U')) {
      const ushort Unit = aURI.mid(I + 2, 4).toUShort(&Ok, 16);
      if (Ok) {
        Pending += QChar(Unit);
        // Five here and one from the loop step over the whole escape.
        I += 5;
        continue;
      }
    }
    if (C.unicode() >= 0x80) {
      Pending += C;
      continue;
    }
    // The collected run has to be written before the plain character that follows it, or the two
    // would change places.
    Flush();
    Text += C;
  }
  Flush();
  // Tolerant parsing lets an address with a stray percent sign or an unescaped space still give a
  // usable URL.
  return QUrl(Text, QUrl::TolerantMode);
}

QString Slot(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

}  // namespace

// --- Connecting ------------------------------------------------------------------------

bool TDownloadManagerChildThread::ConnectHTTP(bool aSecure) {
  // Prepares the client and its settings but opens no connection, so true means only that a
  // request can be tried. The error text is emptied first because ProcessHTTP reads a text left
  // after the connect step as the reason for its failure.
  FLastErrorMessage.clear();
  // Held during the whole set-up, so that a stop from another thread cannot meet a client that is
  // only half made or being disconnected.
  TCSGuard Guard(&ClientsCS);
  if (!Guard) return false;
  // The hooks set in this branch are installed once and stay with the client. The settings, the
  // cookie hooks and the certificate hook below are set again at every connect.
  if (!FHTTP) {
    if (!FCookieManager) FCookieManager = std::make_unique<TCookieManager>(FOwner->CookieJar());
    FHTTP = std::make_unique<net::THttpClient>();
    net::THttpHooks& Hooks = FHTTP->Hooks();
    Hooks.Authorize = [this](const QUrl&, const net::TAuthChallenge& aChallenge, QString& aUsername,
                             QString& aPassword) { return HTTPClientAuthorization(aChallenge, aUsername, aPassword); };
    // A false answer refuses the body. EvaluateFailure then meets the request as aborted and uses
    // the thread status to tell such a decision from a real stop.
    Hooks.HeadersAvailable = [this](const net::THttpResponse& aResponse) {
      return !FCheckHeaders || HTTPClientHeadersAvailable(aResponse);
    };
    Hooks.Progress = [this](qint64 aReceived, qint64 aTotal) {
      // The limit comes before the reservation, so a body already past it gets no more room. An
      // announced 5 MiB is reserved at the first call and skipped afterwards, when the capacity
      // suffices; a size of 0 or below never exceeds the capacity and reserves nothing.
      if (!WithinContentLimit(aReceived)) return false;
      // A body of announced size is received into room made once, up to a bound
      // a false announcement cannot push memory past.
      if (aTotal > ResultStream.buffer().capacity() && aTotal <= kMaxReservedBody)
        ResultStream.buffer().reserve(aTotal);
      return HTTPClientWork();
    };
  } else {
    // A new connection: whatever the client kept from before is dropped.
    FHTTP->Disconnect();
  }
  net::THttpSettings& Settings = FHTTP->Settings();
  const THTTPConfig& Http = FConfig.HTTP_cfg;
  // One configured value serves as both the connect and the read timeout. Zero or less leaves the
  // client's present values alone.
  if (Http.ReadTimeOut > 0) {
    Settings.ConnectTimeoutMs = Http.ReadTimeOut;
    Settings.ReadTimeoutMs = Http.ReadTimeOut;
  }
  if (Http.AllowCookies) {
    FHTTP->Hooks().GetCookies = [this](const QUrl& aUrl) { return HTTPClientGetCookies(aUrl.toString()); };
    FHTTP->Hooks().SetCookies = [this](const QUrl& aUrl, const QList<QByteArray>& aLines) {
      QStringList Lines;
      for (const QByteArray& Line : aLines) Lines.append(QString::fromUtf8(Line));
      HTTPClientSetCookies(aUrl.toString(), Lines);
    };
  } else {
    // A client that is reused keeps its hooks, so they have to be cleared here for cookies to stay
    // off.
    FHTTP->Hooks().GetCookies = nullptr;
    FHTTP->Hooks().SetCookies = nullptr;
  }
  // Without the proxy setting nothing changes: a proxy an earlier connect set stays.
  const THTTPProxyConfig& Proxy = FConfig.ProxyConfig;
  if (Proxy.UseProxySettings) {
    Settings.Proxy = net::THttpProxy{Proxy.Server, Proxy.Port, Proxy.Username, Proxy.Password, Proxy.HTTP_BasicAuth};
  }
  if (aSecure) {
    // The call leaves aMayAsk at its default of true; whether the user is really asked still
    // depends on the entry being a page.
    Settings.Tls.VerifyPeer = [this](const net::TPeerCertificate& aPeer) { return SSLIOHandlerCertVerify(aPeer); };
  } else {
    // Drops the check that an earlier https connect may have left in a reused client.
    Settings.Tls.VerifyPeer = nullptr;
  }
  return true;
}

// --- The process step -----------------------------------------------------------------

void TDownloadManagerChildThread::ProcessHTTP() {
  // Claims an entry, connects if needed, runs one request and hands over its outcome. After a
  // successful claim every way out sets the priority back to normal, and every one but the login
  // wait asks for the next entry; a new branch has to do the same or the queue stands still. When
  // the claim fails, TakeFetchEntry has already given way to the next entry.
  if (!TakeFetchEntry()) return;
  {
    THTTPResourceInfo Info;
    // The kept connection serves only one scheme, host, login and port. For another, the old
    // client is ended and freed before the connect step makes a new one. That step is passed false
    // because the next entry is requested further down, once this one is finished.
    if (EntryNeedsOtherConnection()) {
      DisconnectProtocol(false);
      FreeProtocolClients();
      ConnectCurrentResource(false);
    }
    // EvaluateAnswer judges a body by the size of this stream, so bytes left from the previous
    // entry would count as an answer to this one.
    EmptyResultStream();
    TakeContentLimit();
    qint32 ResourceType = 0;
    GetCurrentResourceType(ResourceType);

    // The connect step failed and left a reason, which a page shows as its content. Other types,
    // and a page without a reason, go on to the switch below and end there according to the thread
    // status.
    if (ResourceType == kPageResourceType && !FConnected.load() && !FLastErrorMessage.isEmpty()) {
      (void)WriteResultText(BuildErrorPage(FLastErrorMessage, FOwner->DefaultStyle()));
      Info.ContentType = QStringLiteral("text/html");
      Info.ThreadStatus = Status();
      // The text is already UTF-16, hence the true for "already decoded". The content type is set
      // by hand because there is no server answer to read it from.
      HandOverHTTPResult(false, true, Info);
      RequestNextResource();
      SetPriority(win::TThreadPriority::tpNormal);
      return;
    }
    if (FConnected.load()) {
      bool RetryCompr = false;
      bool RetryTimeout = false;
      // EvaluateFailure asks for another try only when both flags are off, so these decide whether
      // a failure is retried or final.
      GetCurrentRetryFlags(RetryCompr, RetryTimeout);
      bool NotModified = false;
      bool AlreadyDecoded = false;
      // True means there is something to hand over, which may also be an error page made here or a
      // "not modified". False leaves the reason in the thread status, which the switch below
      // reads.
      if (ExecuteHTTPRequest(NotModified, AlreadyDecoded, RetryCompr, RetryTimeout)) {
        FillHTTPResourceInfo(*FResponse, Info);
        HandOverHTTPResult(NotModified, AlreadyDecoded, Info);
        RequestNextResource();
        SetPriority(win::TThreadPriority::tpNormal);
        return;
      }
    }

    // The status was set during the request by the client's hooks, EvaluateFailure or
    // EvaluateAnswer. With no special status the default branch reports a plain download error.
    switch (Status()) {
      case CHILD_STATUS_WAITING: {
        // The entry waits for CHILD_RESUME_AUTH_MSG; nothing else runs meanwhile.
        SetCurrentResourceStatus(LIST_STATUS_WAITING_LOGIN);
        FOwner->DMWT_SetItemStatus(ThreadID(), DMWT_ITEM_WAITING_LOGIN);
        // FSendLoginManagerMsg was filled by the realm search in HTTPClientAuthorization. If set,
        // the message goes out without a new item in the login queue; otherwise it goes out only
        // when LoginManager_Add takes the item. The flag is cleared afterwards so that it does not
        // affect the next wait.
        if (FSendLoginManagerMsg) {
          FOwner->LoginManager_SendLoginPending(false);
        } else if (FOwner->LoginManager_Add(ConnectionURIText(), Host(), FRealm, Port())) {
          FOwner->LoginManager_SendLoginPending(false);
        }
        FSendLoginManagerMsg = false;
        break;
      }
      case CHILD_STATUS_CANCELLED:
        HandOverFailure(RES_STATUS_DOWNLOAD_CANCELLED);
        RequestNextResource();
        break;
      // IncCurrentRedirectCount has already given the entry its new address. The element therefore
      // gets the idle status instead of a failure.
      case CHILD_STATUS_REDIRECTED:
        HandOverStatus(RES_STATUS_IDLE);
        RequestNextResource();
        break;
      // The address goes to the downloader and the element's own fetch ends. The auto-execute case
      // below differs in the true it passes and in the status the element gets.
      case CHILD_STATUS_USE_DOWNLOADER:
        FOwner->DownloaderList_AddPendingDownload(FResourceURIStr, false, 0);
        HandOverFailure(RES_STATUS_ABORTED);
        RequestNextResource();
        break;
      case CHILD_STATUS_AUTO_EXECUTE:
        FOwner->DownloaderList_AddPendingDownload(FResourceURIStr, true, 0);
        HandOverFailure(RES_STATUS_DOWNLOAD_ERROR);
        RequestNextResource();
        break;
      // For both kinds of retry only the status in the list changes; the element is handed neither
      // a result nor a failure.
      case CHILD_STATUS_RETRY_COMPR:
        SetCurrentResourceStatus(LIST_STATUS_RETRY_COMPR);
        RequestNextResource();
        break;
      case CHILD_STATUS_RETRY_TIMEOUT:
        SetCurrentResourceStatus(LIST_STATUS_RETRY_TIMEOUT);
        RequestNextResource();
        break;
      default:
        HandOverFailure(RES_STATUS_DOWNLOAD_ERROR);
        RequestNextResource();
        break;
    }
  }
  SetPriority(win::TThreadPriority::tpNormal);
}

// --- One request -------------------------------------------------------------------------

bool TDownloadManagerChildThread::ExecuteHTTPRequest(bool& aNotModified, bool& aAlreadyDecoded, bool aRetryCompr,
                                                     bool aRetryTimeout) {
  aNotModified = false;
  aAlreadyDecoded = false;
  FLastErrorMessage.clear();
  FConnectFailed = false;
  // A fresh object for each request, so that FillHTTPResourceInfo cannot read headers of an
  // earlier answer when this request gets none.
  FResponse = std::make_unique<net::THttpResponse>();
  if (CheckStopProcessing()) return false;
  QString Referer;
  QString ETag;
  TDateTime LastModified = 0;
  qint32 ResourceType = 0;
  bool DocIsReloading = false;
  bool HasOldResElement = false;
  std::unique_ptr<TMultiPartFormDataStream> Source;
  {
    // Everything the request needs is copied out under the queue lock, and the form data moves
    // into Source. The item pointer is not valid beyond this block, and the transfer itself runs
    // without the lock.
    TCSGuard Guard(&ResourceListCS);
    TResourceListItem* Item = Guard && !Terminated() ? GetCurrentResourceListItem() : nullptr;
    if (Item == nullptr || !Item->GetResourceHTTPInfo(FResourcePathStr, Referer, ETag, LastModified, ResourceType,
                                                      DocIsReloading, HasOldResElement, Source))
      return false;
  }
  // Reconnects in place if the client or the connection has gone since the connect step. The
  // address has to be set first, because ConnectionScheme reads it to choose between http and
  // https.
  if (!FHTTP || !FConnected.load()) {
    SetConnectionURI(FResourceURIStr);
    FConnected.store(ConnectHTTP(ConnectionScheme() == kSchemeHttps));
  }
  FCheckHeaders = ChecksHeaders(ResourceType);
  if (ResourceType == kPageResourceType && !FConnected.load()) {
    aAlreadyDecoded = true;
    return WriteResultText(BuildErrorPage(
        FLastErrorMessage.isEmpty() ? Slot(kConnectionErrorSlot) : FLastErrorMessage, FOwner->DefaultStyle()));
  }
  // An empty form counts as none, and the request then goes out without a body.
  const bool HasForm = Source != nullptr && !Source->IsEmpty();
  const QByteArray FormBody = HasForm ? Source->Body() : QByteArray();
  const QString FormType = HasForm ? Source->RequestContentType() : QString();

  const TDateTime RequestTime = Now();
  const net::TNetResult Result =
      SendHTTPRequest(ResourceType, Referer, ETag, LastModified, DocIsReloading, HasOldResElement, FormBody,
                      FormType, aRetryCompr, *FResponse);
  {
    // The item is looked up again because the entry may have gone during the transfer. Both times
    // are stored before the outcome is judged, so a failed request has them too.
    TCSGuard Guard(&ResourceListCS);
    if (TResourceListItem* Item = Guard && !Terminated() ? GetCurrentResourceListItem() : nullptr)
      Item->SetResourceTime(RequestTime, Now());
  }
  if (!Result.Ok())
    return EvaluateFailure(Result, *FResponse, ResourceType, aRetryCompr, aRetryTimeout, aAlreadyDecoded);
  return EvaluateAnswer(*FResponse, ResourceType, HasOldResElement, aNotModified, aAlreadyDecoded);
}

net::TNetResult TDownloadManagerChildThread::SendHTTPRequest(qint32 aResourceType, const QString& aReferer,
                                                             const QString& aETag, TDateTime aLastModified,
                                                             bool aDocIsReloading, bool aHasOldResElement,
                                                             const QByteArray& aFormBody,
                                                             const QString& aFormContentType, bool aRetryCompr,
                                                             net::THttpResponse& aResponse) {
  const THTTPConfig& Http = FConfig.HTTP_cfg;
  net::THttpRequest Request;
  Request.Url = WireUrl(FResourceURIStr);
  switch (aResourceType) {
    case kImageResourceType: Request.Accept = Http.Accept_Image.toUtf8(); break;
    case kPageResourceType: Request.Accept = Http.Accept_Text.toUtf8(); break;
    case kStyleResourceType: Request.Accept = Http.Accept_Style.toUtf8(); break;
    default: Request.Accept = Http.Accept_Other.toUtf8(); break;
  }
  Request.AcceptCharset = Http.AcceptCharset.toUtf8();
  Request.AcceptLanguage = Http.AcceptLanguage.toUtf8();
  Request.Connection = Http.Connection.toUtf8();
  Request.UserAgent = Http.UserAgent.toUtf8();
  if (Http.SendReferer) Request.Referer = aReferer.toUtf8();
  // Conditional headers go out only when there is an old copy to fall back on: a 304 without one
  // would leave nothing to show, and EvaluateAnswer would treat it as no result.
  if (aHasOldResElement) {
    if (aLastModified > 0) Request.IfModifiedSince = net::FormatHttpDate(FromDateTime(aLastModified));
    Request.ETag = aETag.toUtf8();
    Request.IfNoneMatch = aETag.toUtf8();
    // On a reload this makes caches on the way check their copy with the server before they
    // answer.
    if (aDocIsReloading) Request.CacheControl = "max-age=0";
  }
  Request.DoNotTrack = Http.DoNotTrack;
  // After a body that could not be unpacked, the second try asks for it uncompressed.
  Request.AcceptEncoding = aRetryCompr ? QByteArray("identity") : QByteArray("gzip, deflate, identity");
  Request.AcceptedCodes = IgnoredCodes(aResourceType == kPageResourceType);
  // With no redirects allowed, a redirect comes back as neRedirectNotFollowed with its target in
  // Location, and EvaluateFailure passes that to the entry.
  Request.MaxRedirects = 0;
  Request.MaxBodyBytes = MaxBodyBytesOf(aResourceType);

  // JSON requests build their own address and body and ignore any form data; only other types
  // reach the form branch below.
  if (aResourceType == kJSONResourceType) {
    QString POSTData;
    qint32 Kind = 0;
    {
      TCSGuard Guard(&ResourceListCS);
      TResourceListItem* Item = Guard && !Terminated() ? GetCurrentResourceListItem() : nullptr;
      if (Item == nullptr || !Item->GetResourceJSON(POSTData, Kind)) return {};
    }
    // The query mark is always written, also before an empty query.
    QString Target = FResourceURIStr.section(QLatin1Char('#'), 0, 0);
    if (!Target.contains(QLatin1Char('?'))) Target += QLatin1Char('?');
    Request.Url = WireUrl(Target);
    // Kinds 1 to 3 post the data as JSON and accept only 304 and 401 besides success. Kind 4 sends
    // no body but accepts every error status, so that EvaluateAnswer can hand over the text of an
    // error answer.
    if (Kind >= 1 && Kind <= 3) {
      Request.Method = "POST";
      Request.Body = POSTData.toUtf8();
      Request.ContentType = "application/json";
      Request.AcceptedCodes = IgnoredCodes(false);
    } else if (Kind == 4) {
      Request.AcceptedCodes = IgnoredCodes(true);
    } else {
      return {};
    }
  } else if (!aFormBody.isEmpty()) {
    Request.Method = "POST";
    Request.Body = aFormBody;
    Request.ContentType = aFormContentType.toUtf8();
  }
  return FHTTP->Execute(Request, &ResultStream, aResponse);
}

bool TDownloadManagerChildThread::EvaluateFailure(const net::TNetResult& aResult, const net::THttpResponse& aResponse,
                                                  qint32 aResourceType, bool aRetryCompr, bool aRetryTimeout,
                                                  bool& aAlreadyDecoded) {
  const quint32 ThreadStatus = Status();
  switch (aResult.Error) {
    // The status changes only when the target is valid and the entry takes it. A refused redirect
    // keeps the old status and so normally ends as a download error with the client's message.
    case net::TNetError::neRedirectNotFollowed:
      AppendError(aResult.Message);
      if (aResponse.Location.isValid() && IncCurrentRedirectCount(aResponse.Location.toString(QUrl::FullyEncoded)))
        SetStatus(CHILD_STATUS_REDIRECTED);
      return false;
    case net::TNetError::neAborted:
      // The content-type check refused the body: what it decided counts, not the stop.
      if (ThreadStatus == CHILD_STATUS_CANCELLED || ThreadStatus == CHILD_STATUS_USE_DOWNLOADER ||
          ThreadStatus == CHILD_STATUS_AUTO_EXECUTE || ThreadStatus == kThreadStatusBodyNotRead) {
        // EvaluateAnswer sorts the four cases: for "body not read" it returns true with the
        // headers alone, for a cancelled page it writes an error page, and for the two downloader
        // cases it returns false so that the switch in ProcessHTTP acts. FConnected stays set
        // here, unlike after a real stop.
        bool NotModified = false;
        return EvaluateAnswer(aResponse, aResourceType, false, NotModified, aAlreadyDecoded);
      }
      FConnected.store(false);
      AppendError(aResult.Message);
      return false;
    case net::TNetError::neDecompression:
      // One retry per entry in all: an entry already tried again after a timeout gets no second
      // chance for a bad compressed body, and the other way round.
      if (!aRetryCompr && !aRetryTimeout) {
        SetStatus(CHILD_STATUS_RETRY_COMPR);
      } else {
        AppendError(aResult.Message);
      }
      return false;
    case net::TNetError::neTooLarge:
      // Nothing of the body is kept; a page shows the error page with the reason.
      EmptyResultStream();
      qCWarning(lcResources).noquote() << FResourceURIStr << aResult.Message;
      AppendError(aResult.Message);
      // The transfer was cut in the middle of a body, so the connection is not used for the next
      // entry.
      FConnected.store(false);
      if (aResourceType != kPageResourceType) return false;
      aAlreadyDecoded = true;
      return WriteResultText(BuildErrorPage(FLastErrorMessage, FOwner->DefaultStyle()));
    case net::TNetError::neReadTimeout:
      // The connection is given up whether or not a retry follows, so the retry starts on a new
      // one.
      FConnected.store(false);
      if (!aRetryCompr && !aRetryTimeout) {
        SetStatus(CHILD_STATUS_RETRY_TIMEOUT);
      } else {
        AppendError(aResult.Message);
      }
      return false;
    default: break;
  }
  AppendError(aResult.Message);
  if (!IsConnectFailure(aResult.Error)) return false;
  FConnected.store(false);
  // Tells FillHTTPResourceInfo to call the page text/html, since no server sent a content type.
  FConnectFailed = true;
  if (aResourceType != kPageResourceType) return false;
  aAlreadyDecoded = true;
  return WriteResultText(BuildErrorPage(FLastErrorMessage, FOwner->DefaultStyle()));
}

bool TDownloadManagerChildThread::EvaluateAnswer(const net::THttpResponse& aResponse, qint32 aResourceType,
                                                 bool aHasOldResElement, bool& aNotModified, bool& aAlreadyDecoded) {
  const bool IsPage = aResourceType == kPageResourceType;
  const bool HasBody = ResultStream.size() > 0;
  // What the hooks decided comes before the status code. A login the user cancelled, for example,
  // also arrives as a 401, but must not put the entry back into the wait for a login.
  switch (Status()) {
    case CHILD_STATUS_WAITING:
    case CHILD_STATUS_USE_DOWNLOADER: return false;
    case CHILD_STATUS_CANCELLED:
      FLastErrorMessage = Slot(kCanceledSlot);
      if (!IsPage) return false;
      aAlreadyDecoded = true;
      return WriteResultText(BuildHTTPErrorPage(401, FOwner->DefaultStyle()));
    case kThreadStatusBodyNotRead: return true;
    default: break;
  }
  const int Code = aResponse.Code;
  // 204 never carries a body. Only for a safe-browsing look-up is that an answer in itself; for
  // any other type it is no result.
  if (Code == 204) return aResourceType == kSafeBrowsingLookUpType;
  if (Code == 304) {
    aNotModified = aHasOldResElement;
    return aHasOldResElement || HasBody;
  }
  if (Code == 401) {
    // ProcessHTTP turns this status into the wait for the login queue. It is also the way in for a
    // realm the login queue did not know, where HTTPClientAuthorization returns false without
    // setting a status.
    SetStatus(CHILD_STATUS_WAITING);
    if (!FUsername.isEmpty() || !FPassword.isEmpty()) {
      // The server refused the login it was given: the user is asked again.
      FUsername.clear();
      FPassword.clear();
      if (FOwner->LoginManager_SetItemStatus(ConnectionURIText(), Host(), FRealm, Port(), LOGIN_STATUS_PENDING))
        FOwner->LoginManager_SendLoginPending(false);
    }
    return false;
  }
  if (Code >= 400 && Code <= 599) {
    // Without a page to show, the body of an error answer is the result if there is one, as with
    // the JSON requests of kind 4.
    if (!IsPage) return HasBody;
    aAlreadyDecoded = true;
    return WriteResultText(BuildHTTPErrorPage(Code, FOwner->DefaultStyle()));
  }
  // An empty body is no result even with code 200; with no special status set, ProcessHTTP then
  // reports a download error.
  return HasBody;
}

void TDownloadManagerChildThread::FillHTTPResourceInfo(const net::THttpResponse& aResponse, THTTPResourceInfo& aInfo) {
  TServerInfo& Server = aInfo.ServerInfo;
  Server.SoftwareName = QString::fromUtf8(aResponse.Header("server"));
  // Code 0 means that no answer came, and the response text stays empty. Otherwise it reads like
  // "HTTP/1.1 404 Not Found"; trimming removes the blank left by an empty reason.
  if (aResponse.Code != 0) {
    Server.ResponseText = QStringLiteral("HTTP/%1 %2 %3")
                              .arg(QString::fromLatin1(aResponse.Version))
                              .arg(aResponse.Code)
                              .arg(QString::fromUtf8(aResponse.ReasonPhrase))
                              .trimmed();
  }
  Server.ResponseCode = aResponse.Code;
  Server.ProtocolVersion = aResponse.Version == "1.0" ? pv1_0 : pv1_1;
  Server.Protocol = ConnectionScheme();
  // Results of the latest certificate check, held by the thread because further requests on a kept
  // connection bring no check of their own.
  Server.CertCustomError = FCertCustomError;
  Server.CertErrorStatus = FCertErrorStatus;
  Server.CertInfoStatus = FCertInfoStatus;
  Server.VerifiedCert = FVerifiedCert;
  const QByteArray Connection = aResponse.Header("connection").toLower();
  // HTTP/1.0 keeps the connection only when the header says so; any other version keeps it unless
  // the header says "close". A 1.0 answer without the header therefore gives false.
  Server.KeepAlive = Connection.contains("keep-alive") || (aResponse.Version != "1.0" && !Connection.contains("close"));

  aInfo.LastModified = HeaderDate(aResponse, "last-modified");
  aInfo.ETag = QString::fromUtf8(aResponse.Header("etag")).trimmed();
  QString ContentType;
  QString CharSet;
  SplitContentType(QString::fromUtf8(aResponse.Header("content-type")).trimmed(), ContentType, CharSet);
  // A page made here in place of the answer is HTML whatever the server sent.
  aInfo.ContentType = ContentType.isEmpty() && FConnectFailed ? QStringLiteral("text/html") : ContentType;
  aInfo.CharSet = CharSet;
  aInfo.Expires = HeaderDate(aResponse, "expires");
  aInfo.CacheControl = QString::fromUtf8(aResponse.Header("cache-control")).trimmed().toLower();
  qint64 Age = 0;
  aInfo.Age = net::ReadAgeSeconds(aResponse.Header("age"), Age) ? Age : 0;
  aInfo.Date = HeaderDate(aResponse, "date");
  aInfo.ThreadStatus = Status();
}

// --- The client's events ----------------------------------------------------------------

bool TDownloadManagerChildThread::HTTPClientAuthorization(const net::TAuthChallenge& aChallenge, QString& aUsername,
                                                          QString& aPassword) {
  aUsername.clear();
  aPassword.clear();
  if (StopProcessing() || Terminated()) return false;
  // Only Basic and Digest bring a realm that is used; a login for any other scheme is looked up
  // under an empty realm.
  FRealm = aChallenge.Scheme == net::TAuthScheme::asBasic || aChallenge.Scheme == net::TAuthScheme::asDigest
               ? aChallenge.Realm
               : QString();
  QString Username;
  QString Password;
  switch (FOwner->LoginManager_SearchRealm(ConnectionURIText(), Host(), FRealm, Port(), Username, Password,
                                           FSendLoginManagerMsg, nullptr)) {
    case LOGIN_STATUS_PENDING: SetStatus(CHILD_STATUS_WAITING); return false;
    case LOGIN_STATUS_GRANTED:
      // Kept in the thread as well as given to the client: if the server still answers 401,
      // EvaluateAnswer sees from these fields that a login was tried and refused.
      FUsername = aUsername = Username;
      FPassword = aPassword = Password;
      SetCurrentResourceAuthRequired();
      return true;
    case LOGIN_STATUS_CANCELLED: SetStatus(CHILD_STATUS_CANCELLED); return false;
    default: return false;
  }
}

bool TDownloadManagerChildThread::HTTPClientHeadersAvailable(const net::THttpResponse& aResponse) {
  QString ContentType = QString::fromUtf8(aResponse.Header("content-type")).trimmed();
  // Without a content type there is nothing to judge, and the body is read.
  if (ContentType.isEmpty()) return true;
  bool IsText = false;
  {
    TCSGuard Guard(&ResourceListCS);
    TResourceListItem* Item = Guard && !Terminated() ? GetCurrentResourceListItem() : nullptr;
    if (Item == nullptr || !Item->GetResourceHTTPOnHeadersAvailableInfo(ContentType, IsText)) return true;
    bool Ignores = false;
    if (Item->GetResourceIgnoresContentType(Ignores) && Ignores) return true;
  }
  // Asked after the queue lock has been released. For actions 1 and 2 the entry's IsText decides
  // between handing the address to the downloader and cancelling the fetch; false stops the body
  // in both cases.
  switch (FOwner->GetContentTypeAction(ContentType)) {
    case 1: SetStatus(IsText ? CHILD_STATUS_USE_DOWNLOADER : CHILD_STATUS_CANCELLED); return false;
    case 2: SetStatus(IsText ? CHILD_STATUS_AUTO_EXECUTE : CHILD_STATUS_CANCELLED); return false;
    case 3: {
      TContentType Type;
      Type.SetAsString(ContentType);
      // Playlists and plain text are read in spite of action 3. For the rest the headers are
      // enough, and EvaluateAnswer accepts the empty body through this status.
      if (Type.PlaylistMIMEType() || Type.PlainTextMIMEType()) return true;
      SetStatus(kThreadStatusBodyNotRead);
      return false;
    }
    default: return true;
  }
}

QByteArray TDownloadManagerChildThread::HTTPClientGetCookies(const QString& aURI) {
  if (StopProcessing() || Terminated() || !FCookieManager) return {};
  QStringList DocHosts;
  {
    TCSGuard Guard(&ResourceListCS);
    TResourceListItem* Item = Guard && !Terminated() ? GetCurrentResourceListItem() : nullptr;
    // The hosts are copied out under the queue lock, and the cookie manager is asked only after it
    // is released. HTTPClientSetCookies keeps the same order.
    if (Item == nullptr || !Item->GetResourceHTTPOnGetCookiesInfo(DocHosts)) return {};
  }
  QString Value;
  return FCookieManager->GetCookies(aURI, DocHosts, Value) ? Value.toUtf8() : QByteArray();
}

void TDownloadManagerChildThread::HTTPClientSetCookies(const QString& aURI, const QStringList& aLines) {
  if (StopProcessing() || Terminated() || !FCookieManager) return;
  QStringList DocHosts;
  {
    TCSGuard Guard(&ResourceListCS);
    TResourceListItem* Item = Guard && !Terminated() ? GetCurrentResourceListItem() : nullptr;
    if (Item == nullptr || !Item->GetResourceHTTPOnGetCookiesInfo(DocHosts)) return;
  }
  FCookieManager->SetCookies(aURI, DocHosts, &aLines);
}

bool TDownloadManagerChildThread::HTTPClientWork() {
  // Called for each progress report; returning false makes the client end the transfer.
  if (!CheckStopProcessing()) return true;
  // The transfer ends here; the connection goes with it.
  FConnected.store(false);
  return false;
}

bool TDownloadManagerChildThread::SSLIOHandlerCertVerify(const net::TPeerCertificate& aPeer, bool aMayAsk) {
  // Results of an earlier certificate must not stay behind when this check returns early.
  ResetCertificateState();
  if (aPeer.Cert == nullptr) return false;
  const QString PeerHost = aPeer.Host.isEmpty() ? Host() : aPeer.Host;
  const qint32 PeerPort = Port();
  // Comes before the chain check, so an accepted certificate passes without a new question and its
  // error fields stay cleared.
  if (FOwner->Cert_CheckVerified(aPeer.Cert, PeerHost, PeerPort)) {
    // The user accepted this certificate for this host and port earlier.
    FVerifiedCert = true;
    return true;
  }
  TServerInfo Checked;
  const bool CheckRan = VerifyServerCertificate(aPeer.Cert, aPeer.Chain, PeerHost, Checked.CertErrorStatus,
                                                Checked.CertInfoStatus, Checked.CertCustomError,
                                                Checked.VerifiedCert);
  // A check that could not run says nothing about the certificate, so the connection is refused.
  if (!CheckRan) return false;
  // Copied before the verdict, because the warning text below and later FillHTTPResourceInfo read
  // these fields whether or not the certificate passes.
  FVerifiedCert = Checked.VerifiedCert;
  FCertCustomError = Checked.CertCustomError;
  FCertErrorStatus = Checked.CertErrorStatus;
  FCertInfoStatus = Checked.CertInfoStatus;
  switch (CertificateVerdict(CheckRan, Checked)) {
    case TCertVerdict::cvAccept: return true;
    case TCertVerdict::cvRefuse: FLastErrorMessage = Slot(kUnverifiedCertificateSlot); return false;
    case TCertVerdict::cvAsk: break;
  }
  // Only a page may ask, and only the user's explicit answer lets it through.
  bool IsText = false;
  // The lock covers only the look at the entry and is released before the question, so the queue
  // is not held up while the user decides. If asking is not allowed or the entry is gone, IsText
  // stays false and the certificate is refused.
  if (aMayAsk) {
    TCSGuard Guard(&ResourceListCS);
    TResourceListItem* Item = Guard && !Terminated() ? GetCurrentResourceListItem() : nullptr;
    if (Item != nullptr) Item->GetResourceSSLIOHandlerCertVerifyInfo(IsText);
  }
  // The order matters: the exception is stored only after a yes, and the connection passes only if
  // storing it succeeds.
  if (IsText && !Terminated() &&
      FOwner->AskCertificateQuestion(GetCertWarningText(FCertErrorStatus, FCertInfoStatus, FCertCustomError)) &&
      FOwner->Cert_SetVerified(aPeer.Cert, PeerHost, PeerPort))
    return true;
  QStringList Problems;
  for (const QString& Text : {GetCertVerifyErrorText(FCertCustomError), GetCertTrustErrorText(FCertErrorStatus),
                              GetCertInfoStatusText(FCertInfoStatus)}) {
    // Only the checks that found something contribute a line, so the message has no blank lines.
    if (!Text.isEmpty()) Problems.append(Text);
  }
  FLastErrorMessage = Problems.join(QStringLiteral("\r\n"));
  return false;
}

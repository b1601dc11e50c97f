/*
 * Fetches the queue's entries over whichever protocol their addresses name, on a thread of its
 * own. Execute connects for the current entry and then serves messages; a wake-up leads through
 * the base class to ProcessCurrentResource, which picks the protocol step by the scheme of the
 * connection address FURI. The steps claim the entry, and the HandOver methods pass the outcome to
 * it. Three locks divide the shared state: ResourceListCS for the entries, ConnectionCS for FURI
 * and the time of last use, and ClientsCS for the protocol clients that other threads may abort.
 */
#include "resources/elements/uDownloadManagerChildThread.h"

#include <QStringEncoder>

#include <cmath>
#include <exception>

#include "foundation/uDateTime.h"
#include "platform/net/FtpClient.h"
#include "platform/net/HttpClient.h"
#include "platform/net/ImapClient.h"
#include "platform/net/NntpClient.h"
#include "platform/net/Pop3Client.h"
#include "platform/net/SmtpClient.h"
#include "platform/net/SntpClient.h"
#include "platform/win/Messages.h"
#include "resources/cookies/uCookieManager.h"
#include "resources/elements/uFetchThreadOwner.h"
#include "resources/elements/uResourceElement.h"
#include "resources/elements/uDNSResolver.h"
#include "resources/elements/uResourcesLog.h"
#include "resources/elements/uWhois.h"

namespace {

constexpr double kMillisecondsPerDay = 86400000.0;

// What information texts show of an address: never its password.
QString WithoutPassword(const TURI& aURI) {
  QString Text = aURI.URI();
  if (aURI.HasPassword()) Text.replace(QLatin1Char(':') + aURI.Password() + QLatin1Char('@'), QStringLiteral("@"));
  return Text;
}

QString QuotedStr(const QString& aText) {
  // Doubles the quotes inside the text: O'Neil becomes 'O''Neil'.
  return QLatin1Char('\'') + QString(aText).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

}  // namespace

TDownloadManagerChildThread::TDownloadManagerChildThread(IFetchThreadOwner* aOwner,
                                                         IResourceManagerLink* aDownloadManager,
                                                         quint32 aThreadCount, TClock aClock)
    : TFetchChildThread(aDownloadManager, aThreadCount),
      FOwner(aOwner),
      FClock(aClock ? std::move(aClock) : TClock(&NowUTC)) {
  // Idle time counts from creation until the first entry has run. Now() calls FClock, which the
  // initialiser list has already set, to NowUTC when the caller gave no clock.
  FLastTimeUsed = Now();
  ResultStream.open(QIODevice::ReadWrite);
}

TDownloadManagerChildThread::~TDownloadManagerChildThread() {
  // The body uses every member; it ends before any of them goes.
  if (Started() && !Finished()) {
    // Disconnect sets the terminate flag and aborts a running transfer; the quit message then
    // wakes a thread that sleeps in GetMessage and would not look at the flag. Without both,
    // WaitFor could wait for a long time.
    Disconnect();
    win::PostThreadMessage(ThreadID(), win::WM_QUIT, 0, 0);
    WaitFor();
  }
  // An exception that left a destructor would end the program, so it is only logged.
  try {
    FreeProtocolClients();
  } catch (const std::exception& E) {
    qCWarning(lcResources) << "fetch thread" << ThreadCount() << "could not free its clients:" << E.what();
  }
  // Marked last, because FreeProtocolClients still has to enter ClientsCS.
  ClientsCS.MarkDestroyed();
  ConnectionCS.MarkDestroyed();
}

TDateTime TDownloadManagerChildThread::Now() const { return FClock(); }

// --- What other threads read ----------------------------------------------------------

qint32 TDownloadManagerChildThread::Protocol() {
  // SetConnectionURI replaces the FURI object, so a reader holds the lock for as long as it uses
  // the pointer. Before the first address is set the answer is the unknown scheme; the getters
  // below answer 0 or an empty text in the same way.
  TCSGuard Guard(&ConnectionCS);
  return Guard && FURI ? FURI->Scheme() : kSchemeUnknown;
}

qint32 TDownloadManagerChildThread::ConnectionScheme() { return Protocol(); }

qint32 TDownloadManagerChildThread::Port() {
  TCSGuard Guard(&ConnectionCS);
  return Guard && FURI ? FURI->RealPort() : 0;
}

QString TDownloadManagerChildThread::Host() {
  TCSGuard Guard(&ConnectionCS);
  return Guard && FURI ? FURI->Host() : QString();
}

QString TDownloadManagerChildThread::Username() {
  TCSGuard Guard(&ConnectionCS);
  return Guard && FURI ? FURI->DecodedUsername() : QString();
}

QString TDownloadManagerChildThread::Password() {
  TCSGuard Guard(&ConnectionCS);
  return Guard && FURI ? FURI->DecodedPassword() : QString();
}

QString TDownloadManagerChildThread::ConnectionURIText() {
  TCSGuard Guard(&ConnectionCS);
  return Guard && FURI ? FURI->URI() : QString();
}

bool TDownloadManagerChildThread::SameConnectionData(const TURI& aURI) {
  TCSGuard Guard(&ConnectionCS);
  return Guard && FURI && FURI->SameConnectionData(&aURI);
}

bool TDownloadManagerChildThread::Expired() {
  TDateTime Last = 0;
  {
    // Only the copy of the time is made under the lock; the clock is asked after it is released.
    TCSGuard Guard(&ConnectionCS);
    if (!Guard) return false;
    Last = FLastTimeUsed;
  }
  // Single precision, as the pool's rule was always measured: the same idle time
  // gives the same answer whatever the day count.
  const float Elapsed = static_cast<float>((Now() - Last) * kMillisecondsPerDay);
  // Times are day counts, so an idle time of 0.001 day gives 86400 ms. Above 16777216 ms, about
  // 4.7 hours, a float no longer holds every whole millisecond, so the value may be off by a
  // little there.
  if (Elapsed == 0.0f) return false;
  const auto Milliseconds = static_cast<qint64>(std::round(Elapsed));
  // An idle time of exactly the limit is not yet expired.
  return Milliseconds > kFetchThreadIdleLimitMs;
}

QString TDownloadManagerChildThread::ThreadInfo() {
  // The base class builds its part before ConnectionCS is taken, so this lock is not held
  // meanwhile.
  QString Info = QStringLiteral("Download ") + TChildThread::ThreadInfo();
  TCSGuard Guard(&ConnectionCS);
  if (Guard && FURI) Info += QLatin1Char(' ') + QuotedStr(WithoutPassword(*FURI));
  return Info;
}

// --- Stopping ---------------------------------------------------------------------------

void TDownloadManagerChildThread::StopResourceDownload(TResourceElement* aElement, bool aSoftStop) {
  if (aElement == nullptr) return;
  TCSGuard Guard(&ResourceListCS);
  if (!Guard) return;
  // StopResourceListItem expects its caller to hold the queue lock. The lock also covers the
  // element's own stop, so the queue cannot change between the two.
  StopResourceListItem(aElement->ID());
  aElement->StopDownload(aSoftStop);
}

void TDownloadManagerChildThread::StopDownload(qint32 aResourceID, bool aSoftStop) {
  const quint32 Current = Status();
  // In the other statuses there is no transfer that a stop could end.
  if (Current != CHILD_STATUS_PROCESSING && Current != CHILD_STATUS_REDIRECTED) return;
  TCSGuard Guard(&ResourceListCS);
  TResourceListItem* Item = Guard ? GetCurrentResourceListItem() : nullptr;
  // The stop is meant for one resource. If the thread has moved on to another entry, setting the
  // flag would end the wrong transfer; the queue lock, which guards writes of the current index,
  // keeps the match true until the end of this method.
  if (Item == nullptr || Item->ResourceID() != aResourceID) return;
  SetStopProcessing(true);
  // A soft stop leaves only the flag, for the running step to find at its next check; a hard one
  // also breaks the transfer off.
  if (!aSoftStop) AbortConnection();
}

void TDownloadManagerChildThread::AbortConnection() {
  // The client is not thread-safe: another thread only aborts its transfer, and the
  // connection is dropped by this thread once the transfer has returned.
  TCSGuard Guard(&ClientsCS);
  if (Guard) {
    if (FHTTP) FHTTP->Abort();
    if (FFTP) FFTP->Abort();
    if (FWHOIS) FWHOIS->Abort();
    if (FSNTP) FSNTP->Abort();
    if (FNNTP) FNNTP->Abort();
    if (FPOP) FPOP->Abort();
    if (FIMAP) FIMAP->Abort();
    if (FSMTP) FSMTP->Abort();
  }
  // With the flag down, ProcessCurrentResource connects again before it runs an entry.
  FConnected.store(false);
}

void TDownloadManagerChildThread::Disconnect() {
  // The terminate flag comes first: when the aborted transfer returns, this thread already finds
  // it set and claims no further entry.
  TChildThread::Disconnect();
  AbortConnection();
}

// --- The thread body -------------------------------------------------------------------

void TDownloadManagerChildThread::Execute() {
  win::MSG Msg;
  // On Windows a thread gets its message queue at its first message call, and posts made before
  // that fail. This peek creates the queue, so it has to come before SetCanReceiveMsgs.
  win::PeekMessage(Msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
  SetCanReceiveMsgs();
  try {
    if (FOwner != nullptr) FOwner->CopyConfiguration(FConfig);
    // Connects ahead for the entry that is already queued, then asks for the wake-up that will run
    // it.
    ConnectCurrentResource(true);
  } catch (const std::exception& E) {
    qCWarning(lcResources) << "fetch thread" << ThreadCount() << "could not start:" << E.what();
  }
  while (!Terminated() && win::GetMessage(Msg, 0, 0, 0)) {
    if (Msg.message == win::WM_QUIT) break;
    try {
      // The answer to a login question goes on with the entry that waits for it; other messages
      // are left to the base class.
      if (Msg.message == CHILD_RESUME_AUTH_MSG) {
        ResumeAuthorization();
      } else {
        HandleChildMessage(Msg);
      }
    } catch (const std::exception& E) {
      // The entry's own failure was handed over where it happened; the loop goes on.
      qCWarning(lcResources) << "fetch thread" << ThreadCount() << "failed a step:" << E.what();
    }
    win::DispatchMessage(Msg);
  }
  try {
    // Passing false leaves out the goodbye commands, so the end of the thread does not depend on a
    // server's reply.
    DisconnectProtocol(false);
  } catch (const std::exception& E) {
    qCWarning(lcResources) << "fetch thread" << ThreadCount() << "could not disconnect:" << E.what();
  }
}

void TDownloadManagerChildThread::ConnectCurrentResource(bool aRequestNext) {
  QString URI;
  // With no entry there is no address to connect to: the thread goes idle and asks for no wake-up,
  // whatever aRequestNext says.
  if (!GetCurrentResourceURI(URI)) {
    SetStatus(CHILD_STATUS_IDLE);
    return;
  }
  ResetCertificateState();
  // Has to precede the switch, since ConnectionScheme reads the address stored here.
  SetConnectionURI(URI);
  switch (ConnectionScheme()) {
    case kSchemeCid:
    case kSchemeData:
    // These schemes have no server to reach, so the connection counts as made at once.
    case kSchemeFile: FConnected.store(true); break;
    case kSchemeDns: FConnected.store(ConnectDNS()); break;
    case kSchemeFtp: FConnected.store(ConnectFTP()); break;
    case kSchemeHttp: FConnected.store(ConnectHTTP(false)); break;
    case kSchemeHttps: FConnected.store(ConnectHTTP(true)); break;
    case kSchemeImap: FConnected.store(ConnectIMAP()); break;
    case kSchemeNntp: FConnected.store(ConnectNNTP()); break;
    case kSchemePop: FConnected.store(ConnectPOP3()); break;
    case kSchemeSmtp: FConnected.store(ConnectSMTP()); break;
    case kSchemeSntp: FConnected.store(ConnectSNTP()); break;
    case kSchemeWhois: FConnected.store(ConnectWhois()); break;
    default: FConnected.store(false); break;
  }
  // ProcessCurrentResource passes false: it is already running an entry and goes on with it
  // itself.
  if (aRequestNext) RequestNextResource();
}

void TDownloadManagerChildThread::SetConnectionURI(const QString& aURI) {
  // The address is parsed before the lock is taken. Under the lock only the finished object is
  // swapped in, so readers see the old address or the new one and nothing in between.
  auto Connection = std::make_unique<TURI>();
  Connection->SetURI(aURI);
  TCSGuard Guard(&ConnectionCS);
  if (!Guard) return;
  FURI = std::move(Connection);
  FInitialized.store(true);
}

void TDownloadManagerChildThread::ResetCertificateState() {
  // Certificate findings belong to one connection and must not carry over to the next server.
  FVerifiedCert = false;
  FCertCustomError = 0;
  FCertErrorStatus = 0;
  FCertInfoStatus = 0;
}

void TDownloadManagerChildThread::ProcessCurrentResource() {
  FLastErrorMessage.clear();
  // A stop request that ended the previous entry's transfer before any check took
  // it must not end this one's: a stop of this entry marks the entry as well.
  SetStopProcessing(false);
  FStopRequested = false;
  // Either flag may be down: DisconnectProtocol clears both, AbortConnection only FConnected.
  if (!FInitialized.load() || !FConnected.load()) ConnectCurrentResource(false);
  FResourceURIStr.clear();
  FResourcePathStr.clear();
  // The scheme is that of the connection, not of the entry about to be claimed;
  // EntryNeedsOtherConnection tells whether the two addresses differ in their connection data.
  switch (ConnectionScheme()) {
    case kSchemeCid: ProcessCID(); break;
    case kSchemeData: ProcessData(); break;
    case kSchemeDns: ProcessDNS(); break;
    case kSchemeFile: ProcessFile(); break;
    case kSchemeFtp: ProcessFTP(); break;
    case kSchemeHttp:
    case kSchemeHttps: ProcessHTTP(); break;
    case kSchemeImap: ProcessIMAP(); break;
    case kSchemeNntp: ProcessNNTP(); break;
    case kSchemePop: ProcessPOP3(); break;
    case kSchemeSmtp: ProcessSMTP(); break;
    case kSchemeSntp: ProcessSNTP(); break;
    case kSchemeWhois: ProcessWhois(); break;
    default: ProcessUnsupported(); break;
  }
  TCSGuard Guard(&ConnectionCS);
  // Set after the step, so that idle time runs from the end of the work and a long download does
  // not count as idleness.
  if (Guard) FLastTimeUsed = Now();
}

bool TDownloadManagerChildThread::ClaimFetchEntry(QString& aBaseURI, quint8& aPriority) {
  if (!ClaimCurrentResource(aBaseURI, aPriority)) return false;
  TCSGuard Guard(&ResourceListCS);
  // The entry is looked up again under the lock, as it may have been removed since the claim.
  TResourceListItem* Item = Guard && !Terminated() ? GetCurrentResourceListItem() : nullptr;
  if (Item == nullptr) return false;
  if (Item->LinkedTo(this)) return true;
  // The element is no longer linked to this thread, so the entry is closed without a fetch.
  Item->SetStatus(LIST_STATUS_FINISHED);
  return false;
}

bool TDownloadManagerChildThread::TakeFetchEntry() {
  QString Base;
  quint8 Priority = 0;
  if (!ClaimFetchEntry(Base, Priority)) {
    // Asks for the next entry itself, so that one entry that cannot be claimed does not stall the
    // queue. The caller only has to return, without a request of its own.
    RequestNextResource();
    return false;
  }
  FResourceURIStr = Base;
  ApplyDownloadPriority(Priority);
  return true;
}

bool TDownloadManagerChildThread::EntryNeedsOtherConnection() {
  TCSGuard Guard(&ConnectionCS);
  // Compares with FResourceURIStr, which TakeFetchEntry fills, so it is meaningful only after that
  // call. Without a connection address the answer is false.
  return Guard && FURI && !FURI->SameConnectionData(FResourceURIStr);
}

void TDownloadManagerChildThread::ProcessUnsupported() {
  QString Base;
  quint8 Priority = 0;
  // Uses ClaimFetchEntry and not TakeFetchEntry, which would ask for the next entry on failure;
  // the request at the end would then be a second one.
  if (ClaimFetchEntry(Base, Priority)) {
    TURI Address;
    Address.SetURI(Base);
    AppendError(QStringLiteral("addresses of the scheme \"%1\" are not fetched").arg(Address.SchemeStr()));
    HandOverFailure(RES_STATUS_DOWNLOAD_ERROR);
  }
  RequestNextResource();
}

void TDownloadManagerChildThread::DisconnectProtocol(bool aNotifyPeer) {
  // libcurl closes its connections in one way only; the line clients say goodbye
  // when asked to.
  switch (ConnectionScheme()) {
    case kSchemeHttp:
    case kSchemeHttps:
      if (FConnected.load() && FHTTP) FHTTP->Disconnect();
      break;
    case kSchemeFtp:
      if (FConnected.load() && FFTP) FFTP->Disconnect();
      break;
    case kSchemeNntp:
      if (FConnected.load() && FNNTP) {
        // The result of the goodbye is dropped, because the connection is closed in either case.
        if (aNotifyPeer && FNNTP->Connected()) (void)FNNTP->Quit();
        FNNTP->Disconnect();
      }
      // Runs even when there was no client or connection, so no state of the old session is left
      // for the next one.
      ResetNNTPState();
      break;
    case kSchemePop:
      if (FConnected.load() && FPOP) {
        if (aNotifyPeer && FPOP->Connected()) (void)FPOP->Quit();
        FPOP->Disconnect();
      }
      break;
    case kSchemeImap:
      if (FConnected.load() && FIMAP) {
        if (aNotifyPeer && FIMAP->Connected()) (void)FIMAP->Logout();
        FIMAP->Disconnect();
      }
      break;
    case kSchemeSmtp:
      if (FConnected.load() && FSMTP) {
        if (aNotifyPeer && FSMTP->Connected()) (void)FSMTP->Quit();
        FSMTP->Disconnect();
      }
      break;
    // A WHOIS exchange closes its connection itself, and DNS and SNTP keep none.
    default: break;
  }
  // With both flags down, the next ProcessCurrentResource sets the address and connects anew.
  FInitialized.store(false);
  FConnected.store(false);
}

void TDownloadManagerChildThread::FreeProtocolClients() {
  // Declared outside the inner block, so that the clients live on past the guard and are destroyed
  // only when the method returns.
  std::unique_ptr<net::THttpClient> Http;
  std::unique_ptr<net::TFtpClient> Ftp;
  std::unique_ptr<TWhois> Whois;
  std::unique_ptr<TDNSResolver> Dns;
  std::unique_ptr<net::TSntpClient> Sntp;
  std::unique_ptr<net::TNntpClient> Nntp;
  std::unique_ptr<net::TPop3Client> Pop;
  std::unique_ptr<net::TImapClient> Imap;
  std::unique_ptr<net::TSmtpClient> Smtp;
  {
    TCSGuard Guard(&ClientsCS);
    if (!Guard) return;
    Pop = std::move(FPOP);
    Smtp = std::move(FSMTP);
    Ftp = std::move(FFTP);
    Whois = std::move(FWHOIS);
    Dns = std::move(FDNS);
    Nntp = std::move(FNNTP);
    Imap = std::move(FIMAP);
    Sntp = std::move(FSNTP);
    Http = std::move(FHTTP);
  }
  // Freed outside the lock: an abort that waits for it finds no client.
}

void TDownloadManagerChildThread::ResumeAuthorization() {
  // The answer may come after a stop or the end of the thread; then there is nothing to go on
  // with.
  if (Terminated() || CheckStopProcessing()) return;
  const qint32 Scheme = ConnectionScheme();
  if (Scheme != kSchemeHttp && Scheme != kSchemeHttps) return;
  switch (FOwner->LoginManager_GetItemStatus(ConnectionURIText(), Host(), FRealm, Port())) {
    case LOGIN_STATUS_GRANTED:
      FOwner->DMWT_SetItemStatus(ThreadID(), DMWT_ITEM_WORKING);
      // The entry is marked before it runs a second time, so that this run knows credentials were
      // supplied.
      SetCurrentResourceAuthRequired();
      SetStatus(CHILD_STATUS_PROCESSING);
      ProcessCurrentResource();
      break;
    case LOGIN_STATUS_CANCELLED:
      FOwner->DMWT_SetItemStatus(ThreadID(), DMWT_ITEM_WORKING);
      SetStatus(CHILD_STATUS_CANCELLED);
      // The failure goes to the current entry, so it must be handed over before the next one is
      // asked for.
      HandOverFailure(RES_STATUS_DOWNLOAD_CANCELLED);
      RequestNextResource();
      break;
    default: break;  // still waiting for the answer
  }
}

void TDownloadManagerChildThread::AppendError(const QString& aMessage) {
  // Each message starts with a line break, also the first; HandOverFailure trims the ends, so two
  // messages A and B arrive as A, a line break, B.
  FLastErrorMessage += QStringLiteral("\r\n") + aMessage;
}

bool TDownloadManagerChildThread::Connected(const net::TNetResult& aResult) {
  // Records the reason of a failed connection and passes the verdict on, so a connect step can
  // return this call's result directly.
  if (!aResult.Ok()) AppendError(aResult.Message);
  return aResult.Ok();
}

void TDownloadManagerChildThread::BeginSend() {
  // Clears the texts and counters of an earlier send, so that progress starts from zero.
  FLastErrorMessage.clear();
  FArticleLen = 0;
  FArticlePrcnt = 0;
  FSendWorkStatus = true;
}

bool TDownloadManagerChildThread::StopRequested() {
  // Remembers the first stop seen: later calls for the same entry still answer true, whatever
  // CheckStopProcessing says by then. ProcessCurrentResource resets it for the next entry.
  if (!FStopRequested && CheckStopProcessing()) FStopRequested = true;
  return FStopRequested;
}

// --- Forwarding to the current entry ------------------------------------------------------

bool TDownloadManagerChildThread::GetCurrentRetryFlags(bool& aRetryCompr, bool& aRetryTimeout) {
  // Set before the look-up, so a caller that ignores the result reads "not retried yet" for a
  // missing entry.
  aRetryCompr = false;
  aRetryTimeout = false;
  TCSGuard Guard(&ResourceListCS);
  TResourceListItem* Item = Guard && !Terminated() ? GetCurrentResourceListItem() : nullptr;
  if (Item == nullptr) return false;
  aRetryCompr = Item->RetryCompr();
  aRetryTimeout = Item->RetryTimeout();
  return true;
}

bool TDownloadManagerChildThread::GetCurrentResourceType(qint32& aResourceType) {
  // A missing entry reads as type 0.
  aResourceType = 0;
  TCSGuard Guard(&ResourceListCS);
  TResourceListItem* Item = Guard && !Terminated() ? GetCurrentResourceListItem() : nullptr;
  return Item != nullptr && Item->GetCurrentResourceType(aResourceType);
}

bool TDownloadManagerChildThread::IncCurrentRedirectCount(const QString& aDest) {
  TCSGuard Guard(&ResourceListCS);
  TResourceListItem* Item = Guard && !Terminated() ? GetCurrentResourceListItem() : nullptr;
  // False covers two cases: the entry is gone, or it did not accept the redirect.
  return Item != nullptr && Item->IncResourceRedirectCount(aDest);
}

void TDownloadManagerChildThread::HandOverFailure(quint8 aResStatus) {
  TCSGuard Guard(&ResourceListCS);
  TResourceListItem* Item = Guard && !Terminated() ? GetCurrentResourceListItem() : nullptr;
  if (Item == nullptr) return;
  // Noted before the next call, which finishes the entry.
  if (FContentLimitExceeded) Item->SetResourceContentLimitExceeded();
  Item->SetResourceInfo(FLastErrorMessage.trimmed(), aResStatus, LIST_STATUS_FINISHED);
}

void TDownloadManagerChildThread::TakeContentLimit() {
  // Both values are reset first, so neither the limit nor the verdict of the previous entry
  // applies to this one. 0 means no limit and stays when the entry gives none.
  FContentLimit = 0;
  FContentLimitExceeded = false;
  WithCurrentItem([&](TResourceListItem& aItem) { aItem.GetResourceContentLimit(FContentLimit); });
}

bool TDownloadManagerChildThread::WithinContentLimit(qint64 aReceived) {
  // The limit itself is still allowed: with a limit of 1000, 1000 bytes pass and 1001 do not. The
  // mark set below lasts until the next TakeContentLimit, and HandOverFailure reads it.
  if (FContentLimit <= 0 || aReceived <= FContentLimit) return true;
  FContentLimitExceeded = true;
  return false;
}

void TDownloadManagerChildThread::HandOverStatus(quint8 aResStatus) {
  TCSGuard Guard(&ResourceListCS);
  TResourceListItem* Item = Guard && !Terminated() ? GetCurrentResourceListItem() : nullptr;
  // Hands over a status alone, with neither error text nor content.
  if (Item != nullptr) Item->SetResourceInfo(DownloadManager(), aResStatus, LIST_STATUS_FINISHED);
}

void TDownloadManagerChildThread::HandOverHTTPResult(bool aReplace, bool aAlreadyDecoded,
                                                     const THTTPResourceInfo& aInfo) {
  TCSGuard Guard(&ResourceListCS);
  TResourceListItem* Item = Guard && !Terminated() ? GetCurrentResourceListItem() : nullptr;
  if (Item == nullptr) return;
  // Writing leaves the position at the end of the stream; without the rewind the entry would read
  // nothing. The queue lock stays held while the entry takes the data, so it cannot be removed
  // meanwhile.
  ResultStream.seek(0);
  Item->SetResourceInfo(&ResultStream, DownloadManager(), LIST_STATUS_FINISHED, aReplace, aAlreadyDecoded, aInfo);
}

void TDownloadManagerChildThread::EmptyResultStream() {
  // A Qt buffer accepts new data only while it is closed, and opening it again puts the position
  // back to the start.
  ResultStream.close();
  ResultStream.setData(QByteArray());
  ResultStream.open(QIODevice::ReadWrite);
}

bool TDownloadManagerChildThread::WriteResultText(const QString& aText) {
  // An empty text leaves the stream as it was, with its earlier content; the false result tells
  // the caller that nothing was written.
  if (aText.isEmpty()) return false;
  // UTF-16 little-endian, as the element reads text that is already decoded.
  QStringEncoder Encoder(QStringConverter::Utf16LE);
  // Two bytes for each UTF-16 unit and no byte order mark: "AB" becomes the four bytes 41 00 42
  // 00.
  const QByteArray Bytes = Encoder.encode(aText);
  ResultStream.close();
  ResultStream.setData(Bytes);
  ResultStream.open(QIODevice::ReadWrite);
  return true;
}

// --- The factory ---------------------------------------------------------------------------

TFetchChildFactory DownloadManagerChildFactory(IFetchThreadOwner* aOwner, TDownloadManagerChildThread::TClock aClock) {
  // The lambda keeps copies of the pointer and the clock. It does not own aOwner, which must
  // therefore outlive the factory and the threads it makes.
  return [aOwner, aClock](IResourceManagerLink* aDownloadManager,
                          quint32 aThreadCount) -> std::unique_ptr<TFetchChildThread> {
    return std::make_unique<TDownloadManagerChildThread>(aOwner, aDownloadManager, aThreadCount, aClock);
  };
}

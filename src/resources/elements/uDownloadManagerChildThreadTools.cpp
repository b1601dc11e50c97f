// The ftp, file, data, cid, whois, dns and sntp paths of the fetch child thread.
//
// Each step takes the current entry's own address as the connection address before
// it asks: the path (the file, the WHOIS query, the domain) is the entry's, while
// the connection (the FTP log-in) stays as long as its connection data are equal.
#include <QFile>
#include <QFileInfo>
#include <exception>

#include "foundation/uContentType.h"
#include "foundation/uDataURI.h"
#include "foundation/uDateTime.h"
#include "platform/net/FtpClient.h"
#include "platform/net/SntpClient.h"
#include "resources/elements/uDNSResolver.h"
#include "resources/elements/uDownloadManagerChildThread.h"
#include "resources/elements/uResourceElement.h"
#include "resources/elements/uResourcesLog.h"
#include "resources/elements/uWhois.h"

namespace {

const QString kWhoisContentType = QStringLiteral("text/plain;charset=US-ASCII");
const QString kDNSContentType = QStringLiteral("text/html");
constexpr int kSNTPReceiveTimeoutMs = 5000;

}  // namespace

bool CopyInSteps(QIODevice& aSource, QIODevice& aTarget, const std::function<bool()>& aGoOn) {
  const qint64 Size = aSource.size();
  QByteArray Step;
  for (qint64 Offset = 0; Offset < Size;) {
    if (aGoOn && !aGoOn()) return true;
    const qint64 Count = qMin(kFileReadStep, Size - Offset);
    if (!aSource.seek(Offset) || !aTarget.seek(Offset)) return false;
    Step.resize(Count);
    if (aSource.read(Step.data(), Count) != Count) return false;
    if (aTarget.write(Step.constData(), Count) != Count) return false;
    Offset += Count;
  }
  return true;
}

// --- The shape shared by the steps ------------------------------------------------------

template <typename Fetch, typename HandOver>
void TDownloadManagerChildThread::RunProcessStep(Fetch&& aFetch, HandOver&& aHandOver) {
  if (!TakeFetchEntry()) return;
  EmptyResultStream();
  bool Fetched = false;
  try {
    Fetched = FConnected.load() && aFetch();
  } catch (const std::exception& E) {
    // The entry counts as failed and the queue goes on.
    qCWarning(lcResources) << "fetch thread" << ThreadCount() << "could not fetch" << FResourceURIStr << ":"
                           << E.what();
    AppendError(QString::fromLocal8Bit(E.what()));
  }
  if (Fetched) {
    aHandOver();
  } else {
    HandOverFailure(RES_STATUS_DOWNLOAD_ERROR);
  }
  SetPriority(win::TThreadPriority::tpNormal);
  RequestNextResource();
}

void TDownloadManagerChildThread::TakeEntryAddress() {
  if (!FResourceURIStr.isEmpty()) SetConnectionURI(FResourceURIStr);
}

QString TDownloadManagerChildThread::ConnectionQueryText() {
  TCSGuard Guard(&ConnectionCS);
  return Guard && FURI ? FURI->FileName() : QString();
}

void TDownloadManagerChildThread::HandOverStreamResult(const QString& aContentType) {
  WithCurrentItem([&](TResourceListItem& aItem) {
    ResultStream.seek(0);
    aItem.SetResourceInfo(&ResultStream, DownloadManager(), RES_STATUS_PROCESSING, LIST_STATUS_FINISHED,
                          aContentType);
  });
}

void TDownloadManagerChildThread::HandOverFTPResult(bool aReplace) {
  WithCurrentItem([&](TResourceListItem& aItem) {
    ResultStream.seek(0);
    aItem.SetResourceInfo(&ResultStream, DownloadManager(), LIST_STATUS_FINISHED, aReplace);
  });
}

void TDownloadManagerChildThread::SetCurrentResourceTime(TDateTime aRequestTime, TDateTime aResponseTime) {
  WithCurrentItem([&](TResourceListItem& aItem) { aItem.SetResourceTime(aRequestTime, aResponseTime); });
}

void TDownloadManagerChildThread::SetCurrentLastModified(TDateTime aLastModified) {
  WithCurrentItem([&](TResourceListItem& aItem) { aItem.SetResourceLastModified(aLastModified); });
}

void TDownloadManagerChildThread::SetCurrentContentType(const QString& aContentType) {
  WithCurrentItem([&](TResourceListItem& aItem) { aItem.SetResourceContentType(aContentType); });
}

// --- FTP --------------------------------------------------------------------------------

bool TDownloadManagerChildThread::ConnectFTP() {
  FLastErrorMessage.clear();
  const QString ServerHost = Host();
  const qint32 ServerPort = Port();
  const QString User = Username();
  const QString UserPassword = Password();
  net::TFtpClient* Client = ReuseClient(FFTP, [this](net::TFtpClient& aMade) {
    aMade.Progress() = [this](qint64 aReceived, qint64) { return WithinContentLimit(aReceived) && !StopRequested(); };
  });
  if (Client == nullptr) return false;
  net::TFtpSettings& Settings = Client->Settings();
  Settings.Host = ServerHost;
  Settings.Port = ServerPort;
  // Without a user name in the address the client logs in as "anonymous" with
  // an address-shaped password of its own.
  Settings.Username = User;
  Settings.Password = User.isEmpty() ? QString() : UserPassword;
  if (FConfig.HTTP_cfg.ReadTimeOut > 0) {
    Settings.ConnectTimeoutMs = FConfig.HTTP_cfg.ReadTimeOut;
    Settings.ReadTimeoutMs = FConfig.HTTP_cfg.ReadTimeOut;
  }
  const THTTPProxyConfig& Proxy = FConfig.ProxyConfig;
  if (Proxy.UseProxySettings) {
    if (Proxy.FTP_ProxyType >= net::fpcmNone && Proxy.FTP_ProxyType <= net::fpcmHttpProxyWithFtp)
      Settings.ProxyType = Proxy.FTP_ProxyType;
    Settings.Proxy.Server = Proxy.Server;
    Settings.Proxy.Port = Proxy.Port;
    Settings.Proxy.Username = Proxy.Username;
    Settings.Proxy.Password = Proxy.Password;
  } else {
    FFTP->Disconnect();
  }
  return Connected(Client->Connect());
  return true;
}

void TDownloadManagerChildThread::ProcessFTP() {
  if (!TakeFetchEntry()) return;
  if (EntryNeedsOtherConnection()) {
    DisconnectProtocol(true);
    FreeProtocolClients();
    ConnectCurrentResource(false);
  }
  EmptyResultStream();
  TakeContentLimit();
  bool NotModified = false;
  if (FConnected.load() && FetchFTP(NotModified)) {
    HandOverFTPResult(NotModified);
  } else {
    HandOverFailure(RES_STATUS_DOWNLOAD_ERROR);
  }
  SetPriority(win::TThreadPriority::tpNormal);
  RequestNextResource();
}

bool TDownloadManagerChildThread::FetchFTP(bool& aNotModified) {
  aNotModified = false;
  if (StopRequested()) return false;
  if (FFTP && FConnected.load()) {
    TakeEntryAddress();
  } else {
    TakeEntryAddress();
    FConnected.store(ConnectFTP());
    if (!FConnected.load()) return false;
  }
  QString Path;
  {
    TCSGuard Guard(&ConnectionCS);
    if (Guard && FURI) Path = FURI->DecodedPath();
  }
  QDateTime Modified;
  const net::TNetResult DateResult = FFTP->FileDate(Path, Modified);
  if (!DateResult.Ok()) {
    if (DateResult.Error == net::TNetError::neAborted) return false;
    // A server that cannot tell the date may still give the file.
    Modified = QDateTime();
  }
  const TDateTime FileDate = UTCDateTimeFromQDateTime(Modified);
  bool HasOldResElement = false;
  TDateTime OldLastModified = 0;
  WithCurrentItem([&](TResourceListItem& aItem) { aItem.GetResourceFTPInfo(HasOldResElement, OldLastModified); });
  // A date the server does not tell (0) proves nothing: the file is fetched.
  if (HasOldResElement && FileDate != 0 && OldLastModified == FileDate) {
    aNotModified = true;
  } else {
    const TDateTime RequestTime = Now();
    qint32 ResourceType = 0;
    (void)GetCurrentResourceType(ResourceType);
    FFTP->Settings().MaxBodyBytes = MaxBodyBytesOf(ResourceType);
    const net::TNetResult Result = FFTP->Get(Path, &ResultStream);
    SetCurrentResourceTime(RequestTime, Now());
    if (!Result.Ok()) {
      AppendError(Result.Message);
      if (Result.Error == net::TNetError::neTooLarge) {
        // Nothing of the body is kept.
        EmptyResultStream();
        qCWarning(lcResources).noquote() << FResourceURIStr << Result.Message;
      }
      if (Result.Error == net::TNetError::neAborted || Result.Error == net::TNetError::neTooLarge)
        FConnected.store(false);
      return false;
    }
  }
  SetCurrentLastModified(FileDate);
  return aNotModified || ResultStream.size() > 0;
}

// --- Local files, data: and cid: ------------------------------------------------------------

void TDownloadManagerChildThread::ProcessFile() {
  RunProcessStep([this] { return FetchFile(); }, [this] { HandOverStreamResult(QString()); });
}

bool TDownloadManagerChildThread::FetchFile() {
  if (StopRequested()) return false;
  QString FilePath;
  WithCurrentItem([&](TResourceListItem& aItem) { aItem.GetResourceFILEInfo(FilePath); });
  const QFileInfo Info(FilePath);
  if (FilePath.isEmpty() || !Info.exists()) return false;
  if (!Info.isFile()) {
    AppendError(FilePath + QStringLiteral(": not a file"));
    return false;
  }
  QFile File(FilePath);
  if (!File.open(QIODevice::ReadOnly)) {
    AppendError(FilePath + QStringLiteral(": ") + File.errorString());
    return false;
  }
  const bool Copied = CopyInSteps(File, ResultStream, [this] { return !Terminated() && !StopRequested(); });
  ResultStream.seek(0);
  if (!Copied) {
    AppendError(FilePath + QStringLiteral(": ") + File.errorString());
    return false;
  }
  return !StopRequested();
}

void TDownloadManagerChildThread::ProcessData() {
  RunProcessStep([this] { return FetchData(); }, [this] { HandOverStreamResult(QString()); });
}

bool TDownloadManagerChildThread::FetchData() {
  if (StopRequested()) return false;
  TDataURI Address;
  Address.SetURI(FResourceURIStr);
  SetCurrentContentType(Address.ContentType().AsString());
  const QString& Payload = Address.Data();
  QByteArray Bytes(Payload.size(), Qt::Uninitialized);
  for (qsizetype I = 0; I < Payload.size(); ++I) Bytes[I] = static_cast<char>(Payload[I].unicode() & 0xFF);
  ResultStream.seek(0);
  return ResultStream.write(Bytes) == Bytes.size();
}

void TDownloadManagerChildThread::ProcessCID() {
  RunProcessStep([this] { return FetchCID(); }, [this] { HandOverStreamResult(QString()); });
}

bool TDownloadManagerChildThread::FetchCID() {
  if (StopRequested()) return false;
  QByteArray Part;
  QString ContentType;
  bool Found = false;
  WithCurrentItem([&](TResourceListItem& aItem) { Found = aItem.GetResourceCIDInfo(Part, ContentType); });
  if (!Found) {
    AppendError(QStringLiteral("no message holds the part %1").arg(FResourceURIStr));
    return false;
  }
  // The part's own type decides how it shows, as a server's answer does: an HTML
  // part framed by its Content-ID is laid out, not shown as text.
  if (!ContentType.isEmpty()) SetCurrentContentType(ContentType);
  ResultStream.seek(0);
  return ResultStream.write(Part) == Part.size();
}

// --- WHOIS and DNS ----------------------------------------------------------------------------

bool TDownloadManagerChildThread::ConnectWhois() {
  FLastErrorMessage.clear();
  const QString ServerHost = Host();
  const qint32 ServerPort = Port();
  TCSGuard Guard(&ClientsCS);
  if (!Guard) return false;
  if (!FWHOIS) {
    FWHOIS = std::make_unique<TWhois>();
    FWHOIS->Work() = [this](net::TWorkDirection, qint64) { return !StopRequested(); };
  }
  if (FConfig.HTTP_cfg.ReadTimeOut > 0) {
    FWHOIS->Settings().ConnectTimeoutMs = FConfig.HTTP_cfg.ReadTimeOut;
    FWHOIS->Settings().ReadTimeoutMs = FConfig.HTTP_cfg.ReadTimeOut;
  }
  // Each question opens its own connection: WHOIS servers close after answering.
  FWHOIS->SetHost(ServerHost);
  FWHOIS->SetPort(ServerPort);
  return !ServerHost.isEmpty();
}

void TDownloadManagerChildThread::ProcessWhois() {
  RunProcessStep([this] { return FetchWhois(); }, [this] { HandOverStreamResult(kWhoisContentType); });
}

bool TDownloadManagerChildThread::FetchWhois() {
  if (StopRequested()) return false;
  TakeEntryAddress();
  if (!FWHOIS || !FConnected.load()) {
    FConnected.store(ConnectWhois());
    if (!FConnected.load()) return false;
  }
  {
    // The entry's server: its address may name another than the last one.
    TCSGuard Guard(&ClientsCS);
    if (!Guard) return false;
    FWHOIS->SetHost(Host());
    FWHOIS->SetPort(Port());
  }
  const TDateTime RequestTime = Now();
  const bool Answered = FWHOIS->WhoIs(ConnectionQueryText(), &ResultStream);
  const TDateTime ResponseTime = Now();
  if (!Answered) AppendError(FWHOIS->LastError());
  SetCurrentResourceTime(RequestTime, ResponseTime);
  SetCurrentLastModified(ResponseTime);
  return Answered && ResultStream.size() > 0;
}

bool TDownloadManagerChildThread::ConnectDNS() {
  FLastErrorMessage.clear();
  const QString Server = Host();
  const qint32 ServerPort = Port();
  TCSGuard Guard(&ClientsCS);
  if (!Guard) return false;
  if (!FDNS) {
    FDNS = std::make_unique<TDNSResolver>();
    FDNS->Stopped() = [this] { return StopRequested(); };
  }
  // Each try of a look-up waits as long as the network time-out says.
  if (FConfig.HTTP_cfg.ReadTimeOut > 0) FDNS->Settings().TimeoutMs = FConfig.HTTP_cfg.ReadTimeOut;
  FDNS->SetHost(Server);
  FDNS->SetPort(ServerPort);
  return true;
}

void TDownloadManagerChildThread::ProcessDNS() {
  RunProcessStep([this] { return FetchDNS(); }, [this] { HandOverStreamResult(kDNSContentType); });
}

bool TDownloadManagerChildThread::FetchDNS() {
  if (StopRequested()) return false;
  TakeEntryAddress();
  if (!FDNS || !FConnected.load()) {
    FConnected.store(ConnectDNS());
    if (!FConnected.load()) return false;
  }
  const QString Server = Host();
  FDNS->SetPort(Port());
  const TDateTime RequestTime = Now();
  const bool Answered = FDNS->QueryDomain(ConnectionQueryText(), Server, &ResultStream);
  const TDateTime ResponseTime = Now();
  if (!Answered) AppendError(FDNS->LastError());
  SetCurrentResourceTime(RequestTime, ResponseTime);
  SetCurrentLastModified(ResponseTime);
  return Answered && ResultStream.size() > 0;
}

// --- SNTP ---------------------------------------------------------------------------------------

bool TDownloadManagerChildThread::ConnectSNTP() {
  FLastErrorMessage.clear();
  {
    TCSGuard Guard(&ClientsCS);
    if (!Guard) return false;
    if (!FSNTP) {
      FSNTP = std::make_unique<net::TSntpClient>();
      FSNTP->ReceiveTimeoutMs() = kSNTPReceiveTimeoutMs;
    }
  }
  QString EntryHost;
  if (!GetCurrentResourceHost(EntryHost) || EntryHost.isEmpty()) return false;
  FRscHost = EntryHost;
  return true;
}

void TDownloadManagerChildThread::ProcessSNTP() {
  RunProcessStep([this] { return QuerySNTP(); }, [this] { HandOverStatus(RES_STATUS_PROCESSING); });
}

bool TDownloadManagerChildThread::QuerySNTP() {
  FLastErrorMessage.clear();
  if (StopRequested()) return false;
  bool Result = false;
  TakeEntryAddress();
  if (!FSNTP || Host() != FRscHost) FConnected.store(ConnectSNTP());
  if (FConnected.load()) {
    QDateTime ServerTime;
    const TDateTime RequestTime = Now();
    const net::TNetResult Answer = FSNTP->Query(FRscHost, Port(), ServerTime);
    const TDateTime ResponseTime = Now();
    if (Answer.Ok()) {
      const TDateTime Time = UTCDateTimeFromQDateTime(ServerTime);
      WithCurrentItem([&](TResourceListItem& aItem) { aItem.SetResourceDateTime(Time); });
      Result = !StopRequested();
    } else {
      AppendError(Answer.Message);
    }
    SetCurrentResourceTime(RequestTime, ResponseTime);
  }
  // Every time entry runs its connect step again.
  FConnected.store(false);
  return Result;
}

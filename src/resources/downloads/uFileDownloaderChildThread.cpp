/*
 * Fetches one download on its own thread, over HTTP, HTTPS or FTP, from a data address or from a
 * local file. Execute connects and then runs a message loop: a start message the thread posts to
 * itself leads to ProcessDownload, which makes one attempt, and a resume message repeats it once a
 * login is granted. The status records how an attempt went and decides what the owner's row is
 * told. Data goes to a part file that gets the target's name only after a finished transfer. Stops
 * come in through a flag and two atomic client pointers.
 */
#include "resources/downloads/uFileDownloaderChildThread.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <vector>

#include "foundation/uBrowserRecords.h"
#include "foundation/uCertificateTexts.h"
#include "foundation/uCertificates.h"
#include "foundation/uDataURI.h"
#include "foundation/uMessageBoxes.h"
#include "foundation/uShell.h"
#include "foundation/uURI.h"
#include "i18n/uTranslations.h"
#include "platform/win/LastError.h"
#include "platform/win/Messages.h"
#include "resources/cookies/uCookieManager.h"
#include "resources/downloads/uDownloaderListItem.h"
#include "resources/downloads/uExecutableDownloads.h"
#include "resources/downloads/uUnfinishedDownloads.h"
#include "resources/elements/uResourcesLog.h"
#include "storage/core/uMessageNumbers.h"

namespace {

// Translation slot of the free-space failure.
constexpr int kNoFreeSpaceSlot = 13;
// Redirects followed before a download gives up, as many as the design's client followed.
constexpr int kMaxRedirects = 15;

// The answer whose body is the download; other answers (a login challenge that
// could not be answered, say) go nowhere.
bool IsSuccess(int aCode) { return aCode >= 200 && aCode < 300; }

// Reads errno, so it has to be called straight after the call that failed, before another one can
// change it.
QString ErrnoText() { return QString::fromLocal8Bit(std::strerror(errno)); }

}  // namespace

// The sink of an HTTP transfer: the target file once it is open, nothing before.
class TFileDownloaderChildThread::TTargetSink final : public QIODevice {
 public:
  // Opened at once, because QIODevice::write refuses a device that is not open.
  TTargetSink() { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
  void SetFile(QFile* aFile) { FFile = aFile; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* aData, qint64 aSize) override {
    // The piece counts as written although it is dropped; a smaller number would look like a write
    // error to the client.
    if (FFile == nullptr) return aSize;
    return FFile->write(aData, aSize);
  }

 private:
  QFile* FFile = nullptr;
};

// Copies what it needs out of aItem, so the entry may change or go while the thread runs.
TFileDownloaderChildThread::TFileDownloaderChildThread(IFileDownloaderOwner* aDownloadManager,
                                                       const TDownloaderListItem& aItem)
    : TBaseThread(true),
      FDownloadManager(aDownloadManager),
      FURI(std::make_unique<TURI>()),
      FDirectory(aItem.Directory()),
      FPath(aItem.Path()),
      FID(aItem.ID()),
      FAutoExecute(aItem.AutoExecute()) {
  FURI->SetURI(aItem.URI());
  // The address that logins and certificates are judged by. It starts as the download's own and
  // moves with redirects, while FURI stays as it is.
  FHopUrl = QUrl(FURI->URI());
}

TFileDownloaderChildThread::~TFileDownloaderChildThread() {
  // A running thread must end before its members go. The flags stop the work, Abort ends a
  // blocking transfer and PostQuit wakes a loop that waits for messages; WaitFor then returns once
  // Execute is through.
  if (Started() && !Finished()) {
    Terminate();
    SetStopProcessing(true);
    if (net::THttpClient* Client = FActiveHTTP.load()) Client->Abort();
    if (net::TFtpClient* Client = FActiveFTP.load()) Client->Abort();
    PostQuit();
    WaitFor();
  }
  CloseResultFile();
  // The locks go last: CloseResultFile still asks for the status, and without its lock Status
  // would answer FDT_STATUS_CREATED and a partial file would stay.
  StatusCS.MarkDestroyed();
  StopProcessingCS.MarkDestroyed();
  ErrorCS.MarkDestroyed();
}

// --- Properties ---------------------------------------------------------------------

quint32 TFileDownloaderChildThread::Status() const {
  TCSGuard Guard(&StatusCS);
  return Guard ? FStatus : FDT_STATUS_CREATED;
}

void TFileDownloaderChildThread::SetStatus(quint32 aValue) {
  TCSGuard Guard(&StatusCS);
  if (Guard) FStatus = aValue;
}

bool TFileDownloaderChildThread::StopProcessing() const {
  TCSGuard Guard(&StopProcessingCS);
  return Guard && FStopProcessing;
}

void TFileDownloaderChildThread::SetStopProcessing(bool aValue) {
  TCSGuard Guard(&StopProcessingCS);
  if (Guard) FStopProcessing = aValue;
}

// Reads and clears the request under one lock, so that one request is answered once.
bool TFileDownloaderChildThread::TakeStopRequest() {
  TCSGuard Guard(&StopProcessingCS);
  if (!Guard || !FStopProcessing) return false;
  FStopProcessing = false;
  return true;
}

QString TFileDownloaderChildThread::URI() const { return FURI ? FURI->URI() : QString(); }

QString TFileDownloaderChildThread::Host() const { return FURI ? FURI->Host() : QString(); }

int TFileDownloaderChildThread::Port() const { return FURI ? FURI->RealPort() : 0; }

QString TFileDownloaderChildThread::LastErrorMessage() const {
  TCSGuard Guard(&ErrorCS);
  return Guard ? FLastErrorMessage : QString();
}

void TFileDownloaderChildThread::SetFailure(const QString& aMessage) {
  // The system's text of a pending error first, as the rest of the program words
  // failures; with none the text starts with " - ".
  const QString Text = GetLastErrorText() + QStringLiteral(" - ") + aMessage;
  TCSGuard Guard(&ErrorCS);
  if (Guard) FLastErrorMessage = Text;
}

void TFileDownloaderChildThread::ClearFailure() {
  // SetFailure puts the system's text of the pending error first, so an old error left here would
  // turn up in the message of a later, unrelated failure.
  win::SetLastError(0);
  TCSGuard Guard(&ErrorCS);
  if (Guard) FLastErrorMessage.clear();
}

QString TFileDownloaderChildThread::AuthURI() const { return FHopUrl.toString(); }

QString TFileDownloaderChildThread::AuthHost() const { return FHopUrl.host(); }

int TFileDownloaderChildThread::AuthPort() const {
  // The port named in the address wins; without one it is 443 for https and 80 for the rest. So an
  // https address without a port gives 443, and an http address with port 8080 gives 8080.
  return FHopUrl.port(FHopUrl.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
}

// --- Stopping -------------------------------------------------------------------------

void TFileDownloaderChildThread::StopDownload(bool) {
  // The status lock is held throughout, so the download cannot change its status between the test
  // and the request. SetStopProcessing takes its own lock inside this one; code that took the two
  // in the opposite order could deadlock.
  TCSGuard Guard(&StatusCS);
  if (!Guard || (FStatus != FDT_STATUS_TRANSFERRING && FStatus != FDT_STATUS_WAITING_LOGIN)) return;
  SetStopProcessing(true);
  // A transfer that waits for a silent server would notice the request only at
  // its next piece of data.
  if (net::THttpClient* Client = FActiveHTTP.load()) Client->Abort();
  if (net::TFtpClient* Client = FActiveFTP.load()) Client->Abort();
}

// Data and file addresses have no connection to end and count as disconnected. For the others the
// answer is true only while a client is connected; as FConnected is cleared at the end, a second
// call gives false.
bool TFileDownloaderChildThread::Disconnect(bool) {
  bool Result = false;
  switch (FURI ? FURI->Scheme() : kSchemeUnknown) {
    case kSchemeData:
    case kSchemeFile: Result = true; break;
    case kSchemeFtp:
      if (FFTP && FConnected.load()) {
        FFTP->Abort();
        FFTP->Disconnect();
        Result = true;
      }
      break;
    case kSchemeHttp:
    case kSchemeHttps:
      if (FHTTP && FConnected.load()) {
        FHTTP->Disconnect();
        Result = true;
      }
      break;
    default: break;
  }
  FConnected.store(false);
  return Result;
}

// Goes through the thread's message queue, so it also wakes a loop that is blocked in GetMessage,
// and it can be called from another thread, as the destructor does.
void TFileDownloaderChildThread::PostQuit() { win::PostThreadMessage(ThreadID(), win::WM_QUIT, 0, 0); }

// --- The thread body -------------------------------------------------------------------

void TFileDownloaderChildThread::Execute() {
  win::MSG Msg;
  // On Windows a first peek creates the thread's message queue, before which messages posted to it
  // are refused. PM_NOREMOVE takes nothing out.
  win::PeekMessage(Msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
  try {
    // Without a manager or a configuration the thread ends here, before ReportFinalStatus, which
    // relies on the manager being there.
    if (!ReadConfiguration()) return;
    SetStatus(FDT_STATUS_INITIALIZING);
    FConnected.store(ConnectToServer());
    if (FConnected.load()) {
      while (!Terminated() && win::GetMessage(Msg, 0, 0, 0)) {
        if (Msg.message == win::WM_QUIT) break;
        if (Msg.message == FILE_DOWNLOAD_START_MSG) {
          ProcessDownload();
        } else if (Msg.message == CHILD_RESUME_AUTH_MSG) {
          ResumeAfterLogin();
        }
        win::DispatchMessage(Msg);
      }
    }
  } catch (const std::exception& E) {
    // An exception from connecting or from an attempt becomes a failed download; the clean-up and
    // the report below still run.
    SetFailure(QString::fromLocal8Bit(E.what()));
    SetStatus(FDT_STATUS_FAILED);
    qCWarning(lcResources) << "download" << FID << "failed:" << E.what();
  }
  // A download still transferring or waiting for its login when the loop ends was
  // stopped by its dispatcher.
  const quint32 Final = Status();
  if ((Final == FDT_STATUS_TRANSFERRING || Final == FDT_STATUS_WAITING_LOGIN) && (Terminated() || TakeStopRequest()))
    SetStatus(FDT_STATUS_STOPPED);
  // Comes after the last status change, which decides whether the partial file is removed, and
  // before the report, so the file is dealt with when the owner hears of the end.
  CloseResultFile();
  ReportFinalStatus();
}

bool TFileDownloaderChildThread::ReadConfiguration() {
  // Fills the thread's own FConfig once, at the start; connecting and the attempts then read that
  // and do not ask the manager for settings again.
  return FDownloadManager != nullptr && FDownloadManager->CopyDownloaderConfiguration(FConfig);
}

void TFileDownloaderChildThread::ReportFinalStatus() {
  switch (Status()) {
    case FDT_STATUS_FINISHED: FDownloadManager->FileDownloader_SetItemStatus(FID, DOWNLOAD_ROW_FINISHED); break;
    case FDT_STATUS_FAILED: FDownloadManager->FileDownloader_SetItemStatus(FID, DOWNLOAD_ROW_ERROR); break;
    case FDT_STATUS_STOPPED: FDownloadManager->FileDownloader_SetItemStatus(FID, DOWNLOAD_ROW_CANCELLED); break;
    // With another status the row is left as it is, for example when the thread was terminated
    // after connecting but before its first attempt.
    default: break;
  }
}

// --- Connecting ------------------------------------------------------------------------

bool TFileDownloaderChildThread::ConnectToServer() {
  if (Terminated()) return false;
  bool Result = false;
  switch (FURI->Scheme()) {
    case kSchemeData:
    case kSchemeFile:
      SetStatus(FDT_STATUS_CONNECTED);
      Result = true;
      break;
    case kSchemeFtp: Result = ConnectFTP(); break;
    case kSchemeHttp: Result = ConnectHTTP(false); break;
    case kSchemeHttps: Result = ConnectHTTP(true); break;
    default:
      SetFailure(QStringLiteral("the scheme \"%1\" cannot be downloaded").arg(FURI->SchemeStr()));
      SetStatus(FDT_STATUS_FAILED);
      break;
  }
  // Posted to the thread's own queue, so the attempt starts from the loop in Execute, after this
  // method has returned and FConnected has been set.
  if (Result && !Terminated()) win::PostThreadMessage(ThreadID(), FILE_DOWNLOAD_START_MSG, 0, 0);
  return Result;
}

bool TFileDownloaderChildThread::ConnectHTTP(bool aSecure) {
  // Prepares the client and its hooks but opens no connection; that happens in DownloadHTTP when
  // the request is executed. Connected therefore means no more than ready here, and the client
  // with its hooks serves a repeated attempt after a login too.
  ClearFailure();
  FCookieManager = std::make_unique<TCookieManager>(FDownloadManager->CookieJar());
  FHTTP = std::make_unique<net::THttpClient>();
  net::THttpSettings& Settings = FHTTP->Settings();
  // The read time-out also ends a transfer whose server stops sending.
  if (FConfig.HTTP_cfg.ReadTimeOut > 0) {
    // One configured value serves both time-outs; with zero or less the client keeps its own
    // defaults.
    Settings.ConnectTimeoutMs = FConfig.HTTP_cfg.ReadTimeOut;
    Settings.ReadTimeoutMs = FConfig.HTTP_cfg.ReadTimeOut;
  }
  if (aSecure) Settings.Tls.VerifyPeer = [this](const net::TPeerCertificate& aPeer) { return SSLCertVerify(aPeer); };
  const THTTPProxyConfig& Proxy = FConfig.ProxyConfig;
  if (Proxy.UseProxySettings) {
    Settings.Proxy = net::THttpProxy{Proxy.Server, Proxy.Port, Proxy.Username, Proxy.Password, Proxy.HTTP_BasicAuth};
  }

  net::THttpHooks& Hooks = FHTTP->Hooks();
  Hooks.Authorize = [this](const QUrl& aUrl, const net::TAuthChallenge& aChallenge, QString& aUsername,
                           QString& aPassword) {
    // Must be set before the call, since HTTPAuthorization looks the login up by AuthURI, AuthHost
    // and AuthPort, which read it.
    FHopUrl = aUrl;
    return HTTPAuthorization(aChallenge, aUsername, aPassword);
  };
  Hooks.Redirect = [this](const QUrl&, const QUrl& aTo) {
    // From here on the certificate check and the login look-up use the new server. After a
    // redirect to host b on port 8443, AuthHost gives b and AuthPort 8443, while Host still gives
    // the first server.
    FHopUrl = aTo;
    return true;
  };
  Hooks.HeadersAvailable = [this](const net::THttpResponse& aResponse) { return HTTPWorkBegin(aResponse); };
  Hooks.Progress = [this](qint64 aReceived, qint64) { return TransferWork(aReceived); };
  if (FConfig.HTTP_cfg.AllowCookies) {
    // The cookies of other sites are judged against the download's own host.
    Hooks.GetCookies = [this](const QUrl& aUrl) {
      QString Value;
      // A stop or a failed look-up gives an empty value, and for an empty one the client sends no
      // Cookie header.
      if (StopProcessing() || !FCookieManager->GetCookies(aUrl.toString(), Host(), Value)) return QByteArray();
      return Value.toUtf8();
    };
    Hooks.SetCookies = [this](const QUrl& aUrl, const QList<QByteArray>& aLines) {
      if (StopProcessing()) return;
      QStringList Lines;
      for (const QByteArray& Line : aLines) Lines.append(QString::fromUtf8(Line));
      FCookieManager->SetCookies(aUrl.toString(), Host(), &Lines);
    };
  }
  SetStatus(FDT_STATUS_CONNECTED);
  return true;
}

bool TFileDownloaderChildThread::ConnectFTP() {
  // Unlike ConnectHTTP this really connects, so a server that cannot be reached fails the download
  // before a start message is posted.
  ClearFailure();
  FFTP = std::make_unique<net::TFtpClient>();
  net::TFtpSettings& Settings = FFTP->Settings();
  Settings.Host = FURI->Host();
  Settings.Port = Port();
  // No user in the address: the anonymous log-in.
  if (FURI->HasUsername()) {
    Settings.Username = FURI->DecodedUsername();
    Settings.Password = FURI->HasPassword() ? FURI->DecodedPassword() : QString();
  }
  const THTTPProxyConfig& Proxy = FConfig.ProxyConfig;
  if (Proxy.UseProxySettings) {
    Settings.ProxyType = Proxy.FTP_ProxyType;
    Settings.Proxy = net::THttpProxy{Proxy.Server, Proxy.Port, Proxy.Username, Proxy.Password, Proxy.HTTP_BasicAuth};
  }
  if (FConfig.HTTP_cfg.ReadTimeOut > 0) {
    Settings.ConnectTimeoutMs = FConfig.HTTP_cfg.ReadTimeOut;
    Settings.ReadTimeoutMs = FConfig.HTTP_cfg.ReadTimeOut;
  }
  // Published just while Connect blocks, so that the destructor can abort it. StopDownload does
  // not act yet at this point, because the status is neither transferring nor waiting for a login.
  FActiveFTP.store(FFTP.get());
  const net::TNetResult Outcome = FFTP->Connect();
  FActiveFTP.store(nullptr);
  if (!Outcome.Ok()) {
    SetFailure(Outcome.Message);
    SetStatus(FDT_STATUS_FAILED);
    return false;
  }
  SetStatus(FDT_STATUS_CONNECTED);
  return true;
}

// --- One attempt ----------------------------------------------------------------------------

void TFileDownloaderChildThread::ProcessDownload() {
  if (Terminated()) return;
  // Done alone does not mean finished: DownloadHTTP also returns true when it begins to wait for a
  // login. That is why the status is tested along with it below.
  bool Done = false;
  switch (FURI->Scheme()) {
    case kSchemeData: Done = SaveDataURI(); break;
    case kSchemeFile: Done = CopyLocalFile(); break;
    case kSchemeFtp: Done = DownloadFTP(); break;
    case kSchemeHttp:
    case kSchemeHttps: Done = DownloadHTTP(); break;
    default: break;
  }
  // Only a whole file gets the target's name.
  if (Done && Status() == FDT_STATUS_FINISHED) Done = CompleteResultFile();
  // Whatever came from the network is marked as such.
  // A file system that keeps no marks only loses the mark, not the download.
  if (Done && Status() == FDT_STATUS_FINISHED && QFileInfo::exists(FPath) &&
      !WriteAlternateStream(FPath, kZoneIdentifierStream, kInternetZoneMark))
    qCWarning(lcResources).noquote() << "the download mark could not be kept on" << FPath;
  // Asked afresh, because CompleteResultFile may have turned a finished download into a failed
  // one. Waiting for a login is the one case that leaves the message loop running; the others post
  // WM_QUIT.
  switch (Status()) {
    case FDT_STATUS_WAITING_LOGIN: return;  // until CHILD_RESUME_AUTH_MSG or WM_QUIT
    case FDT_STATUS_FAILED:
    case FDT_STATUS_STOPPED:
      // The row learns at once; a stopped download's partial file goes.
      CloseResultFile();
      PostQuit();
      return;
    default: break;
  }
  if (FAutoExecute) {
    CloseResultFile();
    // A program or script is never started for the user, whatever its type's action.
    if (IsExecutableDownload(FPath)) {
      qCInfo(lcResources) << "download" << FID << "is a program and is not opened";
    } else {
      // The file is not opened on this thread: the window gets a message with the download's ID.
      // It already has its final name by now, as CompleteResultFile ran above.
      win::PostMessage(static_cast<win::HWND>(FConfig.DMHandler), DM_OPEN_DOWNLOAD_MSG, FID, 0);
    }
  }
  CloseResultFile();
  PostQuit();
}

// Makes the folder and opens the part file with an exclusive lock. On failure it has set the
// failure text but not the status, which is left to the caller.
bool TFileDownloaderChildThread::CreateResultFile() {
  CloseResultFile();
  // A fresh home may have no downloads folder yet.
  if (!FDirectory.isEmpty() && !QDir().mkpath(FDirectory)) {
    SetFailure(QStringLiteral("%1: %2").arg(FDirectory, ErrnoText()));
    return false;
  }
  const QByteArray Name = QFile::encodeName(DownloadPartPath(FPath));
  // Never an execute bit: the mode is what the user's umask makes of rw-rw-rw-.
  const int Fd = ::open(Name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (Fd < 0) {
    SetFailure(QStringLiteral("%1: %2").arg(FPath, ErrnoText()));
    return false;
  }
  // The file is ours alone while we write it; only then is an old one emptied.
  if (::flock(Fd, LOCK_EX | LOCK_NB) != 0 || ::ftruncate(Fd, 0) != 0) {
    SetFailure(QStringLiteral("%1: %2").arg(FPath, ErrnoText()));
    ::close(Fd);
    return false;
  }
  auto File = std::make_unique<QFile>(DownloadPartPath(FPath));
  // From a successful open on, the QFile owns the descriptor, and closing it also ends the lock.
  // If open fails the descriptor is still ours and is closed by hand.
  if (!File->open(Fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
    ::close(Fd);
    SetFailure(QStringLiteral("%1: %2").arg(FPath, File->errorString()));
    return false;
  }
  FResultStream = std::move(File);
  // Marks the part file as this download's to rename or remove. It is set only once the lock is
  // held, so a part file that someone else has locked is not deleted after the failure.
  FCreatedTarget = true;
  return true;
}

void TFileDownloaderChildThread::CloseResultFile() {
  // Can be called repeatedly: a second call finds no stream and, after a removal, no created file.
  // The status has to be set before the call, since with a status other than stopped or failed the
  // part file stays on disk.
  if (FResultStream) {
    FResultStream->close();
    FResultStream.reset();
  }
  // A stopped or failed download leaves nothing half written behind: no attempt
  // goes on from where another broke off.
  const quint32 Now = Status();
  if (FCreatedTarget && (Now == FDT_STATUS_STOPPED || Now == FDT_STATUS_FAILED)) {
    QFile::remove(DownloadPartPath(FPath));
    FCreatedTarget = false;
  }
}

bool TFileDownloaderChildThread::CompleteResultFile() {
  if (FResultStream) {
    // Closing writes out what QFile still buffers, so the whole content is in the file before the
    // rename shows it under the target's name.
    FResultStream->close();
    FResultStream.reset();
  }
  // A download that made no file, such as a data address with an empty payload, is complete
  // without one.
  if (!FCreatedTarget) return true;
  // Cleared before the rename, so that a later CloseResultFile leaves the part path alone; if the
  // rename fails, the part file is removed right here.
  FCreatedTarget = false;
  const QString Part = DownloadPartPath(FPath);
  // In one step: the name shows a whole file or none (a file the user chose to
  // replace is replaced only now).
  if (std::rename(QFile::encodeName(Part).constData(), QFile::encodeName(FPath).constData()) == 0) return true;
  SetFailure(QStringLiteral("%1: %2").arg(FPath, ErrnoText()));
  SetStatus(FDT_STATUS_FAILED);
  QFile::remove(Part);
  return false;
}

bool TFileDownloaderChildThread::CheckFreeDiskSpace() {
  // An unknown or zero size passes, and so does a folder that statvfs cannot examine, such as one
  // CreateResultFile has yet to make.
  if (FFileSize <= 0 || FDirectory.isEmpty()) return true;
  struct statvfs Info {};
  if (::statvfs(QFile::encodeName(FDirectory).constData(), &Info) != 0) return true;
  // Blocks open to ordinary users times the block size: 1000 blocks of 4096 bytes give 4096000, so
  // a file of exactly that size passes and one byte more fails.
  const auto Available = static_cast<qint64>(Info.f_bavail) * static_cast<qint64>(Info.f_frsize);
  if (Available >= FFileSize) return true;
  SetFailure(GlobalTranslations().GetItem(kNoFreeSpaceSlot));
  return false;
}

bool TFileDownloaderChildThread::DownloadHTTP() {
  // Runs one whole request, redirects included. The result is true when the download finished or
  // now waits for a login, and false when it stopped or failed; the status tells which. After a
  // granted login the request is made again from the beginning.
  ClearFailure();
  if (Stopping() || FDownloadManager == nullptr) {
    SetStatus(FDT_STATUS_STOPPED);
    return false;
  }
  SetStatus(FDT_STATUS_TRANSFERRING);
  FSpaceFailure = false;

  net::THttpRequest Request;
  Request.Url = QUrl(FURI->URI());
  const THTTPConfig& Http = FConfig.HTTP_cfg;
  Request.Accept = Http.Accept_Other.toUtf8();
  Request.AcceptCharset = Http.AcceptCharset.toUtf8();
  Request.AcceptLanguage = Http.AcceptLanguage.toUtf8();
  Request.AcceptEncoding = "gzip, deflate";
  Request.Connection = Http.Connection.toUtf8();
  Request.UserAgent = Http.UserAgent.toUtf8();
  Request.DoNotTrack = Http.DoNotTrack;
  // A challenge that no login answers ends the request with its 401.
  Request.AcceptedCodes = {401};
  Request.MaxRedirects = kMaxRedirects;
  FHopUrl = Request.Url;

  FDownloadManager->FileDownloader_UpdateStartTime(FID);
  CloseResultFile();
  TTargetSink Sink;
  // The sink lives on this stack frame, so the pointer is cleared after the transfer; without it
  // HTTPWorkBegin refuses.
  FSink = &Sink;
  net::THttpResponse Response;
  // Published before the stop flag is read below. StopDownload sets the flag first and looks for
  // the client second, so a stop either shows in the flag or finds a client to abort.
  FActiveHTTP.store(FHTTP.get());
  // A stop that came after the check above would be lost on the new transfer.
  const net::TNetResult Outcome = StopProcessing() ? net::TNetResult{net::TNetError::neAborted, QString()}
                                                   : FHTTP->Execute(Request, &Sink, Response);
  FActiveHTTP.store(nullptr);
  FSink = nullptr;
  if (FResultStream) FResultStream->flush();

  if (!Outcome.Ok()) {
    // A hook that ends the transfer itself has already recorded why, as a full disk or a file that
    // could not be made. The client's general message must not replace that text.
    if (FSpaceFailure || Status() == FDT_STATUS_FAILED) {
      SetStatus(FDT_STATUS_FAILED);
    } else if (Status() == FDT_STATUS_STOPPED || (Outcome.Error == net::TNetError::neAborted && Stopping())) {
      SetStatus(FDT_STATUS_STOPPED);
    } else {
      SetFailure(Outcome.Message);
      SetStatus(FDT_STATUS_FAILED);
    }
    return false;
  }
  // HTTPAuthorization may have changed the status while the request itself ended normally with its
  // 401: stopped after a cancelled login, waiting for one still pending.
  const quint32 Now = Status();
  if (Now == FDT_STATUS_STOPPED) return false;
  if (Now == FDT_STATUS_WAITING_LOGIN) return true;
  if (Response.Code == 401) {
    SetStatus(FDT_STATUS_WAITING_LOGIN);
    // HTTPAuthorization fills these two when it uses a granted login. If they are set, the server
    // has refused that login; if they are empty, the realm had no login yet and gets a new entry.
    if (!FUsername.isEmpty() || !FPassword.isEmpty()) {
      // The server refused the login it was given: ask the user again.
      FUsername.clear();
      FPassword.clear();
      FDownloadManager->LoginManager_SetItemStatus(AuthURI(), AuthHost(), FRealm, AuthPort(), LOGIN_STATUS_PENDING);
    } else {
      FDownloadManager->LoginManager_Add(AuthURI(), AuthHost(), FRealm, AuthPort());
    }
    FDownloadManager->FileDownloader_SetItemWaitingLogin(FID, true);
    return true;
  }
  SetStatus(FDT_STATUS_FINISHED);
  return true;
}

bool TFileDownloaderChildThread::HTTPWorkBegin(const net::THttpResponse& aResponse) {
  // Runs when the headers are in and the body is still to come; returning false ends the transfer.
  // The size comes first, then the space check that needs it, then the file.
  if (FSink == nullptr) return false;
  if (!IsSuccess(aResponse.Code)) {
    // Not the download: its body goes nowhere.
    FSink->SetFile(nullptr);
    return true;
  }
  // An encoded body's length says nothing of the bytes it decodes to.
  if (aResponse.ContentLength >= 0 && aResponse.Header("content-encoding").isEmpty()) {
    FDownloadManager->FileDownloader_UpdateWorkCountMax(FID, aResponse.ContentLength);
    FFileSize = aResponse.ContentLength;
  }
  if (!CheckFreeDiskSpace()) {
    // Tells DownloadHTTP that the failure text is already set, as the status is not changed here.
    FSpaceFailure = true;
    return false;
  }
  // The target is made only now that a body is on its way: a refused
  // certificate or login leaves no file, and an old file untouched.
  if (!CreateResultFile()) {
    SetStatus(FDT_STATUS_FAILED);
    return false;
  }
  FSink->SetFile(FResultStream.get());
  return true;
}

bool TFileDownloaderChildThread::TransferWork(qint64 aWorkCount) {
  // The progress hook of both HTTP and FTP, and the place where a stop is noticed between pieces
  // of data. Setting the status before returning false lets the caller see a stop instead of a
  // network failure.
  if (Stopping()) {
    SetStatus(FDT_STATUS_STOPPED);
    return false;
  }
  FDownloadManager->FileDownloader_UpdateWorkCount(FID, aWorkCount);
  return true;
}

bool TFileDownloaderChildThread::HTTPAuthorization(const net::TAuthChallenge& aChallenge, QString& aUsername,
                                                   QString& aPassword) {
  if (Terminated()) return false;
  // Kept in a member because DownloadHTTP and ResumeAfterLogin need the same realm after the
  // request is over. Schemes other than Basic and Digest are filed under an empty realm.
  FRealm = aChallenge.Scheme == net::TAuthScheme::asBasic || aChallenge.Scheme == net::TAuthScheme::asDigest
               ? aChallenge.Realm
               : QString();
  QString Username;
  QString Password;
  bool AskNow = false;
  const int LoginStatus = FDownloadManager->LoginManager_SearchRealm(AuthURI(), AuthHost(), FRealm, AuthPort(),
                                                                     Username, Password, AskNow, nullptr);
  switch (LoginStatus) {
    case LOGIN_STATUS_PENDING:
      SetStatus(FDT_STATUS_WAITING_LOGIN);
      FDownloadManager->FileDownloader_SetItemWaitingLogin(FID, AskNow);
      // Without a login the request ends with its 401, and DownloadHTTP then finds the waiting
      // status already set.
      return false;
    case LOGIN_STATUS_GRANTED:
      FUsername = aUsername = Username;
      FPassword = aPassword = Password;
      return true;
    case LOGIN_STATUS_CANCELLED:
      SetStatus(FDT_STATUS_STOPPED);
      PostQuit();
      return false;
    // A realm with no entry yet: DownloadHTTP adds it when the 401 arrives.
    default: return false;
  }
}

bool TFileDownloaderChildThread::SSLCertVerify(const net::TPeerCertificate& aPeer) {
  if (aPeer.Cert == nullptr) return false;
  // The peer brings its host but not the port, so the port comes from the current hop. An
  // acceptance for port 443 is thus not looked up for port 8443.
  const int PeerPort = AuthPort();
  // An earlier acceptance settles the matter before the certificate is examined, so the user is
  // not asked twice for the same server.
  if (!Terminated() && FDownloadManager->Cert_CheckVerified(aPeer.Cert, aPeer.Host, PeerPort)) return true;
  TServerInfo Info;
  InitServerInfo(Info);
  const bool Checked = VerifyServerCertificate(aPeer.Cert, aPeer.Chain, aPeer.Host, Info.CertErrorStatus,
                                               Info.CertInfoStatus, Info.CertCustomError, Info.VerifiedCert);
  switch (CertificateVerdict(Checked, Info)) {
    case TCertVerdict::cvAccept: return true;
    case TCertVerdict::cvRefuse: return false;
    case TCertVerdict::cvAsk: break;
  }
  // The handshake waits for the user's answer.
  if (!FDownloadManager->AskCertificateQuestion(
          GetCertWarningText(Info.CertErrorStatus, Info.CertInfoStatus, Info.CertCustomError)))
    return false;
  return FDownloadManager->Cert_SetVerified(aPeer.Cert, aPeer.Host, PeerPort);
}

void TFileDownloaderChildThread::ResumeAfterLogin() {
  const qint32 Scheme = FURI->Scheme();
  if (Terminated() || (Scheme != kSchemeHttp && Scheme != kSchemeHttps)) return;
  // Asked with the same address, realm and port as in the challenge, since FHopUrl still stands
  // where the request ended. Granted starts a new attempt; an answer still pending leaves the
  // thread in its loop.
  switch (FDownloadManager->LoginManager_GetItemStatus(AuthURI(), AuthHost(), FRealm, AuthPort())) {
    case LOGIN_STATUS_GRANTED: ProcessDownload(); break;
    case LOGIN_STATUS_CANCELLED:
      SetStatus(FDT_STATUS_STOPPED);
      PostQuit();
      break;
    default: break;  // still waiting
  }
}

void TFileDownloaderChildThread::QueryFTPFileSize() {
  const QString FilePath = FURI->DecodedPath();
  // Minus one stands for an unknown size, whatever a failed call left in the variable.
  if (!FFTP->Size(FilePath, FFileSize).Ok()) FFileSize = -1;
  if (FFileSize < 0) {
    // A server without SIZE: the listing's entry of exactly this name.
    const QString Name = QUrl::fromPercentEncoding(FURI->FileName().toUtf8());
    QList<net::TFtpListItem> Items;
    if (FFTP->ChangeDir(FURI->DecodedFolderPath()).Ok() && FFTP->List(QString(), Items).Ok()) {
      for (qsizetype i = Items.size() - 1; i >= 0 && !Terminated(); --i) {
        if (Items[i].Kind != net::TFtpItemKind::fkFile || Items[i].Name != Name) continue;
        // An entry without a size ends the search too. The size then stays unknown, the row gets
        // no maximum and the free-space check lets the download pass.
        if (Items[i].Size >= 0) FFileSize = Items[i].Size;
        break;
      }
    }
  }
  if (FFileSize >= 0) FDownloadManager->FileDownloader_UpdateWorkCountMax(FID, FFileSize);
}

bool TFileDownloaderChildThread::DownloadFTP() {
  ClearFailure();
  if (Stopping()) {
    SetStatus(FDT_STATUS_STOPPED);
    return false;
  }
  SetStatus(FDT_STATUS_TRANSFERRING);
  // FTP has no headers to wait for, so size, free space and file are all settled before the
  // transfer. A disk that is too full therefore leaves no part file.
  QueryFTPFileSize();
  if (!CheckFreeDiskSpace()) {
    SetStatus(FDT_STATUS_FAILED);
    return false;
  }
  FDownloadManager->FileDownloader_UpdateStartTime(FID);
  if (!CreateResultFile()) {
    SetStatus(FDT_STATUS_FAILED);
    return false;
  }
  FFTP->Progress() = [this](qint64 aReceived, qint64) { return TransferWork(aReceived); };
  // In the same order as in DownloadHTTP: the client is published first and the stop flag read
  // second.
  FActiveFTP.store(FFTP.get());
  const net::TNetResult Outcome = StopProcessing() ? net::TNetResult{net::TNetError::neAborted, QString()}
                                                   : FFTP->Get(FURI->DecodedPath(), FResultStream.get());
  FActiveFTP.store(nullptr);
  FFTP->Progress() = nullptr;
  if (FResultStream) FResultStream->flush();
  if (!Outcome.Ok()) {
    // TransferWork may have recorded the stop already; an abort from StopDownload or the
    // destructor shows in the outcome together with Stopping.
    if (Status() == FDT_STATUS_STOPPED || (Outcome.Error == net::TNetError::neAborted && Stopping())) {
      SetStatus(FDT_STATUS_STOPPED);
    } else {
      SetFailure(Outcome.Message);
      SetStatus(FDT_STATUS_FAILED);
    }
    return false;
  }
  SetStatus(FDT_STATUS_FINISHED);
  return true;
}

bool TFileDownloaderChildThread::CopyLocalFile() {
  ClearFailure();
  if (Stopping()) {
    SetStatus(FDT_STATUS_STOPPED);
    return false;
  }
  SetStatus(FDT_STATUS_TRANSFERRING);
  FDownloadManager->FileDownloader_UpdateStartTime(FID);
  QFile Source(FURI->FilePath());
  if (!Source.open(QIODevice::ReadOnly)) {
    SetFailure(QStringLiteral("%1: %2").arg(Source.fileName(), Source.errorString()));
    SetStatus(FDT_STATUS_FAILED);
    return false;
  }
  // Others may read the source meanwhile, not write it.
  ::flock(Source.handle(), LOCK_SH | LOCK_NB);
  // Taken once: what is added to the source later is not copied, and a source that shrinks gives a
  // short read, which fails the download.
  const qint64 Size = Source.size();
  FDownloadManager->FileDownloader_UpdateWorkCountMax(FID, Size);
  if (!CreateResultFile()) {
    SetStatus(FDT_STATUS_FAILED);
    return false;
  }
  // The buffer has to hold at least one piece of kLocalCopyPieceSize, since each read below fills
  // it from the start.
  std::vector<char> Buffer(static_cast<std::size_t>(kLocalCopyBufferSize));
  qint64 Copied = 0;
  // An empty source skips the loop and still finishes, with an empty file.
  while (Copied < Size) {
    if (Stopping()) {
      SetStatus(FDT_STATUS_STOPPED);
      // The part file is left to ProcessDownload, which closes and removes it on seeing the
      // stopped status.
      return false;
    }
    // The last piece is what remains: with pieces of 4 bytes, a source of 10 is copied as 4, 4 and
    // 2.
    const qint64 Piece = std::min(Size - Copied, kLocalCopyPieceSize);
    if (!Source.seek(Copied) || !FResultStream->seek(Copied) || Source.read(Buffer.data(), Piece) != Piece ||
        FResultStream->write(Buffer.data(), Piece) != Piece) {
      SetFailure(QStringLiteral("%1: %2").arg(FPath, FResultStream->errorString()));
      SetStatus(FDT_STATUS_FAILED);
      return false;
    }
    Copied += Piece;
    FDownloadManager->FileDownloader_UpdateWorkCount(FID, Copied);
  }
  FResultStream->flush();
  SetStatus(FDT_STATUS_FINISHED);
  return true;
}

bool TFileDownloaderChildThread::SaveDataURI() {
  ClearFailure();
  if (Stopping()) {
    SetStatus(FDT_STATUS_STOPPED);
    return false;
  }
  SetStatus(FDT_STATUS_TRANSFERRING);
  FDownloadManager->FileDownloader_UpdateStartTime(FID);
  TDataURI Address;
  Address.SetURI(FURI->URI());
  // The payload is written as the bytes it decodes to; counts are bytes.
  const QByteArray Bytes = Address.Data().toLatin1();
  // An empty payload makes no file and still counts as finished; CompleteResultFile accepts that.
  if (!Bytes.isEmpty()) {
    FDownloadManager->FileDownloader_UpdateWorkCountMax(FID, Bytes.size());
    if (!CreateResultFile() || FResultStream->write(Bytes) != Bytes.size() || !FResultStream->flush()) {
      // Without a stream it was CreateResultFile that failed, and its own message must stay.
      if (FResultStream) SetFailure(QStringLiteral("%1: %2").arg(FPath, FResultStream->errorString()));
      SetStatus(FDT_STATUS_FAILED);
      return false;
    }
    FDownloadManager->FileDownloader_UpdateWorkCount(FID, Bytes.size());
  }
  SetStatus(FDT_STATUS_FINISHED);
  return true;
}

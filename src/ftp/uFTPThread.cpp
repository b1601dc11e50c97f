/*
 * Runs one tab's FTP commands on a worker thread. Execute waits on the thread's message queue and
 * HandleMessage sends each command to its handler, which pulls its arguments from the tab through
 * Panel(), calls the blocking session FFTP, and posts a reply. Session events come back through
 * callbacks set in the constructor: they feed the log, keep FConnected current and report transfer
 * progress to OnWork. Results, log lines and error text are shared with the tab under ResultsCS;
 * status and flags are atomics. A command clears the old error text first, and its reply goes out
 * before the status returns to idle.
 */
#include "ftp/uFTPThread.h"

#include <sys/xattr.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <exception>
#include <functional>

#include "bookmarks/uFTPBookmark.h"
#include "foundation/uByteSizes.h"
#include "foundation/uCertTrustStatus.h"
#include "foundation/uCertificateTexts.h"
#include "foundation/uCertificates.h"
#include "foundation/uDateTime.h"
#include "foundation/uURI.h"
#include "ftp/uFTPLog.h"
#include "ftp/uFTPMessages.h"
#include "ftp/uFTPThreadPanel.h"
#include "ftp/uFileInfoNode.h"
#include "i18n/uTranslations.h"
#include "platform/win/Messages.h"

namespace {

// Translation slots of the log lines.
constexpr int kSlotDisconnected = 120;
constexpr int kSlotFiles = 700;
constexpr int kSlotConnecting = 1265;
constexpr int kSlotDisconnecting = 1266;
constexpr int kSlotDeletingFiles = 1267;
constexpr int kSlotDeletingDir = 1268;
constexpr int kSlotCreatingDir = 1269;
constexpr int kSlotRenamingDir = 1270;
constexpr int kSlotRenamingFile = 1271;
constexpr int kSlotChangingDir = 1272;
constexpr int kSlotListing = 1273;
constexpr int kSlotUploading = 1274;
constexpr int kSlotDownloading = 1275;

// Means that no file is current. It equals the initial value of FFolderID and FFileID in the
// class, so change them together.
constexpr quint32 kNoID = 0xFFFFFFFF;
const QString kPartSuffix = QStringLiteral(".part");

QString Slot(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

// Leading and trailing blanks and control characters off an event's text.
QString TrimEventText(const QString& aText) {
  // The comparison takes every code unit up to 0x20, so "\t220 ready\r\n" becomes "220 ready". A
  // text of blanks only ends with Start equal to End and gives an empty string, which the
  // constructor's log callback then drops.
  qsizetype Start = 0;
  qsizetype End = aText.size();
  while (Start < End && aText[Start] <= QLatin1Char(' ')) ++Start;
  while (End > Start && aText[End - 1] <= QLatin1Char(' ')) --End;
  return aText.mid(Start, End - Start);
}

// A name for the log, its control characters shown as "?".
QString Printable(QString aText) {
  // Each offending unit is replaced in place, so the length is kept: "a\nb" is logged as "a?b" and
  // cannot break the log line in two.
  for (QChar& Char : aText)
    if (Char.unicode() < 0x20 || Char.unicode() == 0x7F) Char = QLatin1Char('?');
  return aText;
}

// "/pub" gives "/pub/" while "/" stays "/", so a file in the root gets "/a.txt" and not "//a.txt".
QString WithSeparator(const QString& aPath) {
  return aPath.endsWith(QLatin1Char('/')) ? aPath : aPath + QLatin1Char('/');
}

// aTarget's items freed, then copies of aSource's nodes: the same ID, parent,
// name, size, date, listed flag and attributes (not their children).
void CopyNodes(const TFastList<TFileInfoNode>& aSource, TFastList<TFileInfoNode>& aTarget,
               const std::function<bool()>& aStop) {
  // The target is emptied before the source is read, so the two must be different lists. aStop is
  // asked before each node; a stop leaves a shorter list of complete copies.
  aTarget.ClearAndFree();
  for (int I = 0; I < aSource.Count() && !aStop(); ++I) {
    const TFileInfoNode* Source = aSource[I];
    // The unique_ptr holds the copy while its fields are filled, so an exception there does not
    // leak it; release then hands it to the target list.
    auto Copy = std::make_unique<TFileInfoNode>(Source->ID(), Source->ParentNode());
    Copy->Name = Source->Name;
    Copy->Size = Source->Size;
    Copy->Date = Source->Date;
    Copy->Updated = Source->Updated;
    Copy->Attr = Source->Attr;
    aTarget.Add(Copy.release());
  }
}

}  // namespace

// The window handle is read here, on the tab's thread, and kept in FCompHandle as the fallback for
// PostToPanel. The callbacks below capture this, which is sound because the session is a member
// and cannot outlive the thread object.
TFTPThread::TFTPThread(IFTPThreadPanel* aControl)
    : TBaseThread(true),
      FWinControl(aControl),
      FCompHandle(aControl != nullptr ? aControl->Handle() : 0),
      FStatus(FTP_STATUS_CREATED),
      FFTP(std::make_unique<net::TFtpSession>()),
      FConnectionInfo(std::make_unique<TFTPBookmark>()) {
  net::TFtpSessionEvents& Events = FFTP->Events();
  // Shared by the status and banner events. Texts that are empty after trimming are dropped, so a
  // bare line end from the server adds no blank log line.
  const auto Log = [this](const QString& aText) {
    const QString Text = TrimEventText(aText);
    if (!Text.isEmpty()) static_cast<void>(AddLogLine(Text));
  };
  Events.Status = Log;
  Events.BannerBeforeLogin = Log;
  Events.BannerAfterLogin = Log;
  Events.BannerWarning = Log;
  // FConnected is raised here, by the session's event, and not by ConnectToServer. The flag is set
  // before the post, so a tab that handles the message can already read Connected() and URI().
  Events.Connected = [this] {
    FConnected.store(true);
    static_cast<void>(PostToPanel(FTP_CONNECTED_MSG, 0, 0));
  };
  Events.Disconnected = [this] {
    FConnected.store(false);
    static_cast<void>(AddLogLine(Slot(kSlotDisconnected)));
    static_cast<void>(PostToPanel(FTP_DISCONNECTED_MSG, 0, 0));
  };
  Events.Work = [this](qint64 aCount) { OnWork(aCount); };
}

// The order matters. Terminate sets the flag that the loop and the handlers test, StopProcessing
// frees a blocked network call, and WM_QUIT wakes a thread that sits idle in GetMessage. Only then
// can WaitFor return, and the members must not be destroyed before it does.
TFTPThread::~TFTPThread() {
  if (Started() && !Finished()) {
    Terminate();
    StopProcessing();
    static_cast<void>(win::PostThreadMessage(ThreadID(), win::WM_QUIT, 0, 0));
    WaitFor();
  }
  const std::lock_guard<std::mutex> Lock(ResultsCS);
  FResultList.ClearAndFree();
}

void TFTPThread::BeforeTerminate() { FWinControl.store(nullptr); }

// Gives null once termination has begun, so every handler has to test the result before using the
// tab.
IFTPThreadPanel* TFTPThread::Panel() const { return Terminated() ? nullptr : FWinControl.load(); }

bool TFTPThread::PostToPanel(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  // This test is needed besides the cleared FWinControl: without it the fallback below would still
  // find the window in FCompHandle and post to it.
  if (Terminated()) return false;
  IFTPThreadPanel* Tab = FWinControl.load();
  // The tab's present handle is preferred, and the one saved at construction serves only when
  // there is no tab or its handle is 0. With neither, nothing is posted and the result is false.
  win::HWND Window = Tab != nullptr ? Tab->Handle() : 0;
  if (Window == 0) Window = FCompHandle;
  return Window != 0 && win::PostMessage(Window, aMsg, aWParam, aLParam);
}

// --- Results, log and errors --------------------------------------------------------

QString TFTPThread::LastErrorMsg() const {
  const std::lock_guard<std::mutex> Lock(ResultsCS);
  return FLastErrorMsg;
}

void TFTPThread::SetLastErrorMsg(const QString& aValue) {
  const std::lock_guard<std::mutex> Lock(ResultsCS);
  FLastErrorMsg = aValue;
}

// Adds to the text instead of replacing it, so one command can report several failures, each ended
// by a line break. The handlers clear the text when they start.
void TFTPThread::AppendLastError(const QString& aMessage) {
  const std::lock_guard<std::mutex> Lock(ResultsCS);
  FLastErrorMsg += aMessage + QStringLiteral("\r\n");
}

// The constant false lets callers write "Done.Ok() || Failed(Done)": success skips the call, while
// failure records the text and yields false in one expression. A result without a message is
// recorded by the name of its error code.
bool TFTPThread::Failed(const net::TNetResult& aResult) {
  AppendLastError(aResult.Message.isEmpty() ? net::NetErrorName(aResult.Error) : aResult.Message);
  return false;
}

bool TFTPThread::AddLogLine(const QString& aText) {
  // The lock ends with the inner block, before the post, so the window call is made without
  // holding ResultsCS. Several posts may be pending for lines that one CopyLogLines has already
  // fetched; the later ones then find an empty list.
  if (Terminated()) return false;
  {
    const std::lock_guard<std::mutex> Lock(ResultsCS);
    FLogSL.append(aText);
  }
  return PostToPanel(FTP_LOG_LINES_MSG, 0, 0);
}

bool TFTPThread::CopyLogLines(QStringList& aRsltSL) {
  // Copying and clearing happen under one lock. Were it released in between, a line added by the
  // worker at that moment would be cleared without having been delivered.
  const std::lock_guard<std::mutex> Lock(ResultsCS);
  aRsltSL = FLogSL;
  FLogSL.clear();
  return true;
}

bool TFTPThread::CopyToResultList(TFastList<TFileInfoNode>& aRsltList) const {
  const std::lock_guard<std::mutex> Lock(ResultsCS);
  CopyNodes(FResultList, aRsltList, [this] { return Terminated(); });
  return true;
}

bool TFTPThread::CopyFromResultList(const TFastList<TFileInfoNode>& aSrcList) {
  const std::lock_guard<std::mutex> Lock(ResultsCS);
  CopyNodes(aSrcList, FResultList, [this] { return Terminated(); });
  return true;
}

// A colon in the host marks an IPv6 address, which needs brackets to keep it apart from the port:
// "::1" becomes "[::1]". Port 21 is the FTP default and is left out, while 2121 is written.
QString TFTPThread::MakeURI(const QString& aHost, int aPort, const QString& aUser) {
  TURI Address;
  Address.SetScheme(kSchemeFtp);
  Address.SetHost(aHost.contains(QLatin1Char(':')) ? QStringLiteral("[%1]").arg(aHost) : aHost);
  if (aPort != 21) Address.SetPort(aPort);
  // The password never goes into an address: tab addresses are shown and saved.
  if (!aUser.isEmpty()) Address.SetUsername(aUser);
  return Address.URI();
}

QString TFTPThread::URI() const {
  // The address fields are filled before the connection is opened, so this flag keeps the address
  // of a failed or unfinished attempt from being shown.
  if (!FConnected.load()) return QString();
  const std::lock_guard<std::mutex> Lock(ResultsCS);
  return MakeURI(FURIHost, FURIPort, FURIUser);
}

void TFTPThread::StopProcessing() {
  // The session's sockets are shut down from this (the tab's) thread; the worker's
  // blocked call fails and the worker closes the connection itself.
  FFTP->Shutdown();
}

// --- The loop -----------------------------------------------------------------------

void TFTPThread::Execute() {
  win::MSG Msg{};
  // The queue exists from here on; only then is the tab told that it may post.
  static_cast<void>(win::PeekMessage(Msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE));
  SetStatus(FTP_STATUS_IDLE);
  static_cast<void>(PostToPanel(FTP_THREAD_READY_MSG, 0, 0));
  // Termination is tested before waiting and again after waking, so a command still in the queue
  // at shutdown is not started. GetMessage also ends the loop by returning false on WM_QUIT.
  while (!Terminated() && win::GetMessage(Msg, 0, 0, 0)) {
    if (Terminated()) break;
    // An exception ends only the command that threw it; the thread lives on for the next one. The
    // handler may have left its own status behind, so it is set to idle again below.
    try {
      HandleMessage(Msg.message, Msg.wParam);
    } catch (const std::exception& E) {
      qCWarning(lcFtp) << "the FTP thread failed on message" << Msg.message << ":" << E.what();
    } catch (...) {
      qCWarning(lcFtp) << "the FTP thread failed on message" << Msg.message;
    }
    SetStatus(FTP_STATUS_IDLE);
    win::DispatchMessage(Msg);
  }
  // The connection ends with the thread, without a word to a server that may hang.
  FFTP->Disconnect(false);
}

// Only the folder rename and the two transfers use aWParam: the rename sends it back in its reply,
// and the transfers read it as the ID of the selection they are meant for.
void TFTPThread::HandleMessage(win::UINT aMsg, win::WPARAM aWParam) {
  switch (aMsg) {
    case FTP_CONNECT_MSG: ConnectToServer(); break;
    case FTP_DISCONNECT_MSG: static_cast<void>(DisconnectFromServer(true, true)); break;
    case FTP_DELETE_FILES_MSG: DeleteFiles(); break;
    case FTP_REMOVE_DIR_MSG: RemoveFolder(); break;
    case FTP_MAKE_DIR_MSG: MakeFolder(); break;
    case FTP_RENAME_DIR_MSG: RenameFolder(aWParam); break;
    case FTP_RENAME_FILE_MSG: RenameFile(); break;
    case FTP_CHANGE_DIR_UP_MSG: static_cast<void>(ChangeDirUp(true)); break;
    case FTP_LIST_DIR_MSG: ListFolder(); break;
    case FTP_CHANGE_DIR_MSG: static_cast<void>(ChangeDir(true)); break;
    case FTP_DOWNLOAD_MSG: TransferSelection(false, static_cast<quint32>(aWParam)); break;
    case FTP_UPLOAD_MSG: TransferSelection(true, static_cast<quint32>(aWParam)); break;
    default: break;
  }
}

// --- Connecting -----------------------------------------------------------------------

void TFTPThread::ApplyConnectionInfo() {
  const TFTPBookmark& Info = *FConnectionInfo;
  net::TFtpSessionSettings& S = FFTP->Settings();
  // The TLS settings are set aside because the next line resets everything to defaults. The reset
  // keeps values of the previous site from leaking into this one; the TLS part does not come from
  // the bookmark and would otherwise be lost.
  const net::TTlsSettings Tls = S.Tls;
  S = net::TFtpSessionSettings();
  S.Tls = Tls;
  S.IPVersion = Info.IPVersion() == 1 ? 6 : 4;
  S.Host = Info.Host();
  // Keeps the low 16 bits, so 65557 becomes 21. ConnectToServer masks the port the same way for
  // the address that URI shows.
  S.Port = Info.Port() & 0xFFFF;
  S.Username = Info.Username();
  S.Password = Info.Password();
  S.Passive = Info.Passive();
  S.UseExtensionDataPort = Info.UseExtensionDataPort();
  S.TryNATFastTrack = Info.TryNATFastTrack();
  S.ExternalIP = Info.ExternalIP();
  S.TransferTimeoutMs = Info.TransferTimeout();
  S.ListenTimeoutMs = Info.ListenTimeout();
  S.UseMLIS = Info.UseMLIS();
  S.UseHOST = Info.UseHOST();
  S.ReadTimeoutMs = Info.ReadTimeout();
  S.Account = Info.Account();
  S.UseKeepAlive = Info.UseKeepAlive();
  S.IdleTimeMS = Info.IdleTimeMS();
  S.IntervalMS = Info.IntervalMS();
  // Stored and edited, so passed on: the connect time-out also keeps a connect
  // to a silent host from outliving the user's patience.
  S.ConnectTimeoutMs = Info.ConnectTimeout();
  S.DataPort = Info.DataPort();
  S.DataPortMin = Info.DataPortMin();
  S.DataPortMax = Info.DataPortMax();
  switch (Info.AUTHCmd()) {
    case 1: S.AUTHCmd = net::TFtpAuthCmd::faTls; break;
    case 2: S.AUTHCmd = net::TFtpAuthCmd::faSsl; break;
    case 3: S.AUTHCmd = net::TFtpAuthCmd::faTlsC; break;
    case 4: S.AUTHCmd = net::TFtpAuthCmd::faTlsP; break;
    default: S.AUTHCmd = net::TFtpAuthCmd::faAuto; break;
  }
  switch (Info.UseTLS()) {
    case 1: S.UseTLS = net::TFtpTlsMode::ftExplicit; break;
    case 2: S.UseTLS = net::TFtpTlsMode::ftImplicit; break;
    case 3: S.UseTLS = net::TFtpTlsMode::ftRequire; break;
    default: S.UseTLS = net::TFtpTlsMode::ftNone; break;
  }
  // Without TLS, the data protection and CCC settings stay at the defaults of the reset above,
  // whatever the bookmark holds.
  if (S.UseTLS != net::TFtpTlsMode::ftNone) {
    // Clear only when the site says so; any other value protects the file data.
    S.DataPortProtection = Info.DataPortProtection() == 0 ? net::TFtpDataProtection::fdClear
                                                          : net::TFtpDataProtection::fdPrivate;
    S.UseCCC = Info.UseCCC();
  }
  const TFTPProxySettings& Proxy = Info.Proxy();
  S.Proxy.Host = Proxy.Host;
  S.Proxy.UserName = Proxy.Username;
  S.Proxy.Password = Proxy.Password;
  S.Proxy.Port = Proxy.Port & 0xFFFF;
  // The cast ties the stored numbers 0 to 7 to the order of the values in TFtpProxyMode, so that
  // order must not change. A number outside the range leaves FProxyMode as the previous connection
  // set it, or pmNone at first.
  if (Proxy.ProxyType >= 0 && Proxy.ProxyType <= 7) FProxyMode = static_cast<net::TFtpProxyMode>(Proxy.ProxyType);
  S.Proxy.Mode = FProxyMode;
  // The thread's compressor goes with every connection; it packs only where the
  // server offers MODE Z.
  S.UseCompression = true;
  S.Tls.VerifyPeer = [this](const net::TPeerCertificate& aPeer) { return VerifyPeerCertificate(aPeer); };
}

// Every path through here ends in the FTP_CONNECT_DONE_MSG reply, also when the tab is gone or
// gives no bookmark; the result is then 0 with no error text.
void TFTPThread::ConnectToServer() {
  SetLastErrorMsg(QString());
  FMustAbort.store(false);
  bool Result = false;
  IFTPThreadPanel* Tab = Panel();
  // The bookmark is fetched before the old connection is closed, so a tab that supplies none keeps
  // its connection. The old one must be closed before the settings are replaced, and it goes
  // without a reply of its own.
  if (Tab != nullptr && Tab->CopyToBookmark(*FConnectionInfo)) {
    static_cast<void>(DisconnectFromServer(true, false));
    ApplyConnectionInfo();
    {
      // URI reads these three from other threads, so they change together under the lock and
      // cannot mix two sites.
      const std::lock_guard<std::mutex> Lock(ResultsCS);
      FURIHost = FConnectionInfo->Host();
      FURIPort = FConnectionInfo->Port() & 0xFFFF;
      FURIUser = FConnectionInfo->Username();
    }
    SetStatus(FTP_STATUS_CONNECTING);
    static_cast<void>(AddLogLine(Slot(kSlotConnecting)));
    // A shutdown that began during the steps above is caught here, before the blocking Connect.
    // The stand-by result has no message, so Failed records the name of neAborted.
    const net::TNetResult Connected = Terminated() ? net::TNetResult{net::TNetError::neAborted, QString()}
                                                   : FFTP->Connect();
    if (Connected.Ok()) {
      if (!FFTP->SystemDesc().isEmpty()) static_cast<void>(AddLogLine(FFTP->SystemDesc()));
      Result = true;
    } else {
      Result = Failed(Connected);
    }
  }
  static_cast<void>(PostToPanel(FTP_CONNECT_DONE_MSG, Result ? 1 : 0, 0));
  SetStatus(FTP_STATUS_IDLE);
}

// Returns true only if there was a connection to close. A running transfer is aborted before the
// disconnect, and FConnected is cleared in either case, without relying on the session's event.
bool TFTPThread::CloseConnection(bool aNotifyPeer) {
  bool Result = false;
  if (FConnected.load()) {
    static_cast<void>(AddLogLine(Slot(kSlotDisconnecting)));
    AbortTransfer();
    FFTP->Disconnect(aNotifyPeer);
    Result = true;
  }
  FConnected.store(false);
  return Result;
}

bool TFTPThread::DisconnectFromServer(bool aNotifyPeer, bool aReply) {
  // With aReply false this is a step inside another command, so that command's error text is left
  // alone and no FTP_DISCONNECT_DONE_MSG is posted.
  if (aReply) SetLastErrorMsg(QString());
  FMustAbort.store(false);
  SetStatus(FTP_STATUS_DISCONNECTING);
  const bool Result = CloseConnection(aNotifyPeer);
  if (aReply) static_cast<void>(PostToPanel(FTP_DISCONNECT_DONE_MSG, Result ? 1 : 0, 0));
  SetStatus(FTP_STATUS_IDLE);
  return Result;
}

void TFTPThread::AbortTransfer() { FFTP->Abort(); }

// --- Folder and file commands -----------------------------------------------------------

bool TFTPThread::RunFolderCommand(int aStatus, int aLogSlot, const TTabCopy& aCopy, const TFtpAction& aAction) {
  // Sets the status but does not return it to idle; that is left to the caller, which may have to
  // post its reply first.
  SetStatus(aStatus);
  IFTPThreadPanel* Tab = Panel();
  // The tests run from left to right, so the tab is asked for its data only while connected. A
  // failure here adds neither a log line nor an error text; the reply carries just the failed
  // result.
  if (Tab == nullptr || !FConnected.load() || !aCopy(*Tab)) return false;
  static_cast<void>(AddLogLine(Slot(aLogSlot)));
  const net::TNetResult Done = aAction();
  return Done.Ok() || Failed(Done);
}

void TFTPThread::ReplyAndIdle(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  static_cast<void>(PostToPanel(aMsg, aWParam, aLParam));
  SetStatus(FTP_STATUS_IDLE);
}

// With aReply false it serves as the first step of ListFolder, which has cleared the error text
// itself and sends its own reply.
bool TFTPThread::ChangeDir(bool aReply) {
  if (aReply) SetLastErrorMsg(QString());
  const bool Result = RunFolderCommand(
      FTP_STATUS_CHANGING_DIR, kSlotChangingDir,
      [this](IFTPThreadPanel& aTab) { return aTab.CopyRemoteFolderPath(FFolderName, FFolderID); },
      [this] { return FFTP->ChangeDir(FFolderName); });
  // The reply carries the folder ID in WPARAM and the success in LPARAM. MakeFolder, RemoveFolder
  // and RenameFile put the success in WPARAM, so the tab has to read each message by its own
  // layout.
  if (aReply)
    ReplyAndIdle(FTP_CHANGE_DIR_DONE_MSG, FFolderID, Result ? 1 : 0);
  else
    SetStatus(FTP_STATUS_IDLE);
  return Result;
}

bool TFTPThread::ChangeDirUp(bool aReply) {
  if (aReply) SetLastErrorMsg(QString());
  const bool Result = RunFolderCommand(
      FTP_STATUS_CHANGING_DIR, kSlotChangingDir,
      [this](IFTPThreadPanel& aTab) { return aTab.CopyRemoteFolderPath(FFolderName, FFolderID); },
      [this] { return FFTP->ChangeDirUp(); });
  if (aReply)
    ReplyAndIdle(FTP_CHANGE_DIR_UP_DONE_MSG, FFolderID, Result ? 1 : 0);
  else
    SetStatus(FTP_STATUS_IDLE);
  return Result;
}

void TFTPThread::MakeFolder() {
  SetLastErrorMsg(QString());
  const bool Result = RunFolderCommand(
      FTP_STATUS_MAKING_DIR, kSlotCreatingDir,
      [this](IFTPThreadPanel& aTab) { return aTab.CopyRemoteFolderPath(FFolderName, FFolderID); },
      [this] { return FFTP->MakeDir(FFolderName); });
  ReplyAndIdle(FTP_MAKE_DIR_DONE_MSG, Result ? 1 : 0, 0);
}

void TFTPThread::RemoveFolder() {
  SetLastErrorMsg(QString());
  bool Result = false;
  // Out of the folder first, then removed by the path the tab gave.
  if (ChangeDirUp(false)) {
    // ChangeDirUp has set the status back to idle, so it is set anew. It has also filled
    // FFolderName from the tab, and that is the path removed below.
    SetStatus(FTP_STATUS_REMOVING_DIR);
    static_cast<void>(AddLogLine(Slot(kSlotDeletingDir)));
    const net::TNetResult Done = FFTP->RemoveDir(FFolderName);
    Result = Done.Ok() || Failed(Done);
  }
  ReplyAndIdle(FTP_REMOVE_DIR_DONE_MSG, Result ? 1 : 0, 0);
}

void TFTPThread::RenameFolder(win::WPARAM aWParam) {
  SetLastErrorMsg(QString());
  const bool Result = RunFolderCommand(
      FTP_STATUS_RENAMING_DIR, kSlotRenamingDir,
      [this](IFTPThreadPanel& aTab) { return aTab.CopyRenameFolder(FOldFolderPath, FNewFolderPath, FFolderID); },
      [this] { return FFTP->Rename(FOldFolderPath, FNewFolderPath); });
  // The caller's aWParam goes back unchanged, so the tab can match the reply to its request; the
  // success travels in LPARAM.
  ReplyAndIdle(FTP_RENAME_DIR_DONE_MSG, aWParam, Result ? 1 : 0);
}

void TFTPThread::RenameFile() {
  SetLastErrorMsg(QString());
  const bool Result = RunFolderCommand(
      FTP_STATUS_RENAMING_FILE, kSlotRenamingFile,
      [this](IFTPThreadPanel& aTab) { return aTab.CopyRenameFile(FOldFilePath, FNewFilePath, FFileID); },
      [this] { return FFTP->Rename(FOldFilePath, FNewFilePath); });
  ReplyAndIdle(FTP_RENAME_FILE_DONE_MSG, Result ? 1 : 0, 0);
}

void TFTPThread::DeleteFiles() {
  SetLastErrorMsg(QString());
  SetStatus(FTP_STATUS_DELETING);
  static_cast<void>(AddLogLine(Slot(kSlotDeletingFiles)));
  bool Result = false;
  IFTPThreadPanel* Tab = Panel();
  QStringList Paths;
  if (Tab != nullptr && FConnected.load() && Tab->CopyRemoteFilePath(FFileID, Paths)) {
    // An empty list of paths counts as success. The first failure ends the loop, and files deleted
    // before it stay deleted although the reply reports failure.
    Result = true;
    for (const QString& Path : Paths) {
      if (Terminated()) break;
      const net::TNetResult Done = FFTP->Delete(Path);
      if (!Done.Ok()) {
        Result = Failed(Done);
        break;
      }
    }
  }
  static_cast<void>(PostToPanel(FTP_DELETE_FILES_DONE_MSG, Result ? 1 : 0, 0));
  SetStatus(FTP_STATUS_IDLE);
}

void TFTPThread::ListFolder() {
  SetLastErrorMsg(QString());
  bool Result = false;
  // List is given no path, so the session has to be in the wanted folder first. ChangeDir also
  // fetches FFolderID, which the reply returns so that the tab knows which folder was listed.
  if (ChangeDir(false)) {
    SetStatus(FTP_STATUS_LISTING);
    static_cast<void>(AddLogLine(Slot(kSlotListing)));
    QList<net::TFtpDirItem> Items;
    QStringList Skipped;
    const net::TNetResult Listed = FFTP->List(Items, &Skipped);
    if (!Listed.Ok()) {
      Result = Failed(Listed);
    } else {
      // A listing line that could not be read is logged and does not fail the listing.
      for (const QString& Line : Skipped) static_cast<void>(AddLogLine(QStringLiteral("Skipped listing line: %1").arg(Line)));
      TFastList<TFileInfoNode> Nodes;
      int Files = 0;
      qint64 Total = 0;
      for (const net::TFtpDirItem& Item : Items) {
        if (Terminated()) break;
        auto Node = std::make_unique<TFileInfoNode>(0, nullptr);
        Node->Name = Item.FileName;
        // An item without a valid date gets 0; the others are converted from UTC to local time.
        Node->Date = Item.ModifiedDate.isValid() ? UTCToLocal(UTCDateTimeFromQDateTime(Item.ModifiedDate)) : 0;
        Node->Size = Item.Size;
        Node->SetRemoteAttributes(static_cast<int>(Item.ItemType));
        if (!Node->IsFolder()) {
          ++Files;
          Total += Item.Size;
        }
        Nodes.Add(Node.release());
      }
      static_cast<void>(AddLogLine(QStringLiteral("%1 %2 (%3)").arg(Files).arg(Slot(kSlotFiles), BytesToStr(Total, false))));
      // The nodes are built in a local list and copied over in one locked step, so the tab does
      // not see a half-built listing. The list takes copies, which is why the local nodes are
      // freed next.
      Result = CopyFromResultList(Nodes);
      Nodes.ClearAndFree();
    }
  }
  static_cast<void>(PostToPanel(FTP_LIST_DIR_DONE_MSG, FFolderID, Result ? 1 : 0));
  SetStatus(FTP_STATUS_IDLE);
}

// --- Transfers --------------------------------------------------------------------------

void TFTPThread::TransferSelection(bool aUpload, quint32 aSelectionID) {
  FMustAbort.store(false);
  SetLastErrorMsg(QString());
  bool Result = false;
  int Failures = 0;
  IFTPThreadPanel* Tab = Panel();
  int Count = 0;
  // GetSelectionInfo writes the ID of the tab's current selection into FFileID. If it differs from
  // the ID posted with the command, the selection has changed since, so nothing is transferred and
  // the reply reports failure.
  if (Tab != nullptr && Tab->GetSelectionInfo(FFileID, Count) && FFileID == aSelectionID) {
    SetStatus(aUpload ? FTP_STATUS_UPLOADING : FTP_STATUS_DOWNLOADING);
    static_cast<void>(AddLogLine(Slot(aUpload ? kSlotUploading : kSlotDownloading)));
    bool LocalFailure = false;
    int Index = 0;
    for (; Index < Count; ++Index) {
      // Tested between items. A failed transfer alone does not stop the batch, but a local file
      // that cannot be opened for writing does, since the next download into that folder would
      // probably fail too.
      if (FMustAbort.load() || Terminated() || !FConnected.load() || LocalFailure) break;
      TSelectedFileInfo Item;
      if (!Tab->GetSelectionItem(Index, Item)) continue;
      bool Cancelled = false;
      const bool Done = aUpload ? UploadFile(Item, Cancelled) : DownloadFile(Item, LocalFailure);
      // An upload the user declined is neither finished nor failed. With three items, one declined
      // and two sent, Index is 3 and Failures 0, so the batch counts as a success.
      if (Cancelled) {
        static_cast<void>(Tab->UpdateFileStatus(Item.ID, FTP_FILE_CANCELLED));
        continue;
      }
      static_cast<void>(Tab->UpdateFileStatus(Item.ID, Done ? FTP_FILE_FINISHED : FTP_FILE_FAILED));
      if (!Done) ++Failures;
    }
    FFileID = kNoID;
    // Every item was tried and none failed: a failed item is no success of the batch.
    Result = Index >= Count && !LocalFailure && Failures == 0;
    // The log tells how the batch ended, not only that it began.
    static_cast<void>(AddLogLine(QStringLiteral("%1 %2, %3 failed").arg(Index).arg(Slot(kSlotFiles)).arg(Failures) +
                                 (Result ? QString() : QStringLiteral(", stopped"))));
  }
  // Also needed when the selection did not match, because FFileID then still holds the selection's
  // ID.
  FFileID = kNoID;
  static_cast<void>(PostToPanel(aUpload ? FTP_UPLOAD_DONE_MSG : FTP_DOWNLOAD_DONE_MSG, Result ? 1 : 0, Failures));
  SetStatus(FTP_STATUS_IDLE);
}

bool TFTPThread::UploadFile(const TSelectedFileInfo& aItem, bool& aCancelled) {
  // False has two meanings for the caller: aCancelled tells a declined overwrite from a real
  // failure.
  aCancelled = false;
  FFileID = aItem.ID;
  IFTPThreadPanel* Tab = Panel();
  if (Tab == nullptr || !FConnected.load() || aItem.Name.isEmpty() || aItem.SrcPath.isEmpty() || aItem.DstPath.isEmpty())
    return false;
  const QString RemotePath = WithSeparator(aItem.DstPath) + aItem.Name;
  bool Exists = false;
  // The check comes before the FTP_FILE_STARTED status, so a declined file is not shown as
  // started. If the server cannot answer it, the upload fails instead of risking an overwrite
  // without asking.
  const net::TNetResult Checked = FFTP->FileExists(RemotePath, Exists);
  if (!Checked.Ok()) return Failed(Checked);
  if (Exists && !Tab->AskOverwriteRemoteFile(RemotePath)) {
    aCancelled = true;
    static_cast<void>(AddLogLine(QStringLiteral("Skipped %1: the server holds a file of that name").arg(RemotePath)));
    return false;
  }
  if (!Tab->UpdateFileStatus(aItem.ID, FTP_FILE_STARTED)) return false;
  QFile Local(QDir(aItem.SrcPath).filePath(aItem.Name));
  if (!Local.open(QIODevice::ReadOnly)) {
    AppendLastError(QStringLiteral("%1: %2").arg(Local.fileName(), Local.errorString()));
    return false;
  }
  const net::TNetResult Sent = FFTP->Put(Local, RemotePath);
  return Sent.Ok() || Failed(Sent);
}

bool TFTPThread::IsSafeRemoteName(const QString& aName) {
  // Only the whole names "." and ".." are refused, so "a..b" passes. The backslash is refused as
  // well, although Linux allows it in file names.
  if (aName.isEmpty() || aName == QLatin1String(".") || aName == QLatin1String("..")) return false;
  for (const QChar Char : aName) {
    if (Char == QLatin1Char('/') || Char == QLatin1Char('\\') || Char.unicode() < 0x20 || Char.unicode() == 0x7F)
      return false;
  }
  return true;
}

QString TFTPThread::MakeUniqueLocalName(const QString& aFolder, const QString& aName) {
  const QDir Folder(aFolder);
  // A candidate is taken if either the file or its ".part" exists. The second test matters because
  // DownloadFile opens the partial file with Truncate and would wipe what another download left
  // there.
  const auto Taken = [&](const QString& aCandidate) {
    return QFileInfo::exists(Folder.filePath(aCandidate)) || QFileInfo::exists(Folder.filePath(aCandidate + kPartSuffix));
  };
  if (!Taken(aName)) return Folder.filePath(aName);
  for (int N = 1;; ++N) {
    // The number follows the whole name, extension included: if "a.txt" and "a.txt (1)" are taken,
    // the result is "a.txt (2)".
    const QString Candidate = QStringLiteral("%1 (%2)").arg(aName).arg(N);
    if (!Taken(Candidate)) return Folder.filePath(Candidate);
  }
}

bool TFTPThread::DownloadFile(const TSelectedFileInfo& aItem, bool& aLocalFailure) {
  aLocalFailure = false;
  FFileID = aItem.ID;
  IFTPThreadPanel* Tab = Panel();
  if (Tab == nullptr || !FConnected.load() || aItem.Name.isEmpty() || aItem.DstPath.isEmpty() || aItem.SrcPath.isEmpty())
    return false;
  // A server's name becomes a local file only as one plain segment inside the
  // target folder.
  const QString Target = QDir(aItem.DstPath).canonicalPath();
  // cleanPath resolves "..", so with the target "/home/u/dl" the name "../x" becomes "/home/u/x",
  // whose folder differs from the target, and the name is refused. The target is a canonical path,
  // which is empty if the folder does not exist; that is refused too.
  const QString Joined = QDir::cleanPath(Target + QLatin1Char('/') + aItem.Name);
  if (!IsSafeRemoteName(aItem.Name) || Target.isEmpty() || QFileInfo(Joined).path() != Target) {
    static_cast<void>(AddLogLine(QStringLiteral("Refused the remote name \"%1\": it is no plain file name")
                                     .arg(Printable(aItem.Name))));
    // The error text names only the item's ID; the name itself goes to the log, with control
    // characters replaced.
    AppendLastError(QStringLiteral("refused the remote name of item %1").arg(aItem.ID));
    return false;
  }
  if (!Tab->UpdateFileStatus(aItem.ID, FTP_FILE_STARTED)) return false;
  const QString RemotePath = WithSeparator(aItem.SrcPath) + aItem.Name;
  // Here -1 stands for an unknown size. If the server gives none, a listed size above 0 is used; a
  // listed 0 leaves -1, and the length check after the transfer is skipped.
  qint64 Expected = -1;
  const net::TNetResult Sized = FFTP->Size(RemotePath, Expected);
  if (!Sized.Ok()) return Failed(Sized);
  if (Expected < 0 && aItem.Size > 0) Expected = aItem.Size;

  const QString LocalPath = MakeUniqueLocalName(Target, aItem.Name);
  QFile Part(LocalPath + kPartSuffix);
  // Raised only around the open, so that a failure there stops the whole batch. Later failures
  // concern this one file, and the batch goes on.
  aLocalFailure = true;
  if (!Part.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    AppendLastError(QStringLiteral("%1: %2").arg(Part.fileName(), Part.errorString()));
    return false;
  }
  aLocalFailure = false;
  // Never executable, whatever the umask or the server says.
  Part.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
  qint64 Received = 0;
  const net::TNetResult Got = FFTP->Get(RemotePath, Part, Received);
  // Closing flushes the buffered data to disk before the file can get its final name.
  Part.close();
  // After a failure the partial file stays on disk. MakeUniqueLocalName then sees the name as
  // taken, so another try at "a.txt" is saved as "a.txt (1)".
  if (!Got.Ok()) return Failed(Got);
  if (Expected >= 0 && Received != Expected) {
    AppendLastError(QStringLiteral("%1: %2 of %3 bytes arrived").arg(RemotePath).arg(Received).arg(Expected));
    return false;
  }
  // QFile::rename does not overwrite, so a file that has taken the final name during the transfer
  // is kept and this download is reported as failed.
  if (!QFile::rename(Part.fileName(), LocalPath)) {
    AppendLastError(QStringLiteral("%1 cannot be renamed to %2").arg(Part.fileName(), LocalPath));
    return false;
  }
  // Where the file came from, for the desktop's own checks; never the password.
  QString Site = URI();
  while (Site.endsWith(QLatin1Char('/'))) Site.chop(1);
  const QByteArray OriginText = (Site + RemotePath).toUtf8();
  // The result is ignored because some file systems have no extended attributes; the download is
  // complete without the mark.
  static_cast<void>(::setxattr(QFile::encodeName(LocalPath).constData(), "user.xdg.origin.url", OriginText.constData(),
                               static_cast<size_t>(OriginText.size()), 0));
  return true;
}

void TFTPThread::OnWork(qint64 aCount) {
  // The tab is out of reach once termination has begun, so the transfer is ended here, at the next
  // progress event.
  if (Terminated()) {
    AbortTransfer();
    return;
  }
  const int Status = FStatus.load();
  // Work events can also come while another command runs, such as a listing; those bytes belong to
  // no file of the selection and are not reported.
  if (Status != FTP_STATUS_UPLOADING && Status != FTP_STATUS_DOWNLOADING) return;
  IFTPThreadPanel* Tab = Panel();
  // The flag and the tab's cancel mark for the current file lead to the same abort. The blocked
  // Put or Get then returns a failed result to its caller.
  if (FMustAbort.load() || (Tab != nullptr && Tab->CheckCancelledFileStatus(FFileID))) {
    FMustAbort.store(false);
    AbortTransfer();
  } else if (Tab != nullptr) {
    static_cast<void>(Tab->UpdateFileWorkCount(FFileID, aCount));
  }
}

// --- Certificates -----------------------------------------------------------------------

bool TFTPThread::VerifyPeerCertificate(const net::TPeerCertificate& aPeer) {
  FVerifiedCert = false;
  IFTPThreadPanel* Tab = Panel();
  // Without a certificate, or without a tab that could be asked, the answer is no.
  if (aPeer.Cert == nullptr || Tab == nullptr) return false;
  bool Verified = true;
  quint32 Custom = 0;
  quint32 Errors = 0;
  quint32 Info = 0;
  const QString Host = FConnectionInfo->Host();
  const qint32 Port = FConnectionInfo->Port();
  // A certificate the tab already accepts for this host and port skips the checks. Verified stays
  // true and the three codes stay 0, so the test further down returns true without a question.
  if (!Tab->Cert_CheckVerified(aPeer.Cert, Host, Port)) {
    if (!VerifyServerCertificate(aPeer.Cert, aPeer.Chain, Host, Errors, Info, Custom, Verified)) return false;
  }
  // The verdict and its codes are stored before any refusal, so the fields describe the last
  // certificate examined.
  FVerifiedCert = Verified;
  FCertCustomError = Custom;
  FCertErrorStatus = Errors;
  FCertInfoStatus = Info;
  if (!Verified) return false;
  // Passes without a question only if there is no error of either kind and Info is not the
  // self-signed mark. A self-signed certificate therefore leads to the question even with Errors
  // at 0.
  if (Info != CERT_TRUST_IS_SELF_SIGNED && Errors == 0 && Custom == 0) return true;
  if (Terminated() || !Tab->AskCertificateQuestion(GetCertWarningText(Errors, Info, Custom))) return false;
  // The user's consent alone is not enough: the tab must also record it, and the result of that
  // decides whether the connection goes on.
  return Tab->Cert_SetVerified(aPeer.Cert, Host, Port);
}

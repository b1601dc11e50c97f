/*
 * Serves one IMAP account from a Windows message loop: commands arrive as thread messages,
 * HandleMessage passes them to their methods, and results reach the tab as posted window messages
 * or as calls run on the main thread. ConnectAndLogin sets up the client from the account copy,
 * and its handshake calls VerifyPeerCertificate, which may stop to ask the user. Failure texts
 * gather in FLastErrorMessage until PostFailure hands them to the tab. Termination can begin on
 * another thread while a network call runs, so it is tested again at many steps.
 */
#include "mail/uIMAPThread.h"

#include <QStringList>
#include <exception>

#include "foundation/uBrowserRecords.h"
#include "foundation/uCertificateTexts.h"
#include "foundation/uCertificates.h"
#include "foundation/uWindowsVersion.h"
#include "i18n/uTranslations.h"
#include "mail/uArticle.h"
#include "mail/uEmailMessages.h"
#include "mail/uEmailPanelLink.h"
#include "mail/uMailLog.h"
#include "platform/net/ImapClient.h"
#include "platform/win/Messages.h"
#include "service/manager/uCertificateVerdicts.h"
#include "service/manager/uEmailDatabaseCalls.h"

namespace {

// Backslashes are doubled first. In the other order the backslash put before a quote would be
// doubled as well, and the quote would end the string early.
QByteArray Quoted(const QByteArray& aText) {
  QByteArray Result = aText;
  Result.replace('\\', "\\\\").replace('"', "\\\"");
  return '"' + Result + '"';
}

// "Unverified certificate."
constexpr int kUnverifiedCertificateSlot = 635;


}  // namespace

// The step through quint32 stops sign extension where WPARAM has 64 bits: -1 travels as
// 0xFFFFFFFF, and the qint32 cast in HandleMessage makes it -1 again.
win::WPARAM TIMAPThread::AsWParam(qint32 aValue) { return static_cast<win::WPARAM>(static_cast<quint32>(aValue)); }

QByteArray IMAPIdentification() {
  quint32 Major = 0;
  quint32 Minor = 0;
  GetWindowsVersion(Major, Minor);
  // Name and version of the program; the maker and its contact are neutral texts.
  const QList<QPair<QByteArray, QByteArray>> Fields = {
      {"name", "Quillmere"},
      {"version", "3.3.0"},
      {"vendor", "Quillmere"},
      {"os", IsWindowsNT4OrNewer() ? "Windows NT" : "Windows"},
      {"os-version", QByteArray::number(Major) + '.' + QByteArray::number(Minor)},
      {"contact", "support@quillmere.invalid"},
  };
  QList<QByteArray> Parts;
  for (const auto& Field : Fields) Parts << Quoted(Field.first) << Quoted(Field.second);
  return '(' + Parts.join(' ') + ')';
}

TIMAPThread::TIMAPThread(const TEmailConfig& aEmailConfig, IEmailPanel* aControl)
    : TBaseThread(true),
      FWinControl(aControl),
      FCompHandle(aControl != nullptr ? aControl->Handle() : 0),
      FEmailCalls(aControl != nullptr ? EmailDatabaseCalls(aControl->DownloadManager()) : nullptr),
      FCertificates(aControl != nullptr ? CertificateVerdicts(aControl->DownloadManager()) : nullptr) {
  FEmailConfig.CopyFromEmailConfig(&aEmailConfig);
}

TIMAPThread::~TIMAPThread() {
  // A thread that was never started, or has ended, needs no stopping. Otherwise the order counts:
  // the abort ends a network wait, WM_QUIT wakes a GetMessage that has nothing to read, and only
  // then can WaitFor return.
  if (Started() && !Finished()) {
    TerminateAndDisconnect();
    static_cast<void>(win::PostThreadMessage(ThreadID(), win::WM_QUIT, 0, 0));
    WaitFor();
  }
}

void TIMAPThread::BeforeTerminate() { FWinControl.store(nullptr); }

// Null once termination has begun, so callers test the result each time instead of keeping the
// pointer.
IEmailPanel* TIMAPThread::Panel() const { return Terminated() ? nullptr : FWinControl.load(); }

void TIMAPThread::TerminateAndDisconnect() {
  Terminate();
  // The lock keeps FIMAP from being created or disconnected meanwhile. The thread does not hold it
  // during Connect, Execute or Logout, so the abort can reach a call that is still running.
  const std::lock_guard Guard(FClientLock);
  if (FIMAP) FIMAP->Abort();
}

// --- The loop -------------------------------------------------------------------------

void TIMAPThread::Execute() {
  win::MSG Msg{};
  // Windows gives a thread its message queue at the first such call, and PostThreadMessage fails
  // before that. FReady may therefore be set only afterwards.
  static_cast<void>(win::PeekMessage(Msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE));
  FReady.store(true);
  // GetMessage returns 0 for WM_QUIT, which ends the loop. Exceptions are caught per message, so
  // one failed command does not end the account's thread.
  while (!Terminated() && win::GetMessage(Msg, 0, 0, 0)) {
    try {
      HandleMessage(Msg.message, Msg.wParam, Msg.lParam);
    } catch (const std::exception& E) {
      qCWarning(lcMail) << "the IMAP thread failed on message" << Msg.message << ":" << E.what();
    } catch (...) {
      qCWarning(lcMail) << "the IMAP thread failed on message" << Msg.message;
    }
    win::DispatchMessage(Msg);
  }
  // A connection still open at the end is dropped without a word: the server
  // ends the session itself.
  const std::lock_guard Guard(FClientLock);
  if (FIMAP) FIMAP->Disconnect();
}

void TIMAPThread::HandleMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  // Most commands carry 32-bit ids, and the casts bring back negative ones. LoadHeaders takes the
  // whole LPARAM and AddFolder the whole WPARAM instead.
  const auto W = static_cast<qint32>(aWParam);
  const auto L = static_cast<qint32>(aLParam);
  switch (aMsg) {
    case EMAIL_LOAD_HEADERS_MSG: LoadHeaders(W, aLParam); break;
    case EMAIL_GET_MESSAGE_MSG: LoadMessage(W); break;
    case EMAIL_MOVE_MESSAGE_MSG: MoveSelectedMessages(W, L); break;
    case EMAIL_DELETE_MESSAGE_MSG: DeleteSelectedMessages(W); break;
    case EMAIL_TRASH_MESSAGE_MSG: TrashSelectedMessages(W); break;
    case EMAIL_DELETE_FOLDER_MSG: DeleteFolder(W, L); break;
    case EMAIL_TRASH_FOLDER_MSG: TrashFolder(W, L); break;
    case EMAIL_CHECK_ACCOUNT_MSG: CheckInbox(); break;
    case EMAIL_IMAP_TOGGLE_MSG: ToggleConnection(); break;
    case EMAIL_RENAME_FOLDER_MSG: RenameFolder(W, L); break;
    case EMAIL_ADD_FOLDER_MSG: AddFolder(aWParam, L); break;
    case EMAIL_MOVE_FOLDER_MSG: MoveFolder(W, L, EMAIL_FOLDER_MOVED_MSG, esMoveFolder); break;
    case EMAIL_TOGGLE_FLAG_MSG: ToggleFlag(W, L); break;
    case EMAIL_IMAP_GET_FOLDERS_MSG: ListServerFolders(); break;
    case EMAIL_ARCHIVE_MSG: ArchiveSelectedMessages(W, L); break;
    default: break;
  }
}

// --- Posting ---------------------------------------------------------------------------

bool TIMAPThread::PostToPanel(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  if (Terminated()) return false;
  IEmailPanel* Tab = FWinControl.load();
  // The tab's present window is preferred; the handle noted at construction serves when the tab
  // has none now. With neither, nothing is posted and the result is false.
  const win::HWND Window = Tab != nullptr && Tab->Handle() != 0 ? Tab->Handle() : FCompHandle;
  return Window != 0 && win::PostMessage(Window, aMsg, aWParam, aLParam);
}

void TIMAPThread::PostResult(bool aDone, win::UINT aSuccess, qint32 aAccountID, int aCode) {
  if (aDone) {
    PostToPanel(aSuccess, AsWParam(aAccountID), 0);
  } else {
    PostFailure(aCode);
  }
}

void TIMAPThread::PostFailure(int aCode) {
  // The text is handed over before the status is posted, so that it is there when the tab handles
  // the message.
  if (IEmailPanel* Tab = Panel()) Tab->SetResponseText(FLastErrorMessage);
  PostToPanel(EMAIL_STATUS_MSG, static_cast<win::WPARAM>(aCode), static_cast<win::LPARAM>(ConfigID()));
}

void TIMAPThread::RunOnMain(void (IEmailPanel::*aCall)()) {
  // Tested here to spare the wait for the main thread, and again inside the call because
  // termination may begin in between.
  if (Panel() == nullptr) return;
  // Runs only while the thread is not terminating: the tab waits for this thread
  // when it closes, and must not be touched then.
  static_cast<void>(Synchronize([this, aCall] {
    if (IEmailPanel* Tab = Panel()) (Tab->*aCall)();
  }));
}

void TIMAPThread::SetConnected(bool aValue) {
  // The exchange returns the old value, so the tab is told once per real change and not on a
  // repeated call.
  if (FConnected.exchange(aValue) == aValue) return;
  PostToPanel(EMAIL_IMAP_CONNECTED_MSG, AsWParam(ConfigID()), aValue ? 1 : 0);
}

// --- Connecting -------------------------------------------------------------------------

bool TIMAPThread::ConnectAndLogin() {
  FLastErrorMessage.clear();
  if (Terminated()) return false;
  net::TImapClient* Client = nullptr;
  {
    // Held for the creation only. If it were held over Connect, TerminateAndDisconnect would have
    // to wait for the very call it is meant to cut short. The client stays for later connects.
    const std::lock_guard Guard(FClientLock);
    if (!FIMAP) {
      FIMAP = std::make_unique<net::TImapClient>();
      FIMAP->Work() = [this](net::TWorkDirection, qint64) { return !Terminated(); };
      FIMAP->OnAlert() = [this](const QString& aText) { AppendError(aText); };
    }
    Client = FIMAP.get();
  }
  const TEmailServerConfig& Incoming = FEmailConfig.Incoming;
  net::TImapSettings& Settings = Client->Settings();
  // Starting from fresh settings keeps anything from an earlier attempt out of this one.
  Settings = net::TImapSettings();
  Settings.Host = Incoming.host;
  // Only the low 16 bits count as the port: 993 stays 993, while 65679 would become 143.
  Settings.Port = Incoming.port & 0xFFFF;
  Settings.User = Incoming.user;
  Settings.Password = Incoming.password;
  // Must be set before Connect, because the certificate callback checks the peer against this name
  // and files the user's answer under it.
  FHost = Settings.Host;
  switch (Incoming.secauth) {
    case EMAIL_SECAUTH_CRAM_MD5: Settings.Auth = net::TImapAuth::iaSaslCramMd5; break;
    case EMAIL_SECAUTH_LOGIN: Settings.Auth = net::TImapAuth::iaSaslLogin; break;
    // Plain text, and APOP (a POP3 method), log in with LOGIN.
    default: Settings.Auth = net::TImapAuth::iaLogin; break;
  }
  switch (Incoming.usetls) {
    case EMAIL_USETLS_IMPLICIT: Settings.Tls = net::mtImplicit; break;
    case EMAIL_USETLS_STARTTLS: Settings.Tls = net::mtRequireStartTls; break;
    case EMAIL_USETLS_STARTTLS_OFFER: Settings.Tls = net::mtExplicitStartTls; break;
    default: Settings.Tls = net::mtNone; break;
  }
  Settings.Socket.Tls.VerifyPeer = [this](const net::TPeerCertificate& aPeer) {
    return VerifyPeerCertificate(aPeer);
  };
  if (Terminated()) return false;
  const net::TNetResult Result = Client->Connect();
  if (!Result.Ok()) {
    AppendError(Result.Message);
    return false;
  }
  FSupportsGmailExtensions.store(Client->HasCapability("X-GM-EXT-1"));
  SetConnected(true);
  if (Client->HasCapability("ID")) SendID();
  return true;
}

void TIMAPThread::SendID() {
  // The answer does not matter: the session is logged in either way.
  net::TImapReply Reply;
  const net::TNetResult Sent = FIMAP->Execute(net::TImapCommand("ID").Atom(IMAPIdentification()), Reply);
  // A refused ID command is passed over without adding to the error text; only a connection that
  // broke under it is reported.
  if (!Sent.Ok() && !FIMAP->Connected()) CheckConnectionLost();
}

bool TIMAPThread::DisconnectFromServer() {
  // The selection belongs to the session, so it is forgotten even when there is no connection to
  // close.
  FSelectedFolderID = 0;
  if (!FConnected.load() || !FIMAP) return false;
  // LOGOUT runs outside the lock so that it can be aborted. When it fails the connection is
  // dropped all the same and the result is still true; only the text is kept.
  const net::TNetResult Result = FIMAP->Logout();
  {
    const std::lock_guard Guard(FClientLock);
    FIMAP->Disconnect();
  }
  SetConnected(false);
  if (!Result.Ok()) AppendError(Result.Message);
  return true;
}

void TIMAPThread::CheckConnectionLost() {
  // FConnected is what the tab was last told, the client knows the actual state. This corrects the
  // flag towards false only; ConnectAndLogin alone sets it true.
  if (FConnected.load() && (!FIMAP || !FIMAP->Connected())) SetConnected(false);
}

void TIMAPThread::ToggleConnection() {
  FLastErrorMessage.clear();
  RunOnMain(&IEmailPanel::ShowProgressPnl);
  // The direction is chosen by the state before the call, and the post below reports the state
  // after it: 1 after a login, 0 after a logout.
  const bool Done = FConnected.load() ? DisconnectFromServer() : ConnectAndLogin();
  RunOnMain(&IEmailPanel::HideProgressPnl);
  if (Done) {
    PostToPanel(EMAIL_IMAP_TOGGLED_MSG, AsWParam(ConfigID()), FConnected.load() ? 1 : 0);
  } else {
    PostFailure(esToggleConnection);
  }
}

// --- Server steps ------------------------------------------------------------------------

bool TIMAPThread::CanUseServer() const { return !Terminated() && FConnected.load() && FIMAP != nullptr; }

bool TIMAPThread::RunCommand(const net::TImapCommand& aCommand, net::TImapReply& aReply) {
  // Without a usable connection the command fails with no text added. A command that fails on a
  // live connection leaves FConnected as it is.
  if (!CanUseServer()) return false;
  const net::TNetResult Result = FIMAP->Execute(aCommand, aReply);
  if (Result.Ok()) return true;
  AppendError(Result.Message);
  CheckConnectionLost();
  return false;
}

bool TIMAPThread::RunCommand(const net::TImapCommand& aCommand) {
  net::TImapReply Reply;
  return RunCommand(aCommand, Reply);
}

QString TIMAPThread::SelectedMailBox() const {
  if (!FConnected.load() || FSelectedFolderID <= 0 || !FIMAP) return {};
  return FIMAP->SelectedMailbox();
}

QString TIMAPThread::MailBoxSeparator() {
  if (!FIMAP) return {};
  // Offline, the client's present separator is used without asking. A failed question adds its
  // text but does not stop the caller, who gets an empty string if none is known.
  if (FIMAP->Connected()) {
    const net::TNetResult Learnt = FIMAP->LearnMailboxSeparator();
    if (!Learnt.Ok()) AppendError(Learnt.Message);
  }
  const QChar Separator = FIMAP->MailboxSeparator();
  return Separator.isNull() ? QString() : QString(Separator);
}

bool TIMAPThread::FolderPath(qint32 aFolderID, QString& aPath) {
  return FEmailCalls != nullptr && FEmailCalls->EMAIL_GetFolderPath(aFolderID, MailBoxSeparator(), aPath);
}

bool TIMAPThread::FolderIsRemote(qint32 aFolderID) {
  return FEmailCalls != nullptr && aFolderID > 0 && FEmailCalls->EMAIL_FolderIsRemote(aFolderID);
}

// --- Certificates ----------------------------------------------------------------------

bool TIMAPThread::VerifyPeerCertificate(const net::TPeerCertificate& aPeer) {
  // Without a certificate or the verdict store nothing can be judged, so the answer is a refusal.
  // Otherwise an earlier acceptance ends the matter before the chain check, and the user is asked
  // only when CertificateVerdict gives cvAsk.
  if (aPeer.Cert == nullptr || FCertificates == nullptr) return false;
  const qint32 Port = FEmailConfig.Incoming.port & 0xFFFF;
  // Accepted by the user before, for this host and port only.
  if (FCertificates->Cert_CheckVerified(aPeer.Cert, FHost, Port)) return true;
  TServerInfo Checked;
  const bool CheckRan =
      VerifyServerCertificate(aPeer.Cert, aPeer.Chain, FHost, Checked.CertErrorStatus, Checked.CertInfoStatus,
                              Checked.CertCustomError, Checked.VerifiedCert);
  switch (CertificateVerdict(CheckRan, Checked)) {
    case TCertVerdict::cvAccept: return true;
    case TCertVerdict::cvRefuse: {
      // Not even a chain could be built: refused without a question.
      const QString Why = GetCertVerifyErrorText(Checked.CertCustomError);
      AppendError(Why.isEmpty() ? GlobalTranslations().GetItem(kUnverifiedCertificateSlot) : Why);
      return false;
    }
    case TCertVerdict::cvAsk: break;
  }
  // The question comes first, and the answer is recorded only after a Yes. If Cert_SetVerified
  // returns false, the certificate is refused despite the Yes.
  if (AskCertificateQuestion(
          GetCertWarningText(Checked.CertErrorStatus, Checked.CertInfoStatus, Checked.CertCustomError)) &&
      FCertificates->Cert_SetVerified(aPeer.Cert, FHost, Port))
    return true;
  QStringList Problems;
  // After a refusal the reasons go into the error text one per line; empty ones are left out so
  // that no blank lines appear.
  for (const QString& Text :
       {GetCertVerifyErrorText(Checked.CertCustomError), GetCertTrustErrorText(Checked.CertErrorStatus),
        GetCertInfoStatusText(Checked.CertInfoStatus)}) {
    if (!Text.isEmpty()) Problems.append(Text);
  }
  AppendError(Problems.join(QStringLiteral("\r\n")));
  return false;
}

bool TIMAPThread::AskCertificateQuestion(const QString& aText) {
  if (Terminated()) return false;
  bool Yes = false;
  // The main thread asks while this thread waits; once termination began the
  // answer is No without a box.
  static_cast<void>(Synchronize([&] {
    // Tested again on the main thread, since termination may have begun while the call waited its
    // turn. If the question is not asked, Yes keeps its false.
    if (!Terminated() && FCertificates != nullptr) Yes = FCertificates->AskCertificateQuestion(aText);
  }));
  // A Yes that arrives after termination began does not count.
  return Yes && !Terminated();
}

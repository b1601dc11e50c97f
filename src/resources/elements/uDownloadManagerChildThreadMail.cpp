// The pop, imap and smtp paths of the fetch child thread: an account check (POP3:
// every message not stored before is retrieved and stored; IMAP: the recent
// messages of INBOX are counted), an account test (connect and log in only) and
// the sending of one message.
//
// TLS follows the account: none, TLS from the start, or STARTTLS, which is always
// required (a server that does not offer it is refused rather than sent the
// password in clear). A certificate the chain check refuses fails the connection
// unless the user accepted that certificate for that host and port.
#include <QBuffer>

#include "foundation/uArticleInfo.h"
#include "foundation/uMailHelpers.h"
#include "platform/net/ImapClient.h"
#include "platform/net/LineReplies.h"
#include "platform/net/MailHeaders.h"
#include "platform/net/Pop3Client.h"
#include "platform/net/SmtpClient.h"
#include "resources/elements/uDownloadManagerChildThread.h"
#include "resources/elements/uFetchMailStore.h"
#include "resources/elements/uFetchThreadOwner.h"
#include "resources/elements/uResourceElement.h"

namespace {

// A retrieved message as the label rules and the content flags read it.
class TFactsArticleInfo final : public IArticleInfo {
 public:
  explicit TFactsArticleInfo(const net::TMailFacts& aFacts) : FFacts(aFacts) {}
  QString SenderText() const override { return FFacts.SenderText; }
  QString ToAddressesText() const override { return FFacts.ToAddresses; }
  QString Subject() const override { return FFacts.Subject; }
  bool HasBody() const override { return FFacts.HasBody; }
  bool HasTextMessageParts() const override { return FFacts.HasTextParts; }
  bool HasAttachments() const override { return FFacts.HasAttachments; }

 private:
  const net::TMailFacts& FFacts;
};

// The largest message a POP3 check takes, as an IMAP literal may be: beyond any
// mail server's own limit, and the whole message is held in memory once stored.
constexpr qint64 kMaxPop3MessageBytes = 64 * 1024 * 1024;

constexpr int kFilterFieldFrom = 1;
constexpr int kFilterFieldRecipients = 2;
constexpr int kFilterFieldSubject = 3;

}  // namespace

// --- Connecting --------------------------------------------------------------------------------

void TDownloadManagerChildThread::PrepareMailServer(const TEmailServerConfig& aServer, net::TMailServer& aSettings) {
  aSettings.Host = aServer.host;
  aSettings.Port = aServer.port & 0xFFFF;
  aSettings.User = aServer.user;
  aSettings.Password = aServer.password;
  aSettings.Tls = aServer.usetls >= net::mtNone && aServer.usetls <= net::mtExplicitStartTls ? aServer.usetls
                                                                                             : net::mtNone;
  if (FConfig.HTTP_cfg.ReadTimeOut > 0) {
    aSettings.Socket.ConnectTimeoutMs = FConfig.HTTP_cfg.ReadTimeOut;
    aSettings.Socket.ReadTimeoutMs = FConfig.HTTP_cfg.ReadTimeOut;
  }
  aSettings.Socket.Tls.VerifyPeer = [this](const net::TPeerCertificate& aPeer) {
    return SSLIOHandlerCertVerify(aPeer, false);
  };
  FRscHost = aServer.host;
}

bool TDownloadManagerChildThread::ReadEntryAccount() {
  bool Read = false;
  WithCurrentItem([&](TResourceListItem& aItem) { Read = aItem.GetResourceEmailConfig(FEmailConfig); });
  return Read;
}

template <class TClient, class TSetUp, class TAuth>
bool TDownloadManagerChildThread::ConnectMailClient(std::unique_ptr<TClient>& aHolder, bool aOutgoing,
                                                    TSetUp&& aSetUp,
                                                    std::initializer_list<std::pair<int, TAuth>> aAuths) {
  FLastErrorMessage.clear();
  if (!ReadEntryAccount()) return false;
  TClient* Client = ReuseClient(aHolder, std::forward<TSetUp>(aSetUp));
  if (Client == nullptr) return false;
  const TEmailServerConfig& Server = aOutgoing ? FEmailConfig.Outgoing : FEmailConfig.Incoming;
  auto& Settings = Client->Settings();
  PrepareMailServer(Server, Settings);
  for (const auto& [SecAuth, Auth] : aAuths)
    if (SecAuth == Server.secauth) Settings.Auth = Auth;
  return Connected(Client->Connect());
  return true;
}

bool TDownloadManagerChildThread::ConnectPOP3() {
  const bool Result = ConnectMailClient(FPOP, false, [](net::TPop3Client&) {},
                                        {std::pair{EMAIL_SECAUTH_USER_PASSWORD, net::TPop3Auth::paUserPass},
                                         {EMAIL_SECAUTH_APOP, net::TPop3Auth::paApop},
                                         {EMAIL_SECAUTH_CRAM_MD5, net::TPop3Auth::paSaslCramMd5},
                                         {EMAIL_SECAUTH_LOGIN, net::TPop3Auth::paSaslLogin}});
  FPOP3HasUIDL = Result && FPOP->HasCapa() && FPOP->HasUidl();
  return Result;
}

bool TDownloadManagerChildThread::ConnectIMAP() {
  return ConnectMailClient(FIMAP, false, [](net::TImapClient&) {},
                           {std::pair{EMAIL_SECAUTH_USER_PASSWORD, net::TImapAuth::iaLogin},
                            {EMAIL_SECAUTH_CRAM_MD5, net::TImapAuth::iaSaslCramMd5},
                            {EMAIL_SECAUTH_LOGIN, net::TImapAuth::iaSaslLogin}});
}

bool TDownloadManagerChildThread::ConnectSMTP() {
  return ConnectMailClient(
      FSMTP, true,
      [this](net::TSmtpClient& aMade) {
        aMade.Progress() = [this](qint64 aSent, qint64) {
          if (StopRequested()) return false;
          ReportSendProgress(aSent);
          return true;
        };
      },
      {std::pair{EMAIL_SECAUTH_USER_PASSWORD, net::TSmtpAuth::saDefault},
       {EMAIL_SECAUTH_CRAM_MD5, net::TSmtpAuth::saSaslCramMd5},
       {EMAIL_SECAUTH_LOGIN, net::TSmtpAuth::saSaslLogin},
       {EMAIL_SECAUTH_NONE, net::TSmtpAuth::saNone}});
}

bool TDownloadManagerChildThread::EnsureMailConnection(bool (TDownloadManagerChildThread::*aConnect)(),
                                                       bool aClientConnected) {
  TakeEntryAddress();
  if (!aClientConnected || !FConnected.load()) FConnected.store((this->*aConnect)());
  return FConnected.load();
}

// --- The process step ---------------------------------------------------------------------------

void TDownloadManagerChildThread::RunMailProcessStep(bool (TDownloadManagerChildThread::*aOperation)(),
                                                     bool aTellChecked) {
  if (!TakeFetchEntry()) return;
  bool ConfigCheck = false;
  WithCurrentItem([&](TResourceListItem& aItem) { aItem.GetResourceEmailConfigCheck(ConfigCheck); });
  EmptyResultStream();
  // An account test needs no more than the log-in of the connect step.
  const bool Done = FConnected.load() && (ConfigCheck || (this->*aOperation)());
  // Told before the hand-over: once the task is finished its owner may drop it
  // at any moment, and a dropped task reaches no tab any more.
  if (aTellChecked) WithCurrentItem([](TResourceListItem& aItem) { aItem.SendPanelCheckedAccount(); });
  if (Done)
    HandOverStatus(RES_STATUS_PROCESSING);
  else
    HandOverFailure(RES_STATUS_DOWNLOAD_ERROR);
  if (ConfigCheck) DisconnectProtocol(true);
  SetPriority(win::TThreadPriority::tpNormal);
  RequestNextResource();
}

void TDownloadManagerChildThread::ProcessPOP3() {
  RunMailProcessStep(&TDownloadManagerChildThread::CheckPOP3Account, true);
}

void TDownloadManagerChildThread::ProcessIMAP() {
  RunMailProcessStep(&TDownloadManagerChildThread::CheckIMAPAccount, false);
}

void TDownloadManagerChildThread::ProcessSMTP() {
  RunMailProcessStep(&TDownloadManagerChildThread::SendSMTPMessage, false);
}

// --- POP3 ---------------------------------------------------------------------------------------

bool TDownloadManagerChildThread::CheckPOP3Account() {
  FLastErrorMessage.clear();
  if (StopRequested()) return false;
  bool Result = false;
  if (EnsureMailConnection(&TDownloadManagerChildThread::ConnectPOP3, FPOP && FPOP->Connected())) {
    const TDateTime RequestTime = Now();
    int Count = 0;
    qint64 Size = 0;
    QList<QByteArray> UIDLList;
    net::TNetResult Asked = FPOP->Stat(Count, Size);
    if (Asked.Ok()) {
      WithCurrentItem([&](TResourceListItem& aItem) { aItem.SendPanelTotalMsg(Count); });
      if (FPOP3HasUIDL) Asked = FPOP->Uidl(UIDLList);
    }
    if (!Asked.Ok()) {
      AppendError(Asked.Message);
    } else {
      Result = true;
      quint32 NewMessages = 0;
      for (int I = 1; I <= Count && Result && !Terminated(); ++I) {
        bool Existed = false;
        Result = POP3RetrieveMessage(I, FEmailConfig.DelMsgs, UIDLList, Existed);
        if (Result && !Existed) ++NewMessages;
      }
      if (Result) WithCurrentItem([&](TResourceListItem& aItem) { aItem.SetResourceNewItems(NewMessages); });
    }
    SetCurrentResourceTime(RequestTime, Now());
  }
  // QUIT: the server deletes what was marked only now.
  DisconnectProtocol(true);
  return Result && !StopRequested();
}

bool TDownloadManagerChildThread::POP3MessageExists(int aMsgNum, const QList<QByteArray>& aUIDLList, QString& aUID,
                                                    qint32& aFolderID) {
  aFolderID = -1;
  aUID.clear();
  IFetchMailStore* Store = FOwner != nullptr ? FOwner->MailStore() : nullptr;
  if (!FPOP3HasUIDL || Store == nullptr || aMsgNum < 1 || aMsgNum > aUIDLList.size()) return false;
  // "number unique-id": the unique id follows the first blank.
  const QByteArray Line = aUIDLList[aMsgNum - 1].trimmed();
  const qsizetype Blank = Line.indexOf(' ');
  aUID = QString::fromLatin1(Blank < 0 ? Line : Line.mid(Blank + 1).trimmed());
  if (aUID.isEmpty()) return false;
  aFolderID = Store->EMAIL_MessagesExists(FEmailConfig.ID, aUID);
  return aFolderID > 0;
}

bool TDownloadManagerChildThread::ApplyMailFilters(const net::TMailFacts& aFacts, qint32& aFolderID) {
  aFolderID = 0;
  for (const TFilterItem& Filter : FEmailConfig.Filters) {
    if (Terminated()) return false;
    if (Filter.deleted || Filter.SearchStr.isEmpty()) continue;
    bool Matches = false;
    switch (Filter.Field) {
      case kFilterFieldFrom: Matches = aFacts.SenderText.contains(Filter.SearchStr); break;
      case kFilterFieldRecipients: Matches = aFacts.ToAddresses.contains(Filter.SearchStr); break;
      case kFilterFieldSubject: Matches = aFacts.Subject.contains(Filter.SearchStr); break;
      default: break;
    }
    if (Matches) {
      aFolderID = Filter.FolderID;
      return aFolderID > 0;
    }
  }
  return false;
}

bool TDownloadManagerChildThread::POP3RetrieveMessage(int aMsgNum, bool aDelete, const QList<QByteArray>& aUIDLList,
                                                      bool& aMsgExists) {
  IFetchMailStore* Store = FOwner != nullptr ? FOwner->MailStore() : nullptr;
  if (Store == nullptr) {
    AppendError(QStringLiteral("there is no mail database"));
    return false;
  }
  QString UID;
  qint32 FolderID = -1;
  aMsgExists = POP3MessageExists(aMsgNum, aUIDLList, UID, FolderID);
  if (aMsgExists) {
    // Stored before under its unique id: not retrieved again.
    if (aDelete) {
      const net::TNetResult Deleted = FPOP->Delete(aMsgNum);
      if (!Deleted.Ok()) {
        AppendError(Deleted.Message);
        return false;
      }
    }
    if (aMsgNum == 1) WithCurrentItem([&](TResourceListItem& aItem) { aItem.SendPanelNewMsgAvailable(1, FolderID); });
    return !StopRequested();
  }
  if (StopRequested()) return false;
  TFetchedMessage Message;
  Message.UID = UID;
  QBuffer Sink(&Message.Text);
  Sink.open(QIODevice::WriteOnly);
  const net::TNetResult Retrieved = FPOP->Retrieve(aMsgNum, &Sink, kMaxPop3MessageBytes);
  if (!Retrieved.Ok()) {
    AppendError(Retrieved.Message);
    return false;
  }
  if (StopRequested()) return false;
  net::TMailFacts Facts;
  (void)net::ReadMailFacts(Message.Text, Facts);
  Message.Subject = Facts.Subject;
  if (!ApplyMailFilters(Facts, FolderID)) FolderID = Store->EMAIL_GetFolderID(FEmailConfig.ID, EMAIL_FOLDER_INBOX);
  if (FolderID <= 0) {
    AppendError(QStringLiteral("the account has no folder for message %1").arg(aMsgNum));
    return false;
  }
  const TFactsArticleInfo Info(Facts);
  const qint32 Flags = GetArticleFlags(&Info, FEmailConfig.FlagsCfg) | MSG_FLAG_TEXT;
  bool SameText = false;
  if (!Store->EMAIL_InsertMessage(Message, FolderID, Flags, 0, aMsgExists, SameText)) {
    AppendError(QStringLiteral("message %1 could not be stored").arg(aMsgNum));
    return false;
  }
  if (StopRequested()) return false;
  WithCurrentItem([&](TResourceListItem& aItem) { aItem.SendPanelNewMsgAvailable(aMsgNum, FolderID); });
  // A message the database only finds equal (same subject, sender and date) is
  // left on the server unless its stored copy is this very text: two messages
  // alike in those three fields must not lose the second.
  if (aDelete && (!aMsgExists || SameText)) {
    const net::TNetResult Deleted = FPOP->Delete(aMsgNum);
    if (!Deleted.Ok()) {
      AppendError(Deleted.Message);
      return false;
    }
  }
  return !StopRequested();
}

// --- IMAP ---------------------------------------------------------------------------------------

bool TDownloadManagerChildThread::CheckIMAPAccount() {
  FLastErrorMessage.clear();
  if (StopRequested()) return false;
  bool Result = false;
  if (EnsureMailConnection(&TDownloadManagerChildThread::ConnectIMAP, FIMAP && FIMAP->Connected())) {
    const TDateTime RequestTime = Now();
    net::TImapMailbox Inbox;
    const net::TNetResult Examined = FIMAP->Examine(QStringLiteral("INBOX"), Inbox);
    if (Examined.Ok()) {
      const auto Recent = static_cast<quint32>(qMax<qint64>(0, Inbox.Recent));
      WithCurrentItem([&](TResourceListItem& aItem) { aItem.SetResourceNewItems(Recent); });
      Result = !StopRequested();
    } else {
      AppendError(Examined.Message);
    }
    SetCurrentResourceTime(RequestTime, Now());
  }
  DisconnectProtocol(true);
  return Result;
}

// --- SMTP ---------------------------------------------------------------------------------------

bool TDownloadManagerChildThread::SendSMTPMessage() {
  BeginSend();
  bool Result = false;
  if (!StopRequested() &&
      EnsureMailConnection(&TDownloadManagerChildThread::ConnectSMTP, FSMTP && FSMTP->Connected())) {
    TOutgoingMessage Message;
    bool Copied = false;
    WithCurrentItem([&](TResourceListItem& aItem) { Copied = aItem.CopyResourceMessage(Message); });
    FArticleLen = Message.Text.size();
    if (Copied && FArticleLen > 0) {
      const TDateTime RequestTime = Now();
      const net::TNetResult Sent = FSMTP->Send(Message.Sender, Message.Recipients, Message.Text);
      SetCurrentResourceTime(RequestTime, Now());
      if (!Sent.Ok()) AppendError(Sent.Message);
      Result = Sent.Ok() && !StopRequested();
    } else {
      AppendError(QStringLiteral("there is no message to send"));
    }
  }
  FSendWorkStatus = false;
  DisconnectProtocol(true);
  return Result;
}

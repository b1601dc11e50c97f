/*
 * Runs an IRC connection on behalf of a panel: the message loop in Execute connects, disconnects
 * and sends queued requests, while handlers given to the client turn its events into messages.
 * Results wait in FResultList and FServerList, announced by one window message per batch, until
 * they are copied out. Requests go the other way through FPending and are followed by ID:
 * processed once the loop has handled them, post-processed through SetPostProcessed, then freed by
 * FreePostProcessed. ResultsCS guards both result lists, the error text and the address fields;
 * PendingCS guards the requests; StatusCS guards the step into a connect.
 */
#include "irc/uIRCThread.h"

#include <exception>

#include "bookmarks/uIRCBookmark.h"
#include "foundation/uCertTrustStatus.h"
#include "foundation/uCertificateTexts.h"
#include "foundation/uCertificates.h"
#include "foundation/uMessageBoxes.h"
#include "foundation/uTextHelpers.h"
#include "foundation/uURI.h"
#include "foundation/uUserAgents.h"
#include "irc/uIRCEventMessages.h"
#include "irc/uIRCLog.h"
#include "irc/uIRCThreadMessages.h"
#include "irc/uIRCThreadPanel.h"
#include "platform/net/IrcClient.h"
#include "platform/win/Messages.h"

namespace {

// The scheme list's number of "irc".
constexpr int kDefaultIrcPort = 6667;
constexpr quint32 kIDLimit = 0xFFFFFFFF;

}  // namespace

QString TIRCServerListItem::CleanTopic() const { return StripIRCFormatting(Topic); }

TIRCThread::TIRCThread(IIRCThreadPanel* aControl, quint32 aFirstID)
    : TBaseThread(true),
      FWinControl(aControl),
      FCompHandle(aControl != nullptr ? aControl->Handle() : 0),
      FStatus(THREAD_STATUS_INITIALIZING),
      FIDGenerator(aFirstID == 0 || aFirstID == kIDLimit ? 1 : aFirstID),
      FConnectionInfo(std::make_unique<TIRCBookmark>()),
      FIRC(std::make_unique<net::TIrcClient>()) {
  // The handlers capture this and use its lists, locks and flags, so the client must not outlive
  // those members.
  net::TIrcEvents& Events = FIRC->Events();
  Events.Status = [this](int aStatus, const QString& aText) {
    auto Message = std::make_unique<TIRCMessageStatus>();
    Message->Status = static_cast<quint8>(aStatus);
    Message->StatusText = aText;
    static_cast<void>(AddResult(std::move(Message)));
  };
  Events.Connected = [this] {
    // Stored before the post, so that a panel answering the message already gets an address from
    // URI(), which is empty while the flag is false.
    FConnected.store(true);
    static_cast<void>(PostToPanel(IRC_CONNECTED_MSG, 0, 0));
  };
  Events.Disconnected = [this] {
    FConnected.store(false);
    static_cast<void>(PostToPanel(IRC_DISCONNECTED_MSG, 0, 0));
  };
  Events.Event = [this](const net::TIrcEvent& aEvent) { OnEvent(aEvent); };
  Events.ServerListItem = [this](const QString& aChannel, const QString& aUsers, const QString& aTopic) {
    static_cast<void>(AddServerListItem(aChannel, aUsers, aTopic));
  };
  FIRC->CtcpVersion = GetAppNameAndVersion();
  // Called for the server's certificate during a TLS handshake; returning false refuses the
  // connection.
  FIRC->LinkSettings().Tls.VerifyPeer = [this](const net::TPeerCertificate& aPeer) { return VerifyCertificate(aPeer); };
}

TIRCThread::~TIRCThread() {
  // The order matters: Terminate first, so that a connect about to start gives up; then WM_QUIT to
  // wake a loop waiting in GetMessage; then StopProcessing to close the connection or break off a
  // connect in progress. Only then can WaitFor be expected to return.
  if (Started() && !Finished()) {
    Terminate();
    static_cast<void>(win::PostThreadMessage(ThreadID(), win::WM_QUIT, 0, 0));
    StopProcessing();
    WaitFor();
  }
  // Also covers a thread that never ran or had already finished, for which Terminate is not called
  // here: from now on AddResult, AddServerListItem and AddPending refuse new items.
  FDestroying.store(true);
  // The reader stops before the lists it fills go.
  FIRC.reset();
  {
    const std::lock_guard<std::mutex> Lock(ResultsCS);
    FResultList.ClearAndFree();
    FServerList.ClearAndFree();
  }
  const std::lock_guard<std::mutex> Lock(PendingCS);
  FPending.ClearAndFree();
}

void TIRCThread::SetResolver(const std::function<net::TNetResult(const QString&, int, const net::TAbortSignal&,
                                                                 std::vector<net::TLinkAddress>&)>& aResolver) {
  FIRC->LinkSettings().Resolver = aResolver;
}

// From here on Panel() gives nullptr, so its callers must test the pointer each time they fetch
// it.
void TIRCThread::BeforeTerminate() { FWinControl.store(nullptr); }

IIRCThreadPanel* TIRCThread::Panel() const { return Terminated() ? nullptr : FWinControl.load(); }

bool TIRCThread::PostToPanel(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  if (Terminated()) return false;
  // The handle saved by the constructor stands in when the panel pointer is gone or has no window
  // at the moment. True means only that the message was queued, not that the panel has handled it.
  IIRCThreadPanel* Tab = FWinControl.load();
  win::HWND Window = Tab != nullptr ? Tab->Handle() : 0;
  if (Window == 0) Window = FCompHandle;
  return Window != 0 && win::PostMessage(Window, aMsg, aWParam, aLParam);
}

void TIRCThread::SetStatus(int aValue) { FStatus.store(aValue); }

quint32 TIRCThread::IDGenerator() {
  if (FDestroying.load()) return 0;
  const std::lock_guard<std::mutex> Lock(IDGeneratorCS);
  // Numbers run from 1 to 0xFFFFFFFE and then start again at 1: after 0xFFFFFFFE is handed out the
  // counter reaches kIDLimit and is reset. 0 is never issued by the counter, since it marks a
  // message not numbered yet.
  const quint32 Result = FIDGenerator++;
  if (FIDGenerator == kIDLimit) FIDGenerator = 1;
  return Result;
}

// --- Errors and address ------------------------------------------------------------

QString TIRCThread::LastErrorMsg() const {
  const std::lock_guard<std::mutex> Lock(ResultsCS);
  return FLastErrorMsg;
}

void TIRCThread::SetLastErrorMsg(const QString& aValue) {
  const std::lock_guard<std::mutex> Lock(ResultsCS);
  FLastErrorMsg = aValue;
}

void TIRCThread::AddLastErrorMsg(const QString& aText) {
  // Fetched before the lock and the string work, which could change the system's last error.
  const QString System = GetLastErrorText();
  const std::lock_guard<std::mutex> Lock(ResultsCS);
  // Texts pile up, one per line, until SetLastErrorMsg replaces them; DoConnect and a reporting
  // DoDisconnect start with an empty text.
  FLastErrorMsg += aText + QStringLiteral("\r\n");
  if (!System.isEmpty()) FLastErrorMsg += System + QStringLiteral("\r\n");
}

QString TIRCThread::MakeURI(const QString& aHost, int aPort, const QString& aUser) {
  TURI Address;
  Address.SetScheme(kSchemeIrc);
  // A host containing a colon is an IPv6 literal and needs brackets, or its colons would read as
  // the start of a port. The port is written only when it differs from 6667, so 6697 appears and
  // 6667 does not.
  Address.SetHost(aHost.contains(QLatin1Char(':')) ? QStringLiteral("[%1]").arg(aHost) : aHost);
  if (aPort != kDefaultIrcPort) Address.SetPort(aPort);
  // The password never goes into an address: tab addresses are shown and saved.
  if (!aUser.isEmpty()) Address.SetUsername(aUser);
  return Address.URI();
}

QString TIRCThread::URI() const {
  if (!FConnected.load()) return QString();
  // Built from copies that DoConnect stores under this lock, not from the client's own fields, so
  // other threads can ask while a connect is being set up.
  const std::lock_guard<std::mutex> Lock(ResultsCS);
  return MakeURI(FURIHost, FURIPort, FURIUser);
}

// --- Results ------------------------------------------------------------------------

bool TIRCThread::AddResult(std::unique_ptr<TIRCMessage> aMessage) {
  if (Terminated() || FDestroying.load() || !aMessage) return false;
  const std::lock_guard<std::mutex> Lock(ResultsCS);
  // Numbered while ResultsCS is held, so IDGeneratorCS is taken inside it; never take the two the
  // other way round.
  if (aMessage->ID == 0) aMessage->ID = IDGenerator();
  FResultList.Add(aMessage.release());
  // One post per batch: if three messages arrive before the panel fetches them, only the first
  // posts. The flag is set only when the post succeeded, so after a failure the next message tries
  // again.
  if (!FMsgAvailableSent && PostToPanel(IRC_MSG_AVAILABLE_MSG, 0, 0)) FMsgAvailableSent = true;
  return true;
}

bool TIRCThread::CopyToResultList(TIRCMessageList& aRsltList) {
  if (Terminated() || FDestroying.load()) return false;
  const std::lock_guard<std::mutex> Lock(ResultsCS);
  // The target's old content is replaced. The originals are freed only after the copy succeeded,
  // and the flag is cleared under the same lock, so a message arriving right afterwards is
  // announced anew.
  if (!aRsltList.CopyFromList(&FResultList)) return false;
  FResultList.ClearAndFree();
  FMsgAvailableSent = false;
  return true;
}

bool TIRCThread::AddServerListItem(const QString& aChannel, const QString& aUsers, const QString& aTopic) {
  if (Terminated() || FDestroying.load()) return false;
  const std::lock_guard<std::mutex> Lock(ResultsCS);
  // The topic is kept with its formatting codes; CopyToServerList strips them as it copies.
  FServerList.Add(new TIRCServerListItem{aChannel, aUsers, aTopic});
  if (!FMsgServerListSent && PostToPanel(IRC_SERVER_LIST_MSG, 0, 0)) FMsgServerListSent = true;
  return true;
}

bool TIRCThread::CopyToServerList(TIRCServerList& aDstList) {
  if (FDestroying.load()) return false;
  const std::lock_guard<std::mutex> Lock(ResultsCS);
  // Unlike CopyToResultList this appends, so entries from earlier calls stay in aDstList. A
  // terminate ends the copying early, and the entries not yet copied are freed with the rest.
  for (int I = 0; I < FServerList.Count() && !Terminated(); ++I) {
    const TIRCServerListItem* Item = FServerList[I];
    aDstList.Add(new TIRCServerListItem{Item->Channel, Item->Users, Item->CleanTopic()});
  }
  FServerList.ClearAndFree();
  FMsgServerListSent = false;
  return true;
}

bool TIRCThread::ClearServerList() {
  if (FDestroying.load()) return false;
  const std::lock_guard<std::mutex> Lock(ResultsCS);
  FServerList.ClearAndFree();
  FMsgServerListSent = false;
  return true;
}

void TIRCThread::OnEvent(const net::TIrcEvent& aEvent) {
  QString LastChannel;
  {
    // The channel is copied out so that FLastChannelLock is released before AddResult takes
    // ResultsCS.
    const std::lock_guard<std::mutex> Lock(FLastChannelLock);
    LastChannel = FLastChannel;
  }
  static_cast<void>(AddResult(IRCMessageFromEvent(aEvent, LastChannel)));
}

// --- The loop -----------------------------------------------------------------------

void TIRCThread::Execute() {
  win::MSG Msg{};
  // Makes Windows create this thread's message queue. PostThreadMessage fails for a thread without
  // one, so this must come before the ready message, which tells the panel that requests can be
  // posted.
  static_cast<void>(win::PeekMessage(Msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE));
  SetStatus(THREAD_STATUS_IDLE);
  static_cast<void>(PostToPanel(IRC_THREAD_READY_MSG, 0, 0));
  while (win::GetMessage(Msg, 0, 0, 0)) {
    // Messages still queued when the thread is terminated are dropped, not handled.
    if (Terminated()) break;
    try {
      switch (Msg.message) {
        case IRC_CONNECT_MSG: DoConnect(); break;
        // A nonzero wParam asks for a report: a cleared error text and a done message with the
        // outcome.
        case IRC_DISCONNECT_MSG: DoDisconnect(QString(), Msg.wParam != 0); break;
        case IRC_SEND_PENDING_MSG: SendPending(); break;
        default: break;
      }
    } catch (const std::exception& E) {
      qCWarning(lcIrc) << "the IRC thread failed on message" << Msg.message << ":" << E.what();
      // The handler that threw never reached its own reset. If the status stayed busy,
      // StopProcessing would take it for a running connect and skip closing the connection.
      SetStatus(THREAD_STATUS_IDLE);
    }
    win::DispatchMessage(Msg);
  }
}

// --- Connecting -----------------------------------------------------------------------

void TIRCThread::DoConnect() {
  SetLastErrorMsg(QString());
  bool Result = false;
  {
    IIRCThreadPanel* Tab = Panel();
    if (Tab != nullptr && Tab->CopyToBookmark(*FConnectionInfo)) {
      {
        // StopProcessing holds the same lock from its status test to its Abort, so a connect
        // cannot turn busy between the two.
        const std::lock_guard<std::mutex> Lock(StatusCS);
        SetStatus(THREAD_STATUS_BUSY);
      }
      // Drops a cancel left over from an earlier attempt, which would otherwise make
      // VerifyCertificate refuse without asking.
      FMustDisconnect.store(false);
      const TIRCBookmark& Info = *FConnectionInfo;
      net::TIrcClient& IRC = *FIRC;
      // A client that is already connected keeps its settings, and so the address shown by URI().
      if (!IRC.Connected()) {
        IRC.Host = Info.Host();
        IRC.Port = Info.ConnectPort();
        IRC.Username = Info.Username();
        IRC.Password = Info.Password();
        IRC.Nickname = Info.Nickname();
        IRC.AltNickname = Info.AltNickname();
        IRC.RealName = Info.Realname();
        IRC.TextEncoding = Info.ConnectTextEncoding();
        IRC.LinkSettings().UseTls = Info.UseTLS();
        // Must be released before Connect, as it is at the end of this block: the status handler
        // calls AddResult, which takes ResultsCS, and holding it across the connect would block
        // there.
        const std::lock_guard<std::mutex> Lock(ResultsCS);
        FURIHost = IRC.Host;
        FURIPort = IRC.Port;
        FURIUser = IRC.Username;
      }
      // Catches a terminate that came before the connect began, when the Abort in StopProcessing
      // had nothing to interrupt yet.
      const net::TNetResult Connected = Terminated() ? net::TNetResult{net::TNetError::neAborted, QString()}
                                                     : IRC.Connect();
      if (Connected.Ok()) {
        Result = true;
      } else {
        AddLastErrorMsg(Connected.Message.isEmpty() ? net::NetErrorName(Connected.Error) : Connected.Message);
      }
    }
  }
  // Posted for each outcome, including a missing panel or a bookmark that could not be copied. In
  // those two cases wParam is 0 and the error text stays empty.
  static_cast<void>(PostToPanel(IRC_CONNECT_DONE_MSG, Result ? 1 : 0, 0));
  SetStatus(THREAD_STATUS_IDLE);
}

bool TIRCThread::CloseConnection(const QString& aReason) {
  bool Result = false;
  // True only when an open connection was closed without error. With nothing connected the result
  // is false and no error text is added, so a reporting DoDisconnect then posts 0. Both flags are
  // cleared in either case.
  if (FConnected.load() && FIRC) {
    const net::TNetResult Closed = FIRC->Disconnect(aReason);
    Result = Closed.Ok();
    if (!Result) AddLastErrorMsg(Closed.Message);
  }
  FConnected.store(false);
  FMustDisconnect.store(false);
  return Result;
}

void TIRCThread::DoDisconnect(const QString& aReason, bool aReport) {
  // Without a report the earlier error text is kept, though a failing close still adds to it.
  if (aReport) SetLastErrorMsg(QString());
  SetStatus(THREAD_STATUS_BUSY);
  const bool Result = CloseConnection(aReason);
  if (aReport) static_cast<void>(PostToPanel(IRC_DISCONNECT_DONE_MSG, Result ? 1 : 0, 0));
  SetStatus(THREAD_STATUS_IDLE);
}

void TIRCThread::SetMustDisconnect(bool aValue) {
  // Stored before the abort, so that a certificate check running meanwhile finds it and does not
  // open a question. With a connection already up only the flag changes; closing takes a
  // disconnect message.
  FMustDisconnect.store(aValue);
  // The connect under way is what must go: its look-up, TCP connect or
  // handshake (and a certificate question) end now.
  if (aValue && FStatus.load() == THREAD_STATUS_BUSY && !FConnected.load()) FIRC->Abort();
}

void TIRCThread::StopProcessing() {
  // Called from outside the thread, so the close may run on the caller's thread. An error there
  // takes ResultsCS inside StatusCS, an order other code has to keep.
  const std::lock_guard<std::mutex> Lock(StatusCS);
  // Idle: a QUIT goes out as the connection closes. Busy: this thread is inside
  // the connect; the stop below ends it.
  if (FStatus.load() != THREAD_STATUS_BUSY) static_cast<void>(CloseConnection(QString()));
  FIRC->Abort();
}

bool TIRCThread::VerifyCertificate(const net::TPeerCertificate& aPeer) {
  // Tells whether the certificate could be checked, not whether it was accepted: it stays true
  // when the user declines the question below.
  FVerifiedCert = false;
  IIRCThreadPanel* Tab = Panel();
  if (aPeer.Cert == nullptr || Tab == nullptr) return false;
  const QString Host = FConnectionInfo->Host();
  const qint32 Port = FConnectionInfo->ConnectPort();
  // A certificate already accepted for this host and port passes without a new chain check, and
  // the status words are cleared so that none remain from an earlier certificate.
  if (Tab->Cert_CheckVerified(aPeer.Cert, Host, Port)) {
    FVerifiedCert = true;
    FCertCustomError = FCertErrorStatus = FCertInfoStatus = 0;
    return true;
  }
  bool Verified = false;
  if (!VerifyServerCertificate(aPeer.Cert, aPeer.Chain, Host, FCertErrorStatus, FCertInfoStatus, FCertCustomError,
                               Verified))
    return false;
  FVerifiedCert = Verified;
  // A chain that could not be built (the certificate did not load) is refused unasked.
  if (!Verified) return false;
  // Accepted unasked only if both error words are 0 and the info status is not the self-signed
  // value. A self-signed certificate without errors therefore still leads to the question.
  if (FCertInfoStatus != CERT_TRUST_IS_SELF_SIGNED && FCertErrorStatus == 0 && FCertCustomError == 0) return true;
  // The chain check can take a while, so a cancel or terminate is looked for again before the user
  // is disturbed.
  if (Terminated() || FMustDisconnect.load()) return false;
  if (!Tab->AskCertificateQuestion(GetCertWarningText(FCertErrorStatus, FCertInfoStatus, FCertCustomError)))
    return false;
  // A yes is not enough by itself: the connection goes on only if the panel also records the
  // certificate, which lets Cert_CheckVerified recognise it next time.
  return Tab->Cert_SetVerified(aPeer.Cert, Host, Port);
}

// --- Requests -----------------------------------------------------------------------

bool TIRCThread::AddPending(std::unique_ptr<TIRCMessage>& aIRCMessage) {
  // On a refusal the caller still owns the message, since the pointer is released only when it
  // enters the list; after success it is empty.
  if (Terminated() || FDestroying.load() || !aIRCMessage) return false;
  IIRCThreadPanel* Tab = Panel();
  if (Tab == nullptr) return false;
  const std::lock_guard<std::mutex> Lock(PendingCS);
  if (aIRCMessage->ID == 0) aIRCMessage->ID = IDGenerator();
  FPending.Add(aIRCMessage.release());
  // Called under PendingCS, as ExcludeTask is in CheckPending, so that the task mark cannot fall
  // out of step with the list. The panel must not call back into a method that takes PendingCS,
  // because the mutex is not recursive.
  Tab->IncludeTask(IRC_TASK_PENDING);
  // One wake-up serves all requests queued until CopyPendingList clears the flag. A failed post
  // leaves it clear, so the next request tries again.
  if (!FMsgPendingSent && win::PostThreadMessage(ThreadID(), IRC_SEND_PENDING_MSG, 0, 0)) FMsgPendingSent = true;
  return true;
}

bool TIRCThread::CopyPendingList(TIRCMessageList& aSnapshot) {
  const std::lock_guard<std::mutex> Lock(PendingCS);
  // Cleared together with taking the snapshot: a request added later is not in the copy and needs
  // a wake-up of its own.
  FMsgPendingSent = false;
  return aSnapshot.CopyFromList(&FPending);
}

TIRCMessage* TIRCThread::FindPending(quint32 aID) const {
  // The caller must hold PendingCS and use the result only while holding it, as FreePostProcessed
  // may delete the request afterwards. The newest requests are looked at first.
  for (int I = FPending.Count() - 1; I >= 0; --I)
    if (FPending[I] != nullptr && FPending[I]->ID == aID) return FPending[I];
  return nullptr;
}

bool TIRCThread::MarkProcessed(quint32 aID) {
  const std::lock_guard<std::mutex> Lock(PendingCS);
  TIRCMessage* Request = FindPending(aID);
  if (Request == nullptr) return false;
  Request->Processed = true;
  return true;
}

bool TIRCThread::SetProcessedResult(quint32 aID, bool aFailed) {
  const std::lock_guard<std::mutex> Lock(PendingCS);
  TIRCMessage* Request = FindPending(aID);
  if (Request == nullptr) return false;
  Request->Processed = true;
  Request->Error = aFailed;
  return true;
}

// Sends one request through aSend and reports the outcome. It is marked processed before sending,
// so if aSend throws, the next SendPending does not send it twice. A request no longer in the
// list, or one met without a connection, is not sent; the panel still gets a done message, with
// the ID in wParam and 0 in lParam.
template <class TSend>
void TIRCThread::SendRequest(quint32 aID, TSend&& aSend) {
  bool Sent = false;
  if (MarkProcessed(aID) && FIRC && FConnected.load()) {
    const net::TNetResult Result = aSend(*FIRC);
    Sent = Result.Ok();
    if (!Sent) qCInfo(lcIrc).noquote() << "an IRC request was not sent:" << Result.Message;
  }
  static_cast<void>(SetProcessedResult(aID, !Sent));
  static_cast<void>(PostToPanel(IRC_PENDING_DONE_MSG, aID, Sent ? 1 : 0));
}

void TIRCThread::DispatchRequest(const TIRCMessage& aItem) {
  const quint32 ID = aItem.ID;
  // The casts rely on the kind number, which each message class fixes in its constructor.
  switch (aItem.MsgType()) {
    case IRC_MSG_SERVER_LIST: {
      const auto& M = static_cast<const TIRCMessageServerList&>(aItem);
      SendRequest(ID, [&](net::TIrcClient& IRC) {
        // Old entries go before the command does, so they cannot mix with the new reply. Params of
        // ">50" gives "LIST >50"; empty Params gives plain "LIST".
        if (!ClearServerList()) return net::TNetResult{net::TNetError::neTransfer, QStringLiteral("no channel list")};
        return IRC.Raw(M.Params.isEmpty() ? QStringLiteral("LIST") : QStringLiteral("LIST ") + M.Params);
      });
      break;
    }
    case IRC_MSG_JOIN: {
      const auto& M = static_cast<const TIRCMessageJoin&>(aItem);
      SendRequest(ID, [&](net::TIrcClient& IRC) { return IRC.Join(M.Channel, QString()); });
      break;
    }
    case IRC_MSG_PRIVATE_MESSAGE: {
      const auto& M = static_cast<const TIRCMessagePrivateMessage&>(aItem);
      SendRequest(ID, [&](net::TIrcClient& IRC) { return IRC.Say(M.Target, M.Msg); });
      break;
    }
    case IRC_MSG_CHANNEL_MODE: {
      const auto& M = static_cast<const TIRCMessageChannelMode&>(aItem);
      SendRequest(ID, [&](net::TIrcClient& IRC) { return IRC.SetChannelMode(M.Channel, M.Mode, M.Params); });
      break;
    }
    case IRC_MSG_TOPIC: {
      const auto& M = static_cast<const TIRCMessageTopic&>(aItem);
      SendRequest(ID, [&](net::TIrcClient& IRC) { return IRC.SetChannelTopic(M.Channel, M.Topic); });
      break;
    }
    case IRC_MSG_USER_MODE: {
      const auto& M = static_cast<const TIRCMessageUserMode&>(aItem);
      SendRequest(ID, [&](net::TIrcClient& IRC) {
        // Mode "0" gives operator status; any other text, even an empty one, takes it away. Host
        // is the first argument here, where the voice request passes its channel.
        return M.Mode == QLatin1String("0") ? IRC.Op(M.Host, M.Nickname) : IRC.Deop(M.Host, M.Nickname);
      });
      break;
    }
    case IRC_MSG_WHO: {
      const auto& M = static_cast<const TIRCMessageWho&>(aItem);
      {
        // Set before the command is sent, because replies may reach OnEvent at once and it reads
        // the channel from here. The inner block releases the lock before the network is used.
        const std::lock_guard<std::mutex> Lock(FLastChannelLock);
        FLastChannel = M.Channel;
      }
      SendRequest(ID, [&](net::TIrcClient& IRC) { return IRC.Who(M.Nickname); });
      break;
    }
    case IRC_MSG_WHOIS: {
      const auto& M = static_cast<const TIRCMessageWhoIs&>(aItem);
      SendRequest(ID, [&](net::TIrcClient& IRC) { return IRC.WhoIs(M.Nickname); });
      break;
    }
    case IRC_MSG_AWAY: {
      const auto& M = static_cast<const TIRCMessageAway&>(aItem);
      SendRequest(ID, [&](net::TIrcClient& IRC) { return IRC.SetAway(M.AwayMessage); });
      break;
    }
    case IRC_MSG_INVITE: {
      const auto& M = static_cast<const TIRCMessageInvite&>(aItem);
      SendRequest(ID, [&](net::TIrcClient& IRC) { return IRC.Invite(M.Nickname, M.Channel); });
      break;
    }
    case IRC_MSG_KICK: {
      const auto& M = static_cast<const TIRCMessageKick&>(aItem);
      // The user to be kicked is taken from Nickname; the record's Target is not used for a
      // request.
      SendRequest(ID, [&](net::TIrcClient& IRC) { return IRC.Kick(M.Channel, M.Nickname, M.Reason); });
      break;
    }
    case IRC_MSG_NICKNAME_CHANGE: {
      const auto& M = static_cast<const TIRCMessageNicknameChange&>(aItem);
      SendRequest(ID, [&](net::TIrcClient& IRC) { return IRC.SetNickname(M.NewNickname); });
      break;
    }
    case IRC_MSG_PART: {
      const auto& M = static_cast<const TIRCMessagePart&>(aItem);
      SendRequest(ID, [&](net::TIrcClient& IRC) { return IRC.Part(M.Channel, QString()); });
      break;
    }
    case IRC_MSG_SAY: {
      const auto& M = static_cast<const TIRCMessageSay&>(aItem);
      SendRequest(ID, [&](net::TIrcClient& IRC) { return IRC.Say(M.Channel, M.Message); });
      break;
    }
    case IRC_MSG_USER_VOICE: {
      const auto& M = static_cast<const TIRCMessageUserVoice&>(aItem);
      SendRequest(ID, [&](net::TIrcClient& IRC) {
        return M.Activate ? IRC.Voice(M.Channel, M.Nickname) : IRC.Devoice(M.Channel, M.Nickname);
      });
      break;
    }
    default: break;  // no sender: it stays queued, unprocessed
  }
}

void TIRCThread::SendPending() {
  TIRCMessageList Snapshot;
  if (!CopyPendingList(Snapshot)) return;
  // Sent from the copy, so that PendingCS is never held while the network is written.
  for (int I = 0; I < Snapshot.Count() && !Terminated(); ++I) {
    const TIRCMessage* Item = Snapshot[I];
    // Requests stay in FPending after sending until they are post-processed, so the snapshot can
    // hold ones already handled. Outcomes are written to the originals by ID, not to these copies.
    if (Item != nullptr && !Item->Processed) DispatchRequest(*Item);
  }
}

qint32 TIRCThread::GetPendingType(quint32 aID) {
  const std::lock_guard<std::mutex> Lock(PendingCS);
  const TIRCMessage* Request = FindPending(aID);
  // 0 stands for an unknown ID; the numbered kinds start at 1.
  return Request != nullptr ? Request->MsgType() : 0;
}

bool TIRCThread::CopyPendingMsg(quint32 aID, TIRCMessage& aMessage) {
  const std::lock_guard<std::mutex> Lock(PendingCS);
  const TIRCMessage* Request = FindPending(aID);
  // The kinds must match, because CopyFromIRCMsg would otherwise copy only the common fields and
  // leave the kind's own data as it was. The request may also have been freed since GetPendingType
  // was asked.
  if (Request == nullptr || Request->MsgType() != aMessage.MsgType()) return false;
  aMessage.CopyFromIRCMsg(Request);
  return true;
}

bool TIRCThread::SetPostProcessed(quint32 aID) {
  const std::lock_guard<std::mutex> Lock(PendingCS);
  TIRCMessage* Request = FindPending(aID);
  if (Request == nullptr) return false;
  Request->PostProcessed = true;
  return true;
}

void TIRCThread::CheckPending() {
  const std::lock_guard<std::mutex> Lock(PendingCS);
  // One request not yet post-processed keeps the task going; an empty list ends it.
  for (int I = FPending.Count() - 1; I >= 0; --I)
    if (FPending[I] != nullptr && !FPending[I]->PostProcessed) return;
  if (IIRCThreadPanel* Tab = Panel()) Tab->ExcludeTask(IRC_TASK_PENDING);
}

void TIRCThread::FreePostProcessed() {
  const std::lock_guard<std::mutex> Lock(PendingCS);
  // Walked from the end, so that deleting a slot moves only entries already visited.
  for (int I = FPending.Count() - 1; I >= 0; --I) {
    if (FPending[I] == nullptr || !FPending[I]->PostProcessed) continue;
    // Takes ownership before the slot is deleted and frees the request at the end of this pass.
    const std::unique_ptr<TIRCMessage> Done(FPending[I]);
    FPending.Delete(I);
  }
}

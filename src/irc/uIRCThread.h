#pragma once
// The worker of one chat tab: it holds the IRC client, connects and disconnects
// on command, turns every protocol event into a message object waiting in its
// result list, and sends the requests the chat tab queues. The chat tab is woken
// once per batch: IRC_MSG_AVAILABLE_MSG (and IRC_SERVER_LIST_MSG for LIST
// entries) is posted only once until the tab has copied what waits.
//
// Three threads meet here: the chat tab's (queues requests, copies results,
// stops the thread), this thread (its loop, connect with the TLS handshake and
// the certificate question, disconnect, sending), and the client's reader, on
// which the protocol events arrive.
//
// The chat tab stops it with Terminate (nothing is posted from then on and every
// list operation is refused), a posted WM_QUIT, StopProcessing (which sends QUIT
// when idle and ends a running connect at once, its look-up included) and
// WaitFor, then frees it.
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "foundation/uBaseThread.h"
#include "foundation/uFastList.h"
#include "irc/uIRCMessage.h"
#include "platform/win/WinTypes.h"

namespace net {
class TAbortSignal;
class TIrcClient;
struct TIrcEvent;
struct TLinkAddress;
struct TNetResult;
struct TPeerCertificate;
}  // namespace net
class IIRCThreadPanel;
class TIRCBookmark;

// One channel of a LIST reply.
struct TIRCServerListItem {
  QString Channel;
  QString Users;  // the user count as the server sent it
  QString Topic;
  QString CleanTopic() const;
};
using TIRCServerList = TFastList<TIRCServerListItem>;

class TIRCThread final : public TBaseThread {
 public:
  // Created suspended, on the tab's thread: the tab's window is taken here.
  // aFirstID is the first message ID handed out.
  explicit TIRCThread(IIRCThreadPanel* aControl, quint32 aFirstID = 1);
  ~TIRCThread() override;

  // --- The chat tab's thread
  // Queues a request; on success the thread owns it (aIRCMessage is emptied),
  // otherwise the caller keeps it. An ID of 0 gets the next ID.
  [[nodiscard]] bool AddPending(std::unique_ptr<TIRCMessage>& aIRCMessage);
  // Deep copies of every waiting result into aRsltList (its old items freed);
  // only then are the waiting results freed.
  [[nodiscard]] bool CopyToResultList(TIRCMessageList& aRsltList);
  // Appends copies of the waiting LIST entries, their topics without formatting.
  [[nodiscard]] bool CopyToServerList(TIRCServerList& aDstList);
  // The queued request of that ID: its kind (0 for none), a copy of it, marking it handled.
  qint32 GetPendingType(quint32 aID);
  [[nodiscard]] bool CopyPendingMsg(quint32 aID, TIRCMessage& aMessage);
  [[nodiscard]] bool SetPostProcessed(quint32 aID);
  // When every queued request is handled, the tab's pending task ends.
  void CheckPending();
  void FreePostProcessed();
  void StopProcessing();

  // --- Any thread
  // "irc://[user@]host[:port]" while connected (the port unless 6667); never a password.
  QString URI() const;
  int Status() const { return FStatus.load(); }
  QString LastErrorMsg() const;
  bool Connected() const { return FConnected.load(); }
  bool MustDisconnect() const { return FMustDisconnect.load(); }
  // Set before posting IRC_DISCONNECT_MSG; a connect still running ends at once.
  void SetMustDisconnect(bool aValue);
  // Each read hands out the next ID (1 to 0xFFFFFFFE, then 1 again); 0 once
  // destruction has begun.
  quint32 IDGenerator();

  static QString MakeURI(const QString& aHost, int aPort, const QString& aUser);
  // Before Start: how host names become addresses (the system's resolver by default).
  void SetResolver(const std::function<net::TNetResult(const QString&, int, const net::TAbortSignal&,
                                                       std::vector<net::TLinkAddress>&)>& aResolver);

 protected:
  void Execute() override;
  void BeforeTerminate() override;

 private:
  IIRCThreadPanel* Panel() const;
  bool PostToPanel(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);
  void SetStatus(int aValue);
  void SetLastErrorMsg(const QString& aValue);
  void AddLastErrorMsg(const QString& aText);

  // Results, on the client's reader (and this thread for status texts).
  bool AddResult(std::unique_ptr<TIRCMessage> aMessage);
  bool AddServerListItem(const QString& aChannel, const QString& aUsers, const QString& aTopic);
  bool ClearServerList();
  void OnEvent(const net::TIrcEvent& aEvent);

  void DoConnect();
  void DoDisconnect(const QString& aReason, bool aReport);
  bool CloseConnection(const QString& aReason);
  bool VerifyCertificate(const net::TPeerCertificate& aPeer);

  // Requests.
  void SendPending();
  bool CopyPendingList(TIRCMessageList& aSnapshot);
  bool MarkProcessed(quint32 aID);
  bool SetProcessedResult(quint32 aID, bool aFailed);
  TIRCMessage* FindPending(quint32 aID) const;
  // Marks the queued request, runs aSend when connected, records and reports
  // the outcome.
  template <class TSend>
  void SendRequest(quint32 aID, TSend&& aSend);
  void DispatchRequest(const TIRCMessage& aItem);

  std::atomic<IIRCThreadPanel*> FWinControl;
  const win::HWND FCompHandle;
  std::atomic<int> FStatus;
  std::atomic<bool> FConnected{false};
  std::atomic<bool> FMustDisconnect{false};
  std::atomic<bool> FDestroying{false};

  // Lock order: ResultsCS or PendingCS may take IDGeneratorCS; PendingCS may take
  // the tab's task lock (IncludeTask, ExcludeTask); StatusCS may take ResultsCS.
  // Guards FResultList, FServerList, FLastErrorMsg, FMsgAvailableSent,
  // FMsgServerListSent and the connection's address.
  mutable std::mutex ResultsCS;
  TIRCMessageList FResultList;
  TIRCServerList FServerList;  // owns its items
  QString FLastErrorMsg;
  bool FMsgAvailableSent = false;
  bool FMsgServerListSent = false;
  QString FURIHost;
  int FURIPort = 0;
  QString FURIUser;
  // Held by StopProcessing, so that it never closes what a connect is opening.
  std::mutex StatusCS;
  // Guards FPending and FMsgPendingSent.
  mutable std::mutex PendingCS;
  TIRCMessageList FPending;
  bool FMsgPendingSent = false;
  // Guards FIDGenerator.
  std::mutex IDGeneratorCS;
  quint32 FIDGenerator;

  // This thread's own while it runs.
  std::unique_ptr<TIRCBookmark> FConnectionInfo;
  std::mutex FLastChannelLock;  // guards FLastChannel (written here, read by the reader)
  QString FLastChannel;
  quint32 FCertCustomError = 0;
  quint32 FCertErrorStatus = 0;
  quint32 FCertInfoStatus = 0;
  bool FVerifiedCert = false;
  // Last: its reader calls back into the fields above, so it goes first.
  std::unique_ptr<net::TIrcClient> FIRC;
};

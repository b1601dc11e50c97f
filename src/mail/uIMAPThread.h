#pragma once
// The connection of one IMAP account. The e-mail tab's coordinator makes one per
// IMAP account, forwards the account's commands to it as thread messages and
// stops it when the account goes or the tab closes. The thread logs in with the
// account's security (TLS 1.2 at least; STARTTLS always required when asked for;
// LOGINDISABLED honoured), asks the user about a doubtful certificate (the answer
// is kept for that host and port only), and reports to the tab's window.
//
// Stopping: TerminateAndDisconnect (any thread) marks the thread terminated and
// shuts its socket down, so that a network wait ends at once; a pending
// certificate question answers No; the owner then posts WM_QUIT, waits for the
// thread and frees it.
#include <QString>
#include <atomic>
#include <memory>
#include <mutex>

#include "foundation/uBaseThread.h"
#include "foundation/uEmailConfig.h"
#include "platform/win/WinTypes.h"

namespace net {
class TImapClient;
struct TPeerCertificate;
}  // namespace net

class IEmailPanel;
class TDownloadManager;

class TIMAPThread final : public TBaseThread {
 public:
  // Created suspended; takes its own copy of the account and the tab's window.
  TIMAPThread(const TEmailConfig& aEmailConfig, IEmailPanel* aControl);
  ~TIMAPThread() override;

  // The account copy never changes after creation: any thread may read it.
  qint32 ConfigID() const { return FEmailConfig.ID; }
  const TEmailConfig& Config() const { return FEmailConfig; }
  bool Connected() const { return FConnected.load(); }
  bool SupportsGmailExtensions() const { return FSupportsGmailExtensions.load(); }
  // Reading it resets it: one cancel request stops one download loop.
  bool TakeCancelTask() { return FCancelTask.exchange(false); }
  void SetCancelTask(bool aValue) { FCancelTask.store(aValue); }
  // The queue exists: commands may be posted.
  bool Ready() const { return FReady.load(); }

  // Any thread: terminated, and the connection shut down under the running call.
  void TerminateAndDisconnect();

 protected:
  void Execute() override;
  // Drops the tab: nothing is posted once termination has begun.
  void BeforeTerminate() override;

 private:
  void HandleMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);
  [[nodiscard]] bool ConnectAndLogin();
  // LOGOUT and the end of the connection; false when there was none.
  bool DisconnectFromServer();
  void ToggleConnection();
  void CheckInbox();
  // The handshake's judgement of the server (Cert_CheckVerified, the chain check,
  // then the user's answer).
  bool VerifyPeerCertificate(const net::TPeerCertificate& aPeer);
  bool AskCertificateQuestion(const QString& aText);
  // A connection that broke under a command: the tab hears it is gone.
  void CheckConnectionLost();
  void SetConnected(bool aValue);
  void SendID();
  void AppendError(const QString& aText) { FLastErrorMessage += aText; }

  IEmailPanel* Panel() const;
  void PostToPanel(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);
  // The gathered text to the tab, then EMAIL_STATUS_MSG with the code.
  void PostFailure(int aCode);
  void RunOnMain(void (IEmailPanel::*aCall)());

  TEmailConfig FEmailConfig;  // written by the constructor only
  std::atomic<IEmailPanel*> FWinControl;
  const win::HWND FCompHandle;
  TDownloadManager* const FDownloadManager;
  std::atomic<bool> FConnected{false};
  std::atomic<bool> FSupportsGmailExtensions{false};
  std::atomic<bool> FCancelTask{false};
  std::atomic<bool> FReady{false};

  // Guards FIMAP's existence against TerminateAndDisconnect's abort from another
  // thread; the client itself is used by this thread alone.
  std::mutex FClientLock;
  std::unique_ptr<net::TImapClient> FIMAP;
  // This thread only.
  QString FLastErrorMessage;
  QString FHost;
};

// The IMAP ID fields this program sends (RFC 2971), in their order, as the
// parenthesised list of quoted strings.
QByteArray IMAPIdentification();

#pragma once
// The worker thread of one Telnet tab. It owns the Telnet client and carries out
// the tab's three commands (connect, disconnect, send a line) one at a time,
// answering each with a reply posted to the tab's window; the connection's status
// changes, its received text and its connected and disconnected events reach the
// tab as posted notices too. No error text leaves the thread: a failure is a reply
// with WPARAM 0.
//
// The tab stops it with Terminate (nothing is posted from then on), a posted
// TELNET_DISCONNECT_MSG and WM_QUIT, StopTelnet (which ends a connect still
// running, its look-up included) and WaitFor, then frees it.
#include <QByteArray>
#include <QString>
#include <atomic>
#include <memory>
#include <mutex>

#include "foundation/uBaseThread.h"
#include "platform/win/WinTypes.h"

namespace net {
class TTelnetClient;
}
class ITelnetThreadPanel;

class TTelnetThread final : public TBaseThread {
 public:
  // Created suspended, on the tab's thread: the tab's window is taken here.
  explicit TTelnetThread(ITelnetThreadPanel* aControl);
  ~TTelnetThread() override;

  int Status() const { return FStatus.load(); }
  bool Connected() const { return FConnected.load(); }
  // "telnet://host" (with ":port" unless 23) while connected; empty otherwise.
  QString URI() const;
  // The tab's thread, while it stops this one.
  void StopTelnet();

  // Received bytes as the tab shows them: 7-bit, every byte above 0x7F one U+FFFD.
  static QString BytesToText(const QByteArray& aBytes);
  static QString MakeURI(const QString& aHost, int aPort);

 protected:
  void Execute() override;
  void BeforeTerminate() override;

 private:
  ITelnetThreadPanel* Panel() const;
  bool PostToPanel(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);
  void ConnectToServer();
  void DisconnectFromServer();
  void SendCommand();
  void TelnetDataAvailable(const QByteArray& aBytes);

  std::atomic<ITelnetThreadPanel*> FWinControl;
  const win::HWND FCompHandle;
  std::atomic<int> FStatus;
  std::atomic<bool> FConnected{false};
  mutable std::mutex FURICS;  // guards FURIHost and FURIPort
  QString FURIHost;
  int FURIPort = 0;
  // Last: its reader calls back into the fields above, so it goes first.
  std::unique_ptr<net::TTelnetClient> FTelnet;
};

#pragma once
// The contents of a Telnet tab: a tool bar (Connect or Disconnect, Save,
// Configuration), a read-only terminal that shows what the server sends, and a
// command line with its history and a Send button. There is no terminal
// emulation: received text is split into lines at CR LF, other control
// characters are dropped and the oldest lines go beyond the configured cache.
// The panel owns one TTelnetThread, which runs the protocol; it never touches
// the network itself. Main thread, except the three calls its thread makes.
#include <QString>
#include <QStringList>
#include <memory>
#include <mutex>

#include "ui/pages/uPagePanelLinks.h"
#include "ui/pages/uTabContentsPanel.h"
#include "foundation/uTransferRecords.h"
#include "ftp/uTelnetThreadPanel.h"

class TBrowserTabPage;
class TComboBox;
class TEditMemo;
class TPanel;
class TSpeedButton;
class TTelnetThread;

// Connection status of the tab, set from the thread's status ordinals.
enum : int {
  TELNET_STATUS_NONE = 0,
  TELNET_STATUS_RESOLVING = 1,
  TELNET_STATUS_CONNECTING = 2,
  TELNET_STATUS_CONNECTED = 3,
  TELNET_STATUS_DISCONNECTING = 4,
  TELNET_STATUS_DISCONNECTED = 5,
  TELNET_STATUS_TEXT = 6,
  TELNET_STATUS_OTHER = 10,
};

class TTelnetPanel final : public TTabContentsPanel, public ITelnetThreadPanel, public IAddressPanel {
 public:
  explicit TTelnetPanel(TComponent* AOwner);
  ~TTelnetPanel() override;

  // --- What the tab page calls
  QString URI() override;
  QString GetTabCaption(int aPageID) override;
  bool OpenURI(const QString& aURI, bool aByUser) override;
  void SetFocusedComponent() override;
  void UpdateCfg() override;
  void UpdateTranslation() override;
  void CheckParameters() override;

  // --- ITelnetThreadPanel (the thread's calls)
  win::HWND Handle() override { return TWinControl::Handle(); }
  bool GetConnectionInfo(TTelnetServerInfo& aInfo) override;
  bool GetCommand(QString& aCommand) override;
  bool AppendDataString(const QString& aText) override;

  TTelnetServerInfo ConnectionInfo();
  void SetConnectionInfo(const TTelnetServerInfo& aValue);
  int TelnetStatus() const { return FTelnetStatus; }
  QString PendingURI();
  void SetPendingURI(const QString& aValue);
  bool Initializing();
  // Takes everything the thread left in the data slot.
  QString TakeDataString();
  // The terminal's lines.
  const QStringList& TerminalLines() const { return FLines; }

  // The controls and their handlers, for the tests that play the user.
  TPanel* ButtonPnl() const { return FButtonPnl; }
  TSpeedButton* ConnectBtn() const { return FConnectBtn; }
  TSpeedButton* SaveBtn() const { return FSaveBtn; }
  TSpeedButton* ConfigBtn() const { return FConfigBtn; }
  TComboBox* CommandCb() const { return FCommandCb; }
  TSpeedButton* CommandBtn() const { return FCommandBtn; }
  TEditMemo* Memo() const { return FMemo; }
  void ConnectBtnClick(TObject* Sender);
  void SendBtnClick(TObject* Sender);
  void SaveBtnClick(TObject* Sender);
  void ConfigBtnClick(TObject* Sender);
  // The Enter key of the command line: Send, when it is enabled.
  void CommandCbKeyUp(TObject* Sender, int& Key, TShiftState Shift);

 protected:
  void CreateObjects() override;
  void DestroyObjects() override;
  void LoadStatusImages() override;
  void WndProc(TMessage& aMessage) override;

 private:
  void CreateButtonPanel();
  void CreateCommandPanel();
  void ArrangeCommandBar();
  void StartTelnetThread();
  void StopTelnetThread();
  bool PostToThread(win::UINT aMsg, win::WPARAM aWParam);
  void IncludeTask(int aBit);
  void ExcludeTask(int aBit);
  void ResetStatusKeepBusy();
  void EnableButtons();
  void SetTelnetStatusFromOrdinal(int aOrdinal);
  void ProcessPendingAction();
  void OpenTelnetAddress(const QString& aText);
  void AppendData(const QString& aText);
  // The lines to the control, scrolled to their end.
  void ShowLines();
  void ClearTerminal();

  // Guards FConnectionInfo, FPendingURI, FPendingAction and FInitializing (the
  // thread reads the target).
  std::mutex ConnectionInfoCS;
  TTelnetServerInfo FConnectionInfo;
  QString FPendingURI;
  int FPendingAction = 0;
  bool FInitializing = true;
  // Guards FDataString, which the connection's reader fills.
  std::mutex DataStringsCS;
  QString FDataString;
  // Written before TELNET_SEND_MSG, emptied by its answer; the thread reads it in between.
  std::mutex CommandCS;  // guards FCommand
  QString FCommand;

  // Main thread only.
  int FTelnetStatus = TELNET_STATUS_NONE;
  unsigned FTasks = 0;  // bits: 0 send, 1 connect, 2 disconnect
  QStringList FLines;
  TPanel* FButtonPnl = nullptr;
  TSpeedButton* FConnectBtn = nullptr;
  TSpeedButton* FSaveBtn = nullptr;
  TSpeedButton* FConfigBtn = nullptr;
  TPanel* FCommandPnl = nullptr;
  TComboBox* FCommandCb = nullptr;
  TSpeedButton* FCommandBtn = nullptr;
  TEditMemo* FMemo = nullptr;
  std::unique_ptr<TTelnetThread> FThread;
};

// Makes the Telnet tab's panel (page type 7) for aPage (owner and parent); the program's
// panel table names it.
TTabContentsPanel* CreateTelnetPanel(TBrowserTabPage& aPage);

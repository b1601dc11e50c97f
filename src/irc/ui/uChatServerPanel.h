#pragma once
// The server sub-tab of a chat tab: a read-only log of every IRC message
// routed to the server rather than to a channel or a conversation, the channel
// list the server returned for a LIST request, and joining a channel by typing
// its name or picking it from the list. The panel never talks to the IRC
// thread: whatever it sends goes as a message object to its host (the chat
// tab's inner body, through its page).
//
// Main thread only.
#include <QString>
#include <QStringList>
#include <mutex>

#include "ui/pages/uPagePanelLinks.h"
#include "ui/pages/uTabContentsPanel.h"
#include "foundation/uFastList.h"
#include "foundation/uConfigRecords.h"
#include "irc/uIRCThread.h"
#include "platform/vcl/VclTypes.h"

class TBrowserTabPage;
class IChatSubTabHost;
class TEdit;
class TEditMemo;
class TGripSplitter;
class THeaderControlEx;
class TIRCMessage;
class TLabel;
class TListBoxEx;
class TPanel;
class TSpeedButton;

class TChatServerPanel final : public TTabContentsPanel, public IChatServerPanel {
 public:
  explicit TChatServerPanel(TComponent* AOwner);
  ~TChatServerPanel() override;

  // --- What the server page calls
  // Shows one message; false for a null message or when it could not be shown.
  bool ProcessIRCMessage(const TIRCMessage* aMessage);
  // Appends the channels the thread collected since its last copy; the list
  // grows until the next Update empties it.
  void CopyServerList(TIRCThread* aThread);
  void EnableButtons(bool aEnabled);
  void ClearPanel();
  QString GetTabCaption(int aPageID) override;
  void SetChatServer(const QString& aServer) override { FChatServer = aServer; }
  const QString& ChatServer() const { return FChatServer; }
  void SetFocusedComponent() override;
  void UpdateTranslation() override;
  void UpdateCfg() override;
  void SetDownloadManager(TDownloadManager* aValue) override;

  void AddLogString(const QString& aString);
  void AddLogString(const QStringList& aStrings);

  // --- Read through the page
  QString Nickname();
  int ChatPanelStatus();
  // Channel of the list's current item; empty when none.
  QString SelectedChannel();
  // The channel list's names in list order.
  QStringList Channels();

  // --- The user's actions, for the tests that play the user.
  // Join button and Enter released in the channel edit.
  void JoinTypedChannel();
  // Double click or Enter in the list.
  void JoinChannel(const QString& aChannel);
  // Update button: empties the list and asks for it again.
  void RequestChannelList();
  TEdit* ChannelEdt() const { return FChannelEdt; }
  TSpeedButton* JoinBtn() const { return FJoinBtn; }
  TSpeedButton* UpdateBtn() const { return FUpdateBtn; }
  TListBoxEx* ChannelsLb() const { return FChannelsLb; }
  TEditMemo* LogMem() const { return FLogMem; }
  THeaderControlEx* ChannelsHC() const { return FChannelsHC; }

 protected:
  void CreateObjects() override;
  void DestroyObjects() override;
  void LoadStatusImages() override;

 private:
  IChatSubTabHost* Host() const;
  void CreateButtonBar();
  void CreateChannelList();
  void ArrangeButtonBar();
  void DrawChannelItem(int aIndex, const TRect& aRect, TOwnerDrawState aState, unsigned aAction);
  // A join refused or forwarded by the server closes or renames its sub-tab.
  void ProcessJoinError(qint32 aCode, const QString& aErrorMessage);
  bool SendToHost(std::unique_ptr<TIRCMessage> aMessage);
  void RefocusEdit(bool aHadFocus);

  // Guards FChannels; while held, CopyServerList takes the thread's results lock.
  std::mutex ChannelsCS;
  TFastObjectList<TIRCServerListItem> FChannels;
  QString FChatServer;
  TIRCConfig FIRCConfig;

  TPanel* FChannelsPnl = nullptr;
  TPanel* FButtonPnl = nullptr;
  TLabel* FChannelLbl = nullptr;
  TEdit* FChannelEdt = nullptr;
  TSpeedButton* FJoinBtn = nullptr;
  TSpeedButton* FUpdateBtn = nullptr;
  THeaderControlEx* FChannelsHC = nullptr;
  TListBoxEx* FChannelsLb = nullptr;
  TGripSplitter* FGripSplitter = nullptr;
  TEditMemo* FLogMem = nullptr;
};

// The channel-list order: only A to Z fold, everything else by character code.
int CompareChannelNames(const QString& aLeft, const QString& aRight);

// Makes the server sub-tab's panel (page type 18) for aPage (owner and parent); the program's
// panel table names it.
TTabContentsPanel* CreateChatServerPanel(TBrowserTabPage& aPage);

#pragma once
// The chat tab's inner tab body: the switchboard between the chat tab and its
// sub-tabs. Downwards it routes every IRC message to the sub-tab it belongs
// to (making a private sub-tab when a new correspondent writes) and marks
// sub-tabs that received something while another is shown; upwards it gives
// the sub-tabs' panels what they need of the chat tab.
//
// Names are compared as the server folds them (its CASEMAPPING, rfc1459 until
// it names one), so "#Chat" reaches the sub-tab of "#chat".
//
// Main thread only.
#include <QString>

#include "ui/pages/uPagePanelLinks.h"
#include "irc/ui/uChatCaseMapping.h"
#include "irc/ui/uChatSubTabHost.h"
#include "ui/tabs/uTabBody.h"

class IChatTabOwner;
class TBrowserTabPage;
class TChatChannelPanel;
class TChatPrivChannelPanel;
class TChatServerPanel;
class TChatTabHeader;
class TDownloadManager;
class TIRCMessage;
class TIRCThread;

class TChatTabBody final : public TTabBody, public IChatTabBody, public IChatSubTabHost {
 public:
  explicit TChatTabBody(TComponent* AOwner);

  TDownloadManager* DownloadManager() const { return FDownloadManager; }
  // Also tells the strip whether it may draw with the visual style.
  void SetDownloadManager(TDownloadManager* aValue);
  TChatCaseMapping CaseMapping() const { return FCaseMapping; }

  // --- Routing, from the chat tab
  bool ProcessServerMessage(const TIRCMessage* aMessage);
  // aChannel "*" reaches every channel sub-tab.
  bool ProcessChannelMessage(const TIRCMessage* aMessage, const QString& aChannel);
  bool ProcessChannelMessage(const TIRCMessage* aMessage);
  bool ProcessPrivChannelMessage(const TIRCMessage* aMessage);
  // The user's own private message, once sent.
  bool PostProcessPrivChannelMessage(const TIRCMessage* aMessage);
  void CopyServerList(TIRCThread* aThread);
  void ClearServerPage();
  void EnableButtons(bool aEnabled);
  void SetAwayStatus(const QString& aNickname, bool aIsAway);
  // Another user (or the own one) changed nickname: every channel list renames
  // the user, and a private sub-tab of the old name follows.
  bool UpdateNickname(const QString& aOldNickname, const QString& aNewNickname);
  void UpdateCfg();

  // --- IChatTabBody (the sub-pages)
  void DisconnectIRC(bool aSendMsg) override;
  void SendCloseAllTabs() override;
  void PartChannel(const QString& aChannel) override;

  // --- IChatSubTabHost (the sub-tabs' panels)
  bool AddPendingMsg(std::unique_ptr<TIRCMessage>& aMessage) override;
  QString GetNickname() override;
  bool UpdateNickname(const QString& aNickname) override;
  int ChatPanelStatus() override;
  void SetScreenCursor() override;
  void HideAllPanels() override;
  bool AddChannelTab(const QString& aChannel, int& aPageID) override;
  bool ShowChannelTab(const QString& aChannel) override;
  bool CloseChannelTab(const QString& aChannel) override;
  bool RenameChannelTab(const QString& aOldChannel, const QString& aNewChannel) override;
  void ProcessChannelModeMessage(const QString& aChannel, const QString& aMode) override;
  bool SearchPrivChannelTabPage(const QString& aDstNickname) override;

  // The newest sub-tab of that name; nullptr when none.
  TBrowserTabPage* ChannelPage(const QString& aChannel) const;
  TBrowserTabPage* PrivatePage(const QString& aDstNickname) const;
  TBrowserTabPage* ServerPage() const;
  // The private sub-tab of that nickname, made when missing.
  TBrowserTabPage* FindOrAddPrivatePage(const QString& aDstNickname);

  TTabPage* AddPage(int aPageType, bool aSwitchToNewPage, int aTask, bool aHidden) override;

 protected:
  void CreateControls() override;

 private:
  IChatTabOwner* Owner() const;
  TChatTabHeader* Header() const;
  bool Same(const QString& aLeft, const QString& aRight) const;
  // Highlights the page, then lets its panel show the message.
  bool Deliver(TBrowserTabPage* aPage, const TIRCMessage* aMessage);
  // A JOIN echo of the own user gives its sub-tab the server's spelling.
  void TakeServerSpelling(TBrowserTabPage* aPage, const TIRCMessage* aMessage);

  TDownloadManager* FDownloadManager = nullptr;
  TChatCaseMapping FCaseMapping = TChatCaseMapping::Rfc1459;
};

// The panels of the chat sub-pages; nullptr for another page or none.
TChatServerPanel* ServerPanelOf(const TTabPage* aPage);
TChatChannelPanel* ChannelPanelOf(const TTabPage* aPage);
TChatPrivChannelPanel* PrivatePanelOf(const TTabPage* aPage);

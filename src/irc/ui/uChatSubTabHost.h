#pragma once
// What a chat sub-tab's panel asks of the chat tab around it: its inner tab
// body implements this, and a panel reaches it through its own page (the
// body is the page's parent). Every call answers false, an empty text or 0,
// or does nothing, when the panel sits outside a chat body.
//
// Main thread only.
#include <QString>
#include <memory>

class TWinControl;
class TIRCMessage;

class IChatSubTabHost {
 public:
  // Queues a request for the IRC thread; true means the thread owns it now
  // (aMessage is emptied), otherwise the caller keeps it.
  virtual bool AddPendingMsg(std::unique_ptr<TIRCMessage>& aMessage) = 0;
  // The connection's current nickname.
  virtual QString GetNickname() = 0;
  // The server reported the connection's nickname; an empty one is ignored.
  virtual bool UpdateNickname(const QString& aNickname) = 0;
  // The chat tab's status code (0 idle, 1 initialising, 2 busy, 3 error).
  virtual int ChatPanelStatus() = 0;
  virtual void SetScreenCursor() = 0;
  // Closes the chat tab's slide-out bookmark panel.
  virtual void HideAllPanels() = 0;

  // --- Channel sub-tabs, found by their name as the server spells it.
  virtual bool AddChannelTab(const QString& aChannel, int& aPageID) = 0;
  virtual bool ShowChannelTab(const QString& aChannel) = 0;
  virtual bool CloseChannelTab(const QString& aChannel) = 0;
  virtual bool RenameChannelTab(const QString& aOldChannel, const QString& aNewChannel) = 0;
  virtual void ProcessChannelModeMessage(const QString& aChannel, const QString& aMode) = 0;
  // Shows the private sub-tab of that exact nickname, made when missing.
  virtual bool SearchPrivChannelTabPage(const QString& aDstNickname) = 0;

 protected:
  ~IChatSubTabHost() = default;
};

// The host of a sub-tab's panel: the parent of the panel's page; nullptr outside one.
IChatSubTabHost* ChatSubTabHostOf(const TWinControl& aPanel);

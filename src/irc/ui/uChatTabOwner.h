#pragma once
// What the chat tab's inner strip and body ask of the chat tab around them
// (their parent): the chat tab panel implements it. Every call answers false,
// an empty text or 0, or does nothing, when the strip sits elsewhere.
//
// Main thread only.
#include <QString>
#include <memory>

class TIRCMessage;

class IChatTabOwner {
 public:
  // Hands a request to the IRC thread; true means the thread owns it now.
  virtual bool AddPendingMsg(std::unique_ptr<TIRCMessage>& aMessage) = 0;
  virtual QString Nickname() = 0;
  // Ignored for an empty nickname.
  virtual void SetNickname(const QString& aNickname) = 0;
  // 0 idle, 1 initialising, 2 busy, 3 error.
  virtual int ChatStatus() = 0;
  virtual void SetChatCursor() = 0;
  // Ends the connection (the server sub-tab went); aSendMsg asks for the result.
  virtual void DisconnectIRC(bool aSendMsg) = 0;
  // Queues a PART for the channel.
  virtual void PartChannel(const QString& aChannel) = 0;
  // Hides the slide-out bookmark explorer, at once or after its delay.
  virtual void HideAllPanels(bool aImmediately) = 0;
  // Posts the chat tab the request to close every sub-tab.
  virtual bool PostCloseAllTabs() = 0;

 protected:
  ~IChatTabOwner() = default;
};

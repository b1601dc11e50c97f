#pragma once
// A private-conversation sub-tab of the chat tab: the conversation with one
// other user in a rich-text view, an input line and a Send button below it.
// The view shows private messages exactly as received (formatting codes
// included); the own lines appear once the IRC thread has sent them.
//
// Main thread only.
#include <QString>

#include "ui/pages/uPagePanelLinks.h"
#include "ui/pages/uTabContentsPanel.h"
#include "foundation/uConfigRecords.h"

class TBrowserTabPage;
class IChatSubTabHost;
class TEdit;
class TIRCMessage;
class TPanel;
class TRichEdit;
class TSpeedButton;

class TChatPrivChannelPanel final : public TTabContentsPanel, public IChatPrivChannelPanel {
 public:
  explicit TChatPrivChannelPanel(TComponent* AOwner);

  // --- What the private page calls
  // Shows a private message; false for any other kind (nothing changes).
  bool ProcessIRCMessage(const TIRCMessage* aMessage);
  void EnableButtons(bool aEnabled);
  void ClearPanel();
  QString GetTabCaption(int) override { return FDstNickname; }
  void SetDstNickname(const QString& aNickname) override { FDstNickname = aNickname; }
  const QString& DstNickname() const { return FDstNickname; }
  void SetFocusedComponent() override;
  void UpdateTranslation() override;
  void UpdateCfg() override;
  void SetDownloadManager(TDownloadManager* aValue) override;

  QString Nickname();
  // Send button and Enter released in the input line.
  void SendChatText();
  TEdit* ChatEdt() const { return FChatEdt; }
  TSpeedButton* SendBtn() const { return FSendBtn; }
  TPanel* ChatPnl() const { return FChatPnl; }
  TRichEdit* ChatMem() const { return FChatMem; }

 protected:
  void CreateObjects() override;
  void LoadStatusImages() override;

 private:
  IChatSubTabHost* Host() const;
  void ArrangeBar();

  QString FDstNickname;
  TIRCConfig FIRCConfig;
  TPanel* FChatPnl = nullptr;
  TEdit* FChatEdt = nullptr;
  TSpeedButton* FSendBtn = nullptr;
  TRichEdit* FChatMem = nullptr;
};

// Makes the private sub-tab's panel (page type 20) for aPage (owner and parent); the program's
// panel table names it.
TTabContentsPanel* CreateChatPrivChannelPanel(TBrowserTabPage& aPage);

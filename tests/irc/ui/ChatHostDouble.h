#pragma once
// A chat tab body as a sub-tab's panel reaches it: it keeps every request the
// panel queues (or refuses them), records the sub-tab calls and answers with
// the sub-tabs a test says exist. A plain control between it and the panel
// stands for the panel's page.
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "irc/uIRCMessage.h"
#include "irc/ui/uChatSubTabHost.h"
#include "platform/vcl/Controls.h"

class TChatHostDouble final : public TWinControl, public IChatSubTabHost {
 public:
  explicit TChatHostDouble(TComponent* AOwner);

  bool AddPendingMsg(std::unique_ptr<TIRCMessage>& aMessage) override;
  QString GetNickname() override { return Nickname; }
  bool UpdateNickname(const QString& aNickname) override;
  int ChatPanelStatus() override { return Status; }
  void SetScreenCursor() override {}
  void HideAllPanels() override { ++HideCalls; }
  bool AddChannelTab(const QString& aChannel, int& aPageID) override;
  bool ShowChannelTab(const QString& aChannel) override;
  bool CloseChannelTab(const QString& aChannel) override;
  bool RenameChannelTab(const QString& aOldChannel, const QString& aNewChannel) override;
  void ProcessChannelModeMessage(const QString& aChannel, const QString& aMode) override;
  bool SearchPrivChannelTabPage(const QString& aDstNickname) override {
    Calls << QStringLiteral("SearchPrivChannelTabPage(%1)").arg(aDstNickname);
    return true;
  }

  // The page between host and panel.
  TWinControl* Page() const { return FPage; }
  // The queued requests of kind T, in order.
  template <class T>
  std::vector<const T*> Queued() const {
    std::vector<const T*> Found;
    for (const auto& Message : Requests)
      if (const auto* Typed = dynamic_cast<const T*>(Message.get())) Found.push_back(Typed);
    return Found;
  }

  QString Nickname = QStringLiteral("quill");
  int Status = 0;
  bool RefuseRequests = false;
  bool RefuseTabs = false;
  int NextPageID = 40;
  int HideCalls = 0;
  QStringList ChannelTabs;  // the open channel sub-tabs
  // Every call as "Name(args)" in order, requests excluded.
  QStringList Calls;
  std::vector<std::unique_ptr<TIRCMessage>> Requests;

 private:
  TWinControl* FPage;
};

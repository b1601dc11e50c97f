#pragma once
// One channel sub-tab of the chat tab: the conversation view with the read-only
// topic line above it and the input line below, the channel's nickname list on
// the right, the channel menu (away, topic, invitation, nickname change, user
// search, channel modes) and the nickname list's menu (user information,
// private conversation, operator status, kick, voice). Whatever it sends goes
// as a message object to its host; its own lines show once the IRC thread has
// sent them.
//
// Main thread only.
#include <QString>
#include <QStringList>
#include <mutex>

#include "ui/pages/uPagePanelLinks.h"
#include "ui/pages/uTabContentsPanel.h"
#include "foundation/uConfigRecords.h"
#include "irc/uIRCNicknameInfo.h"
#include "platform/vcl/VclTypes.h"

class TBrowserTabPage;
class IChatSubTabHost;
class TEdit;
class TGripSplitter;
class TIRCMessage;
class TListBoxEx;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TRichEdit;
class TSpeedButton;

class TChatChannelPanel final : public TTabContentsPanel, public IChatChannelPanel {
 public:
  // The channel modes known to the panel.
  static constexpr quint32 kAnonymous = 1;
  static constexpr quint32 kInviteOnly = 2;
  static constexpr quint32 kModerated = 4;
  static constexpr quint32 kNoOutsideMsgs = 8;
  static constexpr quint32 kQuiet = 16;
  static constexpr quint32 kPrivate = 32;
  static constexpr quint32 kSecret = 64;
  static constexpr quint32 kServerReop = 128;
  static constexpr quint32 kTopicByOper = 256;

  explicit TChatChannelPanel(TComponent* AOwner);
  ~TChatChannelPanel() override;

  // --- What the channel page and the chat tab body call
  // Shows or applies one message; true when the channel was concerned.
  bool ProcessIRCMessage(const TIRCMessage* aMessage);
  bool UpdateUserMode(const QString& aMode, const QString& aNickname);
  bool UpdateChannelMode(const QString& aMode);
  bool UpdateNickname(const QString& aOldNickname, const QString& aNewNickname);
  void EnableButtons(bool aEnabled);
  void ClearPanel();
  QString GetTabCaption(int) override { return FChannel; }
  QString Channel() override { return FChannel; }
  // Also shown in the topic line while that is empty.
  void SetChannel(const QString& aChannel) override;
  void SetFocusedComponent() override;
  void UpdateTranslation() override;
  void UpdateCfg() override;
  void SetDownloadManager(TDownloadManager* aValue) override;

  bool CopyFromNicknames(const QStringList* aSrcNicknames);
  void AddChatString(const QString& aString);

  quint32 ChannelFlags() const { return FChannelFlags; }
  bool ChannelLocal() const { return FChannel.startsWith(QLatin1Char('&')); }
  bool ChannelSafe() const { return FChannel.startsWith(QLatin1Char('!')); }
  QString Nickname();
  QString SelectedNickname();
  // The own user's and the selected user's flags (0 when not in the list).
  quint32 UserFlags();
  quint32 SelectedFlags();
  // The nicknames in list order.
  QStringList Nicknames();
  QString TopicText() const;

  // --- The user's actions, for the tests that play the user.
  void SendChatText();
  // Before a menu opens: which items show, checked and enabled.
  void PrepareChannelMenu();
  void PrepareNicknamesMenu();
  TPopupMenu* ChannelMenu() const { return FChannelMenu; }
  TPopupMenu* NicknamesMenu() const { return FNicknamesMenu; }
  // The visible items' captions of a menu, separators as "-".
  static QStringList VisibleCaptions(const TPopupMenu& aMenu);
  TEdit* ChatEdt() const { return FChatEdt; }
  TRichEdit* ChatMem() const { return FChatMem; }
  TListBoxEx* NicknamesLb() const { return FNicknamesLb; }
  const TIRCConfig& Config() const { return FIRCConfig; }

 protected:
  void CreateObjects() override;
  void DestroyObjects() override;
  void LoadStatusImages() override;

 private:
  IChatSubTabHost* Host() const;
  void CreateMenus();
  void CreateChatArea();
  void ArrangeBars();
  bool SendRequest(std::unique_ptr<TIRCMessage> aMessage);
  void AddNicknameMessage(const QString& aNickname, const QString& aText);
  void AddChannelUser(const QString& aNickname);
  bool RemoveChannelUser(const QString& aNickname);
  void RefreshList(int aTopIndex);
  void DrawNicknameItem(int aIndex, const TRect& aRect, TOwnerDrawState aState, unsigned aAction);
  void OpenPrivateConversation(const QString& aDstNickname);
  // One text from the input dialog; false when cancelled.
  bool AskText(int aCaptionSlot, int aLabelSlot, int aMaxLength, QString& aText);
  void AwayClick();
  void TopicClick();
  void InviteClick();
  void NicknameChangeClick();
  void SearchUserClick();
  void ModeClick(TMenuItem* aItem, QChar aLetter);
  void UserInfoClick();
  void ChanOpClick();
  void KickClick();
  void VoiceClick();

  // Guards FNicknames.
  std::mutex NicknamesCS;
  TIRCNicknameInfoList FNicknames;
  QString FChannel;
  quint32 FChannelFlags = 0;
  TIRCConfig FIRCConfig;

  TPanel* FChatPnl = nullptr;
  TPanel* FButtonPnl = nullptr;
  TPanel* FTopicPnl = nullptr;
  TEdit* FTopicEdt = nullptr;
  TSpeedButton* FChannelCfgBtn = nullptr;
  TEdit* FChatEdt = nullptr;
  TSpeedButton* FSendBtn = nullptr;
  TRichEdit* FChatMem = nullptr;
  TListBoxEx* FNicknamesLb = nullptr;
  TGripSplitter* FGripSplitter = nullptr;
  TPopupMenu* FChannelMenu = nullptr;
  TMenuItem* FAwayMI = nullptr;
  TMenuItem* FTopicMI = nullptr;
  TMenuItem* FInviteMI = nullptr;
  TMenuItem* FSeparator1MI = nullptr;
  TMenuItem* FNicknameChangeMI = nullptr;
  TMenuItem* FSearchUserMI = nullptr;
  // The nine mode items in the order a, i, m, n, q, p, s, r, t.
  TMenuItem* FModeMI[9] = {};
  TPopupMenu* FNicknamesMenu = nullptr;
  TMenuItem* FUserInfoMI = nullptr;
  TMenuItem* FPrivateMsgMI = nullptr;
  TMenuItem* FChanOpMsgMI = nullptr;
  TMenuItem* FKickMsgMI = nullptr;
  TMenuItem* FVoiceMsgMI = nullptr;
};

// Makes the channel sub-tab's panel (page type 19) for aPage (owner and parent); the program's
// panel table names it.
TTabContentsPanel* CreateChatChannelPanel(TBrowserTabPage& aPage);

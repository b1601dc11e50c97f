/*
 * Shows one channel inside a chat tab: the conversation log, the topic, the nickname list and the
 * input line. Messages enter through ProcessIRCMessage, which updates the nickname list,
 * FChannelFlags or the topic box and writes to the log. What the user does becomes a request
 * object that SendRequest hands to the tab found by Host; sending does not touch the nickname list
 * or the channel flags, which wait for a message to come in. NicknamesCS guards FNicknames. The
 * controls exist only after CreateObjects, so many methods test them for null.
 */
#include "irc/ui/uChatChannelPanel.h"

#include <algorithm>
#include <exception>

#include "ui/pages/uBrowserTabPage.h"
#include "foundation/uChatHelpers.h"
#include "foundation/uTextHelpers.h"
#include "irc/uIRCLog.h"
#include "irc/uIRCMessage.h"
#include "irc/ui/uChatConversationView.h"
#include "irc/ui/uChatListDrawing.h"
#include "irc/ui/uChatSubTabHost.h"
#include "irc/ui/uChatTypedLine.h"
#include "irc/ui/uChatUiHelpers.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/ListControls.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/RichEdit.h"
#include "platform/vcl/StdCtrls.h"
#include "service/manager/uDownloadManager.h"
#include "ui/controls/uGripSplitter.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/controls/uMenuItemEx.h"
#include "ui/dialogs/uDoubleInputBox.h"

namespace {

// Slots are passed to ChatText, so that UpdateTranslation can fetch a caption again; the two icon
// numbers go to LoadChatGlyph. kSlotNickname labels both the nickname change and the user search
// prompt.
constexpr int kSlotUserInfo = 139;
constexpr int kSlotPrivateMsg = 140;
constexpr int kSlotAssignOp = 141;
constexpr int kSlotRemoveOp = 142;
constexpr int kSlotKick = 143;
constexpr int kSlotHasVoice = 144;
constexpr int kSlotAway = 145;
constexpr int kSlotEditTopic = 146;
constexpr int kSlotInvite = 147;
constexpr int kSlotNicknameChange = 148;
constexpr int kSlotSearchUser = 149;
constexpr int kSlotGrantVoice = 159;
constexpr int kSlotRevokeVoice = 160;
constexpr int kSlotNickname = 161;
constexpr int kSlotSend = 192;
constexpr int kSlotNicknameError = 231;
constexpr int kSlotKickCaption = 234;
constexpr int kSlotTopicCaption = 236;
constexpr int kSlotInviteCaption = 237;
constexpr int kSlotNicknameCaption = 238;
constexpr int kSlotSearchCaption = 239;
constexpr int kSlotReason = 243;
constexpr int kSlotTopic = 245;
constexpr int kSlotGuest = 246;
constexpr int kSlotBadNickname = 260;
constexpr int kSlotNotFound = 261;
constexpr int kSlotChannelConfig = 1139;
constexpr int kIconSend = 122;
constexpr int kIconChannelMenu = 200;
// The input limit of the two nickname prompts; names that come in with messages are not cut to it.
constexpr int kMaxNickname = 9;

// The channel menu's mode items: letter, caption slot, flag.
struct TModeRow {
  char Letter;
  int Slot;
  quint32 Flag;
};
// A row's index is also the index of its item in FModeMI, and the loops over both run to a literal
// 9, so a new row means changing the size, the loops and FModeMI together.
constexpr TModeRow kModes[9] = {
    {'a', 150, TChatChannelPanel::kAnonymous},    {'i', 151, TChatChannelPanel::kInviteOnly},
    {'m', 152, TChatChannelPanel::kModerated},    {'n', 153, TChatChannelPanel::kNoOutsideMsgs},
    {'q', 154, TChatChannelPanel::kQuiet},        {'p', 155, TChatChannelPanel::kPrivate},
    {'s', 156, TChatChannelPanel::kSecret},       {'r', 157, TChatChannelPanel::kServerReop},
    {'t', 158, TChatChannelPanel::kTopicByOper},
};

// The user-mode letters a channel panel follows.
quint32 UserModeFlag(QChar aLetter) {
  // The letters a, i, r and s mean something else here than in kModes ("r" is kRestrConn for a
  // user, kServerReop for a channel), so the two lookups must stay apart. 0 means the letter is
  // not followed, and ApplyModes then skips it.
  switch (aLetter.unicode()) {
    case 'O': return TIRCNicknameInfo::kChannelCreator;
    case 'a': return TIRCNicknameInfo::kAway;
    case 'i': return TIRCNicknameInfo::kInvisible;
    case 'o': return TIRCNicknameInfo::kChanOperator;
    case 'r': return TIRCNicknameInfo::kRestrConn;
    case 's': return TIRCNicknameInfo::kRecNotices;
    case 'v': return TIRCNicknameInfo::kVoice;
    case 'w': return TIRCNicknameInfo::kRecWallops;
    default: return 0;
  }
}

quint32 ChannelModeFlag(QChar aLetter) {
  for (const TModeRow& Row : kModes)
    if (aLetter == QLatin1Char(Row.Letter)) return Row.Flag;
  return 0;
}

// Walks "+ab-c" over a flag word: + sets, - clears, the letters aFlagOf knows
// change their bit.
template <class TFlagOf>
quint32 ApplyModes(quint32 aFlags, const QString& aMode, TFlagOf aFlagOf) {
  // Letters before any sign count as set. "+o-v" on a word holding only kVoice first adds
  // kChanOperator, then clears kVoice; a sign holds until the next one, so "+ov" sets both.
  bool Setting = true;
  for (const QChar C : aMode) {
    if (C == QLatin1Char('+')) {
      Setting = true;
    } else if (C == QLatin1Char('-')) {
      Setting = false;
    } else if (const quint32 Flag = aFlagOf(C)) {
      aFlags = Setting ? (aFlags | Flag) : (aFlags & ~Flag);
    }
  }
  return aFlags;
}

bool IsModeText(const QString& aMode) {
  // A sign and at least one more character: "+o" passes, "o" and a lone "+" do not.
  return aMode.size() >= 2 && (aMode[0] == QLatin1Char('+') || aMode[0] == QLatin1Char('-'));
}

TMenuItem* AddItem(TPopupMenu& aMenu, int aSlot, std::function<void()> aClick) {
  TMenuItem* Item = aMenu.Items().Add(std::make_unique<TMenuItemEx>(&aMenu));
  // A caption of "-" makes the item a separator line, which is why slot 0 stands for one.
  Item->SetCaption(aSlot != 0 ? ChatText(aSlot) : QStringLiteral("-"));
  if (aClick) Item->OnClick = [Click = std::move(aClick)](TObject*) { Click(); };
  return Item;
}

}  // namespace

TChatChannelPanel::TChatChannelPanel(TComponent* AOwner) : TTabContentsPanel(AOwner) {}

TChatChannelPanel::~TChatChannelPanel() = default;

IChatSubTabHost* TChatChannelPanel::Host() const { return ChatSubTabHostOf(*this); }

// --- Building -------------------------------------------------------------------------

void TChatChannelPanel::CreateObjects() {
  TTabContentsPanel::CreateObjects();
  try {
    // The list box's right-click handler opens FNicknamesMenu without a null test, so the menu has
    // to exist before the box does.
    CreateMenus();
    FNicknamesLb = TComponent::CreateOwned<TListBoxEx>(*this);
    FNicknamesLb->SetParent(this);
    FNicknamesLb->SetAlign(alRight);
    FNicknamesLb->SetWidth(ChatScaled(200));
    FNicknamesLb->SetColor(clWhite);
    FNicknamesLb->SetShowFocusRect(false);
    // A virtual list keeps no strings: SetCount gives it the number of rows and OnData supplies a
    // row's text when asked, so a change to FNicknames has to be followed by a new count.
    FNicknamesLb->SetStyle(lbVirtualOwnerDraw);
    FNicknamesLb->SetCustomDrawItem(true);
    FNicknamesLb->SetTabStop(true);
    FNicknamesLb->SetTabOrder(1);
    FNicknamesLb->OnMouseUp = [this](TObject*, TMouseButton aButton, TShiftState, int X, int Y) {
      if (aButton != mbRight) return;
      const TPoint At = FNicknamesLb->ClientToScreen(TPoint{X, Y});
      FNicknamesMenu->Popup(At.X, At.Y);
    };
    FNicknamesLb->OnData = [this](TWinControl*, int Index, QString& Data) {
      const std::lock_guard<std::mutex> Lock(NicknamesCS);
      // A row can be asked for after the list has shrunk, so the index is checked under the lock
      // and a stale one gives an empty text.
      Data = (Index >= 0 && Index < FNicknames.Count()) ? FNicknames[Index]->Nickname : QString();
    };
    FNicknamesLb->OnCustomDrawItem = [this](TWinControl*, int aIndex, const TRect& aRect, TOwnerDrawState aState,
                                            unsigned aAction) { DrawNicknameItem(aIndex, aRect, aState, aAction); };
    FNicknamesLb->OnDblClick = [this](TObject*) { OpenPrivateConversation(SelectedNickname()); };
    FNicknamesLb->OnKeyDown = [this](TObject*, int& Key, TShiftState) {
      if (Key == kKeyEnter) OpenPrivateConversation(SelectedNickname());
    };

    FGripSplitter = TComponent::CreateOwned<TGripSplitter>(*this);
    FGripSplitter->SetParent(this);
    FGripSplitter->SetAlign(alRight);
    FGripSplitter->SetWidth(ChatScaled(5));
    FGripSplitter->SetDots(5);
    FGripSplitter->SetBkgColor(clBtnFace);
    FGripSplitter->SetTabStop(false);
    FGripSplitter->OnMouseMove = [this](TObject*, TShiftState, int, int) { NotifyMouseMove(); };
    CreateChatArea();
  } catch (const std::exception& E) {
    qCWarning(lcIrc) << "the channel sub-tab's controls could not be made:" << E.what();
  }
  // Runs even when the building above broke off; it tests each control for null, so what was made
  // still gets its texts.
  UpdateTranslation();
}

void TChatChannelPanel::CreateMenus() {
  FNicknamesMenu = TComponent::CreateOwned<TPopupMenu>(*this);
  FUserInfoMI = AddItem(*FNicknamesMenu, kSlotUserInfo, [this] { UserInfoClick(); });
  FPrivateMsgMI = AddItem(*FNicknamesMenu, kSlotPrivateMsg, [this] { OpenPrivateConversation(SelectedNickname()); });
  FChanOpMsgMI = AddItem(*FNicknamesMenu, kSlotAssignOp, [this] { ChanOpClick(); });
  FKickMsgMI = AddItem(*FNicknamesMenu, kSlotKick, [this] { KickClick(); });
  FVoiceMsgMI = AddItem(*FNicknamesMenu, kSlotHasVoice, [this] { VoiceClick(); });
  FNicknamesMenu->OnPopup = [this](TObject*) { PrepareNicknamesMenu(); };

  FChannelMenu = TComponent::CreateOwned<TPopupMenu>(*this);
  FAwayMI = AddItem(*FChannelMenu, kSlotAway, [this] { AwayClick(); });
  FTopicMI = AddItem(*FChannelMenu, kSlotEditTopic, [this] { TopicClick(); });
  FInviteMI = AddItem(*FChannelMenu, kSlotInvite, [this] { InviteClick(); });
  FNicknameChangeMI = AddItem(*FChannelMenu, kSlotNicknameChange, [this] { NicknameChangeClick(); });
  FSearchUserMI = AddItem(*FChannelMenu, kSlotSearchUser, [this] { SearchUserClick(); });
  FSeparator1MI = AddItem(*FChannelMenu, 0, nullptr);
  for (int I = 0; I < 9; ++I) {
    const QChar Letter = QLatin1Char(kModes[I].Letter);
    FModeMI[I] = AddItem(*FChannelMenu, kModes[I].Slot, nullptr);
    FModeMI[I]->OnClick = [this, I, Letter](TObject*) { ModeClick(FModeMI[I], Letter); };
  }
  FChannelMenu->OnPopup = [this](TObject*) { PrepareChannelMenu(); };
}

void TChatChannelPanel::CreateChatArea() {
  FChatPnl = MakeChatBar(*this, this, alClient, 0);
  FChatPnl->SetTabOrder(0);
  FChatPnl->OnMouseMove = [this](TObject*, TShiftState, int, int) { NotifyMouseMove(); };

  FTopicPnl = MakeChatBar(*this, FChatPnl, alTop, 0);
  FTopicPnl->OnResize = [this](TObject*) { ArrangeBars(); };
  FChannelCfgBtn = MakeChatButton(*this, FTopicPnl);
  FChannelCfgBtn->OnClick = [this](TObject*) {
    const TPoint Corner = FChannelCfgBtn->ClientToScreen(TPoint{0, FChannelCfgBtn->Height()});
    FChannelMenu->Popup(Corner.X, Corner.Y);
  };
  FTopicEdt = TComponent::CreateOwned<TEdit>(*this);
  FTopicEdt->SetParent(FTopicPnl);
  FTopicEdt->SetReadOnly(true);
  FTopicEdt->SetTabStop(false);
  FTopicEdt->SetBorderStyle(bsNone);
  FTopicEdt->SetTop(ChatScaled(3));
  FTopicEdt->OnEnter = [this](TObject*) {
    if (IChatSubTabHost* Chat = Host()) Chat->HideAllPanels();
  };
  // The bar was made with height 0 and takes its height from the edit, with 3 scaled pixels above
  // and 3 below.
  FTopicPnl->SetHeight(FTopicEdt->Top() + FTopicEdt->Height() + ChatScaled(3));

  FButtonPnl = MakeChatBar(*this, FChatPnl, alBottom, ChatScaled(28));
  FButtonPnl->SetTabOrder(0);
  FButtonPnl->OnResize = [this](TObject*) { ArrangeBars(); };
  FSendBtn = MakeChatButton(*this, FButtonPnl);
  FSendBtn->OnClick = [this](TObject*) {
    SendChatText();
    if (IChatSubTabHost* Chat = Host()) Chat->HideAllPanels();
  };
  FChatEdt = MakeChatInput(*this, FButtonPnl, [this] { SendChatText(); }, [this] {
    if (IChatSubTabHost* Chat = Host()) Chat->HideAllPanels();
  });

  FChatMem = MakeChatLog(*this, FChatPnl);
  FChatMem->SetTabStop(false);
  ArrangeBars();
}

void TChatChannelPanel::ArrangeBars() {
  const int Left = ChatScaled(3);
  // OnResize is set before the button and the edit are made, so a resize during building can come
  // here with some of them still null.
  if (FTopicPnl != nullptr && FChannelCfgBtn != nullptr && FTopicEdt != nullptr) {
    FChannelCfgBtn->SetLeft(FTopicPnl->Width() - ChatScaled(26));
    // With a scale of 1 and a bar 300 wide, the button starts at 274 and the edit spans 3 to 271,
    // leaving 3 free before the button. The max keeps the width from going negative: for a bar 30
    // wide it would be 4 - 3 - 3 = -2.
    FTopicEdt->SetBounds(Left, ChatScaled(3), std::max(0, FChannelCfgBtn->Left() - ChatScaled(3) - Left),
                         FTopicEdt->Height());
  }
  if (FButtonPnl != nullptr && FSendBtn != nullptr && FChatEdt != nullptr) {
    FSendBtn->SetLeft(FButtonPnl->Width() - ChatScaled(26));
    FChatEdt->SetBounds(Left, ChatScaled(3), std::max(0, FSendBtn->Left() - ChatScaled(3) - Left), FChatEdt->Height());
  }
}

void TChatChannelPanel::DestroyObjects() {
  {
    // The block ends the lock before the base class runs, so nothing called from there meets
    // NicknamesCS already held.
    const std::lock_guard<std::mutex> Lock(NicknamesCS);
    FNicknames.ClearAndFree();
  }
  TTabContentsPanel::DestroyObjects();
}

void TChatChannelPanel::LoadStatusImages() {
  TTabContentsPanel::LoadStatusImages();
  LoadChatGlyph(FSendBtn, kIconSend, DownloadManager());
  LoadChatGlyph(FChannelCfgBtn, kIconChannelMenu, DownloadManager());
}

void TChatChannelPanel::UpdateTranslation() {
  TTabContentsPanel::UpdateTranslation();
  // The separator is left out because its caption is not a translated text. The operator and voice
  // items get their general captions here; PrepareNicknamesMenu sets the fitting ones each time
  // the menu opens.
  const std::pair<TMenuItem*, int> kCaptions[] = {
      {FUserInfoMI, kSlotUserInfo}, {FPrivateMsgMI, kSlotPrivateMsg},   {FChanOpMsgMI, kSlotAssignOp},
      {FKickMsgMI, kSlotKick},      {FVoiceMsgMI, kSlotHasVoice},       {FAwayMI, kSlotAway},
      {FTopicMI, kSlotEditTopic},   {FInviteMI, kSlotInvite},           {FNicknameChangeMI, kSlotNicknameChange},
      {FSearchUserMI, kSlotSearchUser}};
  for (const auto& [Item, Slot] : kCaptions)
    if (Item != nullptr) Item->SetCaption(ChatText(Slot));
  for (int I = 0; I < 9; ++I)
    if (FModeMI[I] != nullptr) FModeMI[I]->SetCaption(ChatText(kModes[I].Slot));
  if (FChannelCfgBtn != nullptr) FChannelCfgBtn->SetHint(ChatText(kSlotChannelConfig));
  if (FSendBtn != nullptr) FSendBtn->SetHint(ChatText(kSlotSend));
}

void TChatChannelPanel::UpdateCfg() {
  TTabContentsPanel::UpdateCfg();
  if (TDownloadManager* Manager = DownloadManager()) FIRCConfig = Manager->GetIRCConfig();
}

void TChatChannelPanel::SetDownloadManager(TDownloadManager* aValue) {
  // The base class goes first, since UpdateCfg asks DownloadManager() for the value just set.
  TTabContentsPanel::SetDownloadManager(aValue);
  UpdateCfg();
}

void TChatChannelPanel::SetFocusedComponent() {
  // A call for a panel that is not showing must not pull the focus out of the one in use, so
  // Showing is asked first; CanFocus covers an edit that cannot take it, such as a disabled one.
  if (Showing() && FChatEdt != nullptr && FChatEdt->CanFocus()) FChatEdt->SetFocus();
}

void TChatChannelPanel::EnableButtons(bool aEnabled) {
  for (TWinControl* Control : std::initializer_list<TWinControl*>{FSendBtn, FChatMem, FNicknamesLb, FChatEdt})
    if (Control != nullptr) Control->SetEnabled(aEnabled);
  if (aEnabled && SelectedPageID() == PageID()) SetFocusedComponent();
}

void TChatChannelPanel::ClearPanel() {
  if (FChatEdt != nullptr) FChatEdt->SetText(QString());
  if (FChatMem != nullptr) FChatMem->SetText(QString());
  const std::lock_guard<std::mutex> Lock(NicknamesCS);
  FNicknames.ClearAndFree();
  if (FNicknamesLb != nullptr) FNicknamesLb->SetCount(0);
}

void TChatChannelPanel::SetChannel(const QString& aChannel) {
  FChannel = aChannel;
  // Until a topic is known the box shows the channel's name; a text already there is kept.
  // ProcessIRCMessage falls back to the name as well when a topic arrives empty.
  if (FTopicEdt != nullptr && FTopicEdt->Text().isEmpty()) FTopicEdt->SetText(aChannel);
}

QString TChatChannelPanel::TopicText() const { return FTopicEdt != nullptr ? FTopicEdt->Text() : QString(); }

// --- Reads -------------------------------------------------------------------------

QString TChatChannelPanel::Nickname() {
  IChatSubTabHost* Chat = Host();
  return Chat != nullptr ? Chat->GetNickname() : QString();
}

QString TChatChannelPanel::SelectedNickname() {
  if (FNicknamesLb == nullptr) return QString();
  // No selection and an index past the end both give an empty name, which the menu handlers take
  // as nobody to act on.
  const int Index = FNicknamesLb->ItemIndex();
  const std::lock_guard<std::mutex> Lock(NicknamesCS);
  return (Index >= 0 && Index < FNicknames.Count()) ? FNicknames[Index]->Nickname : QString();
}

quint32 TChatChannelPanel::UserFlags() {
  // Asked before the lock is taken, so that the tab's code does not run under NicknamesCS.
  const QString Own = Nickname();
  const std::lock_guard<std::mutex> Lock(NicknamesCS);
  const int Index = FNicknames.SearchNickname(Own);
  // 0 while the own name is not in the list, so the operator items of both menus stay hidden until
  // it is.
  return Index >= 0 ? FNicknames[Index]->Flags : 0;
}

quint32 TChatChannelPanel::SelectedFlags() {
  if (FNicknamesLb == nullptr) return 0;
  const int Index = FNicknamesLb->ItemIndex();
  const std::lock_guard<std::mutex> Lock(NicknamesCS);
  return (Index >= 0 && Index < FNicknames.Count()) ? FNicknames[Index]->Flags : 0;
}

QStringList TChatChannelPanel::Nicknames() {
  QStringList Names;
  const std::lock_guard<std::mutex> Lock(NicknamesCS);
  for (int I = 0; I < FNicknames.Count(); ++I) Names << FNicknames[I]->Nickname;
  return Names;
}

// --- The conversation view -------------------------------------------------------------

void TChatChannelPanel::AddChatString(const QString& aString) {
  if (FChatEdt == nullptr) return;
  // Writing to the log may move the focus. It is given back only if the input line had it, so a
  // user busy elsewhere is not interrupted while messages come in.
  const bool HadFocus = FChatEdt->Focused();
  TChatConversationView(FChatMem).AddChatString(FIRCConfig, aString);
  if (HadFocus) SetFocusedComponent();
}

void TChatChannelPanel::AddNicknameMessage(const QString& aNickname, const QString& aText) {
  if (FChatEdt == nullptr) return;
  const bool HadFocus = FChatEdt->Focused();
  TChatConversationView(FChatMem).AddNicknameMessage(FIRCConfig, aNickname, aText);
  if (HadFocus) SetFocusedComponent();
}

// Returns true when the message was taken, and false when it is null, names someone this channel
// does not list, or raised an exception on the way. Each static_cast relies on MsgType matching
// the object's class, so a message class and its type have to change together.
bool TChatChannelPanel::ProcessIRCMessage(const TIRCMessage* aMessage) {
  if (aMessage == nullptr) return false;
  try {
    switch (aMessage->MsgType()) {
      case IRC_MSG_JOIN:
        AddChannelUser(static_cast<const TIRCMessageJoin*>(aMessage)->Nickname);
        AddChatString(aMessage->AsString());
        return true;
      case IRC_MSG_PRIVATE_MESSAGE: {
        const auto* M = static_cast<const TIRCMessagePrivateMessage*>(aMessage);
        if (const QString Action = M->ActionLine(); !Action.isEmpty())
          AddChatString(Action);
        else
          AddNicknameMessage(M->Nickname, M->CleanMsg());
        return true;
      }
      case IRC_MSG_SAY: {
        const auto* M = static_cast<const TIRCMessageSay*>(aMessage);
        AddNicknameMessage(M->Nickname, M->CleanMsg());
        return true;
      }
      case IRC_MSG_CHANNEL_MODE: {
        const auto* M = static_cast<const TIRCMessageChannelMode*>(aMessage);
        if (M->Mode.size() < 2) return false;
        const QChar Second = M->Mode[1];
        // The first letter after the sign decides for the whole text: "+o" with a nickname in
        // Params goes to UpdateUserMode, "+m" straight to UpdateChannelMode.
        const bool UserMode = Second == QLatin1Char('O') || Second == QLatin1Char('o') || Second == QLatin1Char('v');
        if ((UserMode && UpdateUserMode(M->Mode, M->Params)) || UpdateChannelMode(M->Mode)) {
          AddChatString(aMessage->AsString());
          return true;
        }
        return false;
      }
      case IRC_MSG_TOPIC: {
        const auto* M = static_cast<const TIRCMessageTopic*>(aMessage);
        const QString Topic = M->CleanTopic();
        if (FTopicEdt != nullptr) FTopicEdt->SetText(Topic.isEmpty() ? FChannel : Topic);
        // A change by someone shows in the conversation; the topic given on
        // joining only in the topic box.
        if (!M->Nickname.isEmpty()) AddChatString(StripIRCFormatting(M->Text()));
        return true;
      }
      case IRC_MSG_USER_MODE: {
        const auto* M = static_cast<const TIRCMessageUserMode*>(aMessage);
        if (!UpdateUserMode(M->Mode, M->Nickname)) return false;
        AddChatString(aMessage->AsString());
        return true;
      }
      case IRC_MSG_WHO: {
        const bool HadFocus = FChatEdt != nullptr && FChatEdt->Focused();
        TChatConversationView(FChatMem).ShowWhoResults(
            FIRCConfig, static_cast<const TIRCMessageWho*>(aMessage)->WhoResults, ChatText(kSlotNotFound));
        if (HadFocus) SetFocusedComponent();
        return true;
      }
      case IRC_MSG_QUIT:
      case IRC_MSG_PART:
      case IRC_MSG_KICK: {
        QString Gone;
        // The classes name the one who leaves differently: Nickname for a quit or a part, Target
        // for a kick.
        if (const auto* M = dynamic_cast<const TIRCMessageQuit*>(aMessage)) Gone = M->Nickname;
        if (const auto* M = dynamic_cast<const TIRCMessagePart*>(aMessage)) Gone = M->Nickname;
        if (const auto* M = dynamic_cast<const TIRCMessageKick*>(aMessage)) Gone = M->Target;
        // A quit names no channel, so a name missing from this list means the person was not here,
        // and no line is shown.
        if (!RemoveChannelUser(Gone)) return false;
        AddChatString(aMessage->AsString());
        return true;
      }
      case IRC_MSG_NICKNAMES_LIST:
        return CopyFromNicknames(&static_cast<const TIRCMessageNicknamesList*>(aMessage)->NicknameList);
      default:
        AddChatString(aMessage->AsString());
        return true;
    }
  } catch (const std::exception& E) {
    qCWarning(lcIrc) << "the channel sub-tab could not show a message:" << E.what();
    return false;
  }
}

// --- The nickname list ------------------------------------------------------------------

void TChatChannelPanel::RefreshList(int aTopIndex) {
  // The caller holds NicknamesCS: the count is read here without locking, and locking again would
  // hang, as the mutex is not recursive. aTopIndex puts back the scroll position read before the
  // change; -1 leaves it alone, for a list replaced as a whole.
  if (FNicknamesLb == nullptr) return;
  FNicknamesLb->SetCount(FNicknames.Count());
  if (aTopIndex >= 0) FNicknamesLb->SetTopIndex(std::min(aTopIndex, FNicknames.Count()));
  FNicknamesLb->Invalidate();
}

// Replaces the whole list, so the flags gathered so far go with the old entries. A null source
// just empties it and still counts as success; false is returned when the controls were not built.
bool TChatChannelPanel::CopyFromNicknames(const QStringList* aSrcNicknames) {
  if (FNicknamesLb == nullptr || FChatEdt == nullptr) return false;
  const std::lock_guard<std::mutex> Lock(NicknamesCS);
  FNicknames.ClearAndFree();
  if (aSrcNicknames != nullptr) {
    static_cast<void>(FNicknames.AddNicknames(aSrcNicknames));
    FNicknames.SortList();
  }
  RefreshList(-1);
  return true;
}

void TChatChannelPanel::AddChannelUser(const QString& aNickname) {
  if (FNicknamesLb == nullptr || FChatEdt == nullptr) return;
  // Read before the change, as a new row count may move the scroll position.
  const int Top = FNicknamesLb->TopIndex();
  const std::lock_guard<std::mutex> Lock(NicknamesCS);
  if (FNicknames.AddNickname(aNickname)) FNicknames.SortList();
  RefreshList(Top);
}

bool TChatChannelPanel::RemoveChannelUser(const QString& aNickname) {
  if (FNicknamesLb == nullptr || FChatEdt == nullptr) return false;
  const int Top = FNicknamesLb->TopIndex();
  const std::lock_guard<std::mutex> Lock(NicknamesCS);
  const bool Removed = FNicknames.RemoveNickname(aNickname);
  RefreshList(Top);
  return Removed;
}

bool TChatChannelPanel::UpdateNickname(const QString& aOldNickname, const QString& aNewNickname) {
  if (FNicknamesLb == nullptr) return false;
  const int Top = FNicknamesLb->TopIndex();
  const std::lock_guard<std::mutex> Lock(NicknamesCS);
  // Sorted again at once, so that later searches find the new name.
  const bool Renamed = FNicknames.UpdateNickname(aOldNickname, aNewNickname);
  if (Renamed) FNicknames.SortList();
  RefreshList(Top);
  return Renamed;
}

bool TChatChannelPanel::UpdateUserMode(const QString& aMode, const QString& aNickname) {
  if (!IsModeText(aMode)) return false;
  {
    // The block frees the lock before Invalidate, since drawing a row takes it too.
    const std::lock_guard<std::mutex> Lock(NicknamesCS);
    const int Index = FNicknames.SearchNickname(aNickname);
    if (Index < 0) return false;
    FNicknames[Index]->Flags = ApplyModes(FNicknames[Index]->Flags, aMode, UserModeFlag);
  }
  if (FNicknamesLb != nullptr) FNicknamesLb->Invalidate();
  return true;
}

bool TChatChannelPanel::UpdateChannelMode(const QString& aMode) {
  // Letters without a row in kModes leave the word as it is, so "+mb" sets kModerated alone. The
  // result shows the next time PrepareChannelMenu runs.
  FChannelFlags = ApplyModes(FChannelFlags, aMode, ChannelModeFlag);
  return true;
}

void TChatChannelPanel::DrawNicknameItem(int aIndex, const TRect& aRect, TOwnerDrawState aState, unsigned aAction) {
  TCanvasLock Lock(FNicknamesLb->Canvas());
  // An action that is only a focus change needs no drawing, as CreateObjects switched the focus
  // rectangle off for this box.
  if ((aAction & (win::ODA_DRAWENTIRE | win::ODA_SELECT)) == 0) return;
  QString Name;
  quint32 Flags = 0;
  {
    // Name and flags are copied so that the lock is not held while drawing. A row past the end is
    // skipped, since the list may have shrunk since the paint was asked for.
    const std::lock_guard<std::mutex> Guard(NicknamesCS);
    if (aIndex < 0 || aIndex >= FNicknames.Count()) return;
    Name = FNicknames[aIndex]->Nickname;
    Flags = FNicknames[aIndex]->Flags;
  }
  if (Name.isEmpty()) return;
  const bool Selected = (aState & odSelected) != 0 || aIndex == FNicknamesLb->ItemIndex();
  const TChatItemColors Colors = DrawChatItemBackground(*FNicknamesLb, aRect, Selected);
  const TNicknameLook Look = NicknameLook(Flags);
  const TRect Cell{aRect.Left + 1, aRect.Top + 1, aRect.Right - 1, aRect.Bottom - 1};
  DrawChatItemText(*FNicknamesLb, Name, Cell, Look.VoiceColor ? Colors.Voice : Colors.Text, Look.Bold, Look.Italic,
                   false);
}

// --- Sending ------------------------------------------------------------------------

bool TChatChannelPanel::SendRequest(std::unique_ptr<TIRCMessage> aMessage) {
  // Every request of this panel passes here. The callers do not look at the result, so a command
  // without a tab simply does nothing.
  IChatSubTabHost* Chat = Host();
  // A refused request is freed here without a word.
  return Chat != nullptr && Chat->AddPendingMsg(aMessage);
}

void TChatChannelPanel::SendChatText() {
  if (FChatEdt == nullptr) return;
  const TChatTypedLine Line = ParseChatTypedLine(FChatEdt->Text());
  FChatEdt->SetText(QString());
  // A command that gets here is not sent, it only leaves a notice in the log; a line that is
  // neither kind is dropped.
  if (Line.Kind == TChatLineKind::Command) {
    AddChatString(ChatUnknownCommandNotice(Line.Value));
  } else if (Line.Kind == TChatLineKind::Text) {
    // Nothing is written to the log here; a spoken line shows when an IRC_MSG_SAY comes in through
    // ProcessIRCMessage.
    auto Say = std::make_unique<TIRCMessageSay>();
    Say->Nickname = Nickname();
    Say->Channel = FChannel;
    Say->Message = Line.Value;
    SendRequest(std::move(Say));
  }
  SetFocusedComponent();
}

void TChatChannelPanel::OpenPrivateConversation(const QString& aDstNickname) {
  if (aDstNickname.isEmpty()) return;
  if (IChatSubTabHost* Chat = Host()) Chat->SearchPrivChannelTabPage(aDstNickname);
}

// Asks for one line of text in the two-field dialog with its second field hidden. A aMaxLength of
// 0 keeps the dialog's own limit, and aText is untouched when the user cancels.
bool TChatChannelPanel::AskText(int aCaptionSlot, int aLabelSlot, int aMaxLength, QString& aText) {
  TDoubleInputBoxViewer Dialog;
  Dialog.SetFormCaption(ChatText(aCaptionSlot));
  Dialog.SetLabel1(ChatText(aLabelSlot));
  Dialog.SetShowSecondInput(false);
  if (aMaxLength > 0) Dialog.SetMaxLength1(aMaxLength);
  if (!Dialog.Execute(GetParentForm(this))) return false;
  aText = Dialog.ResultStr1();
  return true;
}

// --- The channel menu ----------------------------------------------------------------

void TChatChannelPanel::PrepareChannelMenu() {
  const bool Operator = (UserFlags() & TIRCNicknameInfo::kChanOperator) != 0;
  FAwayMI->SetChecked((UserFlags() & TIRCNicknameInfo::kAway) != 0);
  FTopicMI->SetVisible(Operator);
  FInviteMI->SetVisible(Operator);
  FSeparator1MI->SetVisible(Operator);
  for (int I = 0; I < 9; ++I) {
    // The anonymous mode is offered to an operator only where ChannelLocal or ChannelSafe holds;
    // the other eight rows need operator status alone.
    const bool Anonymous = kModes[I].Flag == kAnonymous;
    FModeMI[I]->SetVisible(Operator && (!Anonymous || ChannelLocal() || ChannelSafe()));
    // Overwrites the mark ModeClick set, so a mode change that was never confirmed shows the last
    // known state again.
    FModeMI[I]->SetChecked((FChannelFlags & kModes[I].Flag) != 0);
  }
}

void TChatChannelPanel::AwayClick() {
  // The new mark decides what is asked: ticked sends the configured text, unticked sends the
  // message as constructed, with no text set here.
  FAwayMI->SetChecked(!FAwayMI->Checked());
  auto Away = std::make_unique<TIRCMessageAway>();
  Away->Nickname = Nickname();
  if (FAwayMI->Checked()) {
    Away->AwayMessage = FIRCConfig.AwayMessage;
    // An empty away text ends the away state at the server.
    Away->UserAway = !Away->AwayMessage.isEmpty();
  }
  SendRequest(std::move(Away));
}

void TChatChannelPanel::TopicClick() {
  QString Text;
  // Cancelling and an empty text both end here, so a topic cannot be cleared from this prompt.
  if (!AskText(kSlotTopicCaption, kSlotTopic, 0, Text) || Text.isEmpty()) return;
  auto Topic = std::make_unique<TIRCMessageTopic>();
  Topic->Nickname = Nickname();
  Topic->Channel = FChannel;
  Topic->Topic = Text;
  SendRequest(std::move(Topic));
}

void TChatChannelPanel::InviteClick() {
  QString Text;
  if (!AskText(kSlotInviteCaption, kSlotGuest, 0, Text) || Text.isEmpty()) return;
  auto Invite = std::make_unique<TIRCMessageInvite>();
  Invite->Nickname = Text;
  Invite->Channel = FChannel;
  SendRequest(std::move(Invite));
}

void TChatChannelPanel::NicknameChangeClick() {
  QString Text;
  if (!AskText(kSlotNicknameCaption, kSlotNickname, kMaxNickname, Text)) return;
  // An empty entry is not tested separately, as it is for the topic; IsValidNickname decides on
  // it.
  if (!IsValidNickname(Text)) {
    ShowErrorMsg(ChatText(kSlotNicknameError), ChatText(kSlotBadNickname));
    return;
  }
  auto Change = std::make_unique<TIRCMessageNicknameChange>();
  Change->OldNickname = Nickname();
  Change->NewNickname = Text;
  SendRequest(std::move(Change));
}

void TChatChannelPanel::SearchUserClick() {
  QString Text;
  if (!AskText(kSlotSearchCaption, kSlotNickname, kMaxNickname, Text)) return;
  if (!IsValidNickname(Text)) {
    ShowErrorMsg(ChatText(kSlotNicknameError), ChatText(kSlotBadNickname));
    return;
  }
  auto Who = std::make_unique<TIRCMessageWho>();
  Who->Nickname = Text;
  Who->Channel = FChannel;
  SendRequest(std::move(Who));
}

void TChatChannelPanel::ModeClick(TMenuItem* aItem, QChar aLetter) {
  // The mark is turned first and the sign follows the new state: an unticked "m" becomes ticked
  // and sends "+m", a ticked one sends "-m". FChannelFlags waits for a mode message to come in.
  aItem->SetChecked(!aItem->Checked());
  auto Mode = std::make_unique<TIRCMessageChannelMode>();
  Mode->Nickname = Nickname();
  Mode->Channel = FChannel;
  Mode->Mode = (aItem->Checked() ? QStringLiteral("+") : QStringLiteral("-")) + aLetter;
  SendRequest(std::move(Mode));
}

// --- The nickname menu ---------------------------------------------------------------

void TChatChannelPanel::PrepareNicknamesMenu() {
  const bool Selected = !SelectedNickname().isEmpty();
  const bool Operator = (UserFlags() & TIRCNicknameInfo::kChanOperator) != 0;
  const quint32 Flags = SelectedFlags();
  FUserInfoMI->SetEnabled(Selected);
  FPrivateMsgMI->SetEnabled(Selected);
  for (TMenuItem* Item : {FChanOpMsgMI, FKickMsgMI, FVoiceMsgMI}) {
    Item->SetVisible(Operator);
    Item->SetEnabled(Selected);
  }
  const bool IsOperator = (Flags & TIRCNicknameInfo::kChanOperator) != 0;
  // The tag carries the user's state at the time the menu opened to ChanOpClick, which has to ask
  // for the opposite. The caption is chosen from the same value, so that text and action agree.
  FChanOpMsgMI->SetTag(IsOperator ? 1 : 0);
  FChanOpMsgMI->SetCaption(ChatText(IsOperator ? kSlotRemoveOp : kSlotAssignOp));
  const bool HasVoice = (Flags & TIRCNicknameInfo::kVoice) != 0;
  FVoiceMsgMI->SetTag(HasVoice ? 1 : 0);
  FVoiceMsgMI->SetCaption(ChatText(HasVoice ? kSlotRevokeVoice : kSlotGrantVoice));
}

void TChatChannelPanel::UserInfoClick() {
  const QString Selected = SelectedNickname();
  if (!Selected.isEmpty()) {
    auto WhoIs = std::make_unique<TIRCMessageWhoIs>();
    WhoIs->Nickname = Selected;
    SendRequest(std::move(WhoIs));
  }
  // Outside the test, so the panels close even when nobody was selected.
  if (IChatSubTabHost* Chat = Host()) Chat->HideAllPanels();
}

void TChatChannelPanel::ChanOpClick() {
  const QString Selected = SelectedNickname();
  if (Selected.isEmpty()) return;
  auto Mode = std::make_unique<TIRCMessageUserMode>();
  Mode->Nickname = Selected;
  // The channel travels in Host here, where the other requests set a Channel field.
  Mode->Host = FChannel;
  // "0" asks the thread to give operator status, "1" to take it.
  Mode->Mode = QString::number(FChanOpMsgMI->Tag());
  SendRequest(std::move(Mode));
}

void TChatChannelPanel::KickClick() {
  const QString Selected = SelectedNickname();
  if (Selected.isEmpty()) return;
  QString Reason;
  // A kick needs a reason: an empty one ends here just as cancelling does.
  if (!AskText(kSlotKickCaption, kSlotReason, 0, Reason) || Reason.isEmpty()) return;
  auto Kick = std::make_unique<TIRCMessageKick>();
  Kick->Nickname = Selected;
  Kick->Channel = FChannel;
  Kick->Reason = Reason;
  SendRequest(std::move(Kick));
}

void TChatChannelPanel::VoiceClick() {
  const QString Selected = SelectedNickname();
  if (Selected.isEmpty()) return;
  auto Voice = std::make_unique<TIRCMessageUserVoice>();
  Voice->Nickname = Selected;
  Voice->Channel = FChannel;
  // Tag 1 means the user had voice when the menu opened, so only 0 asks to grant it.
  Voice->Activate = FVoiceMsgMI->Tag() == 0;
  SendRequest(std::move(Voice));
}

QStringList TChatChannelPanel::VisibleCaptions(const TPopupMenu& aMenu) {
  QStringList Captions;
  // Reads the visibility as the last OnPopup handler left it; a visible separator counts too, as
  // "-".
  for (int I = 0; I < aMenu.Items().Count(); ++I)
    if (const TMenuItem* Item = aMenu.Items().Items(I); Item->Visible()) Captions << Item->Caption();
  return Captions;
}

TTabContentsPanel* CreateChatChannelPanel(TBrowserTabPage& aPage) {
  // aPage owns the panel and frees it, so the caller must not delete the returned pointer.
  return TComponent::CreateOwned<TChatChannelPanel>(aPage);
}

/*
 * Runs one private conversation and moves its text in both directions. Incoming messages arrive at
 * ProcessIRCMessage, which appends them to the rich-text log; typed lines leave through
 * SendChatText, which parses them and hands a request to the sub-tab host. The host also supplies
 * the own nickname, while FDstNickname names the other side. CreateObjects must have built the
 * controls before text can flow, and the methods that touch a control mostly test its pointer
 * first.
 */
#include "irc/ui/uChatPrivChannelPanel.h"

#include <algorithm>
#include <exception>

#include "ui/pages/uBrowserTabPage.h"
#include "irc/uIRCLog.h"
#include "irc/uIRCMessage.h"
#include "irc/ui/uChatConversationView.h"
#include "irc/ui/uChatSubTabHost.h"
#include "platform/vcl/Controls.h"
#include "irc/ui/uChatTypedLine.h"
#include "irc/ui/uChatUiHelpers.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/RichEdit.h"
#include "platform/vcl/StdCtrls.h"
#include "service/manager/uDownloadManager.h"

namespace {
constexpr int kSlotSend = 192;
constexpr int kIconSend = 122;
}  // namespace

TChatPrivChannelPanel::TChatPrivChannelPanel(TComponent* AOwner) : TTabContentsPanel(AOwner) {}

IChatSubTabHost* TChatPrivChannelPanel::Host() const { return ChatSubTabHostOf(*this); }

void TChatPrivChannelPanel::CreateObjects() {
  TTabContentsPanel::CreateObjects();
  // The member pointers are filled one by one, so an exception here leaves the later ones null.
  // The panel stays alive in that state, which is why methods such as ArrangeBar and EnableButtons
  // check for null.
  try {
    FChatPnl = MakeChatBar(*this, this, alBottom, ChatScaled(28));
    FChatPnl->SetTabOrder(0);
    FChatPnl->OnResize = [this](TObject*) { ArrangeBar(); };
    FChatPnl->OnMouseMove = [this](TObject*, TShiftState, int, int) { NotifyMouseMove(); };
    FSendBtn = MakeChatButton(*this, FChatPnl);
    FSendBtn->OnClick = [this](TObject*) {
      SendChatText();
      if (IChatSubTabHost* Chat = Host()) Chat->HideAllPanels();
    };
    FChatEdt = MakeChatInput(*this, FChatPnl, [this] { SendChatText(); }, [this] {
      if (IChatSubTabHost* Chat = Host()) Chat->HideAllPanels();
    });
    FChatMem = MakeChatLog(*this, this);
    FChatMem->SetTabStop(true);
    FChatMem->SetTabOrder(1);
    FChatMem->OnEnter = [this](TObject*) {
      if (IChatSubTabHost* Chat = Host()) Chat->HideAllPanels();
    };
    // The resize handler is set before the button and the input exist, and ArrangeBar does nothing
    // until all three are there. This call makes sure the finished bar is laid out once.
    ArrangeBar();
  } catch (const std::exception& E) {
    qCWarning(lcIrc) << "the private sub-tab's controls could not be made:" << E.what();
  }
  UpdateTranslation();
}

// Pins the button to the right edge and gives the input what is left. With unscaled sizes and a
// bar 300 wide, the button starts at 274 and the input runs from 3 with a width of 274 - 3 - 3 =
// 268. A very narrow bar gives width 0, not a negative one.
void TChatPrivChannelPanel::ArrangeBar() {
  if (FChatPnl == nullptr || FSendBtn == nullptr || FChatEdt == nullptr) return;
  FSendBtn->SetLeft(FChatPnl->Width() - ChatScaled(26));
  const int Left = ChatScaled(3);
  FChatEdt->SetBounds(Left, ChatScaled(3), std::max(0, FSendBtn->Left() - ChatScaled(3) - Left), FChatEdt->Height());
}

void TChatPrivChannelPanel::LoadStatusImages() {
  TTabContentsPanel::LoadStatusImages();
  LoadChatGlyph(FSendBtn, kIconSend, DownloadManager());
}

void TChatPrivChannelPanel::UpdateTranslation() {
  TTabContentsPanel::UpdateTranslation();
  if (FSendBtn != nullptr) FSendBtn->SetHint(ChatText(kSlotSend));
}

void TChatPrivChannelPanel::UpdateCfg() {
  TTabContentsPanel::UpdateCfg();
  if (TDownloadManager* Manager = DownloadManager()) FIRCConfig = Manager->GetIRCConfig();
}

void TChatPrivChannelPanel::SetDownloadManager(TDownloadManager* aValue) {
  // The manager is the source of FIRCConfig, so the settings are copied again as soon as it
  // changes; with a null manager UpdateCfg keeps the previous copy.
  TTabContentsPanel::SetDownloadManager(aValue);
  UpdateCfg();
}

void TChatPrivChannelPanel::SetFocusedComponent() {
  if (Showing() && FChatEdt != nullptr && FChatEdt->CanFocus()) FChatEdt->SetFocus();
}

void TChatPrivChannelPanel::EnableButtons(bool aEnabled) {
  for (TWinControl* Control : std::initializer_list<TWinControl*>{FSendBtn, FChatMem, FChatEdt})
    if (Control != nullptr) Control->SetEnabled(aEnabled);
  // The focus moves only when this page is the selected one, so enabling a background tab does not
  // take it from the tab in use.
  if (aEnabled && SelectedPageID() == PageID()) SetFocusedComponent();
}

void TChatPrivChannelPanel::ClearPanel() {
  if (FChatEdt != nullptr) FChatEdt->SetText(QString());
  if (FChatMem != nullptr) FChatMem->SetText(QString());
}

QString TChatPrivChannelPanel::Nickname() {
  IChatSubTabHost* Chat = Host();
  return Chat != nullptr ? Chat->GetNickname() : QString();
}

bool TChatPrivChannelPanel::ProcessIRCMessage(const TIRCMessage* aMessage) {
  // The cast gives null both for a null pointer and for another message kind, so either one
  // returns false before anything is changed.
  const auto* Message = dynamic_cast<const TIRCMessagePrivateMessage*>(aMessage);
  if (Message == nullptr || FChatEdt == nullptr) return false;
  try {
    const bool HadFocus = FChatEdt->Focused();
    // Shown as received: a private view keeps the formatting codes.
    if (const QString Action = Message->ActionLine(); !Action.isEmpty())
      TChatConversationView(FChatMem).AddChatString(FIRCConfig, Action);
    else
      TChatConversationView(FChatMem).AddNicknameMessage(FIRCConfig, Message->Nickname, Message->Msg);
    if (HadFocus) SetFocusedComponent();
    return true;
  } catch (const std::exception& E) {
    qCWarning(lcIrc) << "the private sub-tab could not show a message:" << E.what();
    return false;
  }
}

void TChatPrivChannelPanel::SendChatText() {
  if (FChatEdt == nullptr) return;
  const TChatTypedLine Line = ParseChatTypedLine(FChatEdt->Text());
  FChatEdt->SetText(QString());
  // A command is answered with a notice in the local log and is not sent. A line that is neither
  // command nor text is just cleared from the input.
  if (Line.Kind == TChatLineKind::Command) {
    TChatConversationView(FChatMem).AddChatString(FIRCConfig, ChatUnknownCommandNotice(Line.Value));
  } else if (Line.Kind == TChatLineKind::Text) {
    auto Message = std::make_unique<TIRCMessagePrivateMessage>();
    Message->Nickname = Nickname();
    Message->Target = FDstNickname;
    Message->Msg = Line.Value;
    // The host takes the pointer by reference to the base type, and a pointer to the derived type
    // cannot bind to that, so ownership moves to a base pointer first.
    std::unique_ptr<TIRCMessage> Request = std::move(Message);
    // A refused request is freed here without a word.
    if (IChatSubTabHost* Chat = Host()) static_cast<void>(Chat->AddPendingMsg(Request));
  }
  SetFocusedComponent();
}

TTabContentsPanel* CreateChatPrivChannelPanel(TBrowserTabPage& aPage) {
  return TComponent::CreateOwned<TChatPrivChannelPanel>(aPage);
}

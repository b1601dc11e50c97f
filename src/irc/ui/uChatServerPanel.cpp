/*
 * Presents the server side of a chat: a log of the server's replies, a channel list, and a bar to
 * join a channel by name. Replies enter through ProcessIRCMessage, which writes the log and
 * forwards nickname, mode and refused-join effects to the sub-tab host; requests go out through
 * SendToHost. The channel entries live in FChannels under ChannelsCS. The list box stores only a
 * row count and asks for each row when it needs it, so count and entries have to change together.
 */
#include "irc/ui/uChatServerPanel.h"

#include <QPlainTextEdit>
#include <algorithm>
#include <exception>

#include "ui/pages/uBrowserTabPage.h"
#include "foundation/uChatHelpers.h"
#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "irc/uIRCLog.h"
#include "irc/uIRCMessage.h"
#include "irc/ui/uChatListDrawing.h"
#include "irc/ui/uChatSubTabHost.h"
#include "platform/vcl/Controls.h"
#include "irc/ui/uChatUiHelpers.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/EditMemo.h"
#include "platform/vcl/ListControls.h"
#include "platform/vcl/StdCtrls.h"
#include "service/manager/uDownloadManager.h"
#include "ui/controls/uGripSplitter.h"
#include "ui/controls/uHeaderControlEx.h"
#include "ui/controls/uListBoxEx.h"

namespace {

constexpr int kSlotName = 104;
constexpr int kSlotUsers = 136;
constexpr int kSlotTopic = 137;
constexpr int kSlotChannel = 138;
constexpr int kSlotChannelError = 229;
constexpr int kSlotBadChannelName = 248;
constexpr int kSlotChannelNotCreated = 249;
constexpr int kSlotUpdate = 1146;
constexpr int kSlotJoin = 1147;
constexpr int kIconJoin = 122;
constexpr int kIconUpdate = 177;
constexpr int kMaxChannelEdit = 201;

// The replies that refuse a join, naming the channel as their second parameter.
bool IsRefusedJoin(qint32 aCode) {
  switch (aCode) {
    case 403: case 405: case 471: case 473: case 474: case 475: case 476:
      return true;
    default:
      return false;
  }
}

// Cuts aText at its first space: the word before it and the rest, both
// trimmed; false when the word is empty or no space is left for a further word.
bool SplitWord(const QString& aText, QString& aWord, QString& aRest) {
  const int Space = aText.indexOf(QLatin1Char(' '));
  if (Space < 0) return false;
  aWord = aText.left(Space).trimmed();
  aRest = aText.mid(Space + 1).trimmed();
  return !aWord.isEmpty();
}

// The word of aText after aSkip words, followed by a space (a trailing text);
// empty when there is none.
QString WordAfter(const QString& aText, int aSkip) {
  QString Rest = aText.trimmed();
  QString Word;
  for (int I = 0; I <= aSkip; ++I) {
    QString Next;
    if (!SplitWord(Rest, Word, Next)) return QString();
    Rest = Next;
  }
  return Word;
}

}  // namespace

// Orders names without regard to the case of ASCII letters and independent of the locale; other
// characters compare by their UTF-16 code. "#abc" and "#ABC" are equal, "#abc" comes before
// "#ABD", and "#ab" before "#abc" because a shorter prefix goes first. Folding to upper case puts
// "_" after the letters.
int CompareChannelNames(const QString& aLeft, const QString& aRight) {
  const auto Fold = [](QChar C) -> ushort {
    const ushort U = C.unicode();
    return (U >= 'a' && U <= 'z') ? static_cast<ushort>(U - 'a' + 'A') : U;
  };
  const qsizetype Count = std::min(aLeft.size(), aRight.size());
  for (qsizetype I = 0; I < Count; ++I) {
    const ushort L = Fold(aLeft[I]);
    const ushort R = Fold(aRight[I]);
    if (L != R) return L < R ? -1 : 1;
  }
  return aLeft.size() == aRight.size() ? 0 : (aLeft.size() < aRight.size() ? -1 : 1);
}

TChatServerPanel::TChatServerPanel(TComponent* AOwner) : TTabContentsPanel(AOwner) {}

TChatServerPanel::~TChatServerPanel() = default;

IChatSubTabHost* TChatServerPanel::Host() const { return ChatSubTabHostOf(*this); }

// --- Building -------------------------------------------------------------------------

void TChatServerPanel::CreateObjects() {
  TTabContentsPanel::CreateObjects();
  // A failure partway leaves the controls not yet made as null pointers, and the panel goes on
  // living with those it has. Code that uses a control from outside this block has to allow for
  // that.
  try {
    FLogMem = TComponent::CreateOwned<TEditMemo>(*this);
    FLogMem->SetParent(this);
    FLogMem->SetAlign(alBottom);
    FLogMem->SetHeight(ChatScaled(200));
    FLogMem->SetScrollBars(ssVertical);
    FLogMem->SetTabStop(false);
    QPlainTextEdit* Editor = FLogMem->Editor();
    Editor->setReadOnly(true);
    Editor->setFrameShape(QFrame::NoFrame);

    FGripSplitter = TComponent::CreateOwned<TGripSplitter>(*this);
    FGripSplitter->SetParent(this);
    FGripSplitter->SetAlign(alBottom);
    FGripSplitter->SetHeight(ChatScaled(5));
    FGripSplitter->SetDots(5);
    FGripSplitter->SetBkgColor(clBtnFace);
    FGripSplitter->SetTabStop(false);
    FGripSplitter->OnMouseMove = [this](TObject*, TShiftState, int, int) { NotifyMouseMove(); };

    // Aligned as client, this panel takes the space that the log and the splitter leave above
    // them.
    FChannelsPnl = MakeChatBar(*this, this, alClient, 0);
    FChannelsPnl->SetTabOrder(1);
    FChannelsPnl->OnResize = [this](TObject*) { ArrangeButtonBar(); };
    CreateButtonBar();
    CreateChannelList();
  } catch (const std::exception& E) {
    qCWarning(lcIrc) << "the server sub-tab's controls could not be made:" << E.what();
  }
  UpdateTranslation();
}

void TChatServerPanel::CreateButtonBar() {
  FButtonPnl = MakeChatBar(*this, FChannelsPnl, alTop, ChatScaled(28));
  FButtonPnl->SetTabOrder(0);
  FButtonPnl->OnResize = [this](TObject*) { ArrangeButtonBar(); };
  FUpdateBtn = MakeChatButton(*this, FButtonPnl);
  FUpdateBtn->OnClick = [this](TObject*) {
    RequestChannelList();
    if (IChatSubTabHost* Chat = Host()) Chat->HideAllPanels();
  };
  FJoinBtn = MakeChatButton(*this, FButtonPnl);
  FJoinBtn->OnClick = [this](TObject*) {
    JoinTypedChannel();
    if (IChatSubTabHost* Chat = Host()) Chat->HideAllPanels();
  };
  FChannelLbl = TComponent::CreateOwned<TLabel>(*this);
  FChannelLbl->SetParent(FButtonPnl);
  FChannelLbl->SetAutoSize(true);
  FChannelLbl->SetLeft(ChatScaled(6));
  FChannelLbl->SetTop(ChatScaled(6));
  // The caption has to be set before ArrangeButtonBar runs, because the input's left edge is
  // computed from the width of this auto-sized label.
  FChannelLbl->SetCaption(ChatText(kSlotChannel));
  FChannelEdt = TComponent::CreateOwned<TEdit>(*this);
  FChannelEdt->SetParent(FButtonPnl);
  FChannelEdt->SetTop(ChatScaled(3));
  FChannelEdt->SetTabStop(true);
  FChannelEdt->SetTabOrder(0);
  // This limits only how much can be typed; whether the text is a usable name is decided by
  // IsValidChannelName when it is submitted.
  FChannelEdt->SetMaxLength(kMaxChannelEdit);
  FChannelEdt->OnKeyPress = SwallowEnterAndEscape;
  // The input joins when Enter is released, while the channel list below joins when it is pressed.
  FChannelEdt->OnKeyUp = [this](TObject*, int& Key, TShiftState) {
    if (Key == kKeyEnter) JoinTypedChannel();
  };
  FChannelEdt->OnEnter = [this](TObject*) {
    if (IChatSubTabHost* Chat = Host()) Chat->HideAllPanels();
  };
  ArrangeButtonBar();
}

void TChatServerPanel::CreateChannelList() {
  FChannelsHC = TComponent::CreateOwned<THeaderControlEx>(*this);
  FChannelsHC->SetParent(FChannelsPnl);
  FChannelsHC->SetAlign(alTop);
  FChannelsHC->SetHeight(ChatScaled(28));
  FChannelsHC->SetTabStop(false);
  const struct {
    int Slot, Width;
    TAlignment Alignment;
  } kSections[] = {{kSlotName, 150, taLeftJustify}, {kSlotUsers, 60, taRightJustify}, {kSlotTopic, 0, taLeftJustify}};
  for (const auto& Row : kSections) {
    THeaderSection* Section = FChannelsHC->AddSection(ChatText(Row.Slot), ChatScaled(Row.Width));
    Section->SetAlignment(Row.Alignment);
    Section->SetAllowClick(false);
  }
  // The topic column starts with width 0 and gets its size here. The 210 is the sum of the two
  // fixed columns, 150 + 60, so a header 500 wide leaves 290 for the topic at unscaled sizes.
  // Changing a width in kSections means changing this number too.
  FChannelsHC->OnResize = [this](TObject*) {
    if (FChannelsHC->SectionCount() > 2)
      FChannelsHC->Section(2)->SetWidth(std::max(0, FChannelsHC->Width() - ChatScaled(210)));
  };

  FChannelsLb = TComponent::CreateOwned<TListBoxEx>(*this);
  FChannelsLb->SetParent(FChannelsPnl);
  FChannelsLb->SetAlign(alClient);
  FChannelsLb->SetTabStop(true);
  FChannelsLb->SetTabOrder(2);
  FChannelsLb->SetShowFocusRect(false);
  // In this virtual style the list box keeps no strings of its own: OnData supplies a row's text
  // and DrawChannelItem paints it, both from FChannels.
  FChannelsLb->SetStyle(lbVirtualOwnerDraw);
  FChannelsLb->SetColor(clWhite);
  FChannelsLb->SetCustomDrawItem(true);
  FChannelsLb->OnCustomDrawItem = [this](TWinControl*, int aIndex, const TRect& aRect, TOwnerDrawState aState,
                                         unsigned aAction) { DrawChannelItem(aIndex, aRect, aState, aAction); };
  FChannelsLb->OnData = [this](TWinControl*, int Index, QString& Data) {
    // The index is checked under the lock because the entries may have been replaced since the
    // list box last got its count. The mutex is not recursive, so this handler must not run on a
    // thread that already holds ChannelsCS.
    const std::lock_guard<std::mutex> Lock(ChannelsCS);
    Data = (Index >= 0 && Index < FChannels.Count()) ? FChannels[Index]->Channel : QString();
  };
  // With no row selected the name is empty, and JoinChannel ignores it; the same holds for Enter
  // below.
  FChannelsLb->OnDblClick = [this](TObject*) { JoinChannel(SelectedChannel()); };
  FChannelsLb->OnKeyDown = [this](TObject*, int& Key, TShiftState) {
    if (Key == kKeyEnter) JoinChannel(SelectedChannel());
  };
  FChannelsLb->OnEnter = [this](TObject*) {
    if (IChatSubTabHost* Chat = Host()) Chat->HideAllPanels();
  };
}

void TChatServerPanel::DrawChannelItem(int aIndex, const TRect& aRect, TOwnerDrawState aState, unsigned aAction) {
  TCanvasLock Lock(FChannelsLb->Canvas());
  // Only a full repaint or a change of selection draws; a change of focus alone does not. All
  // three header sections must exist, since the cells take their edges from them.
  if ((aAction & (win::ODA_DRAWENTIRE | win::ODA_SELECT)) == 0 || FChannelsHC->SectionCount() < 3) return;
  TIRCServerListItem Item;
  {
    // The entry is copied under the lock and painted after its release. Painting thus never holds
    // up another user of the list, and the entry may be freed meanwhile without harm to the copy.
    const std::lock_guard<std::mutex> Guard(ChannelsCS);
    if (aIndex < 0 || aIndex >= FChannels.Count()) return;
    Item = *FChannels[aIndex];
  }
  const bool Selected = (aState & odSelected) != 0 || aIndex == FChannelsLb->ItemIndex();
  const TChatItemColors Colors = DrawChatItemBackground(*FChannelsLb, aRect, Selected);
  // Columns follow the header because each cell uses its section's edges. A section from 0 to 150
  // and a row from 20 to 40, with insets 3 and 1, give a cell from 3 to 149 and from 21 to 39.
  const auto Cell = [&](int aColumn, int aLeftInset, int aRightInset) {
    const THeaderSection* Section = FChannelsHC->Section(aColumn);
    return TRect{Section->Left() + aLeftInset, aRect.Top + 1, Section->Right() - aRightInset, aRect.Bottom - 1};
  };
  DrawChatItemText(*FChannelsLb, Item.Channel, Cell(0, 3, 1), Colors.Text, false, false, false);
  DrawChatItemText(*FChannelsLb, Item.Users, Cell(1, 1, 3), Colors.Text, false, false, true);
  DrawChatItemText(*FChannelsLb, Item.Topic, Cell(2, 3, 1), Colors.Text, false, false, false);
}

// Lays the bar out from the right: Update, then Join, then the input in the gap after the label.
// At unscaled sizes, a width of 400 puts Update at 374 and Join at 348; with a label ending at 56
// the input starts at 59 and is 348 - 3 - 59 = 286 wide. Resize events can arrive before all the
// controls exist, hence the early return.
void TChatServerPanel::ArrangeButtonBar() {
  if (FButtonPnl == nullptr || FJoinBtn == nullptr || FUpdateBtn == nullptr || FChannelEdt == nullptr) return;
  FUpdateBtn->SetLeft(FButtonPnl->Width() - ChatScaled(26));
  FJoinBtn->SetLeft(FUpdateBtn->Left() - ChatScaled(26));
  const int Left = FChannelLbl != nullptr ? FChannelLbl->Left() + FChannelLbl->Width() + ChatScaled(3) : ChatScaled(3);
  FChannelEdt->SetBounds(Left, ChatScaled(3), std::max(0, FJoinBtn->Left() - ChatScaled(3) - Left),
                         FChannelEdt->Height());
}

void TChatServerPanel::DestroyObjects() {
  {
    const std::lock_guard<std::mutex> Lock(ChannelsCS);
    FChannels.ClearAndFree();
  }
  TTabContentsPanel::DestroyObjects();
}

void TChatServerPanel::LoadStatusImages() {
  TTabContentsPanel::LoadStatusImages();
  LoadChatGlyph(FJoinBtn, kIconJoin, DownloadManager());
  LoadChatGlyph(FUpdateBtn, kIconUpdate, DownloadManager());
}

void TChatServerPanel::UpdateTranslation() {
  TTabContentsPanel::UpdateTranslation();
  if (FChannelLbl != nullptr) FChannelLbl->SetCaption(ChatText(kSlotChannel));
  if (FUpdateBtn != nullptr) FUpdateBtn->SetHint(ChatText(kSlotUpdate));
  if (FJoinBtn != nullptr) FJoinBtn->SetHint(ChatText(kSlotJoin));
  if (FChannelsHC != nullptr && FChannelsHC->SectionCount() > 2) {
    FChannelsHC->Section(0)->SetText(ChatText(kSlotName));
    FChannelsHC->Section(1)->SetText(ChatText(kSlotUsers));
    FChannelsHC->Section(2)->SetText(ChatText(kSlotTopic));
  }
}

void TChatServerPanel::UpdateCfg() {
  TTabContentsPanel::UpdateCfg();
  // Without a manager the last copied settings stay in force.
  if (TDownloadManager* Manager = DownloadManager()) FIRCConfig = Manager->GetIRCConfig();
}

void TChatServerPanel::SetDownloadManager(TDownloadManager* aValue) {
  TTabContentsPanel::SetDownloadManager(aValue);
  // The settings come from the manager, so a new one must be followed by a fresh copy.
  UpdateCfg();
}

QString TChatServerPanel::GetTabCaption(int) { return FChatServer; }

void TChatServerPanel::SetFocusedComponent() {
  if (Showing() && FChannelEdt != nullptr && FChannelEdt->CanFocus()) FChannelEdt->SetFocus();
}

void TChatServerPanel::EnableButtons(bool aEnabled) {
  for (TWinControl* Control : std::initializer_list<TWinControl*>{FJoinBtn, FUpdateBtn, FChannelsLb, FLogMem, FChannelEdt})
    if (Control != nullptr) Control->SetEnabled(aEnabled);
  // A tab that is not selected may be enabled too, and it must leave the focus where it is.
  if (aEnabled && SelectedPageID() == PageID()) SetFocusedComponent();
}

void TChatServerPanel::ClearPanel() {
  if (FChannelEdt != nullptr) FChannelEdt->SetText(QString());
  if (FLogMem != nullptr) FLogMem->Clear();
  // From here to the end the lock covers both the freeing of the entries and the reset of the
  // count, so no other holder of the lock sees one without the other.
  const std::lock_guard<std::mutex> Lock(ChannelsCS);
  FChannels.ClearAndFree();
  if (FChannelsLb != nullptr) FChannelsLb->SetCount(0);
}

// --- Reads through the page ---------------------------------------------------------

QString TChatServerPanel::Nickname() {
  IChatSubTabHost* Chat = Host();
  return Chat != nullptr ? Chat->GetNickname() : QString();
}

int TChatServerPanel::ChatPanelStatus() {
  IChatSubTabHost* Chat = Host();
  return Chat != nullptr ? Chat->ChatPanelStatus() : 0;
}

QString TChatServerPanel::SelectedChannel() {
  if (FChannelsLb == nullptr) return QString();
  const int Index = FChannelsLb->ItemIndex();
  // The row index is read first and then checked against the list under the lock, as the list may
  // have become shorter. The name is returned as a copy and stays valid after the entry is freed.
  const std::lock_guard<std::mutex> Lock(ChannelsCS);
  return (Index >= 0 && Index < FChannels.Count()) ? FChannels[Index]->Channel : QString();
}

// Returns a snapshot of the names in their present order; later changes to the list do not reach
// it.
QStringList TChatServerPanel::Channels() {
  QStringList Names;
  const std::lock_guard<std::mutex> Lock(ChannelsCS);
  for (int I = 0; I < FChannels.Count(); ++I) Names << FChannels[I]->Channel;
  return Names;
}

// --- The log --------------------------------------------------------------------------

void TChatServerPanel::AddLogString(const QString& aString) {
  if (FLogMem == nullptr || FChannelEdt == nullptr || aString.isEmpty()) return;
  // Whether the user was typing is noted before the log is touched, so that RefocusEdit can give
  // the input its focus back afterwards. An empty string adds no line at all.
  const bool HadFocus = FChannelEdt->Focused();
  QPlainTextEdit* Editor = FLogMem->Editor();
  Editor->appendPlainText(aString);
  Editor->moveCursor(QTextCursor::End);
  Editor->ensureCursorVisible();
  RefocusEdit(HadFocus);
}

void TChatServerPanel::AddLogString(const QStringList& aStrings) {
  if (FLogMem == nullptr || aStrings.isEmpty()) return;
  QPlainTextEdit* Editor = FLogMem->Editor();
  // Unlike the single-line form, this one keeps empty strings as blank lines. The cursor moves
  // once, after the last line, so a long reply scrolls the view a single time.
  for (const QString& Line : aStrings) Editor->appendPlainText(Line);
  Editor->moveCursor(QTextCursor::End);
  Editor->ensureCursorVisible();
}

void TChatServerPanel::RefocusEdit(bool aHadFocus) {
  if (aHadFocus && Showing() && FChannelEdt != nullptr && FChannelEdt->CanFocus()) FChannelEdt->SetFocus();
}

// Returns false for a null message or when showing it throws. Kinds without a case of their own
// are logged as their AsString text, so a new kind needs a case only if it has an effect beyond
// that or a better text.
bool TChatServerPanel::ProcessIRCMessage(const TIRCMessage* aMessage) {
  if (aMessage == nullptr) return false;
  try {
    switch (aMessage->MsgType()) {
      case IRC_MSG_SERVER_WELCOME:
      case IRC_MSG_YOUR_HOST:
      case IRC_MSG_SERVER_CREATED: {
        // The nickname first, so that the line's routing already knows it.
        QString Nick;
        // The three kinds are separate types, so each is tried in turn and a cast that fits
        // supplies the nickname.
        if (const auto* M = dynamic_cast<const TIRCMessageServerWelcome*>(aMessage)) Nick = M->Nickname;
        if (const auto* M = dynamic_cast<const TIRCMessageYourHost*>(aMessage)) Nick = M->Nickname;
        if (const auto* M = dynamic_cast<const TIRCMessageServerCreated*>(aMessage)) Nick = M->Nickname;
        if (IChatSubTabHost* Chat = Host()) Chat->UpdateNickname(Nick);
        AddLogString(aMessage->AsString());
        break;
      }
      case IRC_MSG_ADMIN_INFO:
        // The static casts in this switch are unchecked: they rely on MsgType and the object's
        // class agreeing. A message class that reports one of these codes must be the type, or
        // derive from the type, named in its case.
        AddLogString(static_cast<const TIRCMessageAdminInfo*>(aMessage)->AdminInfo);
        break;
      case IRC_MSG_TRACE:
        AddLogString(static_cast<const TIRCMessageTrace*>(aMessage)->TraceInfo);
        break;
      case IRC_MSG_SERVER_STATS:
        AddLogString(static_cast<const TIRCMessageServerStats*>(aMessage)->Status);
        break;
      case IRC_MSG_ISUPPORT:
        // One reply, one line: the tokens as the server listed them.
        AddLogString(static_cast<const TIRCMessageISupport*>(aMessage)->Parameters.join(QLatin1Char(' ')));
        break;
      case IRC_MSG_MOTD:
        AddLogString(static_cast<const TIRCMessageMOTD*>(aMessage)->MOTD);
        break;
      case IRC_MSG_CHANNEL_MODE: {
        const auto* M = static_cast<const TIRCMessageChannelMode*>(aMessage);
        // The host gets the mode change for the channel's own tab, and the server log records the
        // same message as well.
        if (IChatSubTabHost* Chat = Host()) Chat->ProcessChannelModeMessage(M->Channel, M->Mode);
        AddLogString(aMessage->AsString());
        break;
      }
      case IRC_MSG_WALLOPS:
        AddLogString(static_cast<const TIRCMessageWallops*>(aMessage)->CleanMsg());
        break;
      case IRC_MSG_SERVER_ERROR: {
        const auto* M = static_cast<const TIRCMessageServerError*>(aMessage);
        // The affected tab is closed or renamed first; the error is logged afterwards whether or
        // not it concerned a join.
        ProcessJoinError(M->ErrorCode, M->ErrorMessage);
        AddLogString(aMessage->AsString());
        break;
      }
      default:
        AddLogString(aMessage->AsString());
        break;
    }
    return true;
  } catch (const std::exception& E) {
    qCWarning(lcIrc) << "the server sub-tab could not show a message:" << E.what();
    return false;
  }
}

void TChatServerPanel::ProcessJoinError(qint32 aCode, const QString& aErrorMessage) {
  IChatSubTabHost* Chat = Host();
  if (Chat == nullptr) return;
  // The text begins with the reply's parameters: the own nickname, the channel, more.
  if (IsRefusedJoin(aCode)) {
    // Skipping one word passes over the nickname: "me #chat Cannot join" gives "#chat", whose tab
    // was opened by JoinChannel before the server had answered.
    const QString Channel = WordAfter(aErrorMessage, 1);
    if (!Channel.isEmpty()) Chat->CloseChannelTab(Channel);
  } else if (aCode == 470) {
    // "me #old #new Forwarding" gives "#old" and "#new", and the tab is renamed from one to the
    // other. Both words must be valid channel names, so a reply with a different layout leaves the
    // tabs alone.
    const QString OldChannel = WordAfter(aErrorMessage, 1);
    const QString NewChannel = WordAfter(aErrorMessage, 2);
    if (IsValidChannelName(OldChannel) && IsValidChannelName(NewChannel)) Chat->RenameChannelTab(OldChannel, NewChannel);
  }
}

// --- The channel list -----------------------------------------------------------------

void TChatServerPanel::RequestChannelList() {
  {
    const std::lock_guard<std::mutex> Lock(ChannelsCS);
    FChannels.ClearAndFree();
    if (FChannelsLb != nullptr) FChannelsLb->SetCount(0);
  }
  SendToHost(std::make_unique<TIRCMessageServerList>());
}

void TChatServerPanel::CopyServerList(TIRCThread* aThread) {
  if (aThread == nullptr || FChannelsLb == nullptr || FChannelEdt == nullptr) return;
  const bool HadFocus = FChannelEdt->Focused();
  // The scroll position is read before the count changes and set again after it, so a refresh
  // during a long listing does not throw the user back to the top.
  const int Top = FChannelsLb->TopIndex();
  {
    const std::lock_guard<std::mutex> Lock(ChannelsCS);
    // The thread fills FChannels directly while ChannelsCS is held, so CopyToServerList must not
    // call back into a method that takes this lock. A false result ends the refresh with count,
    // order and scroll position untouched.
    if (!aThread->CopyToServerList(FChannels)) return;
    FChannels.Sort([](const TIRCServerListItem* A, const TIRCServerListItem* B) {
      return CompareChannelNames(A->Channel, B->Channel);
    });
    // The count is set under the same lock as the copy and the sort, so it matches the entries it
    // stands for.
    FChannelsLb->SetCount(FChannels.Count());
  }
  FChannelsLb->SetTopIndex(Top);
  RefocusEdit(HadFocus);
}

// --- Joining --------------------------------------------------------------------------

void TChatServerPanel::JoinTypedChannel() {
  if (FChannelEdt == nullptr) return;
  const QString Channel = FChannelEdt->Text().trimmed();
  // The input is emptied before the name is checked, so a rejected name disappears as well and
  // only the notice in the log remains.
  FChannelEdt->SetText(QString());
  if (IsValidChannelName(Channel))
    JoinChannel(Channel);
  else
    AddLogString(ChatText(kSlotBadChannelName));
  // Joining may have brought another tab to the front; the Showing test then leaves the focus
  // there.
  if (Showing() && FChannelEdt->CanFocus()) FChannelEdt->SetFocus();
}

void TChatServerPanel::JoinChannel(const QString& aChannel) {
  if (aChannel.isEmpty()) return;
  IChatSubTabHost* Chat = Host();
  if (Chat == nullptr) return;
  // A channel that already has a tab is just brought up, and no second join request goes out.
  if (Chat->ShowChannelTab(aChannel)) return;
  int PageID = IRC_NO_PAGE_ID;
  // The tab is made before the request because the join carries its page ID. If the tab cannot be
  // made, the user is told and nothing is sent. If the server refuses later, ProcessJoinError
  // closes the tab again.
  if (!Chat->AddChannelTab(aChannel, PageID)) {
    ShowErrorMsg(ChatText(kSlotChannelError), ChatText(kSlotChannelNotCreated));
    return;
  }
  auto Join = std::make_unique<TIRCMessageJoin>();
  Join->Channel = aChannel;
  Join->PageID = PageID;
  SendToHost(std::move(Join));
}

// Passes a request on to the host and takes ownership from the caller in any case. The host
// receives the pointer by reference, so it can move the message out; the result is false when
// there is no host or when it refuses.
bool TChatServerPanel::SendToHost(std::unique_ptr<TIRCMessage> aMessage) {
  IChatSubTabHost* Chat = Host();
  // A refused request is freed here without a word.
  return Chat != nullptr && Chat->AddPendingMsg(aMessage);
}

// --- Registration -----------------------------------------------------------------------

TTabContentsPanel* CreateChatServerPanel(TBrowserTabPage& aPage) {
  return TComponent::CreateOwned<TChatServerPanel>(aPage);
}

// The reading commands of the news tab: connecting to a server for its group
// list, filtering it, picking a newsgroup or a local folder for its headers,
// picking a header for its article, and the three steps that walk a news
// address handed to the tab from outside. Each checks the tab's state, updates
// what the tab shows, sets its task bit and posts one command to the thread.
#include <QUrl>
#include <algorithm>

#include "foundation/uDateTime.h"
#include "foundation/uMailHelpers.h"
#include "foundation/uURI.h"
#include "mail/ui/uMessageEnumerator.h"
#include "mail/ui/uMessageViewer.h"
#include "news/uNewsAddress.h"
#include "news/uNNTPMessages.h"
#include "news/ui/uNNTPPanel.h"
#include "news/ui/uNNTPPanelControls.h"
#include "news/ui/uNNTPPanelStatus.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/StyleServices.h"
#include "service/manager/uManagerSettings.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uHeaderControlEx.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/controls/uTreeViewEx.h"
#include "ui/tabs/uTabPage.h"
#include "ui/uDrawFaces.h"

namespace {

// Must equal the constant of the same name in uNNTPPanelBuild.cpp, which sets the width of the
// drawn columns.
constexpr int kColumnWidth = 80;

}  // namespace

// --- The tab's address

void TNNTPPanel::SetShownURI(const QString& aHost, int aPort, const QStringList& aSegments) {
  // Host, port and path only: a log-in never becomes part of the address text,
  // which is shown, saved with the tab and read by the thread.
  QString Text = QStringLiteral("nntp://") + aHost;
  // The default port is left out, so the same server has one address text whether or not the port
  // was given. Port 8119 adds ":8119"; 0 or a negative number adds nothing.
  if (aPort > 0 && aPort != kDefaultNNTPPort) Text += u':' + QString::number(aPort);
  // The characters listed stay readable, so a message ID keeps its angle brackets and its @. A
  // slash is not among them and becomes %2F, which stops a segment from splitting in two; a space
  // becomes %20.
  for (const QString& Segment : aSegments)
    Text += u'/' + QString::fromLatin1(QUrl::toPercentEncoding(Segment, "<>@$!&'()*+,;=:~"));
  // The object is made on first use and then kept, even for an empty address, because
  // EnumeratorListClick refuses to work while FURI is null. An empty host empties the text, which
  // LoadFolderHeaders uses for local folders.
  if (!FURI) FURI = std::make_unique<TURI>();
  FURI->SetURI(aHost.isEmpty() ? QString() : Text);
}

QString TNNTPPanel::TabURI() const { return FURI ? FURI->URI() : QString(); }

// --- Servers and newsgroups

void TNNTPPanel::ConnectToServer() {
  if (WaitingDestruction() || FHostCb == nullptr || FPortEdt == nullptr || FUsernameEdt == nullptr ||
      FPasswordEdt == nullptr || FSearchEdt == nullptr)
    return;
  // Emptied so that the search text for the last server does not stay in the box beside the new
  // server's groups.
  FSearchEdt->SetText(QString());
  TNNTPServerLogin Login;
  // When the model does not accept the fields, the lists and the address stay as they were and
  // just the controls are refreshed. On success Login holds the values to go on with, and these
  // are used below in place of the raw texts.
  if (!FModel.ConnectServer(FHostCb->Text(), FUsernameEdt->Text(), FPasswordEdt->Text(), FPortEdt->Text(), Login))
    return RefreshSequence();
  SetShownURI(Login.Host, Login.Port, {});
  // What belongs to the old server goes before the command is posted, so results of the thread
  // cannot be wiped by this clean-up. Between FreeNewsgroupList and the new row count a paint may
  // still ask for a row; GetNewsgroupItem answers false while there is no list.
  FreeNewsgroupList();
  FModel.ClearHeaderArray(true, true);
  ClearNewsgroupsList();
  ClearMessageViewer();
  PostCommand(NNTP_TASK_NEWSGROUPS, NNTP_LOAD_NEWSGROUPS_MSG);
  UpdateTabCaption();
  RefreshSequence();
}

// Ends in one of three ways. A new group, a new host or a refresh loads headers; a click on the
// check box of the group already shown changes just its subscription; anything else loads nothing.
// A server ID of 0, as the group list passes, keeps the tab's own server and log-in.
void TNNTPPanel::SelectNewsgroup(const QString& aNewsgroup, int aNewsgroupID, int aServerID, bool aRefresh) {
  if (FDraggingFolders || !FThread || NewsGroupsCS == nullptr) return RefreshSequence();
  TNNTPServerLogin Login = FModel.ServerLogin();
  bool HostChanged = false;
  if (aServerID > 0) {
    TNNTPServerLogin Row;
    // A row of that server: its own host and log-in. Without one the tab's own
    // fields stay, and they belong to the tab's own host.
    if (FModel.GetServerInfo(aServerID, Row) && !Row.Host.isEmpty()) {
      // Host names do not depend on case, so a difference in case alone does not throw away the
      // loaded group list.
      HostChanged = Row.Host.compare(Login.Host, Qt::CaseInsensitive) != 0;
      Login = Row;
    }
  }
  const TNNTPShownTarget Shown = FModel.ShownTarget();
  // Without a list, or without a selected row, this is -1. The two methods that take it below then
  // change nothing and answer "not subscribed".
  const int Row = FNewsGroupsLb != nullptr ? FNewsGroupsLb->ItemIndex() : -1;
  if (HostChanged || aNewsgroup != Shown.Newsgroup || aRefresh) {
    if (HostChanged) {
      // The group list belongs to the old host, so it goes as well. Within the same host it stays
      // and another group can be picked from it.
      FreeNewsgroupList();
      ClearNewsgroupsList();
    }
    if (aServerID > 0) FModel.SetServerLogin(Login);
    // A fresh target leaves behind the message and the local folder of the previous one, so the
    // next click on a header is not taken for the article already shown.
    TNNTPShownTarget Target;
    Target.Host = Login.Host;
    Target.Newsgroup = aNewsgroup;
    FModel.SetShownTarget(Target);
    SetShownURI(Login.Host, Login.Port, {aNewsgroup});
    FModel.ClearHeaderArray(true, true);
    ClearMessageViewer();
    // The toggle comes before the flags are read, so NNTP_HEADERS_SUBSCRIBED carries the new
    // state. A check box click on an unsubscribed group sets both flags: the state is to change,
    // and it is now subscribed.
    if (FSubsCheckClick) ToggleNewsgroupSubscribed(Row);
    win::LPARAM Flags = 0;
    if (FSubsCheckClick) Flags |= NNTP_HEADERS_CHANGE_SUBSCRIPTION;
    if (GetNewsgroupSubscribed(Row)) Flags |= NNTP_HEADERS_SUBSCRIBED;
    if (aRefresh) Flags |= NNTP_HEADERS_REFRESH;
    // An article still awaited belongs to the group being left, so its task bit is taken back
    // before the headers are asked for.
    static_cast<void>(FModel.ClearTask(NNTP_TASK_ARTICLE));
    SetProgressPct(0);
    PostCommand(NNTP_TASK_HEADERS, NNTP_LOAD_HEADERS_MSG, static_cast<win::WPARAM>(aNewsgroupID), Flags);
  } else if (FSubsCheckClick) {
    ToggleNewsgroupSubscribed(Row);
    // The group is already on show, so its headers stay and the thread is told just the new state,
    // 1 for subscribed and 0 for not.
    PostCommand(NNTP_TASK_SUBSCRIPTIONS, NNTP_SUBSCRIBE_MSG, 0, GetNewsgroupSubscribed(Row) ? 1 : 0);
  }
  RefreshSequence();
}

// Picking the folder already shown does nothing unless aForce is set, which ReloadHeaders does to
// load the same folder again in a new order.
void TNNTPPanel::LoadFolderHeaders(int aFolderID, bool aForce) {
  if (!FThread || FMessageEnumerator == nullptr || FDraggingFolders) return RefreshSequence();
  if (!aForce && aFolderID == FModel.ShownTarget().SelectedFolderID) return RefreshSequence();
  // A local folder has no server, so the address is emptied and the server's group list goes too.
  // The new target names just the folder, which is why LoadStoredHeaders returns early while a
  // folder is on show.
  SetShownURI(QString(), 0, {});
  TNNTPShownTarget Target;
  Target.SelectedFolderID = aFolderID;
  FModel.SetShownTarget(Target);
  FNewsgroupID = -1;
  FreeNewsgroupList();
  ClearNewsgroupsList();
  FModel.ClearHeaderArray(true, true);
  ClearMessageViewer();
  SetProgressPct(0);
  // The folder ID and the sort order travel inside the message, so the thread does not have to ask
  // the list control for them.
  PostCommand(NNTP_TASK_HEADERS, NNTP_LOAD_LOCAL_HEADERS_MSG, static_cast<win::WPARAM>(aFolderID),
              FMessageEnumerator->HeaderOrderParam());
  RefreshSequence();
}

void TNNTPPanel::LoadStoredHeaders() {
  const TNNTPShownTarget Shown = FModel.ShownTarget();
  if (!FThread || FMessageEnumerator == nullptr || Shown.Host.isEmpty() || Shown.Newsgroup.isEmpty())
    return RefreshSequence();
  // Only the host and the group are carried over. Dropping the message ID matters: the viewer is
  // emptied below, and with the old ID still in place EnumeratorListClick would ignore a click on
  // that same article.
  TNNTPShownTarget Target;
  Target.Host = Shown.Host;
  Target.Newsgroup = Shown.Newsgroup;
  FModel.SetShownTarget(Target);
  FModel.ClearHeaderArray(true, true);
  ClearMessageViewer();
  static_cast<void>(FModel.ClearTask(NNTP_TASK_ARTICLE));
  SetProgressPct(0);
  PostCommand(NNTP_TASK_HEADERS, NNTP_LOAD_STORED_HEADERS_MSG, static_cast<win::WPARAM>(GetSelectedNodeID()),
              FMessageEnumerator->HeaderOrderParam());
  RefreshSequence();
}

void TNNTPPanel::ReloadHeaders() {
  // A selected local folder goes first, and its node's Data is the folder ID. With the
  // subscriptions shown but neither a folder nor a newsgroup selected, for example on a root node,
  // nothing is loaded.
  if (GetLocalFolderSelected() && FSubscriptionsTV != nullptr && FSubscriptionsTV->Selected() != nullptr)
    LoadFolderHeaders(static_cast<int>(FSubscriptionsTV->Selected()->Data()), true);
  else if (!GetSubscriptionsShown() || GetNewsgroupSelected())
    LoadStoredHeaders();
}

// --- Headers and articles

void TNNTPPanel::EnumeratorListClick() {
  // With several headers selected no article is loaded, so extending a selection leaves the viewer
  // as it is.
  if (!FThread || !FURI || FMessageEnumerator == nullptr || FMessageEnumerator->ListSelCount() > 1)
    return RefreshSequence();
  TMessageEnumerator& List = *FMessageEnumerator;
  List.SaveItemListIndexes();
  const int Row = List.ListItemIndex();
  if (GetLocalFolderSelected()) {
    // An article of a local folder is known by its database-style number and not by a message ID,
    // so the ID text is emptied. A number of 0 or less means that the row has no article, and no
    // command is posted.
    const int ArticleID = FModel.GetHeaderID(Row);
    FModel.SetMessageID(QString());
    FModel.SetArticleID(ArticleID);
    if (ArticleID > 0) PostCommand(NNTP_TASK_ARTICLE, NNTP_LOAD_LOCAL_ARTICLE_MSG, static_cast<win::WPARAM>(ArticleID));
    return RefreshSequence();
  }
  FModel.SetArticleID(0);
  // Column 3 holds the message ID; UpdateControls reads the same column to decide about the Reply
  // button. The article already shown is not fetched again, so a second click on its row costs
  // nothing.
  const QString MessageID = FModel.GetHeaderText(3, Row);
  const TNNTPShownTarget Shown = FModel.ShownTarget();
  if (!Shown.Newsgroup.isEmpty() && !MessageID.isEmpty() && MessageID != Shown.MessageID) {
    FModel.SetMessageID(MessageID);
    // The address now names the article as well, with the message ID as its second segment behind
    // the group.
    SetShownURI(Shown.Host, FModel.ServerLogin().Port, {Shown.Newsgroup, MessageID});
    ClearMessageViewer();
    PostCommand(NNTP_TASK_ARTICLE, NNTP_LOAD_ARTICLE_MSG, static_cast<win::WPARAM>(GetSelectedNodeID()));
  }
  RefreshSequence();
}

void TNNTPPanel::ReloadLocalArticle() {
  // The ID kept by EnumeratorListClick is used here, so the article is loaded again even if the
  // selected row has changed since. For newsgroup articles nothing is posted.
  const int ArticleID = FModel.ArticleID();
  if (GetLocalFolderSelected() && ArticleID > 0)
    PostCommand(NNTP_TASK_ARTICLE, NNTP_LOAD_LOCAL_ARTICLE_MSG, static_cast<win::WPARAM>(ArticleID));
  RefreshSequence();
}

void TNNTPPanel::EnumeratorListDataGet(int aIndex, QString& aSubject, QString& aFrom, QString& aTo,
                                       TDateTime& aDate, int& aFlags) {
  // The news list has no recipient to show. Columns 0 and 1 of the model's header texts are
  // subject and sender, while date and flags have their own getters.
  aTo.clear();
  aSubject = FModel.GetHeaderText(0, aIndex);
  aFrom = FModel.GetHeaderText(1, aIndex);
  aDate = FModel.GetHeaderDate(aIndex);
  aFlags = FModel.GetHeaderFlags(aIndex);
}

void TNNTPPanel::ClearMessageViewer() {
  if (FMessageViewer != nullptr) FMessageViewer->ClearMessage();
}

// --- The group list

void TNNTPPanel::ClearNewsgroupsList() {
  if (FNewsGroupsLb == nullptr) return;
  FNewsGroupsLb->SetCount(0);
  FNewsGroupsLb->Invalidate();
}

// Maps rows of the list control to indexes of the full list. With five groups of which 1 and 3 are
// hidden it holds 0, 2, 4, so row 1 is group 2. It takes no lock itself, so the caller has to hold
// NewsGroupsCS, and it must run again after each change of the list or of the filter.
void TNNTPPanel::RebuildVisibleNewsgroups() {
  FVisibleNewsgroups.clear();
  if (!FNewsGroupsList) return;
  FVisibleNewsgroups.reserve(static_cast<size_t>(FNewsGroupsList->Count()));
  for (int I = 0; I < FNewsGroupsList->Count(); ++I)
    if ((*FNewsGroupsList)[I]->Visible()) FVisibleNewsgroups.push_back(I);
}

// Answers -1 for a row outside the map, including the -1 of a list without selection.
int TNNTPPanel::VisibleNewsgroupIndex(int aRow) const {
  return aRow >= 0 && aRow < static_cast<int>(FVisibleNewsgroups.size()) ? FVisibleNewsgroups[size_t(aRow)] : -1;
}

void TNNTPPanel::ApplyNewsgroupFilter() {
  if (FNewsGroupsLb == nullptr || FSearchEdt == nullptr) return;
  int Count = 0;
  {
    // The count is copied out and the guard ends with this block, so the control is updated
    // without holding the lock on the shared list.
    const TCSGuard Guard(NewsGroupsCS.get());
    if (!Guard || !FNewsGroupsList) return;
    FNewsGroupsList->ApplyFilter(FSearchEdt->Text());
    RebuildVisibleNewsgroups();
    Count = static_cast<int>(FVisibleNewsgroups.size());
  }
  FNewsGroupsLb->SetCount(Count);
  FNewsGroupsLb->Invalidate();
}

bool TNNTPPanel::GetNewsgroupItem(int aRow, QString& aName, bool& aAllowed, bool& aSubscribed, qint64& aHigh,
                                  qint64& aLow) {
  // The results get defined values before the first test that can fail, so a caller that ignores a
  // false answer still reads no leftovers. The fields are copied while the guard is held; no
  // reference into the list leaves this method.
  aName.clear();
  aAllowed = true;
  aSubscribed = false;
  aHigh = 0;
  aLow = -1;
  const TCSGuard Guard(NewsGroupsCS.get());
  if (!Guard || !FNewsGroupsList || aRow < 0) return false;
  const int Index = VisibleNewsgroupIndex(aRow);
  if (Index < 0) return false;
  const TNewsgroupInfo& Item = *(*FNewsGroupsList)[Index];
  aName = Item.Newsgroup();
  aAllowed = Item.Allowed();
  aSubscribed = Item.Subscribed();
  aHigh = Item.High();
  aLow = Item.Low();
  return true;
}

bool TNNTPPanel::GetNewsgroupSubscribed(int aRow) {
  QString Name;
  bool Allowed = true, Subscribed = false;
  qint64 High = 0, Low = -1;
  return GetNewsgroupItem(aRow, Name, Allowed, Subscribed, High, Low) && Subscribed;
}

// Changes just the entry in memory. Telling the thread is up to SelectNewsgroup, which posts the
// matching command after the call.
void TNNTPPanel::ToggleNewsgroupSubscribed(int aRow) {
  const TCSGuard Guard(NewsGroupsCS.get());
  if (!Guard || !FNewsGroupsList || aRow < 0) return;
  const int Index = VisibleNewsgroupIndex(aRow);
  if (Index < 0) return;
  TNewsgroupInfo& Item = *(*FNewsGroupsList)[Index];
  Item.SetSubscribed(!Item.Subscribed());
}

void TNNTPPanel::NewsGroupsLbMouseDown(int X) {
  if (FNewsGroupsLb == nullptr) return;
  // The middle third of the right-most column: the Subscribed check box.
  const int W = FNewsGroupsLb->Width();
  const int S = Scaled(kColumnWidth);
  // With a list 300 wide and a column of 80, S / 3 is 26, so positions 247 to 271 count as the
  // box. The flag stays set after the press, because the click handler and SelectNewsgroup read it
  // later.
  FSubsCheckClick = W - S + S / 3 < X && X < W - S + 2 * (S / 3);
}

void TNNTPPanel::NewsGroupsLbClick() {
  if (FNewsGroupsLb == nullptr) return;
  QString Name;
  bool Allowed = true, Subscribed = false;
  qint64 High = 0, Low = -1;
  if (GetNewsgroupItem(FNewsGroupsLb->ItemIndex(), Name, Allowed, Subscribed, High, Low) && !Name.isEmpty())
    SelectNewsgroup(Name, 0, 0, false);
  if (FSubsCheckClick) FNewsGroupsLb->Invalidate();
}

void TNNTPPanel::DrawNewsgroupItem(int aIndex, const TRect& aRect, TOwnerDrawState aState, unsigned aAction) {
  TListBoxEx* List = FNewsGroupsLb;
  // A call that reports just a change of focus asks for no drawing, since the list shows no focus
  // rectangle.
  if (List == nullptr || FNewsGroupsHC == nullptr || !(aAction & (win::ODA_DRAWENTIRE | win::ODA_SELECT))) return;
  bool Selected = false;
  // On a selection change the state passed in decides; on a full redraw the row is compared with
  // the list's current one. A list that hides its selection draws no row as selected.
  if (!List->HideSelection())
    Selected = (aAction & win::ODA_SELECT) ? (aState & odSelected) != 0 : aIndex == List->ItemIndex();
  TCanvas& Canvas = List->Canvas();
  const TCanvasLock Lock(Canvas);
  gfx::HDC DC = Canvas.Handle();
  const TRect Last{aRect.Left, aRect.Top, aRect.Right - 1, aRect.Bottom - 1};
  TColor TextColor = clMenuText;
  if (UseThemes()) {
    TextColor = StyleServices()->GetStyleFontColor(Selected ? TStyleFont::sfListItemTextSelected
                                                             : TStyleFont::sfListItemTextNormal);
    TCustomUxTheme::DrawListBoxItemBkg(Last, Last, DC, false, Selected);
  } else if (Selected) {
    TextColor = clHighlightText;
    FillHighlightRect(Last, Last, DC, false);
  } else {
    Canvas.FillRect(aRect);
  }
  QString Name;
  bool Allowed = true, Subscribed = false;
  qint64 High = 0, Low = -1;
  // The background is painted by now, so a row without data stays blank and does not show old
  // pixels. Leaving here also comes before the text mode is changed, so there is nothing to put
  // back.
  if (!GetNewsgroupItem(aIndex, Name, Allowed, Subscribed, High, Low) || FNewsGroupsHC->SectionCount() <= 2 ||
      aIndex < 0 || aIndex >= List->Count())
    return;
  const int OldMode = DC->SetBkMode(gfx::TRANSPARENT);
  DC->SelectObject(List->Font().Handle());
  DC->SetTextColor(ColorToRGB(TextColor));
  const gfx::UINT Format = gfx::DT_SINGLELINE | gfx::DT_VCENTER | gfx::DT_NOPREFIX;
  const THeaderSection* NameSection = FNewsGroupsHC->Section(0);
  TRect NameRect{NameSection->Left() + 3, aRect.Top + 1, NameSection->Right() - 1, aRect.Bottom - 1};
  DC->DrawTextW(Name, NameRect, Format);
  const THeaderSection* Count = FNewsGroupsHC->Section(1);
  TRect CountRect{Count->Left() + 1, aRect.Top + 1, Count->Right() - 3, aRect.Bottom - 1};
  // Both ends of the range count: 101 to 120 gives 20, and a group with High one below Low gives
  // 0. It is an estimate from the article numbers, which may have gaps.
  DC->DrawTextW(QString::number(High - Low + 1), CountRect, Format | gfx::DT_RIGHT);
  const THeaderSection* Check = FNewsGroupsHC->Section(2);
  // Falls back to 13 by 13 when no check box size is known. In a column 80 wide that box starts
  // (80 - 13 + 1) / 2 = 34 pixels in, and in a row 21 high it starts 4 pixels down.
  const TSize Box = FCheckBoxSize.cx > 0 ? FCheckBoxSize : TSize{13, 13};
  const int Left = Check->Left() + (Check->Width() - Box.cx + 1) / 2;
  const int Top = aRect.Top + 1 + ((aRect.Bottom - aRect.Top) - 2 - Box.cy + 1) / 2;
  const TRect BoxRect{Left, Top, Left + Box.cx, Top + Box.cy};
  if (UseThemes())
    TCustomUxTheme::DrawCheckBoxBkg(BoxRect, BoxRect, DC, false, false, Subscribed, false);
  else
    DrawClassicCheckBox(BoxRect, BoxRect, DC, false, false, Subscribed, false);
  DC->SetBkMode(OldMode);
}

// --- The pending news address

bool TNNTPPanel::RunPendingAction() {
  // Starts the next step of a waiting news address and reports whether there was one. The steps
  // are posted as messages and not called, so they run after the current one has finished. The
  // action is reset each time; OpenPendingServer and OpenPendingNewsgroup set the following one.
  FModel.SetInitializing(false);
  if (WaitingDestruction()) return false;
  bool Posted = true;
  switch (FModel.PendingAction()) {
    case NNTP_PENDING_SERVER: PostToSelf(NNTP_OPEN_PENDING_URI_MSG); break;
    case NNTP_PENDING_GROUP: PostToSelf(NNTP_OPEN_PENDING_GROUP_MSG); break;
    case NNTP_PENDING_ARTICLE: PostToSelf(NNTP_OPEN_PENDING_ARTICLE_MSG); break;
    default: Posted = false; break;
  }
  FModel.SetPendingAction(NNTP_PENDING_NONE);
  return Posted;
}

bool TNNTPPanel::OpenPendingServer(const QString& aURI) {
  TURI Address;
  bool Opened = false;
  if (!WaitingDestruction() && FHostCb != nullptr && ParseNewsAddress(aURI, Address)) {
    FHostCb->SetText(Address.Host());
    TNNTPServerLogin Login;
    // A log-in written into the address is the log-in for that host only.
    if (FModel.ConnectServer(Address.Host(), Address.DecodedUsername(), Address.DecodedPassword(),
                             Address.Port() > 0 ? QString::number(Address.Port()) : QString(), Login)) {
      QStringList Segments;
      // The walk stops at the first empty segment, which also marks the end of the path.
      for (int I = 0; !Address.GetDecodedSegment(I).isEmpty(); ++I) Segments << Address.GetDecodedSegment(I);
      SetShownURI(Login.Host, Login.Port, Segments);
      // With a group in the path the pending address is kept, because the next step reads it
      // again. The action is set before the command is posted, so it is in place when the group
      // list arrives. An address with just a host is finished here and is dropped.
      if (HasPathSegment(Address))
        FModel.SetPendingAction(NNTP_PENDING_GROUP);
      else
        FModel.SetPendingURI(QString());
      UpdateTabCaption();
      PostCommand(NNTP_TASK_NEWSGROUPS, NNTP_LOAD_NEWSGROUPS_MSG);
      Opened = true;
    }
  }
  RefreshSequence();
  return Opened;
}

bool TNNTPPanel::OpenPendingNewsgroup(const QString& aURI) {
  TURI Address;
  int Row = -1;
  bool ArticleWanted = false;
  bool Result = false;
  // True as a result means that the address was understood and a group list was there, even if the
  // group itself is not in it; Row is then -1 and nothing gets selected.
  if (!WaitingDestruction() && ParseNewsAddress(aURI, Address) && HasPathSegment(Address)) {
    const TCSGuard Guard(NewsGroupsCS.get());
    if (Guard && FNewsGroupsList) {
      const int Index = FNewsGroupsList->FindItem(Address.GetDecodedSegment(0));
      // FindItem counts in the full list, and the selection message needs the row in the filtered
      // one.
      Row = Index < 0 ? -1 : FNewsGroupsList->CountFilteredItems(Index);
      ArticleWanted = !Address.GetDecodedSegment(1).isEmpty();
      Result = true;
    }
  }
  // The article step makes sense only if the group can be selected first. Otherwise the address is
  // dropped here, so it cannot come back later. The action is set before the selection is posted.
  if (ArticleWanted && Row >= 0)
    FModel.SetPendingAction(NNTP_PENDING_ARTICLE);
  else
    FModel.SetPendingURI(QString());
  if (Row >= 0) PostToSelf(NNTP_SELECT_NEWSGROUP_MSG, Row);
  return Result;
}

bool TNNTPPanel::OpenPendingArticle(const QString& aURI) {
  TURI Address;
  if (WaitingDestruction() || !ParseNewsAddress(aURI, Address) || !HasPathSegment(Address)) return false;
  bool Ok = false;
  // The second segment has to be a plain positive article number. A message ID or a missing
  // segment fails the conversion, and the method then answers false without selecting anything.
  const int Number = Address.GetDecodedSegment(1).toInt(&Ok);
  if (!Ok || Number <= 0) return false;
  const int Row = FModel.FindHeaderByNumber(Number);
  if (Row < 0) return false;
  // The row is selected by a posted message, so true means that the selection is on its way and
  // not that the article is loaded.
  PostToSelf(NNTP_SELECT_ARTICLE_MSG, Row);
  return true;
}

// --- Caption and enabled states

void TNNTPPanel::UpdateTabCaption() {
  const TNNTPShownTarget Shown = FModel.ShownTarget();
  // The most exact name wins: the group, then the host, then the host within the address. With
  // none of them, as for a local folder, the last caption stays.
  if (!Shown.Newsgroup.isEmpty())
    FTabCaption = Shown.Newsgroup;
  else if (!Shown.Host.isEmpty())
    FTabCaption = Shown.Host;
  else if (FURI && !FURI->URI().isEmpty())
    FTabCaption = FURI->DecodedHost();
  else
    return;
  // The parent need not be a tab page. The caption is kept in FTabCaption in either case.
  if (auto* Page = dynamic_cast<TTabPage*>(Parent())) Page->SetCustomCaption(FTabCaption);
  RefreshTabs();
}

void TNNTPPanel::UpdateControls() {
  // The conditions build on each other: a is a newsgroup selected in the subscriptions, b adds one
  // picked in the server's list, c is a local folder, d an article in the viewer, e a news header
  // with a message ID, f a stored header with a valid ID and g the root of the local folders.
  const bool a = GetSubscriptionsShown() && GetNewsgroupSelected();
  const bool b = a || GetListedNewsgroupShown();
  const bool c = GetLocalFolderSelected();
  const bool d = HasArticleContents();
  const int Row = FMessageEnumerator != nullptr ? FMessageEnumerator->ListItemIndex() : -1;
  const bool e = b && !FModel.GetHeaderText(3, Row).isEmpty();
  const bool f = c && FModel.GetHeaderID(Row) > 0;
  const bool g = GetLocalFoldersRootSelected();
  // A folder can be added below the root or another folder, hence c or g, but the root itself
  // cannot be removed. Unsubscribing needs a group of the subscriptions, while refreshing and
  // editing also work for a group of the server's list.
  const std::pair<TSpeedButton*, bool> Buttons[] = {{FConfigBtn, true},          {FAddFolderBtn, c || g},
                                                    {FRemoveFolderBtn, c},       {FRemoveNewsgroupBtn, a},
                                                    {FRefreshNewsgroupBtn, b},   {FEditNewsgroupBtn, b}};
  for (const auto& [Button, Enabled] : Buttons)
    if (Button != nullptr) Button->SetEnabled(Enabled);
  if (FMessageViewer == nullptr) return;
  // Reply needs a news article on show, Delete one from a local folder. Compose needs no article,
  // just a place to write from.
  const std::pair<TViewerButton, bool> Actions[] = {{TViewerButton::Print, d},   {TViewerButton::Save, d},
                                                    {TViewerButton::Reply, e && d}, {TViewerButton::Delete, f && d},
                                                    {TViewerButton::Compose, b || c}};
  for (const auto& [Action, Enabled] : Actions) FMessageViewer->SetButtonEnabled(Action, Enabled);
  // Offered while the article's external content is not loaded yet and the settings do not load it
  // anyway. The manager is tested before its settings are read.
  FMessageViewer->SetButtonEnabled(TViewerButton::LoadExternal,
                                   d && !FMessageViewer->LoadedExternalLinks() && DownloadManager() != nullptr &&
                                       !ManagerSettings(DownloadManager())->LoadExternalLinks());
}

bool TNNTPPanel::GetServerInfo(int aServerID, int& aPort, QString& aHost, QString& aUsername,
                               QString& aPassword) const {
  // The outputs are written even when no server is found and then hold whatever Login contains, so
  // callers have to go by the returned value.
  TNNTPServerLogin Login;
  const bool Found = FModel.GetServerInfo(aServerID, Login);
  aPort = Login.Port;
  aHost = Login.Host;
  aUsername = Login.Username;
  aPassword = Login.Password;
  return Found;
}

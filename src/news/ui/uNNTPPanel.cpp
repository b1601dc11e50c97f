/*
 * Holds a news tab together: its controls, the data model and a worker thread that loads lists,
 * headers and articles. CreateObjects makes the locks, then the controls, then starts the thread;
 * DestroyObjects stops the thread before it frees what the thread can reach. In between, the
 * thread hands results over through the Set methods, which drop answers to a question the tab no
 * longer asks, and fetches its input through the Get and Copy methods. Data used from both sides
 * is copied under a lock of its own.
 */
#include "news/ui/uNNTPPanel.h"

#include <exception>

#include "ui/pages/uBrowserTabPage.h"
#include "foundation/uDisplayMetrics.h"
#include "foundation/uURI.h"
#include "mail/ui/uMessageEnumerator.h"
#include "mail/ui/uMessageViewer.h"
#include "news/uNNTPMessages.h"
#include "news/uNNTPThread.h"
#include "news/uNewsLog.h"
#include "news/uNewsMessageID.h"
#include "news/ui/uNNTPPanelControls.h"
#include "news/ui/uNNTPPanelLayout.h"
#include "news/ui/uNNTPPanelStatus.h"
#include "platform/win/Messages.h"
#include "platform/win/Thread.h"
#include "service/manager/uDownloadManager.h"
#include "ui/controls/uCategoryPanelGroupEx.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/controls/uTreeViewEx.h"

// The model starts with a default layout for the screen's resolution, so sizes exist before a
// manager is known.
TNNTPPanel::TNNTPPanel(TComponent* AOwner) : TTabContentsPanel(AOwner) {
  FModel.LoadLayout(DefaultNNTPPanelLayout(GetScreenPixelsPerInch()));
}

// Here the call runs this class's own version, even for a further derived class. It covers the
// case where DestroyObjects was not called before.
TNNTPPanel::~TNNTPPanel() { DestroyObjects(); }

// The stored layout replaces the default one. Passing null keeps the layout already loaded.
void TNNTPPanel::SetDownloadManager(TDownloadManager* aValue) {
  TTabContentsPanel::SetDownloadManager(aValue);
  if (aValue != nullptr) FModel.LoadLayout(ReadNNTPPanelLayout(*aValue));
}

// The base class method is not const, hence the cast.
qint32 TNNTPPanel::PageID() const { return const_cast<TNNTPPanel*>(this)->TTabContentsPanel::PageID(); }

int TNNTPPanel::Scaled(int aPixels) const { return ScaleNNTPPixels(aPixels, GetScreenPixelsPerInch()); }

// The locks come first because the model and the thread can reach the guarded data as soon as they
// run. NewsGroupsCS also marks the panel as built: DestroyObjects skips its work when it is
// missing.
void TNNTPPanel::CreateObjects() {
  TTabContentsPanel::CreateObjects();
  NewsGroupsCS = std::make_unique<TCriticalSectionWrapper>();
  SignatureInfoArrayCS = std::make_unique<TCriticalSectionWrapper>();
  ArtFlagsCS = std::make_unique<TCriticalSectionWrapper>();
  ThreadInfoCS = std::make_unique<TCriticalSectionWrapper>();
  LocalArtURICS = std::make_unique<TCriticalSectionWrapper>();
  GetCheckBoxSize(FCheckBoxSize);
  // A control that cannot be made ends the building; the thread still starts,
  // so the tab's replies and its destruction stay the same.
  try {
    CreateNewsgroupsPanel();
    CreateArticlesPanel();
    CreateArticlesMenu();
    // The model gets its views only after the panels were made. If one of them failed, this line
    // is skipped and the view pointers may be null, which is why the methods below test them.
    FModel.SetViews(this);
    ArrangePanels(true);
  } catch (const std::exception& E) {
    qCWarning(lcNews) << "the news tab's controls could not be made:" << E.what();
  }
  StartNewsThread();
  UpdateTranslation();
  UpdateControls();
}

void TNNTPPanel::DestroyObjects() {
  // Runs twice (before destruction and from the destructor); the second finds nothing.
  if (!NewsGroupsCS) return TTabContentsPanel::DestroyObjects();
  // Each step stands on its own: the thread is always stopped and joined first,
  // and a failing later step cannot leave it running against freed data.
  try {
    // Must come before anything is freed, since the thread calls back into this panel and takes
    // its locks.
    StopNewsThread();
  } catch (const std::exception& E) {
    qCWarning(lcNews) << "the news tab's thread did not stop cleanly:" << E.what();
  }
  try {
    SaveLayoutCfg();
  } catch (const std::exception& E) {
    qCWarning(lcNews) << "the news tab's layout could not be saved:" << E.what();
  }
  FModel.MarkDestroyed();
  {
    // The guard ends with this block, so the lock is released before NewsGroupsCS itself is
    // destroyed further down.
    const TCSGuard Guard(NewsGroupsCS.get());
    FNewsGroupsList.reset();
    FVisibleNewsgroups.clear();
  }
  FURI.reset();
  ArtFlagsCS.reset();
  ThreadInfoCS.reset();
  LocalArtURICS.reset();
  SignatureInfoArrayCS.reset();
  NewsGroupsCS.reset();
  TTabContentsPanel::DestroyObjects();
}

void TNNTPPanel::StartNewsThread() {
  // The thread id is stored before the thread starts running, so it is already known when the
  // first answers come.
  FThread = std::make_unique<TNNTPThread>(this, DownloadManager());
  FThreadID = FThread->ThreadID();
  FThread->Start();
}

// Terminate sets the stop request, and WM_QUIT ends a message wait the thread may be in. The
// object is freed only after WaitFor, when the thread no longer uses it. A second call finds no
// thread and returns.
void TNNTPPanel::StopNewsThread() {
  if (!FThread) return;
  FThread->Terminate();
  static_cast<void>(win::PostThreadMessage(FThread->ThreadID(), win::WM_QUIT, 0, 0));
  FThreadID = 0;
  FThread->WaitFor();
  FThread.reset();
}

// --- Pushes of the tab page

void TNNTPPanel::UpdateCfg() {
  TTabContentsPanel::UpdateCfg();
  if (FMessageViewer != nullptr) FMessageViewer->UpdateCfg();
}

void TNNTPPanel::UpdateSignatures() {
  LoadSignatures();
  RefreshSequence();
}

void TNNTPPanel::UpdateArtFlags() {
  LoadArtFlags();
  RefreshSequence();
}

// Only posts a command to load the subscriptions; the caller does not wait for the result.
void TNNTPPanel::RefreshNNTPServers() { PostCommand(NNTP_TASK_SUBSCRIPTIONS, NNTP_LOAD_SUBSCRIPTIONS_MSG); }

// The job id is compared with the id of the shown newsgroup. With group 7 shown, a report for job
// 12 changes nothing, and neither does one for job 7 with no new items.
void TNNTPPanel::UpdatePanelNNTP(quint32 aJobID, quint32 aNewItems) {
  if (aNewItems == 0 || static_cast<int>(aJobID) != FNewsgroupID) return;
  RefreshNewsgroup();
}

// Articles that are not shown need no reload.
void TNNTPPanel::UpdateArticle(int aArticleID) {
  if (aArticleID == FModel.ArticleID()) ReloadLocalArticle();
}

bool TNNTPPanel::CloseQuery(bool aMustClose) {
  // The article view learns that the tab goes; its answer does not keep the tab.
  if (FMessageViewer != nullptr) static_cast<void>(FMessageViewer->CloseQuery(aMustClose));
  return TTabContentsPanel::CloseQuery(aMustClose);
}

// The panel keeps no closing state of its own; the article view holds it. Without a view the
// answer is false.
bool TNNTPPanel::ClosingTab() const { return FMessageViewer != nullptr && FMessageViewer->ClosingTab(); }

// Setting true asks the view to close; false has no effect.
void TNNTPPanel::SetClosingTab(bool aValue) {
  if (FMessageViewer != nullptr && aValue) static_cast<void>(FMessageViewer->CloseQuery(false));
}

// The focus goes to the subscription tree while the panel with all newsgroups is collapsed,
// otherwise to the list in that panel. Nothing happens while the tab is hidden.
void TNNTPPanel::SetNextCompFocused() {
  if (!Showing() || FAllNewsgroupsPanel == nullptr || FSubscriptionsTV == nullptr || FNewsGroupsLb == nullptr) return;
  if (FAllNewsgroupsPanel->Collapsed()) {
    if (FSubscriptionsTV->CanFocus()) FSubscriptionsTV->SetFocus();
  } else if (FNewsGroupsLb->CanFocus()) {
    FNewsGroupsLb->SetFocus();
  }
}

bool TNNTPPanel::HasArticleContents() const {
  return FMessageViewer != nullptr && FMessageViewer->HasContents();
}

bool TNNTPPanel::MessageViewerBusy() const {
  return FMessageViewer != nullptr && FMessageViewer->Status() == kPanelStatusBusy;
}

QString TNNTPPanel::GetErrorText(int aCode) { return NNTPErrorText(aCode); }

QString TNNTPPanel::GetErrorTitle(int aCode) { return NNTPErrorTitle(aCode); }

QString TNNTPPanel::GetTabCaption(int) { return FTabCaption; }

// --- The views the data model reaches

void TNNTPPanel::InitializeHeaderListIndexes() {
  if (FMessageEnumerator != nullptr) FMessageEnumerator->InitializeItemListIndexes();
}

void TNNTPPanel::SetHeaderListCount(int aCount) {
  if (FMessageEnumerator != nullptr) FMessageEnumerator->SetListCount(aCount);
}

bool TNNTPPanel::ArticleHasAttachments() { return FMessageViewer != nullptr && FMessageViewer->HasAttachments(); }

// --- Hand-overs of the thread

bool TNNTPPanel::SetNewsGroupList(const TNewsgroupList& aValue, const QString& aHost) {
  // A list for a host the user has left is refused, as is one that arrives during destruction.
  // Host names are compared without regard to case, so "News.Example" and "news.example" count as
  // the same.
  if (WaitingDestruction() || aHost.compare(FModel.ShownTarget().Host, Qt::CaseInsensitive) != 0) return false;
  const TCSGuard Guard(NewsGroupsCS.get());
  if (!Guard) return false;
  // The list box's row count follows on the main thread with the list's reply.
  if (FNewsGroupsList)
    FNewsGroupsList->ClearAndFree();
  else
    FNewsGroupsList = std::make_unique<TNewsgroupList>();
  // Copying, sorting and rebuilding the visible rows happen under one lock, because the visible
  // rows are derived from this list and must not be read against an older one.
  FNewsGroupsList->CopyItems(aValue);
  FNewsGroupsList->SortItems();
  RebuildVisibleNewsgroups();
  return true;
}

// An atomic value, so the thread can read it without a lock.
qint32 TNNTPPanel::HeaderOrder() { return FHeaderOrder.load(); }

bool TNNTPPanel::SetHeaderArray(const QString& aHost, const QString& aNewsgroup, qint32 aFolderID,
                                const TNNTPHeaderInfoArray& aHeaders) {
  return FModel.SetHeaderArray(aHost, aNewsgroup, aFolderID, aHeaders);
}

bool TNNTPPanel::SetArticle(const TArticle& aArticle, const QString& aMessageID) {
  // The target is copied once, so both checks below look at the same selection even if the user
  // moves on. An article that arrives after another was selected is refused.
  const TNNTPShownTarget Target = FModel.ShownTarget();
  if (FMessageViewer == nullptr || Target.MessageID.isEmpty() || !SameMessageID(Target.MessageID, aMessageID))
    return false;
  // The viewer parses its copy under its own lock; the reply shows it.
  return FMessageViewer->LoadFromMessage(&aArticle);
}

// Accepts only the article that is currently selected; ids of 0 or less are never valid. The link
// is stored under its lock, which is released before the view is called.
bool TNNTPPanel::SetLocalArticle(const TArticle& aArticle, qint32 aArticleID, qint32 aSignatureID, qint32,
                                 const QString& aURI) {
  if (FMessageViewer == nullptr || aArticleID <= 0 || aArticleID != FModel.ArticleID()) return false;
  {
    const TCSGuard Guard(LocalArtURICS.get());
    if (!Guard) return false;
    FLocalArtURI = aURI;
  }
  // Editing the article keeps the signature it was written with.
  FMessageViewer->SetSignatureID(aSignatureID);
  return FMessageViewer->LoadFromMessage(&aArticle);
}

// User name and password are taken from one copy of the login, so they belong to the same server.
void TNNTPPanel::GetServerLogin(QString& aUsername, QString& aPassword) {
  const TNNTPServerLogin Login = FModel.ServerLogin();
  aUsername = Login.Username;
  aPassword = Login.Password;
}

// Gives the header ids, not the row numbers, in row order: with rows 0 and 2 selected, the result
// holds the ids of those two headers. Without a selection it is empty.
void TNNTPPanel::GetSelectedArticles(TIntegerDynArray& aSelection) {
  aSelection.clear();
  if (FMessageEnumerator == nullptr || FMessageEnumerator->ListSelCount() < 1) return;
  for (int Row = 0; Row < FMessageEnumerator->ListCount(); ++Row)
    if (FMessageEnumerator->GetListSelItem(Row)) aSelection.push_back(FModel.GetHeaderID(Row));
}

// The id must match the stored server; otherwise false is returned and aInfo stays untouched.
bool TNNTPPanel::CopyUpdateServerInfo(qint32 aServerID, TUpdateServerInfo& aInfo) {
  const TCSGuard Guard(ThreadInfoCS.get());
  if (!Guard || aServerID != FUpdateServerInfo.ServerID) return false;
  aInfo = FUpdateServerInfo;
  return true;
}

bool TNNTPPanel::GetAddFolderInfo(TAddFolderInfo& aInfo) { return FModel.GetAddFolderInfo(aInfo); }

bool TNNTPPanel::GetRenameFolderInfo(qint32 aFolderID, TRenameFolderInfo& aInfo) {
  return FModel.GetRenameFolderInfo(aFolderID, aInfo);
}

// The caller gets its own copy and can work on it after the lock is released. False means that the
// lock was not obtained and aValue is unchanged.
bool TNNTPPanel::CopyToSignatureInfoArray(TSignatureInfoArray& aValue) {
  const TCSGuard Guard(SignatureInfoArrayCS.get());
  if (!Guard) return false;
  aValue = FSignatureInfoArray;
  return true;
}

// Clearing and refilling happen under the same lock, so CopyToSignatureInfoArray never returns a
// half-filled list.
bool TNNTPPanel::CopyFromSignatureInfoArray(const TSignatureInfoArray& aValue) {
  const TCSGuard Guard(SignatureInfoArrayCS.get());
  if (!Guard) return false;
  FSignatureInfoArray.clear();
  FSignatureInfoArray.append(aValue);
  return true;
}

// The label rules follow the same pattern with their own lock, so reading them does not wait for
// the signatures.
bool TNNTPPanel::CopyToArticlesFlagsCfgArray(TArticlesFlagsCfgArray& aValue) {
  const TCSGuard Guard(ArtFlagsCS.get());
  if (!Guard) return false;
  aValue = FArtFlags;
  return true;
}

bool TNNTPPanel::CopyFromArticlesFlagsCfgArray(const TArticlesFlagsCfgArray& aValue) {
  const TCSGuard Guard(ArtFlagsCS.get());
  if (!Guard) return false;
  FArtFlags = aValue;
  return true;
}

// --- Registration

TTabContentsPanel* CreateNNTPPanel(TBrowserTabPage& aPage) { return TComponent::CreateOwned<TNNTPPanel>(aPage); }

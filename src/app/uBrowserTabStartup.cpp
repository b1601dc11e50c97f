// The first pages of a main window: the pages the command line (or a second
// instance's hand-over) asks for, else the start-up task's.
#include <exception>
#include <memory>

#include "app/uAppLog.h"
#include "app/uBrowserTabBody.h"
#include "app/uBrowserTabHeader.h"
#include "platform/vcl/Forms.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uSavedTabsCalls.h"
#include "ui/pages/uBrowserTabPage.h"
#include "ui/pages/uPageTypes.h"
#include "foundation/uTextHelpers.h"
#include "storage/settings/uTabInfoList.h"

namespace {

constexpr int kStartupTaskRestoreTabs = 1;
constexpr int kStartupTaskStartupPages = 2;
constexpr int kTaskParameters = 2;

}  // namespace

// The leading :: is needed in these four lookups: inside the class the member hides the free
// function of the same name.
int TBrowserTabHeader::GetSwitchPageType(const QString& aText, int aDefault) const {
  return ::GetSwitchPageType(aText, aDefault, WebTypes());
}

int TBrowserTabHeader::GetURIPageType(const QString& aText, int aDefault) const {
  return ::GetURIPageType(aText, aDefault, WebTypes());
}

int TBrowserTabHeader::GetExtensionPageType(const QString& aExtension, int aDefault) const {
  return ::GetExtensionPageType(aExtension, aDefault, WebTypes());
}

int TBrowserTabHeader::GetFileNamePageType(const QString& aFileName, int aDefault) const {
  return ::GetFileNamePageType(aFileName, aDefault, WebTypes());
}

bool TBrowserTabHeader::OpenBlankPageType(int aPageType) {
  if (aPageType < 1 || aPageType > 27 || Body() == nullptr) return false;
  int PageID = -1;
  int PageIndex = -1;
  if (!AddPageType(aPageType, true, PageID, PageIndex, QString(), 0, false)) return false;
  ShowUntilActivated(PageID);
  RefreshAll();
  ResetBrowserStatus();
  return true;
}

// False means that no page was added and the parameters are still unmarked, so a caller that gives
// up on them must call SetUsedParameters itself.
bool TBrowserTabHeader::OpenParametersPage(int aPageType, int aTask) {
  if (Body() == nullptr) return false;
  int PageID = -1;
  int PageIndex = -1;
  if (!AddPageType(aPageType, true, PageID, PageIndex, QString(), aTask, false)) return false;
  ShowUntilActivated(PageID);
  RefreshTabs(false);
  // A page whose panel cannot take the parameters would leave them for every
  // later window to open again.
  const auto* Page = dynamic_cast<TBrowserTabPage*>(FindPage(PageID));
  // With task 2 and a page that consumes parameters, the flag is left alone here. Otherwise the
  // parameters count as spent at once: for task 0, for example, or when the cast gives null
  // because the page is of another class.
  if (aTask != kTaskParameters || Page == nullptr || !Page->ConsumesParameters()) SetUsedParameters(true);
  return true;
}

void TBrowserTabHeader::ShowUntilActivated(int aPageID) {
  ShowPageID(aPageID);
  (void)Body()->EnablePageID(aPageID, false);
  // A page another start handed over to a window in use would otherwise take no
  // click or key until the user left the window and came back.
  if (const TCustomForm* Form = GetParentForm(this); Form != nullptr && Form->Widget()->isActiveWindow())
    SetFocusedComponent();
}

// Both openers return false when they brought up nothing, and that leads to the fallback page, so
// an empty saved list still gives the window a tab. Without a download manager the task is 0,
// which ends at the fallback too.
void TBrowserTabHeader::RunStartupTask(int aFallback) {
  const int Task = FDownloadManager != nullptr ? ManagerSettings(FDownloadManager)->BrowserStartupTask() : 0;
  bool Opened = false;
  if (Task == kStartupTaskRestoreTabs) Opened = RestoreSavedTabs();
  if (Task == kStartupTaskStartupPages) Opened = OpenStartupPages();
  if (!Opened) (void)OpenBlankPageType(aFallback);
}

// With no unused parameters the start-up task decides. Otherwise the first parameter is tried as a
// switch and then as an address. A switch on its own is weighed against the start-up task, while a
// switch with more parameters opens a page that is to take them. Paths that end without such a
// page mark the parameters used.
void TBrowserTabHeader::AddInitialPage() {
  if (Body() == nullptr || FDownloadManager == nullptr) return;
  if (UsedParameters() || ParameterCount() == 0) {
    RunStartupTask(kPageTypeSelector);
    return;
  }
  const QString P0 = Parameters(0);
  const int Switch = GetSwitchPageType(P0, kPageTypeSelector);
  if (Switch == kNoPageType) {
    const int Type = GetURIPageType(P0, kPageTypeSelector);
    if (Type != kNoPageType && OpenParametersPage(Type, kTaskParameters)) return;
    SetUsedParameters(true);
    RunStartupTask(kPageTypeSelector);
    return;
  }
  if (ParameterCount() == 1) {
    SetUsedParameters(true);
    const int Task = ManagerSettings(FDownloadManager)->BrowserStartupTask();
    if (Task == kStartupTaskRestoreTabs) {
      if (!RestoreSavedTabs()) (void)OpenBlankPageType(Switch);
    } else if (Task == kStartupTaskStartupPages) {
      // Start-up pages are web pages, so they already answer a web switch; a switch for another
      // type gets its own page beside them. Restored tabs, in contrast, stand in for the switch's
      // page whatever its type.
      if (!OpenStartupPages() || !IsWebPageType(Switch)) (void)OpenBlankPageType(Switch);
    } else {
      (void)OpenBlankPageType(Switch);
    }
    return;
  }
  int Type = Switch;
  // The second parameter can narrow an e-mail switch to the message editor or the message viewer;
  // with any other result the page stays a plain e-mail page.
  if (Type == kPageTypeEmail) {
    const int Named = GetURIPageType(RemoveQuotes(Parameters(1)), kPageTypeSelector);
    if (Named == kPageTypeEmailMsgEditor || Named == kPageTypeMessageViewer) Type = Named;
  }
  if (OpenParametersPage(Type, kTaskParameters)) return;
  SetUsedParameters(true);
  RunStartupTask(kPageTypeSelector);
}

// Unlike AddInitialPage, this never runs the start-up task: parameters that lead to no page are
// marked used and nothing is opened in their place.
void TBrowserTabHeader::AddParametersAndPage() {
  if (Body() == nullptr || UsedParameters() || ParameterCount() == 0) return;
  const QString P0 = Parameters(0);
  const int Switch = GetSwitchPageType(P0, kNoPageType);
  if (Switch == kNoPageType) {
    const int Type = GetURIPageType(P0, kNoPageType);
    if (Type == kNoPageType || !OpenParametersPage(Type, kTaskParameters)) SetUsedParameters(true);
    return;
  }
  const bool More = ParameterCount() > 1;
  int Type = Switch;
  // A stored message file opens an e-mail tab here.
  if (Type == kPageTypeEmail && More &&
      GetURIPageType(RemoveQuotes(Parameters(1)), 0) == kPageTypeEmailMsgEditor)
    Type = kPageTypeEmailMsgEditor;
  // A lone switch goes with task 0, for which OpenParametersPage itself marks the parameters used
  // once the page is added.
  if (!OpenParametersPage(Type, More ? kTaskParameters : 0) && More) SetUsedParameters(true);
}

bool TBrowserTabHeader::RestoreSavedTabs() {
  if (FDownloadManager == nullptr) return false;
  std::unique_ptr<::TTabInfoList> Saved;
  if (!SavedTabsCalls(FDownloadManager)->CopyTabInfoToList(Saved) || !Saved) return false;
  int First = -1;
  int Restored = 0;
  for (int I = 0; I < Saved->Count(); ++I) {
    const TTabInfoItem* Item = (*Saved)[I];
    int PageID = -1;
    if (RestoreTab(Item->PageType, Item->URI, PageID, static_cast<TColor>(Item->Color))) ++Restored;
    // Keeps the first positive page ID, so the tab shown at the end is the earliest in the list
    // and not the last one added.
    if (First <= 0 && PageID > 0) First = PageID;
  }
  // This return comes before the calls that delete the saved list, so a start that restores
  // nothing keeps it. One tab restored out of five is enough to go on, and then the whole list
  // goes.
  if (Restored == 0) return false;
  ShowFirst();
  if (First > 0 && Body() != nullptr) {
    (void)Body()->ShowPageID(First);
    (void)Body()->EnablePageID(First, false);
  }
  RefreshAll();
  SavedTabsCalls(FDownloadManager)->DestroyTabInfoFromList();
  (void)SavedTabsCalls(FDownloadManager)->DeleteTabInfoList(-1);
  return true;
}

bool TBrowserTabHeader::OpenStartupPages() {
  if (FDownloadManager == nullptr) return false;
  const int WebType = DefaultWebBrowserPageType();
  int First = -1;
  bool Any = false;
  for (int I = 0; I < SavedTabsCalls(FDownloadManager)->StartupPageCount(); ++I) {
    QString Address;
    if (!SavedTabsCalls(FDownloadManager)->ReadStartupPage(I, Address)) continue;
    int PageID = -1;
    int PageIndex = -1;
    if (!AddPageType(WebType, false, PageID, PageIndex, QString(), 1, false)) continue;
    auto* Page = dynamic_cast<TWebTabPage*>(FindPage(PageID));
    // The address is loaded only into a web page of the type expected for WebType. If no page
    // accepts its address, Any stays false and the caller falls back to another page.
    if (Page != nullptr && Page->PageType() == OpenedPageType(WebType))
      if (Page->OpenURI(PageID, Address, QString(), false, false)) Any = true;
    if (First <= 0 && PageID > 0) First = PageID;
  }
  if (!Any) return false;
  ShowFirst();
  if (First > 0 && Body() != nullptr) {
    (void)Body()->ShowPageID(First);
    (void)Body()->EnablePageID(First, false);
  }
  RefreshAll();
  return true;
}

// The main window's new-tab requests: which page type each opens, how the
// page is made, and what it is handed once it exists.
#include <algorithm>
#include <exception>

#include "app/uAppLog.h"
#include "app/uBrowserTabBody.h"
#include "app/uBrowserTabHeader.h"
#include "ui/pages/uBrowserTabPages.h"
#include "app/uMainDataModule.h"
#include "ui/pages/uNewTabPageLinks.h"
#include "ui/pages/uPageTypes.h"
#include "app/uTabbedForm.h"
#include "foundation/uEmailConfig.h"
#include "foundation/uURI.h"
#include "i18n/uTranslations.h"
#include "platform/win/DialogService.h"

namespace {

// Slots in the global translation list, read with GetItem; each number must stay in step with the
// text quoted beside it.
constexpr int kUnsafeLinkSlot = 8;     // "It's unsafe to open links inside emails or newsgroup articles."
constexpr int kContinueSlot = 9;       // "Are you sure you want to continue?"
constexpr int kHTMLSourceSlot = 1031;  // "HTML source"

// Scheme ids of the dispatch besides those the address object names.

}  // namespace

// --- Common creation steps

bool TBrowserTabHeader::AddPageType(int aPageType, bool aSwitchToNewPage, int& aPageID, int& aPageIndex,
                                    const QString& aTabName, int aTask, bool aHidden) {
  // Both outputs start at -1, so a request refused before the base step leaves the caller no
  // usable id or index.
  aPageID = -1;
  aPageIndex = -1;
  int Type = aPageType;
  const TMainDataModule* Owner = MainDataModule();
  if (Type == kPageTypeWebView2Web || Type == kPageTypeWebView2WebPrivate) {
    // The same test stands in OpenedPageType, which says nothing. The warning belongs here, where
    // a page is really being asked for, so other callers can work out the type without a message.
    if (Owner == nullptr || !Owner->WVInitialized()) {
      (void)ShowInstallWebView2Warning();
      Type = ChromiumFallbackPageType(Type);
    }
  }
  // A popup's hidden page belongs to its engine's runtime, which made it.
  if (!aHidden) {
    // The own engine keeps history, cookies and cache: it never stands in for
    // a private tab.
    if (IsPrivateWebPageType(Type) && !EngineShowsTabs(Type)) {
      ShowPrivateTabsNotice();
      SetUsedParameters(true);
      return false;
    }
    // The fallbacks can chain: a public WebView2 request becomes Chromium when WebView2 is not
    // initialised, then the own engine when the body shows no Chromium tabs. The base step gets
    // the final type, so the page's PageType can differ from aPageType.
    Type = OpenedPageType(Type);
  }
  if (!TTabHeader::AddPageType(Type, aSwitchToNewPage, aPageID, aPageIndex, aTabName, aTask, aHidden)) return false;
  if (!aHidden) qCDebug(lcAppTabs, "opened a page of type %d for task %d, %d tabs", Type, aTask, VisibleTabCount());
  return true;
}

// Must map types just as AddPageType does, because callers compare a new page's PageType with this
// result. The WebView2 step comes first so that the engine check judges the Chromium type that
// replaced it. For a private kind the answer is no promise that a page opens: AddPageType may
// still refuse it.
int TBrowserTabHeader::OpenedPageType(int aPageType) const {
  const TMainDataModule* Owner = MainDataModule();
  int Type = aPageType;
  if ((Type == kPageTypeWebView2Web || Type == kPageTypeWebView2WebPrivate) &&
      (Owner == nullptr || !Owner->WVInitialized()))
    Type = ChromiumFallbackPageType(Type);
  if (IsWebPageType(Type) && Type != kPageTypeOwnEngineWeb && !IsPrivateWebPageType(Type) && !EngineShowsTabs(Type))
    Type = kPageTypeOwnEngineWeb;
  return Type;
}

// Without a body this makes OpenedPageType turn the public web kinds into the own engine and
// AddPageType refuse the private ones that are not hidden.
bool TBrowserTabHeader::EngineShowsTabs(int aPageType) const {
  const TBrowserTabBody* Pages = Body();
  return Pages != nullptr && Pages->EngineShowsTabs(MainDataModule(), aPageType);
}

void TBrowserTabHeader::ShowPrivateTabsNotice() {
  TTabbedForm* Form = Window();
  // Without a dialog service the notice is skipped, but AddPageType still returns false.
  if (const auto Screen = DialogService())
    (void)Screen->MessageBox(Form != nullptr ? Form->Handle() : win::HWND{}, QStringLiteral("Quillmere"),
                             QStringLiteral("Private tabs are not available yet."), TMessageBoxIcon::Information,
                             TMessageBoxButtons::Ok);
}

// Type 0 stands for the default web browser type. Without a body it stops before AddPageType, so
// no warning or notice appears for a tab that could not be made.
int TBrowserTabHeader::AddClick(int aType, int aTask) {
  if (Body() == nullptr) return -1;
  int PageID = -1;
  int PageIndex = -1;
  if (!AddPageType(aType == 0 ? DefaultWebBrowserPageType() : aType, true, PageID, PageIndex, QString(), aTask, false))
    return -1;
  ScrollToPageIndex(PageIndex);
  ResetBrowserStatus();
  return PageID;
}

int TBrowserTabHeader::AddClick() { return AddClick(kPageTypeSelector, 0); }

// Uses task 0, whereas AddSwitchedPage uses task 1 for pages that are handed an address. The cast
// also gives nullptr for a page that is not a TBrowserTabPage.
TBrowserTabPage* TBrowserTabHeader::AddClickPage(int aType) {
  const int PageID = AddClick(aType, 0);
  return PageID < 0 ? nullptr : dynamic_cast<TBrowserTabPage*>(FindPage(PageID));
}

TBrowserTabPage* TBrowserTabHeader::AddSwitchedPage(int aPageType) {
  int PageID = -1;
  int PageIndex = -1;
  if (!AddPageType(aPageType, true, PageID, PageIndex, QString(), 1, false)) return nullptr;
  ScrollToPageIndex(PageIndex);
  auto* Page = dynamic_cast<TBrowserTabPage*>(FindPage(PageID));
  // Compared with the mapped type, not with aPageType itself: a request that fell back to another
  // engine made a page of that other type, and it still counts as the right one.
  return Page != nullptr && Page->PageType() == OpenedPageType(aPageType) ? Page : nullptr;
}

bool TBrowserTabHeader::CreateHiddenCEFPage(int aPageType) {
  int PageID = -1;
  int PageIndex = -1;
  // The hidden flag skips the engine checks and the log line in AddPageType; the WebView2 fallback
  // before them still applies. The new id is dropped here, so callers learn only whether a page
  // was made.
  return AddPageType(aPageType, true, PageID, PageIndex, QString(), 3, true);
}

bool TBrowserTabHeader::AskOpenUnsafeLink() {
  const auto& Texts = GlobalTranslations();
  const QString Text = Texts.GetItem(kUnsafeLinkSlot) + QStringLiteral("\r\n\r\n") + Texts.GetItem(kContinueSlot);
  TTabbedForm* Form = Window();
  const auto Screen = DialogService();
  // Without a dialog service nobody can answer, and that counts as No: the link stays unopened.
  return Screen != nullptr &&
         Screen->MessageBox(Form != nullptr ? Form->Handle() : win::HWND{}, QStringLiteral("Quillmere"), Text,
                            TMessageBoxIcon::Warning, TMessageBoxButtons::YesNo) == TMessageBoxResult::Yes;
}

// --- Requests

bool TBrowserTabHeader::RequestNewTab_URL(const QString& aURL) {
  TURI URI;
  URI.SetURI(aURL);
  // Web addresses go to a Chromium tab in front, without the question for links from messages;
  // AddPageType may still choose another engine. DNS and whois pass on just the host, and an
  // address without one opens nothing there. The other schemes pass on the whole address.
  switch (URI.Scheme()) {
    case kSchemeCid:
    case kSchemeData:
    case kSchemeHttp:
    case kSchemeHttps:
      return RequestNewTab_Web(kPageTypeChromiumWeb, aURL, QString(), QString(), false, false, false, -1);
    case kSchemeDns: return RequestNewTab_DNS(URI.Host());
    case kSchemeFtp: return RequestNewTab_FTP(aURL);
    case kSchemeIrc:
    case kSchemeIrcs: return RequestNewTab_IRC(aURL);
    case kSchemeMailTo: return RequestNewTab_EmailMessageEditor(aURL, false);
    case kSchemeNntp: return RequestNewTab_NNTP(aURL);
    case kSchemeTelnet: return RequestNewTab_Telnet(aURL);
    case kSchemeWhois: return RequestNewTab_Whois(URI.Host());
    default: return false;
  }
}

// Works in two ways. With aShowPageID -1 it makes a page and has it open aURI; with any other id
// it turns that hidden page into a tab and leaves aURI, aReferer, aAsk and aDelayed unused, since
// the popup already holds its contents.
bool TBrowserTabHeader::RequestNewTab_Web(int aPageType, const QString& aURI, const QString& aReferer,
                                          const QString& aFrameName, bool aBkgTab, bool aAsk, bool aDelayed,
                                          int aShowPageID) {
  if (TabBody() == nullptr) return false;
  const bool Switch = !aBkgTab;
  if (aShowPageID == -1) {
    // Asked before any page is made, so a refusal leaves the strip as it was.
    if (aAsk && !AskOpenUnsafeLink()) return false;
    int PageID = -1;
    int PageIndex = -1;
    if (!AddPageType(aPageType, Switch, PageID, PageIndex, aFrameName, 1, false)) return false;
    // A background tab leaves the scroll position alone, so the strip does not move away from the
    // selected tab.
    if (Switch) ScrollToPageIndex(PageIndex);
    bool Result = false;
    // A request that fell back to another engine still opens its address.
    auto* Page = dynamic_cast<TWebTabPage*>(FindPage(PageID));
    if (Page != nullptr && Page->PageType() == OpenedPageType(aPageType)) {
      Page->SetHidden(false);
      // The answer is the page's own. It can be false although the tab was added and stays open.
      Result = Page->OpenURI(PageID, aURI, aReferer, aBkgTab, aDelayed);
    }
    RefreshTabs(false);
    ResetBrowserStatus();
    return Result;
  }
  // A hidden page that a Chromium popup already holds becomes a tab.
  SetTabVisible(aShowPageID, true);
  int PageIndex = -1;
  int ListIndex = -1;
  // The id stays with the page while its index depends on its place, so the index is looked up
  // now.
  if (Switch && SearchPageIDInfo(aShowPageID, PageIndex, ListIndex)) ScrollToPageIndex(PageIndex);
  if (TTabPage* Page = FindPage(aShowPageID)) {
    Page->SetHidden(false);
    if (Switch) Page->SendCheckSwitchToThisPage();
  }
  (void)CreateHiddenCEFPage(aPageType);
  RefreshTabs(false);
  return false;
}

bool TBrowserTabHeader::RequestNewPopup_Web_CEF(const QString& aURI, const QString& aReferer,
                                                const QString& aWindowName, TPopUpInfo& aPopUpInfo) {
  TMainDataModule* Owner = MainDataModule();
  return Owner != nullptr && Owner->RequestNewPopup_Web_CEF(aURI, aReferer, aWindowName, aPopUpInfo);
}

// aOpen runs before this returns and is not kept, which is why callers may pass lambdas that
// capture their arguments by reference. It is not called when no page was made.
bool TBrowserTabHeader::OpenEngineTab(int aPageType, bool aBkgTab, const std::function<bool(TTabPage&)>& aOpen) {
  int PageID = -1;
  int PageIndex = -1;
  // Default task 1: the page is opened by aOpen, not with a start page of its own.
  if (!AddPageType(aPageType, !aBkgTab, PageID, PageIndex, QString(), 1, false)) return false;
  ScrollToPageIndex(PageIndex);
  bool Result = false;
  if (TTabPage* Page = FindPage(PageID)) Result = aOpen(*Page);
  RefreshTabs(false);
  ResetBrowserStatus();
  return Result;
}

bool TBrowserTabHeader::OpenLegacyTab(bool aBkgTab, bool aPrivateMode,
                                      const std::function<bool(THTTPIETabPage&)>& aOpen) {
  return OpenEngineTab(aPrivateMode ? kPageTypeIEWebPrivate : kPageTypeIEWeb, aBkgTab, [&](TTabPage& aPage) {
    // A public request may have fallen back to the own engine, whose page is of another class. The
    // cast then gives nullptr, aOpen is not called and the answer is false.
    auto* Legacy = dynamic_cast<THTTPIETabPage*>(&aPage);
    return Legacy != nullptr && aOpen(*Legacy);
  });
}

bool TBrowserTabHeader::RequestNewTab_Web_IE(const QString& aURI, bool aBkgTab, bool aPrivateMode) {
  return OpenLegacyTab(aBkgTab, aPrivateMode, [&](THTTPIETabPage& aPage) { return aPage.OpenURI(aURI); });
}

bool TBrowserTabHeader::RequestNewTab_Web_IE(std::shared_ptr<IWebBrowserDispatchLink>& ppDisp, bool aBkgTab,
                                             bool aPrivateMode) {
  // The new tab's control receives the window; the opener's engine loads its page there.
  return OpenLegacyTab(aBkgTab, aPrivateMode, [&](THTTPIETabPage& aPage) { return aPage.OpenDispatch(ppDisp); });
}

bool TBrowserTabHeader::RequestNewTab_Web_WV2(const std::shared_ptr<IWV2NewWindowArgsLink>& aArgs, bool aBkgTab,
                                              bool aPrivateMode) {
  // The new tab's browser receives the window once it exists.
  return OpenEngineTab(aPrivateMode ? kPageTypeWebView2WebPrivate : kPageTypeWebView2Web, aBkgTab,
                       [&](TTabPage& aPage) {
                         // When WebView2 is not initialised the new page is of another engine and
                         // cannot take the arguments, so the answer is false.
                         auto* WebView2 = dynamic_cast<THTTPWV2TabPage*>(&aPage);
                         return WebView2 != nullptr && WebView2->NavigateWithArgs(aArgs);
                       });
}

bool TBrowserTabHeader::OpenAddressTab(int aPageType, const QString& aURI) {
  // The page of the type is the page class of the type.
  TBrowserTabPage* Page = AddSwitchedPage(aPageType);
  // False both when no page of the type was made and when the page did not accept the address; the
  // strip is refreshed either way.
  const bool Result = Page != nullptr && Page->OpenURI(aURI);
  RefreshTabs(false);
  ResetBrowserStatus();
  return Result;
}

bool TBrowserTabHeader::RequestNewTab_Telnet(const QString& aURI) { return OpenAddressTab(kPageTypeTelnet, aURI); }

bool TBrowserTabHeader::RequestNewTab_FTP(const QString& aURI) { return OpenAddressTab(kPageTypeFTP, aURI); }

// Addresses with the ircs scheme come here too, with the scheme intact, so the page can tell the
// two apart.
bool TBrowserTabHeader::RequestNewTab_IRC(const QString& aURI) { return OpenAddressTab(kPageTypeChat, aURI); }

bool TBrowserTabHeader::RequestNewTab_NNTP(const QString& aURI) { return OpenAddressTab(kPageTypeNNTP, aURI); }

bool TBrowserTabHeader::RequestNewTab_EmailMessageEditor(const QString& aURI, bool aAsk) {
  // The question comes before the composer tab, so No leaves nothing behind. RequestNewTab_URL
  // passes false and skips it.
  if (aAsk && !AskOpenUnsafeLink()) return false;
  auto* Composer = dynamic_cast<IEmailComposerPage*>(AddClickPage(kPageTypeEmailMsgEditor));
  if (Composer == nullptr) return false;
  Composer->SetMailToURI(aURI);
  Composer->GetEmailConfig();
  return true;
}

bool TBrowserTabHeader::RequestNewTab_EmailMessageEditor(const TEmailConfig* aConfig, const TArticle* aMessage,
                                                         int aMessageID, int aSignatureID, int aVCardID,
                                                         int aEditorAction, const QStringList& aStrings) {
  auto* Composer = dynamic_cast<IEmailComposerPage*>(AddClickPage(kPageTypeEmailMsgEditor));
  if (aConfig == nullptr || Composer == nullptr) return false;
  // The account goes in first, whatever the action, and GetEmailConfig runs last, once the
  // contents are set.
  Composer->SetMessageConfig(aConfig->ID);
  const QString& Address = aConfig->Address;
  // Actions 1, 3 and 4 sign with the account's signature, action 2 with the caller's. Actions 1
  // and 4 pass -1 in place of the message id, and action 2 passes 0 in place of the card. For
  // example, action 2 with message 40 and signature 3 copies with 40, 0 and 2, then sets the text
  // with signature 3. When the copy fails the text step is skipped, yet the result is still true.
  switch (aEditorAction) {
    case 1:
      if (Composer->CopyFromMessage(aMessage, -1, aVCardID, 1, Address))
        Composer->SetTextFromArticleInfo(aConfig->SignatureID);
      break;
    case 2:
      if (Composer->CopyFromMessage(aMessage, aMessageID, 0, 2, Address))
        Composer->SetTextFromArticleInfo(aSignatureID);
      break;
    case 3:
      if (Composer->CopyFromMessage(aMessage, aMessageID, aVCardID, 3, Address))
        Composer->SetReplyText(aStrings, Address, aConfig->SignatureID);
      break;
    case 4:
      if (Composer->CopyFromMessage(aMessage, -1, aVCardID, 4, Address))
        Composer->SetForwardInfo(aStrings, Address, aConfig->SignatureID);
      break;
    // Any other action leaves a composer with just the account set.
    default: break;
  }
  Composer->GetEmailConfig();
  return true;
}

void TBrowserTabHeader::RequestNewTab_NNTPMessageEditor(const QString& aURI, const TArticle* aArticle, int aID,
                                                        const QString& aMessageID, int aSignatureID,
                                                        int aEditorAction, const QStringList& aStrings) {
  auto* Composer = dynamic_cast<INNTPComposerPage*>(AddClickPage(kPageTypeNNTPMsgEditor));
  if (Composer == nullptr) return;
  Composer->SetURI(aURI);
  // Action 1 starts without an article and sets up only the action and signature. Actions 2 and 3
  // copy aArticle and identify it differently: action 2 with aID 40 passes an empty message id and
  // 40, while action 3 passes aMessageID and -1. Any other action leaves the composer with its
  // address alone.
  switch (aEditorAction) {
    case 1:
      Composer->SetEditorAction(1);
      Composer->SetSignatureID(aSignatureID);
      // Takes no argument, so the signature id has to be set before it.
      Composer->UpdateSelectedSignatureID();
      break;
    case 2:
      if (Composer->CopyFromArticle(aArticle, aURI, QString(), 2, aID))
        Composer->SetTextFromArticleInfo(aSignatureID);
      break;
    case 3:
      if (Composer->CopyFromArticle(aArticle, aURI, aMessageID, 3, -1))
        Composer->SetReplyText(aStrings, QString(), aSignatureID);
      break;
    default: break;
  }
}

bool TBrowserTabHeader::RequestNewTab_MultiMediaPlayer(const QString& aURI, const QString& aContentType,
                                                       const QString& aPlaylist) {
  TBrowserTabPage* Page = AddClickPage(kPageTypeMediaPlayer);
  if (Page == nullptr) return false;
  auto* Player = dynamic_cast<IMediaPlayerPage*>(Page);
  // Set before either way of loading, so the player knows the type when the media arrives.
  if (Player != nullptr) Player->SetContentType(aContentType);
  // A playlist takes precedence and aURI is then not used. It needs the player interface, while a
  // plain address goes through the page's general OpenURI.
  if (!aPlaylist.isEmpty()) return Player != nullptr && Player->LoadFromPlaylist(aPlaylist);
  return Page->OpenURI(aURI);
}

namespace {

// The result tells whether the page exists, not how the query went. The domain is set first
// because QueryDomain takes no argument.
bool QueryInNewPage(TBrowserTabPage* aPage, const QString& aDomain) {
  if (auto* Query = dynamic_cast<IDomainQueryPage*>(aPage)) {
    Query->SetDomain(aDomain);
    Query->QueryDomain();
  }
  return aPage != nullptr;
}

}  // namespace

bool TBrowserTabHeader::RequestNewTab_Whois(const QString& aDomain) {
  // The empty test stands on the left so that it stops the call before AddClickPage runs; swapped
  // round, an empty domain would still open a tab.
  return !aDomain.isEmpty() && QueryInNewPage(AddClickPage(kPageTypeWhois), aDomain);
}

bool TBrowserTabHeader::RequestNewTab_DNS(const QString& aDomain) {
  // Same order as for whois: an empty domain opens no tab.
  return !aDomain.isEmpty() && QueryInNewPage(AddClickPage(kPageTypeDNS), aDomain);
}

bool TBrowserTabHeader::RequestNewTab_Text(const QStringList& aStrings, const QString& aTabCaption) {
  bool Result = false;
  if (TBrowserTabPage* Page = AddClickPage(kPageTypeText)) {
    // With the English text and the caption index.html the tab reads "HTML source : index.html".
    // It is set before loading and stays even if the strings cannot be loaded.
    Page->SetCustomCaption(GlobalTranslations().GetItem(kHTMLSourceSlot) + QStringLiteral(" : ") + aTabCaption);
    if (auto* Text = dynamic_cast<ITextPage*>(Page)) Result = Text->LoadFromStrings(aStrings);
  }
  // Runs even when no page was made; the result is true only if the page loaded the strings.
  RefreshTabs(false);
  return Result;
}

void TBrowserTabHeader::RequestNewTab_Type(int aType, bool aClosePresentTab) {
  // Read before AddClick, which switches to the new page; afterwards the selected id would be the
  // new tab's.
  const int Present = SelectedPageID();
  (void)AddClick(aType, 0);
  // Closing is posted to the strip's own window, so the old page goes after this method has
  // returned. It asks for a refresh but does not force the close.
  if (aClosePresentTab) (void)SendClosePageID(Present, true, false);
}

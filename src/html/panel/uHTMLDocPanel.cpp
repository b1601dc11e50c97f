/*
 * Runs the HTML view inside a tab: it keeps a history of documents for each page ID, makes the
 * documents, starts their engine threads and switches between them. The loaders work out an
 * address or a text and end in LoadDocument, while moves through the history rebuild a missing
 * document in LoadFromDocInfo; both ask the host through AskBeforeLoad before they replace
 * anything. Documents draw into the panel's back buffer, which LockBackBuffer guards.
 * AfterCreation has to run before the first load, because it makes the history list.
 */
#include "html/panel/uHTMLDocPanel.h"

#include <QGuiApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QScopedValueRollback>
#include <QScreen>

#include "foundation/uTransferRecords.h"
#include "foundation/uURI.h"
#include "html/document/uDocument.h"
#include "html/document/uDocumentArticle.h"
#include "html/document/uDocumentPrintJob.h"
#include "html/document/uSubDocumentHost.h"
#include "html/panel/uDOMInspector.h"
#include "html/document/uDocumentMessages.h"
#include "html/document/uDocumentStatus.h"
#include "html/document/uEngineMessages.h"
#include "platform/gfx/GdiObjects.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/ShellApi.h"
#include "platform/win/DialogService.h"
#include "platform/win/Messages.h"
#include "ui/tabs/uTabPage.h"

Q_LOGGING_CATEGORY(lcDocPanel, "quill.html.panel")

namespace {

// The data types of a data string: plain text, HTML.
constexpr qint32 kDataText = 1;
constexpr qint32 kDataHTML = 2;
// The manager is starting, or a thread of it failed to start.
bool ManagerBusy(IDocPanelCentral* aManager) { return aManager == nullptr || aManager->Status() == 1 || aManager->Status() == 2; }

// The result is always above 0: without a dialog service, or when it reports 0 or less, 96 is
// used. MakeParameters relies on this for its own fallback.
int ScreenPPI() {
  const std::shared_ptr<IDialogService> service = DialogService();
  const int ppi = service ? service->ScreenPixelsPerInch() : 0;
  return ppi > 0 ? ppi : 96;
}

}  // namespace

THTMLDocPanel::THTMLDocPanel(TComponent* AOwner)
    : TBackBufferPanelMutex(AOwner), FControlSize(TSize{Width(), Height()}) {}

THTMLDocPanel::~THTMLDocPanel() {
  // The inspector window asks this panel for its documents: it closes first. Its
  // launcher stays until the documents' engine threads, which may still hand it
  // trees, are gone; a hand-over in progress keeps it alive by itself.
  if (const std::shared_ptr<IDocPanelDevHelper> helper = DevHelper()) helper->DestroyForm();
  // The documents first: each stops its engine thread, which may still hand
  // results to the holders below.
  FDocHistoryList.reset();
  {
    const TCSGuard guard(&DevHelperCS);
    FDevHelper.reset();
  }
  // The locks are marked only now, since the engine threads of the documents could still take them
  // until the history list was reset above.
  DevHelperCS.MarkDestroyed();
  TextStringCS.MarkDestroyed();
  HTMLSourceCS.MarkDestroyed();
  ServerInfoCS.MarkDestroyed();
  FeedInfoCS.MarkDestroyed();
  FileIconCS.MarkDestroyed();
  SizesCS.MarkDestroyed();
  CIDSourceCS.MarkDestroyed();
}

// Second step of the set-up. Until it has run FDocHistoryList is null, and LoadDocument and the
// lookups return without doing anything.
void THTMLDocPanel::AfterCreation() {
  FDocHistoryList = std::make_unique<TDocHistoryList>(this);
  auto devHelper = std::make_shared<TDevHelper>(this);
  // The manager may have been set before the helper existed. SetDownloadManager does the same
  // hand-over for the opposite order, so the helper gets the images either way.
  if (FDownloadManager) devHelper->SetDownloadManager(FDownloadManager->InspectorImages());
  SetDevHelper(std::move(devHelper));
  CreatePopupMenus();
  LoadFileIcon();
  UpdateControlSizes();
  // InsideBrowserTab looks at the parents, so the panel must already sit in its tab when this
  // runs; otherwise dropped files are not accepted.
  if (InsideBrowserTab()) DragAcceptFiles(Handle(), true);
  if (OnInitialized) OnInitialized(this);
}

void THTMLDocPanel::SetDownloadManager(IDocPanelCentral* aValue) {
  // A null manager is ignored rather than stored, so a manager once set can be exchanged here but
  // not taken away.
  if (aValue == nullptr) return;
  FDownloadManager = aValue;
  if (const auto devHelper = std::dynamic_pointer_cast<TDevHelper>(DevHelper()))
    devHelper->SetDownloadManager(FDownloadManager->InspectorImages());
  UpdateCfg();
  FClosePageOnNewTab = FDownloadManager->ClosePageOnNewTab();
}

void THTMLDocPanel::UpdateCfg() {
  if (FDownloadManager == nullptr) return;
  // Documents already made keep the parameters they were made with.
  FSettings = FDownloadManager->EngineSettings();
}

// --- Pages and the tab around the panel

TTabPage* THTMLDocPanel::ParentTabPage() const {
  // Climbs from the direct parent to the nearest tab page. Null means that the panel sits in no
  // tab page, and the ID getters below then give fixed values.
  for (TWinControl* control = Parent(); control != nullptr; control = control->Parent())
    if (auto* page = dynamic_cast<TTabPage*>(control)) return page;
  return nullptr;
}

IDocPanelHost* THTMLDocPanel::TabContentsParent() const {
  // The host is recognised by its interface, not by its place: the nearest parent that also
  // implements IDocPanelHost is taken. Without one the questions about the kind of tab are
  // answered with false.
  for (TWinControl* control = Parent(); control != nullptr; control = control->Parent())
    if (auto* host = dynamic_cast<IDocPanelHost*>(control)) return host;
  return nullptr;
}

qint32 THTMLDocPanel::GetParentPageID() const {
  const TTabPage* page = ParentTabPage();
  // A panel outside any tab page uses page ID 0 here and in SelectedPageID alike, so a page added
  // under the parent's ID is found again as the selected one.
  return page != nullptr ? page->PageID() : 0;
}

qint32 THTMLDocPanel::GetParentPageIndex() const {
  const TTabPage* page = ParentTabPage();
  return page != nullptr ? page->PageIndex() : 0;
}

qint32 THTMLDocPanel::SelectedPageID() const {
  const TTabPage* page = ParentTabPage();
  return page != nullptr ? page->SelectedPageID() : 0;
}

qint32 THTMLDocPanel::PrevSelectedPageID() const {
  const TTabPage* page = ParentTabPage();
  // The fallback is -1 and not 0, because 0 is the page a panel without tabs is showing; the
  // previous page must not be mistaken for it.
  return page != nullptr ? page->PrevSelectedPageID() : -1;
}

qint32 THTMLDocPanel::SelectedDocID() const {
  // The result 0 stands for no document. LoadDocument reads it as a request to use the current
  // entry of the page it is given.
  return FDocHistoryList ? FDocHistoryList->GetDocID(SelectedPageID()) : 0;
}

int THTMLDocPanel::DocHistoryListCount() const { return FDocHistoryList ? FDocHistoryList->Count() : 0; }

qint32 THTMLDocPanel::HistoryDepth() const {
  // The default depth holds until a manager is set, so the history also has a limit before that.
  return FDownloadManager != nullptr ? FDownloadManager->HistoryDepth() : kDefaultHistoryDepth;
}

bool THTMLDocPanel::InsideBrowserTab() const {
  IDocPanelHost* host = TabContentsParent();
  return host != nullptr && host->InsideBrowserTab();
}

bool THTMLDocPanel::InsideEmailTab() const {
  IDocPanelHost* host = TabContentsParent();
  return host != nullptr && host->InsideEmailTab();
}

bool THTMLDocPanel::InsideNNTPTab() const {
  IDocPanelHost* host = TabContentsParent();
  return host != nullptr && host->InsideNNTPTab();
}

bool THTMLDocPanel::InsideFeedTab() const {
  IDocPanelHost* host = TabContentsParent();
  return host != nullptr && host->InsideFeedTab();
}

bool THTMLDocPanel::InsideMsgViewerTab() const {
  IDocPanelHost* host = TabContentsParent();
  return host != nullptr && host->InsideMsgViewerTab();
}

bool THTMLDocPanel::ParentIsHTTPPanel() const {
  IDocPanelHost* host = TabContentsParent();
  return host != nullptr && host->IsHTTPPanel();
}

// True implies that TabContentsParent is not null. SaveDocInfoState and RestoreDocInfoState use
// the host without a check of their own because of this.
bool THTMLDocPanel::InsideWebTab() const { return InsideBrowserTab() && ParentIsHTTPPanel(); }

int THTMLDocPanel::FormID() const {
  IDocPanelHost* host = TabContentsParent();
  return host != nullptr ? host->FormID() : 0;
}

int THTMLDocPanel::DefaultWebBrowserPageType() const {
  return FDownloadManager != nullptr ? FDownloadManager->DefaultWebBrowserPageType() : kDefaultWebBrowserPageType;
}

TColor THTMLDocPanel::GetTabColor(qint32 aPageIndex) const {
  IDocPanelHost* host = TabContentsParent();
  return host != nullptr ? host->GetTabColor(aPageIndex) : kNoTabColor;
}

// A page that is already listed is left as it is and gives false. The loaders can therefore call
// this before each load and ignore the result.
bool THTMLDocPanel::AddPageID(qint32 aPageID, qint32 aPageIndex) {
  if (!FDocHistoryList || FDocHistoryList->SearchPageID(aPageID) >= 0) return false;
  FDocHistoryList->Add(std::make_unique<TDocHistory>(aPageID, aPageIndex, this));
  return true;
}

bool THTMLDocPanel::RemovePageID(qint32 aPageID) {
  if (!FDocHistoryList) return false;
  const int index = FDocHistoryList->SearchPageID(aPageID);
  if (index < 0) return false;
  FDocHistoryList->Delete(index);
  // The manager is asked only after the page's history has been deleted, and not at all when the
  // page was unknown.
  if (FDownloadManager != nullptr) FDownloadManager->SendFreeResources();
  return true;
}

int THTMLDocPanel::SearchPageID(qint32 aPageID) const {
  return FDocHistoryList ? FDocHistoryList->SearchPageID(aPageID) : -1;
}

// Turns the cursor's screen position into one relative to the panel: a cursor at 500,300 with the
// panel's corner at 420,350 gives 80,-50. The point may thus lie outside the panel or be negative.
// On false aPoint is unchanged.
bool THTMLDocPanel::CursorClientPoint(TPoint& aPoint) const {
  const std::shared_ptr<IDialogService> service = DialogService();
  TPoint screen;
  if (!service || !service->CursorPos(screen)) return false;
  const TPoint origin = ClientToScreen(TPoint{0, 0});
  aPoint = TPoint{screen.X - origin.X, screen.Y - origin.Y};
  return true;
}

// Brings a page on screen after the tab control has switched to it. A page without an entry gives
// false, but the buffer is cleared first so that the picture of the page just left does not
// remain.
bool THTMLDocPanel::ShowPageID(qint32 aPageID) {
  if (!FDocHistoryList) {
    InitializeBackBuffer();
    return false;
  }
  // This counts on the tab control having changed its selection already: the previous page is the
  // one being left. Its state is saved before RestoreDocInfoState changes the cursor that belongs
  // to it.
  if (TDocInfo* previous = FDocHistoryList->GetDocInfo_PageID(PrevSelectedPageID())) SaveDocInfoState(*previous);
  FDocHistoryList->SetDocumentShowing(aPageID);
  TDocInfo* entry = FDocHistoryList->GetDocInfo_PageID(aPageID);
  if (entry == nullptr) {
    InitializeBackBuffer();
    return false;
  }
  RestoreDocInfoState(*entry);
  if (!ShowDocument(entry->Document())) return false;
  UpdateButtonBarInfo(entry);
  TPoint point;
  // A switch by keyboard or by code moves no mouse, so the page is told where the cursor is now.
  // The point is packed with its signs because it can be negative.
  if (CursorClientPoint(point)) (void)PostEWThreadMessage(EW_MOUSE_ENTER_MSG, 0, PackSignedPoint(point));
  return true;
}

void THTMLDocPanel::UnFocus() {
  if (!FDocHistoryList) return;
  // The selection has already moved on, so the page losing the focus is the previous one. Its
  // thread is named in the message below, since thread 0 would mean the selected page's.
  TDocInfo* entry = FDocHistoryList->GetDocInfo_PageID(PrevSelectedPageID());
  if (entry == nullptr) return;
  entry->SetDocumentShowing(false);
  (void)PostEWThreadMessage(EW_KILL_FOCUS_MSG, 0, 0, entry->EWThreadID());
}

double THTMLDocPanel::GetCreationDate(qint32 aPageID, qint32 aDocID) const {
  const TDocHistory* history = FDocHistoryList ? FDocHistoryList->GetDocHistory(aPageID) : nullptr;
  return history != nullptr ? history->GetCreationDate(aDocID) : 0;
}

bool THTMLDocPanel::ReadOpenTabInfo(TTabInfoList& aList) const {
  return FDocHistoryList && FDocHistoryList->ReadOpenTabInfo(aList, FormID());
}

QString THTMLDocPanel::SearchURI(qint32 aPageID) const {
  return FDocHistoryList ? FDocHistoryList->SearchURI(aPageID) : QString();
}

bool THTMLDocPanel::IncWaitStatus() { return FDocHistoryList && FDocHistoryList->IncWaitStatus(); }

// --- Documents

TDocument* THTMLDocPanel::Document() const {
  // Null when there is no history list, when the selected page has no entry, or when its entry
  // holds no document; the getters below turn each of these into an empty result.
  const TDocInfo* entry = FDocHistoryList ? FDocHistoryList->GetDocInfo_PageID(SelectedPageID()) : nullptr;
  return entry != nullptr ? entry->Document() : nullptr;
}

QString THTMLDocPanel::Document_URI() const {
  const TDocument* document = Document();
  return document != nullptr ? document->DecodedURI() : QString();
}

QString THTMLDocPanel::Document_Title() const {
  const TDocument* document = Document();
  return document != nullptr && document->TreeBuilt() ? document->DocTitleStr() : QString();
}

QString THTMLDocPanel::ResponseText() const {
  const TDocument* document = Document();
  return document != nullptr ? document->ResponseText() : QString();
}

quint64 THTMLDocPanel::Document_FavIconHash() const {
  const TDocument* document = Document();
  return document != nullptr ? document->FavIconURIHash() : 0;
}

TDocument* THTMLDocPanel::GetDocument_DocID(qint32 aDocID) const {
  return FDocHistoryList ? FDocHistoryList->GetDocument(aDocID) : nullptr;
}

TDocument* THTMLDocPanel::GetDocument_KnownDocID(qint32 aDocID) const {
  return FDocHistoryList ? FDocHistoryList->GetDocument_KnownDocID(aDocID) : nullptr;
}

TDocument* THTMLDocPanel::GetDocument_KnownDocID(qint32 aDocID, qint32& aPageID) const {
  return FDocHistoryList ? FDocHistoryList->GetDocument_KnownDocID(aDocID, aPageID) : nullptr;
}

win::DWORD THTMLDocPanel::GetSelectedEWThreadID() const {
  const TDocInfo* entry = FDocHistoryList ? FDocHistoryList->GetDocInfo_PageID(SelectedPageID()) : nullptr;
  return entry != nullptr ? entry->EWThreadID() : 0;
}

QString THTMLDocPanel::GetDocumentURI(qint32 aPageID) const {
  const TDocInfo* entry = FDocHistoryList ? FDocHistoryList->GetDocInfo_PageID(aPageID) : nullptr;
  return entry != nullptr && entry->Document() != nullptr ? entry->Document()->DecodedURI() : QString();
}

QString THTMLDocPanel::GetDocumentTitle(qint32 aPageID) const {
  const TDocInfo* entry = FDocHistoryList ? FDocHistoryList->GetDocInfo_PageID(aPageID) : nullptr;
  // The tab's caption asks while the page may still be parsed on its engine thread.
  const TDocument* document = entry != nullptr ? entry->Document() : nullptr;
  return document != nullptr && document->TreeBuilt() ? document->DocTitleStr() : QString();
}

const TURI* THTMLDocPanel::GetDocumentBaseURI(qint32 aPageID) const {
  const TDocInfo* entry = FDocHistoryList ? FDocHistoryList->GetDocInfo_PageID(aPageID) : nullptr;
  return entry != nullptr && entry->Document() != nullptr ? entry->Document()->GetBaseURI() : nullptr;
}

QString THTMLDocPanel::GetPendingApprovalURI(qint32 aPageID) const {
  const TDocInfo* entry = FDocHistoryList ? FDocHistoryList->GetDocInfo_PageID(aPageID) : nullptr;
  return entry != nullptr ? entry->PendingApprovalURI : QString();
}

quint32 THTMLDocPanel::GetPendingApprovalID(qint32 aPageID) const {
  const TDocInfo* entry = FDocHistoryList ? FDocHistoryList->GetDocInfo_PageID(aPageID) : nullptr;
  return entry != nullptr ? entry->PendingApprovalID : 0;
}

void THTMLDocPanel::SetPendingApprovalID(qint32 aPageID, quint32 aResourceID) {
  if (TDocInfo* entry = FDocHistoryList ? FDocHistoryList->GetDocInfo_PageID(aPageID) : nullptr)
    entry->PendingApprovalID = aResourceID;
}

bool THTMLDocPanel::GetDocumentData(qint32 aDocID, qint32 aPageID, QString& aDataString, QString& aDataCharSet,
                                    qint32& aDataStrType) const {
  // The three results are written only when true is returned; a caller's own defaults survive a
  // failure.
  if (!FDocHistoryList) return false;
  // A document ID other than 0 decides alone and the page ID is then not looked at. With ID 0 the
  // current entry of the page is used.
  const TDocInfo* entry =
      aDocID != 0 ? FDocHistoryList->GetDocInfo_DocID(aDocID) : FDocHistoryList->GetDocInfo_PageID(aPageID);
  const TDocument* document = entry != nullptr ? entry->Document() : nullptr;
  if (document == nullptr) return false;
  aDataString = document->DataString();
  aDataCharSet = document->DataCharSet();
  aDataStrType = document->DataStrType();
  return true;
}

// --- Loading

QString THTMLDocPanel::FixURI(const QString& aURI, qint32 aDefaultScheme) {
  // Blank text gives an empty address, which the callers take as nothing to load.
  if (TrimURIText(aURI).isEmpty()) return {};
  TURI uri;
  uri.SetURI(aURI);
  // The scheme the caller proposes goes in before the completeness test, so that an address typed
  // without one is judged after it has been completed.
  uri.Fix(aDefaultScheme, false);
  // A text that makes no address (no host for a scheme that needs one) loads nothing.
  if (!uri.IsComplete()) return {};
  return uri.DecodedURI();
}

// With aAddHistory the load goes to the selected page and can add an entry to its history. Without
// it the document of the page around the panel is replaced, and that page is listed first if it is
// new.
void THTMLDocPanel::LoadIntoNewPageEntry(const QString& aURI, const QString& aDataString, qint32 aDataStrType,
                                         const QString& aCharSet, bool IsDecoded, bool aAddHistory) {
  if (aAddHistory) {
    LoadDocument(SelectedDocID(), SelectedPageID(), false, false, true, aURI, nullptr, QString(), kNoPrevCodePage,
                 aDataString, aDataStrType, aCharSet, IsDecoded, false);
    return;
  }
  (void)AddPageID(GetParentPageID(), GetParentPageIndex());
  // This has to follow AddPageID: LoadDocument gives up without a word when the page has no entry.
  LoadDocument(SelectedDocID(), GetParentPageID(), false, false, false, aURI, nullptr, QString(), kNoPrevCodePage,
               aDataString, aDataStrType, aCharSet, IsDecoded, false);
}

void THTMLDocPanel::LoadFromString(const QString& aString, bool IsDecoded, const QString& aCharSet) {
  LoadIntoNewPageEntry(QString(), aString, kDataText, aCharSet, IsDecoded, false);
}

void THTMLDocPanel::LoadFromHTMLString(const QString& aString, bool IsDecoded, const QString& aCharSet) {
  LoadIntoNewPageEntry(QString(), aString, kDataHTML, aCharSet, IsDecoded, false);
}

void THTMLDocPanel::LoadFromMessage(const QString& aString, const IDocumentArticle* aArticle, bool aAddHistory) {
  (void)AddPageID(GetParentPageID(), GetParentPageIndex());
  // The text of a message arrives decoded, hence the character set "unicode" together with
  // IsDecoded set to true. The address is empty because nothing is fetched for the text itself.
  LoadDocument(SelectedDocID(), GetParentPageID(), false, false, aAddHistory, QString(), nullptr, QString(),
               kNoPrevCodePage, aString, kDataText, QStringLiteral("unicode"), true, false, aArticle);
}

void THTMLDocPanel::LoadFromHTMLMessage(const QString& aString, const IDocumentArticle* aArticle,
                                        bool aAddHistory) {
  (void)AddPageID(GetParentPageID(), GetParentPageIndex());
  LoadDocument(SelectedDocID(), GetParentPageID(), false, false, aAddHistory, QString(), nullptr, QString(),
               kNoPrevCodePage, aString, kDataHTML, QStringLiteral("unicode"), true, false, aArticle);
}

QString THTMLDocPanel::LoadFromFile(const QString& aFileName, bool aAddHistory) {
  TURI uri;
  uri.SetScheme(kSchemeFile);
  uri.SetFilePath(aFileName);
  const QString address = uri.URI();
  LoadIntoNewPageEntry(address, QString(), kDataText, QString(), false, aAddHistory);
  // The address is returned whether or not the load went ahead; LoadDocument may have stopped at a
  // busy manager or at a refusal by the host.
  return address;
}

QString THTMLDocPanel::LoadFromURI(const QString& aURI, qint32 aDefaultScheme, bool aAddHistory) {
  const QString address = FixURI(aURI, aDefaultScheme);
  if (address.isEmpty()) return {};
  // CreateDocument copies this flag into the new document. The rollback puts the old value back on
  // every way out, also when the load throws, so later loads that the user did not start are not
  // marked.
  const QScopedValueRollback<bool> userStarted(FUserStartedLoad, true);
  LoadIntoNewPageEntry(address, QString(), kDataText, QString(), false, aAddHistory);
  return address;
}

QString THTMLDocPanel::LoadFromURIPageID(const QString& aURI, qint32 aPageID) {
  const QString address = FixURI(aURI, kSchemeHttp);
  if (address.isEmpty()) return {};
  (void)AddPageID(aPageID, GetParentPageIndex());
  // Document ID 0 selects the page's current entry and replaces its document. An entry is added to
  // the history only for an ID other than 0, so the true for aAddHistory has no effect here.
  LoadDocument(0, aPageID, false, false, true, address, nullptr, QString(), kNoPrevCodePage, QString(), kDataText,
               QString(), false, false);
  return address;
}

void THTMLDocPanel::LoadFromRefreshURI(qint32 aDocID, qint32 aPageID, const QString& aURI) {
  TDocument* document = GetDocument_DocID(aDocID);
  if (document == nullptr || FDownloadManager == nullptr) return;
  // A refresh may name an address relative to the page, so it is made a full one before
  // MayNavigate judges it; the check and the load then see the same address.
  const QString address = document->GetFullURI(aURI);
  if (!MayNavigate(document, address)) {
    qCWarning(lcDocPanel) << "a refresh of a page that is not local may not lead to" << address;
    return;
  }
  // The history list needs no check here, because GetDocument_DocID returns null without it and
  // the method has then already returned.
  const TDocInfo* entry = FDocHistoryList->GetDocInfo_DocID(aDocID);
  // With aAddHistory false the document is replaced in its own entry, so a page that refreshes
  // itself again and again does not fill the history.
  LoadDocument(aDocID, aPageID, false, FDownloadManager->SendReferer(), false, address,
               entry != nullptr ? entry->FormDataSetList() : nullptr, entry != nullptr ? entry->EncType() : QString(),
               kNoPrevCodePage, QString(), kDataText, QString(), false, false);
}

void THTMLDocPanel::ReloadURI(qint32 aDocID, qint32 aPageID) {
  // The special ID replaces both arguments, so the page ID passed along with it is ignored.
  if (aDocID == kReloadSelected) {
    aDocID = SelectedDocID();
    aPageID = SelectedPageID();
  }
  if (aDocID <= 0 || FDownloadManager == nullptr || GetDocument_DocID(aDocID) == nullptr) return;
  const TDocInfo* entry = FDocHistoryList->GetDocInfo_DocID(aDocID);
  // The entry's request data goes with the new document; keep copies, since
  // replacing the document resets the entry.
  const std::unique_ptr<TFormDataSetList> formData = CopyFormDataSetList(entry->FormDataSetList());
  const QString encType = entry->EncType();
  // The address is left empty on purpose: with aIsReloading set, LoadDocument takes it from the
  // document being replaced.
  LoadDocument(aDocID, aPageID, true, FDownloadManager->SendReferer(), false, QString(), formData.get(), encType,
               kNoPrevCodePage, QString(), kDataText, QString(), false, false);
}

// Makes the document anew from the text it holds instead of fetching it again. With
// aMustLoadExternalLinks the new one loads external links even when the manager's setting is off.
void THTMLDocPanel::ReloadSelectedDoc(bool aMustLoadExternalLinks, const IDocumentArticle* aArticle) {
  const qint32 docID = SelectedDocID();
  const qint32 pageID = GetParentPageID();
  QString dataString;
  QString charSet;
  qint32 dataType = kDataText;
  // Without a document there is no text to start from, and the call ends here with the page
  // unchanged.
  if (!GetDocumentData(docID, pageID, dataString, charSet, dataType)) return;
  // The stored text was decoded when the document was first made from it.
  LoadDocument(docID, pageID, false, false, false, QString(), nullptr, QString(), kNoPrevCodePage, dataString,
               dataType, charSet, true, aMustLoadExternalLinks, aArticle);
}

void THTMLDocPanel::LoadHomePage() {
  // A busy manager is tested before the settings because LoadDocument would refuse the load
  // anyway.
  if (ManagerBusy(FDownloadManager) || FSettings.HomePage.isEmpty()) return;
  const QString address = FixURI(FSettings.HomePage, kSchemeHttp);
  if (address.isEmpty()) return;
  LoadDocument(SelectedDocID(), SelectedPageID(), false, false, true, address, nullptr, QString(), kNoPrevCodePage,
               QString(), kDataText, QString(), false, false);
}

// The message is only queued, so the default page is loaded once the window handles it and not
// within this call.
void THTMLDocPanel::LoadDefault() { (void)SendPanelMessage(DOC_LOAD_DEFAULT_MSG, 0, 0); }

bool THTMLDocPanel::SendPanelMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  // The message is posted, so the call returns before it is handled and true means just that it
  // was queued. The handle is asked for only when it exists already; without a window the message
  // is dropped.
  return HandleAllocated() && win::PostMessage(Handle(), aMsg, aWParam, aLParam);
}

void THTMLDocPanel::StopLoading() {
  TDocument* document = Document();
  if (document == nullptr) return;
  // The flag is raised before anything is taken down, so code that tests it can give up early
  // while the steps below run.
  document->IsStopping.store(true);
  CloseInspector();
  if (FDownloadManager != nullptr) FDownloadManager->RemoveDocFromResources(document->DocID());
  (void)document->StopTimer();
  // From here the document counts as fully downloaded even if some of its resources never came. It
  // stays in its entry and on screen with what it has.
  document->SetFinishedDownloading(true);
}

// Gathers the sizes, the drawing target and the settings a new document works with. They are a
// copy of this moment: a document made earlier does not see a later change of the settings.
TDocParameters THTMLDocPanel::MakeParameters(const QString& aReferer, bool aIsReloading,
                                             bool aMustLoadExternalLinks) const {
  TDocParameters parameters;
  parameters.ImageWidth = Width();
  parameters.ImageHeight = Height();
  parameters.DCWidth = DCWidth();
  parameters.DCHeight = DCHeight();
  parameters.MemDC = MemDC();
  parameters.DestScanlineSize = ScanlineSize();
  // A raw pointer into the pixels of the back buffer, good only as long as the bitmap keeps this
  // image. It is null when there is no bitmap.
  parameters.DestBufferBits = BkgBitmap() ? BkgBitmap()->Image().bits() : nullptr;
  parameters.UseMinFontHeight = FSettings.UseMinimumFontHeight;
  parameters.MinFontHeight = FSettings.MinimumFontHeight;
  parameters.MaxCSSImportLevel = FSettings.MaxCSSImportLevel;
  parameters.TimerInterval = FSettings.TimerInterval;
  parameters.TimerInitialDelay = FSettings.TimerInitialDelay;
  parameters.MediaType = 32;
  // The message viewer test counts even inside a browser tab. DefaultFont is thus left for a
  // browser tab that is not a message viewer, and everything else gets the viewer's font.
  parameters.DefaultFont =
      InsideMsgViewerTab() || !InsideBrowserTab() ? FSettings.DefaultViewerFont : FSettings.DefaultFont;
  parameters.SerifFamilyFont = FSettings.SerifFamilyFont;
  parameters.SansserifFamilyFont = FSettings.SansserifFamilyFont;
  parameters.CursiveFamilyFont = FSettings.CursiveFamilyFont;
  parameters.FantasyFamilyFont = FSettings.FantasyFamilyFont;
  parameters.MonospaceFamilyFont = FSettings.MonospaceFamilyFont;
  parameters.ShelldlgFont = FSettings.ShelldlgFont;
  parameters.Shelldlg2Font = FSettings.Shelldlg2Font;
  parameters.SimbolFont = FSettings.SimbolFont;
  parameters.Referer = aReferer;
  parameters.IsReloading = aIsReloading;
  parameters.IsGlovalVarsOwner = false;
  parameters.IsSignatureHTML = false;
  parameters.ScreenPPI = ScreenPPI();
  const int custom = FDownloadManager != nullptr ? FDownloadManager->CustomPPI() : 0;
  // A custom value above 0 wins: 144 on a screen of 96 gives a UsedPPI of 144 while ScreenPPI
  // stays 96. A custom value of 0 gives 96 for both.
  parameters.UsedPPI = custom > 0 ? custom : parameters.ScreenPPI;
  // Either one is enough: the demand of this one load or the manager's general setting.
  parameters.LoadExternalLinks =
      aMustLoadExternalLinks || (FDownloadManager != nullptr && FDownloadManager->LoadExternalLinks());
  return parameters;
}

// Makes a document ready to run but does not start it. The callers put it into its entry first and
// call CreateThreads after that, so the engine thread does not begin on a document that has no
// place yet.
std::unique_ptr<TDocument> THTMLDocPanel::CreateDocument(const TDocParameters& aParameters, const QString& aURI,
                                                         qint32 aPageID, const TFormDataSetList* aFormDataSetList,
                                                         const QString& aEncType, qint32 aPrevCodePage,
                                                         const QString& aDataString, qint32 aDataStrType,
                                                         const QString& aDataCharSet, bool IsDecoded) {
  // The manager is used without a check because LoadDocument and LoadFromDocInfo return early
  // through ManagerBusy when it is null.
  auto document = std::make_unique<TDocument>(aParameters, FDownloadManager->DocumentCentral(), aURI, this, aPageID,
                                              aPrevCodePage, aDataString, aDataStrType, aDataCharSet, IsDecoded);
  // A reload or a history rebuild posts the form again.
  document->SetRequestData(aFormDataSetList, aEncType);
  document->SetUserStartedNavigation(FUserStartedLoad);
  // The job is handed the document object itself. That object keeps its address when the
  // unique_ptr is later moved into an entry.
  document->SetPrintJob(std::make_unique<TDocumentPrintJob>(*document, *this));
  // The document draws its own bars at the size of the system's.
  TSize bars;
  (void)CopyScrollBarSize(bars);
  document->SetScrollBarSize(bars);
  return document;
}

QString THTMLDocPanel::RefererFor(const TDocument* aDocument, const QString& aTarget) const {
  const TURI* base = aDocument != nullptr ? aDocument->GetBaseURI() : nullptr;
  // Pages and their frames strip their referrers alike.
  return base == nullptr ? QString() : ::RefererFor(base->URI(), aTarget);
}

bool THTMLDocPanel::AskBeforeLoad(qint32 aPageID, const QString& aURI) {
  // Loads are allowed unless a handler says otherwise: with no handler set, or one that leaves the
  // flag alone, the answer is yes.
  bool cancel = false;
  if (OnBeforeLoadURI) OnBeforeLoadURI(this, aPageID, aURI, cancel);
  return !cancel;
}

// The common way in for new loads, reloads and refreshes. It finds the entry, asks the host, and
// then either adds a history entry or replaces the document of the one found. Nothing happens
// without a history list, with a busy manager or when no entry is found.
void THTMLDocPanel::LoadDocument(qint32 aDocID, qint32 aPageID, bool aIsReloading, bool aUseReferer,
                                 bool aAddHistory, const QString& aURI, const TFormDataSetList* aFormDataSetList,
                                 const QString& aEncType, qint32 aPrevCodePage, const QString& aDataString,
                                 qint32 aDataStrType, const QString& aDataCharSet, bool IsDecoded,
                                 bool aMustLoadExternalLinks, const IDocumentArticle* aArticle) {
  if (!FDocHistoryList || ManagerBusy(FDownloadManager)) return;
  CloseInspector();
  // Worked out before the entry or the history changes, since the selected document may be a
  // different one afterwards.
  const bool isShown = aDocID == SelectedDocID() && aPageID == SelectedPageID();
  TDocInfo* entry = nullptr;
  TDocHistory* history = nullptr;
  // To add an entry the document must belong to the history of this very page. Without aAddHistory
  // an ID is looked up over the whole list, and ID 0 means the page's current entry.
  if (aAddHistory && aDocID != 0) {
    history = FDocHistoryList->GetDocHistory(aPageID);
    entry = history != nullptr ? history->GetDocInfo(aDocID) : nullptr;
  } else if (aDocID == 0) {
    entry = FDocHistoryList->GetDocInfo_PageID(aPageID);
  } else {
    entry = FDocHistoryList->GetDocInfo_DocID(aDocID);
  }
  if (entry == nullptr) return;
  const TDocument* old = entry->Document();
  QString address = aURI;
  if (aIsReloading && old != nullptr) {
    // A document whose text has not come yet still has the address it asked for.
    address = old->URI();
    if (address.isEmpty()) address = old->OriginalURI();
  }
  // The referrer comes from the document being left, so it has to be taken before SetDocument
  // replaces that one.
  const QString referer = aUseReferer ? RefererFor(old, address) : QString();
  const TDocParameters parameters = MakeParameters(referer, aIsReloading, aMustLoadExternalLinks);
  entry->ButtonBarIsLoading = true;
  entry->ScreenCursor = crAppStart;
  if (isShown && OnLoading) OnLoading(this);
  if (!AskBeforeLoad(aPageID, address)) {
    // The host that refused shows its own state; the old document stays.
    entry->PendingApprovalURI = address;
    return;
  }
  if (aAddHistory && aDocID != 0) {
    auto info = std::make_unique<TDocInfo>();
    info->URI = aURI;
    info->SetRequestData(aFormDataSetList, aEncType);
    std::unique_ptr<TDocument> made = CreateDocument(parameters, address, aPageID, aFormDataSetList, aEncType,
                                                     aPrevCodePage, aDataString, aDataStrType, aDataCharSet, IsDecoded);
    // The article's data goes in before CreateThreads, so the engine thread finds it from the
    // start.
    CopyFromArticle(*made, aArticle);
    info->SetDocument(std::move(made));
    // Remembered before the entry is handed on, to tell afterwards whether the current entry
    // really holds this document. The threads are started only then, so a document about to be
    // dropped does not start any.
    TDocument* document = info->Document();
    history->AddDocInfo(info);
    entry = history->CurrentDocInfo();
    // A reused next entry keeps its own document; the new one goes with the
    // dropped entry.
    if (entry->Document() == document) document->CreateThreads();
  } else {
    std::unique_ptr<TDocument> made = CreateDocument(parameters, address, aPageID, aFormDataSetList, aEncType,
                                                     aPrevCodePage, aDataString, aDataStrType, aDataCharSet, IsDecoded);
    CopyFromArticle(*made, aArticle);
    entry->SetDocument(std::move(made));
    // Replacing the document resets the entry, so the address, the request data and the loading
    // marks set earlier are all written after it.
    entry->URI = address;
    entry->SetRequestData(aFormDataSetList, aEncType);
    entry->ButtonBarIsLoading = true;
    entry->ScreenCursor = crAppStart;
    entry->Document()->CreateThreads();
  }
  // Only a load into the visible page touches the button bar and the buffer; one in a background
  // page must not wipe the picture the user is looking at.
  if (isShown) {
    UpdateButtonBarInfo(entry);
    InitializeBackBuffer();
  }
}

// Builds the document of an existing entry from the address and form data stored in it. Unlike
// LoadDocument it neither searches for an entry nor adds one, and it takes no text from the
// caller.
void THTMLDocPanel::LoadFromDocInfo(TDocInfo* aDocInfo, const QString& aReferer, bool ShowThisDoc, qint32 aPageID) {
  if (aDocInfo == nullptr || ManagerBusy(FDownloadManager)) return;
  const TDocParameters parameters = MakeParameters(aReferer, true, false);
  aDocInfo->ButtonBarIsLoading = true;
  aDocInfo->ScreenCursor = crAppStart;
  // New tabs from links, background bookmarks and history rebuilds get the same
  // verdict as every other load.
  if (!AskBeforeLoad(aPageID, aDocInfo->URI)) {
    aDocInfo->PendingApprovalURI = aDocInfo->URI;
    return;
  }
  // The host hears of the loading only after it has agreed, so a refused load does not raise
  // OnLoading here.
  if (ShowThisDoc && OnLoading) OnLoading(this);
  const QString address = aDocInfo->URI;
  // Replacing the document resets the entry: its request data goes with the new one.
  const std::unique_ptr<TFormDataSetList> formData = CopyFormDataSetList(aDocInfo->FormDataSetList());
  const QString encType = aDocInfo->EncType();
  const bool hadDocument = aDocInfo->Document() != nullptr;
  aDocInfo->SetDocument(
      CreateDocument(parameters, address, aPageID, formData.get(), encType, kNoPrevCodePage, QString(), kDataText,
                     QString(), false));
  // Where an old document was replaced the entry was reset with it, so its address is put back
  // from the copy taken above.
  if (hadDocument) aDocInfo->URI = address;
  aDocInfo->SetRequestData(formData.get(), encType);
  aDocInfo->ButtonBarIsLoading = true;
  aDocInfo->ScreenCursor = crAppStart;
  aDocInfo->Document()->CreateThreads();
  if (ShowThisDoc) InitializeBackBuffer();
}

// Steps one entry back or forward in a page's history. At either end there is no target and the
// page stays, though an open inspector has been closed by then.
void THTMLDocPanel::MoveInHistory(qint32 aPageID, bool aForward) {
  if (!FDocHistoryList) return;
  CloseInspector();
  TDocHistory* history = FDocHistoryList->GetDocHistory(aPageID);
  if (history == nullptr) return;
  TDocInfo* target = aForward ? history->NextDocInfo() : history->PrevDocInfo();
  if (target == nullptr) return;
  // An entry that still has its document is shown again without any load. One that holds none is
  // loaded anew from its stored address further down.
  if (target->Document() != nullptr) {
    // The state is saved before the index moves, because CurrentDocInfo would name the target
    // afterwards.
    if (TDocInfo* current = history->CurrentDocInfo()) SaveDocInfoState(*current);
    RestoreDocInfoState(*target);
    aForward ? history->IncIndex() : history->DecIndex();
    (void)ShowDocument(target->Document());
    return;
  }
  // The index moves before the load is tried. If the host refuses it, the history already stands
  // on the target, whose entry then holds the address waiting for approval.
  aForward ? history->IncIndex() : history->DecIndex();
  LoadFromDocInfo(target, QString(), true, aPageID);
}

void THTMLDocPanel::PrevURI(qint32 aPageID) { MoveInHistory(aPageID == kSelectedID ? SelectedPageID() : aPageID, false); }

void THTMLDocPanel::NextURI() { MoveInHistory(SelectedPageID(), true); }

// Thread 0 stands for the engine thread of the selected page. If there is none either, nothing is
// posted and the result is false. True means queued, not handled.
bool THTMLDocPanel::PostEWThreadMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam,
                                        win::DWORD aThreadID) {
  const win::DWORD thread = aThreadID != 0 ? aThreadID : GetSelectedEWThreadID();
  return thread != 0 && win::PostThreadMessage(thread, aMsg, aWParam, aLParam);
}

void THTMLDocPanel::SendEWDocMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam, qint32 aDocID) {
  // A document that is no longer known is passed over silently, so a late message for a closed
  // page does no harm.
  if (TDocument* document = GetDocument_KnownDocID(aDocID)) (void)document->SendEWThreadMessage(aMsg, aWParam, aLParam);
}

// Blanks the picture and marks the window for repainting; the blank shows once the paint message
// is handled, not within this call.
void THTMLDocPanel::InitializeBackBuffer() {
  ClearBackBuffer();
  Invalidate();
}

bool THTMLDocPanel::GetParentFormMinimized() const {
  const TCustomForm* form = GetParentForm(this);
  return form != nullptr && form->WindowState() == wsMinimized;
}

// Chooses by the document's state what the engine has to do. A missing or failed document leaves a
// blank panel, one whose viewport size has changed is laid out again, and any other is drawn with
// the layout it has.
bool THTMLDocPanel::ShowDocument(TDocument* aDocument) {
  if (aDocument == nullptr || aDocument->DocStatus() == DOC_STATUS_ERROR) {
    InitializeBackBuffer();
    return true;
  }
  if (aDocument->ChangedViewPortSize()) {
    // A minimized form has no useful size, so the new layout waits until the document is shown or
    // resized again.
    if (GetParentFormMinimized()) return true;
    // A document still being processed or printed is left alone; a new layout would disturb the
    // work under way.
    if (!aDocument->PendingProcessing() && !aDocument->IsPrinting()) aDocument->SetDocStatus_RESIZING();
    return true;
  }
  if (aDocument->PendingRedraw()) InitializeBackBuffer();
  aDocument->SetDocStatus_DRAWING();
  return true;
}

void THTMLDocPanel::ResizeDocument(TDocument* aDocument) {
  if (GetParentFormMinimized() || aDocument == nullptr) return;
  // The same guards as in ShowDocument, but without asking whether the size changed: Resize calls
  // this when the panel has been given a new one.
  if (!aDocument->PendingProcessing() && !aDocument->IsPrinting()) aDocument->SetDocStatus_RESIZING();
}

void THTMLDocPanel::Resize() {
  // Width and height are stored as one value, so a reader does not get the new width with the old
  // height.
  FControlSize.store(TSize{Width(), Height()});
  // The buffer already fits the screen: a new size only lays the page out again.
  ResizeDocument(Document());
  if (OnResize) OnResize(this);
}

int THTMLDocPanel::GetMaxBufferWidth() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // The size of the whole virtual desktop, not of one screen: two screens 1920 wide side by side
  // give 3840. A window stretched over both still fits the buffer. Without a screen the base class
  // decides.
  return screen != nullptr ? screen->virtualSize().width() : TBackBufferPanelMutex::GetMaxBufferWidth();
}

int THTMLDocPanel::GetMaxBufferHeight() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->virtualSize().height() : TBackBufferPanelMutex::GetMaxBufferHeight();
}

void THTMLDocPanel::SaveDocInfoState(TDocInfo& aDocInfo) {
  if (InsideWebTab()) {
    IDocPanelHost* host = TabContentsParent();
    aDocInfo.ButtonBarIsLoading = host->ButtonBarLoading();
    aDocInfo.ButtonBarURI = host->ButtonBarURI();
  }
  // The cursor belongs to the application and not to a page, so each page's cursor is kept in its
  // entry and RestoreDocInfoState sets it again.
  aDocInfo.ScreenCursor = ::ScreenCursor();
  aDocInfo.BackBufferPanel_Width = Width();
  aDocInfo.BackBufferPanel_Height = Height();
}

void THTMLDocPanel::RestoreDocInfoState(const TDocInfo& aDocInfo) {
  if (InsideWebTab()) TabContentsParent()->ButtonBarReset();
  SetScreenCursor(static_cast<TCursor>(aDocInfo.ScreenCursor));
}

void THTMLDocPanel::UpdateButtonBarInfo(const TDocInfo* aDocInfo) {
  // ParentIsHTTPPanel is false when there is no host, so the host can be used below without a
  // further check.
  if (aDocInfo == nullptr || !ParentIsHTTPPanel()) return;
  TabContentsParent()->UpdateButtonBar(aDocInfo->URI, aDocInfo->HasFeedLinks, aDocInfo->SecureProtocol);
}

// --- IDocumentComponent

win::HWND THTMLDocPanel::ExistingHandle() const { return HandleAllocated() ? Handle() : 0; }

TDocumentTab THTMLDocPanel::Tab() const {
  // The first match decides, so a host that answers yes to several questions counts as a browser
  // tab before anything else.
  if (InsideBrowserTab()) return TDocumentTab::Browser;
  if (InsideFeedTab()) return TDocumentTab::Feed;
  if (InsideNNTPTab()) return TDocumentTab::NNTP;
  if (InsideEmailTab()) return TDocumentTab::Email;
  return TDocumentTab::None;
}

// A result other than null means that the caller holds the mutex and must call UnlockBackBuffer
// when done. After null nothing is held, and UnlockBackBuffer must not be called. The wait is
// limited to kBufferWaitMs, so a caller has to cope with getting no buffer.
QImage* THTMLDocPanel::LockBackBuffer() {
  if (BkgMutex() == nullptr || !BkgBitmap()) return nullptr;
  const win::DWORD outcome = BkgMutex()->Wait(kBufferWaitMs);
  // An abandoned mutex also belongs to the caller now: its last holder ended without releasing it.
  // The picture may then be half drawn, but the buffer can be used and must be released as usual.
  if (outcome != win::WAIT_OBJECT_0 && outcome != win::WAIT_ABANDONED_0) return nullptr;
  return &BkgBitmap()->Image();
}

void THTMLDocPanel::UnlockBackBuffer() {
  if (BkgMutex() != nullptr) BkgMutex()->Release();
}

void THTMLDocPanel::AddLocalHistoryItem(const QString& aURI, const QString& aTitle, double aDate) {
  (void)ForwardToWebTab([&](IDocPanelHost& aHost) { (void)aHost.AddLocalHistoryItem(aURI, aTitle, aDate); });
}

void THTMLDocPanel::WndProc(TMessage& aMessage) {
  // Every handler leaves the panel as it was when a step fails; nothing escapes
  // into the window layer.
  try {
    // Document messages are tried first, then input; the base class gets only what neither of them
    // takes.
    if (HandleDocumentMessage(aMessage) || HandleInputMessage(aMessage)) return;
  } catch (const std::exception& error) {
    qCWarning(lcDocPanel) << "message" << Qt::hex << aMessage.Msg << "failed:" << error.what();
    // A message that failed counts as handled. The base class does not see it, since a handler may
    // already have done part of the work.
    return;
  }
  TBackBufferPanelMutex::WndProc(aMessage);
}

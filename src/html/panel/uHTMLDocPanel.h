#pragma once
// The window control on which the own HTML engine shows documents. It serves every
// page of the tab page around it: per page id a history of loaded documents, of
// which the current document of the selected page is on screen. It is the only
// creator of top-level documents for its tab, lends them its back buffer and
// mutex, turns the user's input into engine-thread messages and reacts to the
// documents' window messages. Main thread, except the holders (TextString,
// HTMLSource, ServerInfo, the feed lists) and the Copy* calls, which engine
// threads use under each one's own lock.
#include <QImage>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/uBrowserRecords.h"
#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uTransferRecords.h"
#include "html/document/uDocumentNeighbours.h"
#include "html/document/uDocumentPrinter.h"
#include "html/panel/uDOMInspectorLinks.h"
#include "html/panel/uDocPanelLinks.h"
#include "html/panel/uHTMLDocPanelHistory.h"
#include "ui/controls/uBackBufferPanelMutex.h"

class TBitmap;
class TDocument;
class IDocumentArticle;
class TFormDataSetList;
class TMenuItemEx;
class TPopupMenu;
class TSelectNenuItem;
class TTabInfoList;
class TTabPage;
class TURI;

// The smallest integer: "the selected page" or "the shown document" for the
// operations that take a page or document id.
constexpr qint32 kSelectedID = static_cast<qint32>(0x80000000u);
constexpr qint32 kReloadSelected = 0x7FFFFFFF;
// The page type of new tabs without a central manager.
constexpr int kDefaultWebBrowserPageType = 24;

// A client point as the engine thread's messages carry it: x in bits 0-15, y in
// bits 16-31, each a signed 16-bit value, the whole sign-extended.
win::LPARAM PackSignedPoint(const TPoint& aPoint);

using TOnBeforeLoadURIEvent = std::function<void(TObject* Sender, qint32 aPageID, const QString& aURI, bool& aCancel)>;
using TOnErrorEvent = std::function<void(TObject* Sender, qint32 ErrorCode)>;
using TOnStatusEvent = std::function<void(TObject* Sender, qint32 CompletedResources, qint32 TotalResources)>;
using TOnPrinterEvent = std::function<void(TObject* Sender, const QString& aURI, const QString& aStatus)>;

class THTMLDocPanel : public TBackBufferPanelMutex,
                      public IDocumentComponent,
                      public IDOMInspectorPanel,
                      public IDocumentPrintHost {
 public:
  explicit THTMLDocPanel(TComponent* AOwner);
  ~THTMLDocPanel() override;

  // --- Creation and settings: Create, parent and layout, DownloadManager, events,
  // AfterCreation; later UpdateCfg and UpdateTranslation.
  void AfterCreation();
  IDocPanelCentral* DownloadManager() const { return FDownloadManager; }
  // nullptr is ignored.
  void SetDownloadManager(IDocPanelCentral* aValue);
  // The manager is going away.
  void DownloadManagerRemoved() { FDownloadManager = nullptr; }
  void UpdateCfg();
  void UpdateTranslation();
  const TDocPanelSettings& Settings() const { return FSettings; }
  bool ShowDeveloperTools() const { return FSettings.ShowDeveloperTools; }
  void SetShowDeveloperTools(bool aValue) { FSettings.ShowDeveloperTools = aValue; }
  QString HomePage() const { return FSettings.HomePage; }
  void SetHomePage(const QString& aValue) { FSettings.HomePage = aValue; }
  QString LastSearch() const { return FLastSearch; }
  // The DOM inspector's launcher, made with the panel; another one replaces it
  // after the old one closed its window.
  void SetDevHelper(std::shared_ptr<IDocPanelDevHelper> aValue);
  std::shared_ptr<IDocPanelDevHelper> DevHelper() const;
  // Where the message bodies' "cid:" parts come from; nullptr clears. Once a clearing
  // call returns, the old source is never called again (a fetch in progress is waited
  // for), so a caller must not hold a lock its source's CopyCIDToStream takes.
  void SetCIDSource(IDocPanelCIDSource* aSource);
  // The native controls' sizes the documents draw their controls at, measured
  // again (after a change of the visual style).
  void UpdateControlSizes();
  // The icon of file-input buttons, loaded again after a change of the visual style.
  void LoadFileIcon();
  bool CopyFileIcon(QImage& aIcon) const override;
  bool CopyScrollBarSize(TSize& aSize) const override;
  bool CopyCheckBoxSize(TSize& aSize) const override;
  bool CopyRadioButtonSize(TSize& aSize) const override;

  // --- Events
  TNotifyEvent OnInitialized, OnLoading, OnIdle, OnRefreshDocURI, OnDocProcessed;
  TOnBeforeLoadURIEvent OnBeforeLoadURI;
  TOnErrorEvent OnError, OnCrash;
  TOnStatusEvent OnStatus;
  TOnPrinterEvent OnPrintStart, OnPrintEnd, OnPrintError;

  // --- Pages and the tab around the panel
  qint32 GetParentPageID() const;
  qint32 GetParentPageIndex() const;
  qint32 SelectedPageID() const;
  qint32 PrevSelectedPageID() const;
  qint32 SelectedDocID() const;
  int DocHistoryListCount() const;
  qint32 HistoryDepth() const;
  IDocPanelHost* TabContentsParent() const;
  bool InsideBrowserTab() const;
  bool InsideEmailTab() const;
  bool InsideNNTPTab() const;
  bool InsideFeedTab() const;
  bool InsideMsgViewerTab() const;
  bool ParentIsHTTPPanel() const;
  // InsideBrowserTab and the host is the own-engine web tab.
  bool InsideWebTab() const;
  int FormID() const;
  int DefaultWebBrowserPageType() const;
  TColor GetTabColor(qint32 aPageIndex) const;
  TDocHistoryList* DocHistoryList() const { return FDocHistoryList.get(); }

  bool AddPageID(qint32 aPageID, qint32 aPageIndex);
  bool RemovePageID(qint32 aPageID);
  bool DestroySelectedPage() { return RemovePageID(SelectedPageID()); }
  int SearchPageID(qint32 aPageID) const;
  bool ShowPageID(qint32 aPageID);
  void UnFocus();
  double GetCreationDate(qint32 aPageID, qint32 aDocID) const;
  bool ReadOpenTabInfo(TTabInfoList& aList) const;
  QString SearchURI(qint32 aPageID) const;
  bool IncWaitStatus();

  // --- Documents
  TDocument* Document() const;
  QString Document_URI() const;
  QString Document_Title() const;
  QString ResponseText() const;
  // The hash of the shown document's favicon address; 0 without a document.
  quint64 Document_FavIconHash() const;
  TDocument* GetDocument_DocID(qint32 aDocID) const;
  TDocument* GetDocument_KnownDocID(qint32 aDocID) const;
  TDocument* GetDocument_KnownDocID(qint32 aDocID, qint32& aPageID) const;
  win::DWORD GetSelectedEWThreadID() const;
  QString GetDocumentURI(qint32 aPageID) const;
  QString GetDocumentTitle(qint32 aPageID) const;
  // The document's own base address (not a copy); nullptr without one.
  const TURI* GetDocumentBaseURI(qint32 aPageID) const;
  // The text, its charset and data type (1 text, 2 HTML) a document was made
  // from: by doc id when aDocID is not 0, else the page's current document.
  bool GetDocumentData(qint32 aDocID, qint32 aPageID, QString& aDataString, QString& aDataCharSet,
                       qint32& aDataStrType) const;
  QString GetPendingApprovalURI(qint32 aPageID) const;
  quint32 GetPendingApprovalID(qint32 aPageID) const;
  void SetPendingApprovalID(qint32 aPageID, quint32 aResourceID);

  // --- Loading; each answers the address it loads (empty: nothing loaded).
  void LoadFromString(const QString& aString, bool IsDecoded, const QString& aCharSet);
  void LoadFromHTMLString(const QString& aString, bool IsDecoded, const QString& aCharSet);
  // A message body; the document keeps aArticle's header values (it may be nullptr).
  void LoadFromMessage(const QString& aString, const IDocumentArticle* aArticle, bool aAddHistory);
  void LoadFromHTMLMessage(const QString& aString, const IDocumentArticle* aArticle, bool aAddHistory);
  QString LoadFromFile(const QString& aFileName, bool aAddHistory);
  // An address the user asked for (typed, picked, a tool tab's query): its document
  // may use the tool schemes whois: and dns:.
  QString LoadFromURI(const QString& aURI, qint32 aDefaultScheme, bool aAddHistory);
  QString LoadFromURIPageID(const QString& aURI, qint32 aPageID);
  void LoadFromRefreshURI(qint32 aDocID, qint32 aPageID, const QString& aURI);
  void ReloadURI(qint32 aDocID, qint32 aPageID);
  // The shown document made again from the text it was made from, with external
  // resources when aMustLoadExternalLinks.
  void ReloadSelectedDoc(bool aMustLoadExternalLinks, const IDocumentArticle* aArticle = nullptr);
  void LoadHomePage();
  // Posts DOC_LOAD_DEFAULT_MSG to the panel's own window.
  void LoadDefault();
  void StopLoading();
  void PrevURI(qint32 aPageID = kSelectedID);
  void NextURI();
  // Builds a new document for an existing history entry.
  void LoadFromDocInfo(TDocInfo* aDocInfo, const QString& aReferer, bool ShowThisDoc, qint32 aPageID);
  static QString FixURI(const QString& aURI, qint32 aDefaultScheme);
  bool SendPanelMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);
  // With aThreadID 0: the shown document's engine thread.
  bool PostEWThreadMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam, win::DWORD aThreadID = 0);
  void SendEWDocMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam, qint32 aDocID);
  void InitializeBackBuffer();

  // --- Commands and queries for hosts
  // The tab icon of the page's current document: while it loads, what aDrawBusy
  // draws for its wait status; once done its favicon. False when neither drew.
  bool DrawFavIcon(gfx::HDC DestDC, qint32 aPageID, const TRect& aRect, const TRect& aClipRect,
                   const std::function<bool(int aWaitStatus)>& aDrawBusy) const;
  void PrintDocument(qint32 aDocID);
  void SaveText(win::HWND aPanelHandle);
  void ViewServerInfo(qint32 aDocID);
  void SearchText(bool aNewSearch, quint16 CharCode, win::LPARAM KeyData);
  bool ShowSearchInputBox() override;
  void SendGetFeedInfo(win::HWND aHandle);
  void SetFeedInfo(const QStringList& aTitles, const QStringList& aURIs);
  void GetFeedInfoArrayItem(int aIndex, QString& aURI, QString& aTitle) const;
  int FindFeedInfoArrayItem(const QString& aFindString) const;
  bool OpenURI(qint32 aPageID, const QString& aURI, const QString& aReferer, bool aBkgTab);
  bool CreateNewTab(const QString& aURI, TDocInfo*& aRsltDocInfo, qint32& aPageID);
  // The holders engine threads hand their results through (any thread).
  QString TextString() const;
  void ResetTextString();
  QString HTMLSource() const;
  bool SetHTMLSource(const QString& aValue) override;
  TServerInfo ServerInfo() const;
  // The doc id the context menu was last opened for.
  qint32 PopupMenuDocID() const { return FPopupMenuDocID; }
  TPopupMenu* PopupMenu() const { return FPopupMenu; }
  TPopupMenu* ComboBoxPopUp() const { return FComboBoxPopUp; }
  // A chosen item of a SELECT's pop-up goes to the engine thread of the top document
  // that is or holds the item's document; nothing when no such document is kept.
  void UpdateSelectedOption(const TSelectNenuItem& aItem);
  // How often the size grip started a resize of the window.
  int SystemResizes() const { return FSystemResizes; }

  // --- IDocumentPrintHost: what the panel's documents print with
  // (uHTMLDocPanelPrinting.cpp): the manager's print settings (the defaults without
  // a manager) and a printer of the print service.
  TDocumentPrintSettings PrintSettings() override;
  std::unique_ptr<IDocumentPrinter> NewPrinter() override;

  // --- IDocumentComponent
  win::HWND ExistingHandle() const override;
  TDocumentTab Tab() const override;
  // Asked by the documents' engine threads: the size at the last resize, not the
  // control's own geometry, which the main thread writes.
  TSize ControlSize() const override { return FControlSize.load(); }
  QImage* LockBackBuffer() override;
  void UnlockBackBuffer() override;
  QString SearchText() const override { return LastSearch(); }
  bool SetTextString(const QString& aText) override;
  void AddLocalHistoryItem(const QString& aURI, const QString& aTitle, double aDate) override;
  bool SetServerInfo(const TServerInfo& aServerInfo) override;
  bool ShowDevHelper(qint32 aDocID, qint32 aInternalID, qint32 aLineID, float aLeft) override;
  // Asks for a file to upload; only in a web tab.
  bool SelectFile(QString& aFileName) override;
  // The message part from the source; false without one (any panel but a message
  // viewer's). The engine's fetching threads.
  bool CopyCIDToStream(const QString& aCID, QByteArray& aStream, QString& aContentType) override;
  // The launcher as the documents' engine threads reach it.
  std::shared_ptr<IDocumentInspectorReceiver> InspectorReceiver() const override;

  // --- IDOMInspectorPanel
  void SendInspectorRequest(qint32 aDocID, int aRequest) override;
  bool CopyInspectorResults(qint32 aDocID, QStringList& aNames, QStringList& aValues) override;
  // The shown document drops the inspector's highlight.
  void DeselectNode() override;

 protected:
  void WndProc(TMessage& aMessage) override;
  void Resize() override;
  void MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;
  void MouseUp(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;
  void MouseMove(TShiftState aShift, int aX, int aY) override;
  void DblClick() override;
  void DoExit() override;
  void MouseEnter() override;
  void MouseLeave() override;
  // The buffer fits the whole screen area, so that no window size outgrows it.
  int GetMaxBufferWidth() override;
  int GetMaxBufferHeight() override;

 private:
  // The one place top-level documents are made (uHTMLDocPanel.cpp).
  void LoadDocument(qint32 aDocID, qint32 aPageID, bool aIsReloading, bool aUseReferer, bool aAddHistory,
                    const QString& aURI, const TFormDataSetList* aFormDataSetList, const QString& aEncType,
                    qint32 aPrevCodePage, const QString& aDataString, qint32 aDataStrType,
                    const QString& aDataCharSet, bool IsDecoded, bool aMustLoadExternalLinks,
                    const IDocumentArticle* aArticle = nullptr);
  TDocParameters MakeParameters(const QString& aReferer, bool aIsReloading, bool aMustLoadExternalLinks) const;
  std::unique_ptr<TDocument> CreateDocument(const TDocParameters& aParameters, const QString& aURI, qint32 aPageID,
                                            const TFormDataSetList* aFormDataSetList, const QString& aEncType,
                                            qint32 aPrevCodePage, const QString& aDataString, qint32 aDataStrType,
                                            const QString& aDataCharSet, bool IsDecoded);
  // The referrer a load from aDocument's page sends to aTarget: its base address
  // without user information and fragment, none from https to another scheme.
  QString RefererFor(const TDocument* aDocument, const QString& aTarget) const;
  bool AskBeforeLoad(qint32 aPageID, const QString& aURI);
  void LoadIntoNewPageEntry(const QString& aURI, const QString& aDataString, qint32 aDataStrType,
                            const QString& aCharSet, bool IsDecoded, bool aAddHistory);
  bool ShowDocument(TDocument* aDocument);
  void ResizeDocument(TDocument* aDocument);
  bool GetParentFormMinimized() const;
  void SaveDocInfoState(TDocInfo& aDocInfo);
  void RestoreDocInfoState(const TDocInfo& aDocInfo);
  void UpdateButtonBarInfo(const TDocInfo* aDocInfo);
  TTabPage* ParentTabPage() const;
  void MoveInHistory(qint32 aPageID, bool aForward);
  // Loads and history moves close an open inspector window.
  void CloseInspector();
  bool CursorClientPoint(TPoint& aPoint) const;

  // The document messages and the navigation logic (uHTMLDocPanelMessages.cpp).
  bool HandleDocumentMessage(TMessage& aMessage);
  void LinkAction(qint32 aDocID, qint32 aLinkActionID);
  void FollowLink(const TLinkActionInfo& aInfo, TDocument& aDocument, qint32 aPageID, qint32 aLinkActionID);
  void OpenLinkInNewTab(const QString& aURI, const QString& aContentType, bool aBkgTab, bool aAsk);
  void DownloadLink(const QString& aURI, const TDocument& aDocument);
  void OpenWithShell(const QString& aURI);
  void OpenWithApplication(const QString& aAppPath, const QString& aURI);
  // A page may lead to aURI: not to a local file (nor, outside message viewers, to
  // a message part) unless the page is local itself.
  bool MayNavigate(const TDocument* aFrom, const QString& aURI) const;
  void SetCursorKind(int aKind);

  // Input, keys, the forwarding to the hosting tab (uHTMLDocPanelInput.cpp).
  bool HandleInputMessage(TMessage& aMessage);
  void HandleKeyDown(win::WPARAM aKey, win::LPARAM aKeyData);
  void FocusPanel();
  bool InsideSizeGrip(const TPoint& aPoint) const;
  void FocusNextComponent();
  bool ForwardToWebTab(const std::function<void(IDocPanelHost&)>& aCall) const;

  // The context menu (uHTMLDocPanelMenu.cpp).
  void CreatePopupMenus();
  void ShowContextMenu(qint32 aDocID, win::LPARAM aFlags);
  void PopupCommand(int aCommand);
  // A drop-down SELECT's choices, pending with aDocument, at the client point packed
  // in aPoint.
  void ShowSelectPopup(TDocument& aDocument, win::LPARAM aPoint);
  void GoToSelectedText();
  void SendEmailToSelectedText();

  // Guards FTextString and FPanelHandle.
  mutable TCriticalSectionWrapper TextStringCS;
  // Guards FHTMLSource.
  mutable TCriticalSectionWrapper HTMLSourceCS;
  // Guards FServerInfo.
  mutable TCriticalSectionWrapper ServerInfoCS;
  // Guards FFeedTitles and FFeedURIs.
  mutable TCriticalSectionWrapper FeedInfoCS;
  // Guards FFileIcon.
  mutable TCriticalSectionWrapper FileIconCS;
  // Guards FScrollBarSize, FCheckBoxSize and FRadioButtonSize.
  mutable TCriticalSectionWrapper SizesCS;
  // Guards FCIDSource, held across the source's call; taken before the source's own locks.
  mutable TCriticalSectionWrapper CIDSourceCS;
  QStringList FFeedTitles;
  QStringList FFeedURIs;
  TServerInfo FServerInfo;
  QString FTextString;
  QString FHTMLSource;
  win::HWND FPanelHandle = 0;
  QImage FFileIcon;
  TSize FScrollBarSize;
  TSize FCheckBoxSize;
  TSize FRadioButtonSize;
  // Guards FDevHelper, which engine threads copy before a hand-over.
  mutable TCriticalSectionWrapper DevHelperCS;
  std::shared_ptr<IDocPanelDevHelper> FDevHelper;
  IDocPanelCIDSource* FCIDSource = nullptr;  // not owned

  std::unique_ptr<TDocHistoryList> FDocHistoryList;
  IDocPanelCentral* FDownloadManager = nullptr;  // not owned
  TDocPanelSettings FSettings;
  QString FLastSearch;
  qint32 FPopupMenuDocID = 0;
  bool FClosePageOnNewTab = false;
  // While LoadFromURI makes its document: the user asked for that address.
  bool FUserStartedLoad = false;
  int FSystemResizes = 0;
  // Width() and Height() as each resize left them (main thread writes, any reads).
  std::atomic<TSize> FControlSize;
  // Owned through the component tree.
  TPopupMenu* FPopupMenu = nullptr;
  TPopupMenu* FComboBoxPopUp = nullptr;
  // The context menu's items in menu order; owned by the menu.
  std::vector<TMenuItemEx*> FMenuItems;
};

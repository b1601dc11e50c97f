#pragma once
// What the document panel's tests share: a recording central manager (its
// documents get ids from the document tests' recording central service), a
// recording host tab panel, and a shown form with a tab strip whose first page
// holds the host and, inside it, the panel.
#include <QString>
#include <QStringList>
#include <memory>
#include <mutex>
#include <vector>

#include "DocumentTestDoubles.h"
#include "FetchManagerHarness.h"
#include "foundation/TestDialogService.h"
#include "html/panel/uDocPanelCentralLink.h"
#include "html/panel/uHTMLDocPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "ui/controls/uWinControlEx.h"

class TGenericTabBody;
class TGenericTabHeader;

// The central service of the documents, noting each text request with its referrer.
class TReferrerCentral : public TRecordingCentral {
 public:
  bool LoadText(const QString& aURI, const QString& aReferer, IResourceDocument* aDocument, quint8 aPriority,
                TResourceElement*& aTextElement, bool aLoadedFromObject) override;
  // "Referrer <referrer or none> -> <address>", from the engine threads.
  TNotedCalls Referrers;
};

class TRecordingPanelCentral : public IDocPanelCentral {
 public:
  IDocumentCentral* DocumentCentral() override { return &Documents; }
  int Status() override { return ManagerStatus; }
  TDocPanelSettings EngineSettings() override { return Settings; }
  qint32 HistoryDepth() override { return Depth; }
  bool SendReferer() override { return Referer; }
  bool LoadExternalLinks() override { return ExternalLinks; }
  int CustomPPI() override { return 0; }
  int DefaultWebBrowserPageType() override { return 1; }
  bool ClosePageOnNewTab() override { return ClosePage; }
  bool AskOpenLink() override { return false; }
  bool AskForDownloadDir() override { return AskFolder; }
  bool DefaultStyle() override { return true; }
  bool RefreshDocs() override { return Refresh; }
  void SetRefreshDocs(bool aValue) override { Refresh = aValue; }
  int GetContentTypeAction(const QString& aContentType) override;
  void DownloaderList_AddPendingDownload(const QString& aURI, bool aAutoExecute) override;
  void SendFreeResources() override { Calls << QStringLiteral("SendFreeResources"); }
  void RemoveDocFromResources(qint32 aDocID) override { Calls << QStringLiteral("RemoveDoc %1").arg(aDocID); }
  void ShowDownloadDlg() override { Calls << QStringLiteral("ShowDownloadDlg"); }
  void SetPrintRange(int aFrom, int aTo, int aCopies) override;

  TReferrerCentral Documents;
  TDocPanelSettings Settings;
  int ManagerStatus = 0;
  qint32 Depth = 3;
  bool Referer = true;
  bool ExternalLinks = true;
  bool ClosePage = false;
  bool AskFolder = false;
  bool Refresh = false;
  QStringList Calls;
};

// The link action a document hands its panel, as a test scripts it.
class TScriptedLinkActions : public TRecordingInteraction {
 public:
  bool CopyLinkAction(TLinkActionInfo& aLinkAction, qint32 aLinkActionID) override;
  TLinkActionInfo Action;
  // Given with the copy; the copy owns it.
  std::unique_ptr<TFormDataSetList> FormData;
};

// The tab panel around the document panel, noting every request ("BrowserBack",
// "RequestNewTab_Web 1 <address> ...").
class TRecordingDocPanelHost : public TWinControlEx, public IDocPanelHost {
 public:
  explicit TRecordingDocPanelHost(TComponent* AOwner) : TWinControlEx(AOwner) {}

  bool InsideBrowserTab() override { return BrowserTab; }
  bool InsideEmailTab() override { return EmailTab; }
  bool InsideNNTPTab() override { return false; }
  bool InsideMsgViewerTab() override { return MsgViewer; }
  bool InsideFeedTab() override { return false; }
  bool IsHTTPPanel() override { return HTTPPanel; }
  int FormID() override { return 7; }
  TColor GetTabColor(int aPageIndex) override { return static_cast<TColor>(0x100 + aPageIndex); }
  void BrowserRefresh(bool aIgnoreCache) override;
  void BrowserBack() override { Note(QStringLiteral("BrowserBack")); }
  void BrowserForward() override { Note(QStringLiteral("BrowserForward")); }
  void BrowserStop() override { Note(QStringLiteral("BrowserStop")); }
  void BrowserFavorites() override { Note(QStringLiteral("BrowserFavorites")); }
  void SendBrowserHome() override { Note(QStringLiteral("SendBrowserHome")); }
  void SendAddressBarFocused() override { Note(QStringLiteral("SendAddressBarFocused")); }
  void SendSearchBarFocused() override { Note(QStringLiteral("SendSearchBarFocused")); }
  void SendBrowserSwitchToFullScreen() override { Note(QStringLiteral("SendBrowserSwitchToFullScreen")); }
  void SendAddBookMark() override { Note(QStringLiteral("SendAddBookMark")); }
  bool AddLocalHistoryItem(const QString& aURI, const QString&, double) override;
  bool ButtonBarLoading() override { return false; }
  QString ButtonBarURI() override { return BarURI; }
  void ButtonBarReset() override { Note(QStringLiteral("ButtonBarReset")); }
  void UpdateButtonBar(const QString& aURI, bool aShowFeed, bool aShowLock) override;
  void SendCloseCurrentTab() override { Note(QStringLiteral("SendCloseCurrentTab")); }
  void SendOpenNewTab(int aPageType, bool) override { Note(QStringLiteral("SendOpenNewTab %1").arg(aPageType)); }
  bool OpenNewTab(int& aNewPageID, int& aNewPageIndex, bool, int) override;
  void ClosePageID(int aPageID) override { Note(QStringLiteral("ClosePageID %1").arg(aPageID)); }
  bool RequestNewTab_Web(int aPageType, const QString& aURI, const QString& aReferer, const QString& aFrameName,
                         bool aBkgTab, bool aAsk, bool aDelayed, int aShowPageID) override;
  bool RequestNewTab_MultiMediaPlayer(const QString& aURI, const QString& aContentType, bool aAsk,
                                      const QString& aPlaylist) override;
  bool RequestNewTab_Text(const QStringList& aLines, const QString& aTabCaption) override;
  bool RequestNewTab_EmailMessageEditor(const QString& aURI, bool aAsk) override;
  bool RequestNewTabbedForm_URL(const QString& aURI) override;
  void SearchQuery(const QString& aQuery, bool) override { Note(QStringLiteral("SearchQuery ") + aQuery); }
  void RefreshTabs() override { Note(QStringLiteral("RefreshTabs")); }
  void RefreshAll() override { Note(QStringLiteral("RefreshAll")); }
  void SetNextCompFocused() override { Note(QStringLiteral("SetNextCompFocused")); }
  bool ExecutePrintDialog(int& aFromPage, int& aToPage, int& aCopies, bool& aPages) override;

  // The calls since the last Take.
  QStringList Take();

  bool BrowserTab = true;
  bool HTTPPanel = true;
  bool EmailTab = false;
  bool MsgViewer = false;
  bool PrintAnswer = true;
  // The dialog of the print service instead of the scripted answer, as the web tab
  // asks it.
  bool UsePrintService = false;
  QString BarURI;
  // The page id the next OpenNewTab answers with; -1: none is made.
  int NewPageID = -1;
  std::function<void(int)> OnOpenNewTab;
  // A list of its own: the engine thread notes the history items it adds.
  QStringList Calls() const {
    const std::lock_guard lock(FCallsLock);
    return QStringList(FCalls.cbegin(), FCalls.cend());
  }

 private:
  void Note(const QString& aCall) {
    const std::lock_guard lock(FCallsLock);
    FCalls << aCall;
  }
  mutable std::mutex FCallsLock;  // FCalls
  QStringList FCalls;
};

// The inspector's launcher, noting each call; its window shows while FormShows.
class TRecordingDevHelper : public IDocPanelDevHelper {
 public:
  void SetSelectedNodeData(qint32 aInternalID, qint32 aLineID, float aLeft) override {
    Calls << QStringLiteral("SetSelectedNodeData %1 %2 %3").arg(aInternalID).arg(aLineID).arg(aLeft);
  }
  void SetDocID(qint32 aDocID) override { Calls << QStringLiteral("SetDocID %1").arg(aDocID); }
  bool FormShowing() override { return FormShows; }
  void DestroyForm() override {
    Calls << QStringLiteral("DestroyForm");
    FormShows = false;
  }

  bool FormShows = false;
  QStringList Calls;
};

// A shown form with a tab strip; page 1 holds the host, which holds the panel
// (filling it, 640 x 400). The dialog service is the test's while it lives.
class TDocPanelScene {
 public:
  // aCentral: the panel's manager instead of the recording one.
  explicit TDocPanelScene(bool aWithHost = true, bool aWithPage = true, IDocPanelCentral* aCentral = nullptr);
  ~TDocPanelScene();
  TDocPanelScene(const TDocPanelScene&) = delete;
  TDocPanelScene& operator=(const TDocPanelScene&) = delete;

  // A further tab; its page id.
  int AddTab();
  void SelectTab(int aPageID);
  // A document without engine thread whose thread messages come to the main
  // thread's queue (see Drain), made the current document of the page's entry.
  TDocument* PlantDocument(int aPageID, const QString& aURI = QStringLiteral("http://127.0.0.1/"));
  // The thread messages waiting in the main thread's queue, by name with their
  // parameters ("EW_KEY_DOWN_MSG 70 268435457"); window messages are run.
  QStringList DrainThreadMessages();

  std::shared_ptr<TTestDialogService> Screen;
  TRecordingPanelCentral Central;
  std::unique_ptr<TCustomForm> Form;
  TGenericTabHeader* Header = nullptr;
  TGenericTabBody* Body = nullptr;
  int FirstPageID = -1;
  TRecordingDocPanelHost* Host = nullptr;
  THTMLDocPanel* Panel = nullptr;

 private:
  std::shared_ptr<IDialogService> FPrevious;
};

// The panel in a shown scene over the service object with its real fetch children
// and the engine's own style-sheet and image kinds, the scene's first page added.
// The lookup tables the service object frees as it stops are made again after it.
class TLiveDocPanel {
 public:
  TLiveDocPanel() = default;
  ~TLiveDocPanel() { StopLivePanel(); }
  TLiveDocPanel(const TLiveDocPanel&) = delete;
  TLiveDocPanel& operator=(const TLiveDocPanel&) = delete;

  // False when the service object did not start or the page was not added.
  [[nodiscard]] bool StartLivePanel();
  void StopLivePanel();
  // Pumps the main thread until a document processed after aProcessedBefore is shown
  // and idle; false on time-out.
  [[nodiscard]] bool AwaitShown(int aProcessedBefore);
  QRgb Pixel(int aX, int aY) const { return Scene->Panel->BkgBitmap()->Image().pixel(aX, aY) & 0xFFFFFF; }

  TFetchManagerHarness Harness;
  std::unique_ptr<TDocPanelCentralLink> Central;
  std::unique_ptr<TDocPanelScene> Scene;
  // The documents the panel reported processed.
  int Processed = 0;

 private:
  bool FStarted = false;
};

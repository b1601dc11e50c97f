#pragma once
// What the document panel asks of its neighbours: the central manager (settings,
// downloads, the phishing verdict) and the tab panel that hosts it (the web tab's
// buttons and bar, new tabs, the tab strip). Each side implements its interface;
// tests plug in recorders. Main thread.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "html/document/uDocumentPrinter.h"
#include "platform/win/Types.h"
#include "platform/win/UITypes.h"

class IDOMInspectorImages;

class IDocumentCentral;

// The engine settings a panel copies from the central manager, with their defaults.
struct TDocPanelSettings {
  QString DefaultFont = QStringLiteral("Times New Roman");
  QString DefaultViewerFont = QStringLiteral("Arial");
  QString SerifFamilyFont = QStringLiteral("Times New Roman");
  QString SansserifFamilyFont = QStringLiteral("Arial");
  QString CursiveFamilyFont = QStringLiteral("Times New Roman");
  QString FantasyFamilyFont = QStringLiteral("Terminal");
  QString MonospaceFamilyFont = QStringLiteral("Courier New");
  QString ShelldlgFont = QStringLiteral("Microsoft Sans Serif");
  QString Shelldlg2Font = QStringLiteral("Tahoma");
  QString SimbolFont = QStringLiteral("Marlett");
  // The product's own search page.
  QString HomePage = QStringLiteral("https://search.quillmere.example/");
  bool UseMinimumFontHeight = false;
  bool ShowDeveloperTools = false;
  qint32 MinimumFontHeight = 9;
  quint32 MaxCSSImportLevel = 50;
  quint32 TimerInterval = 1000;      // ms
  quint32 TimerInitialDelay = 1000;  // ms
};

// The central manager as the document panel sees it.
class IDocPanelCentral {
 public:
  virtual ~IDocPanelCentral() = default;
  // What the documents the panel makes ask of the manager.
  virtual IDocumentCentral* DocumentCentral() = 0;
  // 1 while starting, 2 after a thread failed to start; loads wait for 0.
  virtual int Status() = 0;
  // The manager's images as the DOM inspector draws them; none without pictures.
  virtual IDOMInspectorImages* InspectorImages() { return nullptr; }
  virtual TDocPanelSettings EngineSettings() = 0;
  virtual qint32 HistoryDepth() = 0;
  virtual bool SendReferer() = 0;
  virtual bool LoadExternalLinks() = 0;
  // The pixels per inch documents are laid out for; 0: the screen's.
  virtual int CustomPPI() = 0;
  virtual int DefaultWebBrowserPageType() = 0;
  virtual bool ClosePageOnNewTab() = 0;
  virtual bool AskOpenLink() = 0;
  virtual bool AskForDownloadDir() = 0;
  // The user chose the plain look over the visual style.
  virtual bool DefaultStyle() = 0;
  virtual bool RefreshDocs() = 0;
  virtual void SetRefreshDocs(bool aValue) = 0;
  // 0 default, 1 save, 2 open, 3 media player.
  virtual int GetContentTypeAction(const QString& aContentType) = 0;
  virtual void DownloaderList_AddPendingDownload(const QString& aURI, bool aAutoExecute) = 0;
  virtual void SendFreeResources() = 0;
  virtual void RemoveDocFromResources(qint32 aDocID) = 0;
  virtual void ShowDownloadDlg() = 0;
  // The print range of the next print job (0, 0: every page).
  virtual void SetPrintRange(int aFrom, int aTo, int aCopies) = 0;
  // The settings of the next print job: the user's margins, header and footer
  // positions and backgrounds, with the range and copies last set.
  virtual TDocumentPrintSettings PrintSettings() { return {}; }
};

// The tab panel that hosts a document panel (the nearest one in its parent chain
// that implements this). Page types: 1 the own-engine web page.
class IDocPanelHost {
 public:
  virtual ~IDocPanelHost() = default;
  // --- The kind of tab
  virtual bool InsideBrowserTab() = 0;
  virtual bool InsideEmailTab() = 0;
  virtual bool InsideNNTPTab() = 0;
  virtual bool InsideMsgViewerTab() = 0;
  virtual bool InsideFeedTab() = 0;
  // The own-engine web tab (its navigation bar and buttons are the ones below).
  virtual bool IsHTTPPanel() = 0;
  virtual int FormID() = 0;
  virtual TColor GetTabColor(int aPageIndex) = 0;
  // --- The web tab's buttons and bar
  virtual void BrowserRefresh(bool aIgnoreCache) = 0;
  virtual void BrowserBack() = 0;
  virtual void BrowserForward() = 0;
  virtual void BrowserStop() = 0;
  virtual void BrowserFavorites() = 0;
  virtual void SendBrowserHome() = 0;
  virtual void SendAddressBarFocused() = 0;
  virtual void SendSearchBarFocused() = 0;
  virtual void SendBrowserSwitchToFullScreen() = 0;
  virtual void SendAddBookMark() = 0;
  virtual bool AddLocalHistoryItem(const QString& aURI, const QString& aTitle, double aDateTime) = 0;
  virtual bool ButtonBarLoading() = 0;
  virtual QString ButtonBarURI() = 0;
  virtual void ButtonBarReset() = 0;
  // The bar shows the address, the feed button and the lock.
  virtual void UpdateButtonBar(const QString& aURI, bool aShowFeed, bool aShowLock) = 0;
  // --- Tabs and pages
  virtual void SendCloseCurrentTab() = 0;
  virtual void SendOpenNewTab(int aPageType, bool aClosePresentTab) = 0;
  // A new page of this tab, not switched to; false when none was made.
  virtual bool OpenNewTab(int& aNewPageID, int& aNewPageIndex, bool aSwitchToNewPage, int aTask) = 0;
  virtual void ClosePageID(int aPageID) = 0;
  virtual bool RequestNewTab_Web(int aPageType, const QString& aURI, const QString& aReferer,
                                 const QString& aFrameName, bool aBkgTab, bool aAsk, bool aDelayed,
                                 int aShowPageID) = 0;
  virtual bool RequestNewTab_MultiMediaPlayer(const QString& aURI, const QString& aContentType, bool aAsk,
                                              const QString& aPlaylist) = 0;
  virtual bool RequestNewTab_Text(const QStringList& aLines, const QString& aTabCaption) = 0;
  virtual bool RequestNewTab_EmailMessageEditor(const QString& aURI, bool aAsk) = 0;
  virtual bool RequestNewTabbedForm_URL(const QString& aURI) = 0;
  virtual void SearchQuery(const QString& aQuery, bool aSameTab) = 0;
  virtual void RefreshTabs() = 0;
  virtual void RefreshAll() = 0;
  virtual void SetNextCompFocused() = 0;
  // The print dialog, owned by the host's form: pages 1 to 999 and one copy
  // proposed; aPages the user chose a page range. False when cancelled.
  virtual bool ExecutePrintDialog(int& aFromPage, int& aToPage, int& aCopies, bool& aPages) = 0;
};

// Where a message body's "cid:" parts come from (the message viewer that holds the panel).
// Called on the engine's fetching threads: an implementation guards its own data.
class IDocPanelCIDSource {
 public:
  virtual ~IDocPanelCIDSource() = default;
  // The part with its own content type ("text/html" for an HTML part), which decides
  // how a framed part shows; empty when the message gives none.
  [[nodiscard]] virtual bool CopyCIDToStream(const QString& aCID, QByteArray& aStream, QString& aContentType) = 0;
};

// The DOM inspector's launcher as the panel sees it: the inspector's own module
// implements it and the panel keeps it as long as it needs it. Main thread.
class IDocPanelDevHelper {
 public:
  virtual ~IDocPanelDevHelper() = default;
  // The node the inspector opens at (internal id, line id, left).
  virtual void SetSelectedNodeData(qint32 aInternalID, qint32 aLineID, float aLeft) = 0;
  // Opens the inspector window for that document, or refreshes it.
  virtual void SetDocID(qint32 aDocID) = 0;
  virtual bool FormShowing() = 0;
  virtual void DestroyForm() = 0;
};

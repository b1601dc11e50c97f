#pragma once
// The central manager as the document panel sees it, over the program's central
// service object: its settings, its state, downloads and the documents' own link.
#include <memory>

#include "html/panel/uDOMInspectorLinks.h"
#include "html/panel/uDocPanelLinks.h"

class TDocumentCentralLink;
class TDownloadManager;

class TDocPanelCentralLink final : public IDocPanelCentral, public IDOMInspectorImages {
 public:
  explicit TDocPanelCentralLink(TDownloadManager& aManager);
  ~TDocPanelCentralLink() override;

  IDocumentCentral* DocumentCentral() override;
  int Status() override;
  TDocPanelSettings EngineSettings() override;
  qint32 HistoryDepth() override;
  bool SendReferer() override;
  // The user's choice for message bodies; web and feed pages load remote content either way.
  bool LoadExternalLinks() override;
  int CustomPPI() override;
  int DefaultWebBrowserPageType() override;
  bool ClosePageOnNewTab() override;
  bool AskOpenLink() override;
  bool AskForDownloadDir() override;
  bool DefaultStyle() override;
  bool RefreshDocs() override;
  void SetRefreshDocs(bool aValue) override;
  int GetContentTypeAction(const QString& aContentType) override;
  void DownloaderList_AddPendingDownload(const QString& aURI, bool aAutoExecute) override;
  void SendFreeResources() override;
  void RemoveDocFromResources(qint32 aDocID) override;
  void ShowDownloadDlg() override;
  void SetPrintRange(int aFrom, int aTo, int aCopies) override;
  TDocumentPrintSettings PrintSettings() override;

  IDOMInspectorImages* InspectorImages() override { return this; }
  void FitImageOnRect(int aIndex, gfx::HDC aDestHDC, const TRect& aDestRect) override;

 private:
  TDownloadManager& FManager;
  std::unique_ptr<TDocumentCentralLink> FDocuments;
  // The range and copies the print dialog chose for the next job.
  int FPrintFrom = 0;
  int FPrintTo = 0;
  int FPrintCopies = 1;
};

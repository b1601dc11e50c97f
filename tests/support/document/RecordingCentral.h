#pragma once
// A central service for documents outside the program: it hands out ids and texts,
// loads nothing and records the house-keeping calls, from whichever thread makes them.
#include <QHash>
#include <QString>
#include <QStringList>
#include <atomic>
#include <mutex>

#include "resources/elements/uDocumentCentral.h"

class TRecordingCentral : public IDocumentCentral {
 public:
  bool LoadStyle(const TURI*, const TURI*, IResourceDocument*, quint8, TResourceElement*& aStyleElement) override {
    aStyleElement = nullptr;
    return false;
  }
  int Status() override { return ServiceStatus.load(); }
  int GetNextDocID() override { return ++FLastDocID; }
  bool LoadText(const QString& aURI, const QString&, IResourceDocument*, quint8, TResourceElement*& aTextElement,
                bool) override;
  TRect DocumentMargins() override { return TRect{}; }
  bool DefaultStyle() override { return true; }
  TColor DefaultInputColor() const override { return 0; }
  TColor DefaultComboBoxColor() const override { return 0; }
  TColor DefaultMemoColor() const override { return 0; }
  TColor DefaultButtonColor() const override { return 0; }
  bool Cache_CheckSize() override;
  void Bookmark_UpdateFavIconHash(const QString& aURI, quint64 aFavIconHash) override;
  void RemoveDocFromResources(qint32 aDocID) override;
  // Noted as "LoadImage <address> referrer <address>" with " favicon" or
  // " background" added; nothing is loaded.
  bool LoadImage(const QString& aURI, const TURI* aReferer, const TURI* aBaseURI, IResourceDocument* aDocument,
                 quint8 aPriority, bool aBackground, bool aFavIcon, TResourceElement*& aImageElement,
                 bool aLoadedFromObject) override;
  bool SpeedDial_URIExists(const QString& aURI) override { return SpeedDialURIs.contains(aURI); }
  // Noted as "SpeedDial_UpdateFavIcon <current> <initial> <picture's bitmap size in bytes>".
  void SpeedDial_UpdateFavIcon(const QString& aCurrentURI, const QString& aInitialURI,
                               const ISpeedDialImage* aFavIcon) override;
  void RefreshSpeedDialInfo() override { Note(QStringLiteral("RefreshSpeedDialInfo")); }
  int GetContentTypeAction(const QString& aContentType) override { return ContentTypeActions.value(aContentType); }
  int GetNextLinkActionID() override { return ++FLastLinkActionID; }
  bool RefreshDocs() override { return RefreshDocsSetting.load(); }
  // Listed as phishing: every address of ListedURIs.
  bool HTTP_AllowedURI(const QString& aURI) override { return ListedURIs.contains(aURI); }
  // Noted as "History <address> <title>".
  bool History_InsertHistoryItem(const QString& aURI, const QString& aTitle, double aVisitDate, double aTabDate,
                                 double aURIDate) override;
  QString SaveFolder() const override { return DownloadsFolder; }
  // The lines of HeldResources and HeldImages, as a manager lists what it holds.
  void GetResourcesInfo(QStringList& aList) override;
  void GetImagesInfo(QStringList& aList) override;

  QStringList Calls() const;

  std::atomic<int> ServiceStatus{0};
  // Set before the document is made.
  QStringList SpeedDialURIs;
  QHash<QString, int> ContentTypeActions;
  std::atomic<bool> RefreshDocsSetting{true};
  QStringList ListedURIs;
  QString DownloadsFolder;
  // Set before the document is asked.
  QStringList HeldResources;
  QStringList HeldImages;

 private:
  void Note(const QString& aCall);
  std::atomic<int> FLastDocID{0};
  std::atomic<int> FLastLinkActionID{0};
  mutable std::mutex FLock;  // guards FCalls
  QStringList FCalls;
};

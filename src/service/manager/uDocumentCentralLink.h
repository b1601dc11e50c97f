/*
 * Adapts the manager to the IDocumentCentral interface, which TDownloadManager does not itself
 * derive from. The object holds one reference and no other state, so making one is cheap and
 * several can serve the same manager. The bodies sit in the source file, which keeps the manager's
 * large header away from code that includes this one.
 */
#pragma once
// The central service object as an own-engine document sees it: the document's
// requests go straight to the manager.
#include "resources/elements/uDocumentCentral.h"

// Enough for the reference below; a method body written inline here would need the complete type.
class TDownloadManager;

class TDocumentCentralLink final : public IDocumentCentral {
 public:
  // Only binds the reference and calls nothing on the manager. Taking a reference rather than a
  // pointer leaves no null case for the methods to handle.
  explicit TDocumentCentralLink(TDownloadManager& aManager) : FManager(aManager) {}

  bool LoadStyle(const TURI* aURI, const TURI* aReferer, IResourceDocument* aDocument, quint8 aPriority,
                 TResourceElement*& aStyleElement) override;
  bool LoadImage(const QString& aURI, const TURI* aReferer, const TURI* aBaseURI, IResourceDocument* aDocument,
                 quint8 aPriority, bool aBackground, bool aFavIcon, TResourceElement*& aImageElement,
                 bool aLoadedFromObject) override;
  int Status() override;
  int GetNextDocID() override;
  bool LoadText(const QString& aURI, const QString& aReferer, IResourceDocument* aDocument, quint8 aPriority,
                TResourceElement*& aTextElement, bool aLoadedFromObject) override;
  TRect DocumentMargins() override;
  bool DefaultStyle() override;
  // Const here covers the link only: through the reference, a const method could still call a
  // non-const one of the manager.
  TColor DefaultInputColor() const override;
  TColor DefaultComboBoxColor() const override;
  TColor DefaultMemoColor() const override;
  TColor DefaultButtonColor() const override;
  bool Cache_CheckSize() override;
  void Bookmark_UpdateFavIconHash(const QString& aURI, quint64 aFavIconHash) override;
  void RemoveDocFromResources(qint32 aDocID) override;
  // What a document saves goes to the downloads folder, or where the user picks
  // when the settings say so (AskForDownloadDir).
  QString SaveFolder() const override;
  bool AskForSaveFolder() const override;
  int GetContentTypeAction(const QString& aContentType) override;
  bool History_InsertHistoryItem(const QString& aURI, const QString& aTitle, double aVisitDate, double aTabDate,
                                 double aURIDate) override;
  bool SpeedDial_URIExists(const QString& aURI) override;
  void SpeedDial_UpdateFavIcon(const QString& aCurrentURI, const QString& aInitialURI,
                               const ISpeedDialImage* aFavIcon) override;
  void RefreshSpeedDialInfo() override;
  void GetResourcesInfo(QStringList& aList) override;
  void GetImagesInfo(QStringList& aList) override;
  int GetNextLinkActionID() override;
  bool RefreshDocs() override;
  bool SearchProtocolScheme(qint32 aScheme, QString& aPath, QString& aSchemeStr, int& aAction) override;
  bool HTTP_AllowedURI(const QString& aURI) override;
  bool SendReferer() override;

 private:
  // Not owned: the manager must outlive this object. A reference member also rules out assigning
  // one link to another.
  TDownloadManager& FManager;
};

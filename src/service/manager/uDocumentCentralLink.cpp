/*
 * Hands a document's requests to the TDownloadManager that the object refers to, one call for one
 * call. Nothing is stored, locked, checked or converted on the way, so the threading rules,
 * failure values and reference outputs a document sees are those of the manager. Methods carry the
 * manager's own names, except the two for the save folder, which read its download folder
 * settings. The manager's full header is included here because the class header only
 * forward-declares it.
 */
#include "service/manager/uDocumentCentralLink.h"

#include "service/manager/uDownloadManager.h"

bool TDocumentCentralLink::LoadStyle(const TURI* aURI, const TURI* aReferer, IResourceDocument* aDocument,
                                     quint8 aPriority, TResourceElement*& aStyleElement) {
  return FManager.LoadStyle(aURI, aReferer, aDocument, aPriority, aStyleElement);
}

bool TDocumentCentralLink::LoadImage(const QString& aURI, const TURI* aReferer, const TURI* aBaseURI,
                                     IResourceDocument* aDocument, quint8 aPriority, bool aBackground, bool aFavIcon,
                                     TResourceElement*& aImageElement, bool aLoadedFromObject) {
  // The manager also has a LoadImage for a tab panel; this argument list selects the one for
  // documents. The address stays text because the manager resolves it against aBaseURI.
  return FManager.LoadImage(aURI, aReferer, aBaseURI, aDocument, aPriority, aBackground, aFavIcon, aImageElement,
                            aLoadedFromObject);
}

int TDocumentCentralLink::Status() { return FManager.Status(); }

int TDocumentCentralLink::GetNextDocID() { return FManager.GetNextDocID(); }

bool TDocumentCentralLink::LoadText(const QString& aURI, const QString& aReferer, IResourceDocument* aDocument,
                                    quint8 aPriority, TResourceElement*& aTextElement, bool aLoadedFromObject) {
  // By the manager's contract, false does not always mean failure: aTextElement may then hold a
  // complete element to use at once, while true means the document has to wait for the element.
  // Callers therefore look at both.
  return FManager.LoadText(aURI, aReferer, aDocument, aPriority, aTextElement, aLoadedFromObject);
}

TRect TDocumentCentralLink::DocumentMargins() { return FManager.DocumentMargins(); }

bool TDocumentCentralLink::DefaultStyle() { return FManager.DefaultStyle(); }

TColor TDocumentCentralLink::DefaultInputColor() const { return FManager.DefaultInputColor(); }

TColor TDocumentCentralLink::DefaultComboBoxColor() const { return FManager.DefaultComboBoxColor(); }

TColor TDocumentCentralLink::DefaultMemoColor() const { return FManager.DefaultMemoColor(); }

TColor TDocumentCentralLink::DefaultButtonColor() const { return FManager.DefaultButtonColor(); }

bool TDocumentCentralLink::Cache_CheckSize() { return FManager.Cache_CheckSize(); }

void TDocumentCentralLink::Bookmark_UpdateFavIconHash(const QString& aURI, quint64 aFavIconHash) {
  FManager.Bookmark_UpdateFavIconHash(aURI, aFavIconHash);
}

void TDocumentCentralLink::RemoveDocFromResources(qint32 aDocID) { FManager.RemoveDocFromResources(aDocID); }

QString TDocumentCentralLink::SaveFolder() const { return FManager.DownloadsDir(); }

bool TDocumentCentralLink::AskForSaveFolder() const { return FManager.AskForDownloadDir(); }

void TDocumentCentralLink::GetResourcesInfo(QStringList& aList) { FManager.GetResourcesInfo(aList); }

void TDocumentCentralLink::GetImagesInfo(QStringList& aList) { FManager.GetImagesInfo(aList); }

int TDocumentCentralLink::GetContentTypeAction(const QString& aContentType) {
  return FManager.GetContentTypeAction(aContentType);
}

bool TDocumentCentralLink::History_InsertHistoryItem(const QString& aURI, const QString& aTitle, double aVisitDate,
                                                     double aTabDate, double aURIDate) {
  // The three dates have the same type, so the compiler would not notice a swap: visit, tab, then
  // address date, as the manager declares them.
  return FManager.History_InsertHistoryItem(aURI, aTitle, aVisitDate, aTabDate, aURIDate);
}

bool TDocumentCentralLink::SpeedDial_URIExists(const QString& aURI) { return FManager.SpeedDial_URIExists(aURI); }

void TDocumentCentralLink::SpeedDial_UpdateFavIcon(const QString& aCurrentURI, const QString& aInitialURI,
                                                   const ISpeedDialImage* aFavIcon) {
  // The manager documents this as a database update; its tiles in memory show the new icon only
  // after a reload, which RefreshSpeedDialInfo asks for.
  FManager.SpeedDial_UpdateFavIcon(aCurrentURI, aInitialURI, aFavIcon);
}

void TDocumentCentralLink::RefreshSpeedDialInfo() { FManager.RefreshSpeedDialInfo(); }

int TDocumentCentralLink::GetNextLinkActionID() { return FManager.GetNextLinkActionID(); }

bool TDocumentCentralLink::SearchProtocolScheme(qint32 aScheme, QString& aPath, QString& aSchemeStr, int& aAction) {
  // The numeric scheme selects the manager's overload by number; its other overload takes the
  // scheme as text and returns the number.
  return FManager.SearchProtocolScheme(aScheme, aPath, aSchemeStr, aAction);
}

bool TDocumentCentralLink::RefreshDocs() { return FManager.RefreshDocs(); }

// The manager's declaration documents true as an address on the phishing list that the user has
// not chosen to open anyway, so true must not be read as permission.
bool TDocumentCentralLink::HTTP_AllowedURI(const QString& aURI) { return FManager.HTTP_AllowedURI(aURI); }

bool TDocumentCentralLink::SendReferer() { return FManager.SendReferer(); }

/*
 * Passes the legacy web tab's requests on to the central service object through an adapter that
 * holds only a reference to it. Where the manager reports more than the tab asks for, such as a
 * scheme's id or text, the adapter takes the extra value in a local and drops it. Icons take two
 * steps: a load request yields an id, and that id later fetches a copy of the finished image.
 */
#include "service/manager/uHTTPIEPanelCalls.h"

#include "resources/elements/uResourceElement.h"
#include "service/manager/uDownloadManager.h"

namespace {

class THTTPIEPanelCalls final : public IHTTPIEPanelCalls {
 public:
  explicit THTTPIEPanelCalls(TDownloadManager& aManager) : FManager(aManager) {}
  bool SpeedDial_URIExists(const QString& aURI) override { return FManager.SpeedDial_URIExists(aURI); }
  qint32 ExternalIP_LoadResource(IResourceWebPanel* aOwner, qint32 aPageID) override {
    return FManager.ExternalIP_LoadResource(aOwner, aPageID);
  }
  bool History_InsertHistoryItem(const QString& aURI, const QString& aTitle, double aDate, double aTabDate,
                                 double aURIDate) override {
    return FManager.History_InsertHistoryItem(aURI, aTitle, aDate, aTabDate, aURIDate);
  }
  bool SearchProtocolScheme(const QString& aSchemeStr, QString& aPath, int& aAction) override {
    // The manager's overload needs somewhere to write the id; the tab already has the text and
    // wants only path and action.
    qint32 Scheme = 0;
    return FManager.SearchProtocolScheme(aSchemeStr, aPath, Scheme, aAction);
  }
  bool SearchProtocolScheme(qint32 aScheme, QString& aPath, int& aAction) override {
    QString SchemeStr;
    return FManager.SearchProtocolScheme(aScheme, aPath, SchemeStr, aAction);
  }
  bool LoadPanelImage(const QString& aURI, IResourceTabPanel* aPanel, quint8 aPriority, qint32& aID,
                      bool aSaveToCache) override {
    TResourceElement* Element = nullptr;
    // Cleared first, so a failed request leaves 0 and not an id from an earlier one.
    aID = 0;
    // Success needs both a true result and an element: true with a null Element still returns
    // false, with aID at 0.
    if (!FManager.LoadImage(aURI, aPanel, aPriority, Element, aSaveToCache) || Element == nullptr) return false;
    // The service object owns the element; the panel keeps only its id.
    aID = static_cast<qint32>(Element->ID());
    return true;
  }
  bool CopyImageResource(qint32 aID, TResourceElement& aCopy) override {
    return FManager.CopyImageResource(aID, &aCopy);
  }
  void Bookmark_UpdateFavIconHash(const QString& aURI, quint64 aHash) override {
    FManager.Bookmark_UpdateFavIconHash(aURI, aHash);
  }
  void SpeedDial_UpdateFavIcon(const QString& aCurrentURI, const QString& aInitialURI,
                               const ISpeedDialImage& aFavIcon) override {
    FManager.SpeedDial_UpdateFavIcon(aCurrentURI, aInitialURI, &aFavIcon);
  }
  void RefreshSpeedDialInfo() override { FManager.RefreshSpeedDialInfo(); }
  bool GetSpeedDialInfo(qint32 aPosition, QString& aURI, QString& aTitle) override {
    return FManager.GetSpeedDialInfo(aPosition, aURI, aTitle);
  }
  bool UpdateSpeedDialInfo(qint32 aPosition, const QString& aURI, const QString& aTitle,
                           const ISpeedDialImage* aFavIcon) override {
    // Only the favicon is supplied; the other pictures go as null.
    return FManager.UpdateSpeedDialInfo(aPosition, aURI, aTitle, nullptr, aFavIcon, nullptr, 0);
  }

 private:
  // Not owned; the manager must outlive this adapter.
  TDownloadManager& FManager;
};

}  // namespace

std::unique_ptr<IHTTPIEPanelCalls> CreateHTTPIEPanelCalls(TDownloadManager* aManager) {
  if (aManager == nullptr) return nullptr;
  return std::make_unique<THTTPIEPanelCalls>(*aManager);
}

#include "service/manager/uHTTPIEPanelCalls.h"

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
    qint32 Scheme = 0;
    return FManager.SearchProtocolScheme(aSchemeStr, aPath, Scheme, aAction);
  }
  bool SearchProtocolScheme(qint32 aScheme, QString& aPath, int& aAction) override {
    QString SchemeStr;
    return FManager.SearchProtocolScheme(aScheme, aPath, SchemeStr, aAction);
  }

 private:
  TDownloadManager& FManager;
};

}  // namespace

std::unique_ptr<IHTTPIEPanelCalls> CreateHTTPIEPanelCalls(TDownloadManager* aManager) {
  if (aManager == nullptr) return nullptr;
  return std::make_unique<THTTPIEPanelCalls>(*aManager);
}

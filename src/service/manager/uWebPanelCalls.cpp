#include "service/manager/uWebPanelCalls.h"

#include "service/manager/uDownloadManager.h"

namespace {

class TWebPanelCalls final : public IWebPanelCalls {
 public:
  explicit TWebPanelCalls(TDownloadManager& aManager) : FManager(aManager) {}
  void RemoveHTMLPanelFromResources(win::HWND aHandle) override { FManager.RemoveHTMLPanelFromResources(aHandle); }
  void Bookmark_Cache_Delete(win::HWND aHandle) override { FManager.Bookmark_Cache_Delete(aHandle); }
  void Cookies_Delete(win::HWND aHandle) override { FManager.Cookies_Delete(aHandle); }
  bool History_DeleteOldHistoryItems(win::HWND aHandle, bool aDeleteAll) override {
    return FManager.History_DeleteOldHistoryItems(aHandle, aDeleteAll);
  }
  void Cache_Delete(win::HWND aHandle) override { FManager.Cache_Delete(aHandle); }
  bool LoadAutocompleteQuery(win::HWND aHandle, const QString& aQuery) override {
    return FManager.LoadAutocompleteQuery(aHandle, aQuery);
  }
  bool Suggestions_CopyFromSuggestions(win::HWND aHandle, const QString& aQuery, QStringList& aSuggestions) override {
    return FManager.Suggestions_CopyFromSuggestions(aHandle, aQuery, aSuggestions);
  }
  bool AddAnnoucerItem(const QString& aTitle, const QString& aMsgText, TColor aColor, int aAnnoucerType,
                       int aNotificationType, bool aFlash) override {
    return FManager.AddAnnoucerItem(aTitle, aMsgText, aColor, aAnnoucerType, aNotificationType, aFlash);
  }
  void ShowDownloadDlg() override { FManager.ShowDownloadDlg(); }
  bool ShowBookmarksEditorDlg(win::HWND aParent, bool aShowImportWarning) override {
    return FManager.ShowBookmarksEditorDlg(aParent, aShowImportWarning);
  }
  bool GetSpeedDialInfo(qint32 aPosition, QString& aURI, QString& aTitle) override {
    return FManager.GetSpeedDialInfo(aPosition, aURI, aTitle);
  }
  bool ClearSpeedDialInfo(qint32 aPosition) override { return FManager.ClearSpeedDialInfo(aPosition); }
  bool SpeedDialSetUsedImg(qint32 aPosition, qint32 aValue) override {
    return FManager.SpeedDialSetUsedImg(aPosition, aValue);
  }
  void SpeedDial_UpdateCustomImg(qint32 aPosition, const ISpeedDialImage& aImage) override {
    FManager.SpeedDial_UpdateCustomImg(aPosition, aImage);
  }
  bool HTTP_AllowedURI(const QString& aURI) override { return FManager.HTTP_AllowedURI(aURI); }
  bool HTTP_AddAllowedURI(const QString& aURI) override { return FManager.HTTP_AddAllowedURI(aURI); }
  bool Ping_PingDomain(const QString& aDomain) override { return FManager.Ping_PingDomain(aDomain); }

 private:
  TDownloadManager& FManager;
};

}  // namespace

std::unique_ptr<IWebPanelCalls> CreateWebPanelCalls(TDownloadManager* aManager) {
  if (aManager == nullptr) return nullptr;
  return std::make_unique<TWebPanelCalls>(*aManager);
}

// The Chromium tab's settings dialog (with what a confirmed dialog changes in
// every window and in Tor), the page put into a speed-dial cell, and the page's
// certificate shown from the bar's server-information command.
#include "html/document/uImageResourceElement.h"
#include "html/document/uSpeedDialPictures.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Forms.h"
#include "platform/win/Messages.h"
#include "service/manager/uHTTPCEFPanelCalls.h"
#include "service/manager/uManagerSettings.h"
#include "ui/pages/uPageModuleLinks.h"
#include "web/chromium/uCEFConfigDlg.h"
#include "web/chromium/uCEFConfigLog.h"
#include "web/chromium/uHTTPCEFPanel.h"
#include "web/common/uCertificateViewer.h"

namespace {

constexpr int kSlotConfigUpdated = 1258;      // "Configuration updated"
constexpr int kSlotConfigUpdatedText = 1256;  // "The configuration has been updated."
constexpr int kSlotConfigNextStart = 1257;    // "Some of the changes will take effect the next time ..."
constexpr int kConfigSpeedDialPage = 11;

}  // namespace

void THTTPCEFPanel::ShowConfigDialog(int aPage, int aTab) {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (Settings == nullptr) return;
  const int OldProxy = Settings->CEFWBProxyType();
  TCEFConfigDlgLauncher Launcher;
  if (!Launcher.Execute(GetParentForm(this), aPage != 0, aTab)) return;
  if (IPageModule* Pages = MainDataModule()) Pages->UpdateAllCfg();
  if (FCalls) FCalls->RefreshSpeedDialInfo();
  const int NewProxy = Settings->CEFWBProxyType();
  SwitchTorForProxy(OldProxy, NewProxy);
  // A proxy the engine cannot take now asks for the restart that brings it.
  if (AskRestartForProxy()) return;
  ShowInfoMsg(Tr(kSlotConfigUpdated),
              Tr(kSlotConfigUpdatedText) + QStringLiteral("\r\n\r\n") + Tr(kSlotConfigNextStart));
}

void THTTPCEFPanel::SpeedDialConfiguration(TObject*) { ShowConfigDialog(0, kConfigSpeedDialPage); }

bool THTTPCEFPanel::GetSpeedDialSnapshot(QString& aURI, QString& aTitle,
                                         std::unique_ptr<TImageResourceElement>& aFavIcon) {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (!Lock) return false;
  aURI = FCurrentURI;
  aTitle = FCurrentTitle;
  aFavIcon.reset();
  if (FFavIcon && Settings != nullptr) {
    aFavIcon = std::make_unique<TImageResourceElement>(1u, Settings->UseGDIPlus());
    if (!aFavIcon->CopyResource(FFavIcon.get())) aFavIcon.reset();
  }
  return true;
}

bool THTTPCEFPanel::UpdateSpeedDialItem(int aPosition) {
  QString URI, Title;
  std::unique_ptr<TImageResourceElement> FavIcon;
  if (!FCalls || !GetSpeedDialSnapshot(URI, Title, FavIcon)) return false;
  std::unique_ptr<TSpeedDialElementPicture> Picture;
  if (FavIcon) Picture = std::make_unique<TSpeedDialElementPicture>(*FavIcon);
  if (!FCalls->UpdateSpeedDialInfo(aPosition, URI, Title, Picture.get())) return false;
  // The web panel's handler asks the main data module to refresh every speed dial.
  return win::PostMessage(Handle(), WEB_REFRESH_SPEED_DIALS, 0, 0);
}

void THTTPCEFPanel::ShowCertificateDialog(const QByteArray& aCertificate, const QString& aNote) {
  if (aCertificate.isEmpty()) return;
  if (!ShowCertificate(aCertificate, GetParentForm(this), aNote))
    qCWarning(lcWebChromium) << "the page's certificate could not be shown";
}

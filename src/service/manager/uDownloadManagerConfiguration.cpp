// Small services of the service object: the fetch configuration a worker thread
// keeps, the DNS servers, the message-flag icons, the saved tab lists and the
// clearing of the cache.
#include "foundation/uDateTime.h"
#include "foundation/uDisplayMetrics.h"
#include "resources/elements/uHTMLMessagePage.h"
#include "service/manager/uDNSServers.h"
#include "service/manager/uDownloadManager.h"
#include "storage/settings/uSettingsDBThread.h"

namespace {

// The message-flag icons are icons 91 to 110 of the icon set, flag 0 first.
constexpr int kFirstFlagIcon = 91;
constexpr int kFlagCount = 20;
constexpr int kFlagSide = 16;
constexpr TColor kFlagDefaultBackground = 0xFFFFFF;

// A Windows colour value (0x00BBGGRR) as an opaque pixel (0xAARRGGBB).
quint32 OpaquePixel(TColor aColor) {
  return 0xFF000000u | ((aColor & 0xFF) << 16) | (aColor & 0xFF00) | ((aColor >> 16) & 0xFF);
}

}  // namespace

void TDownloadManager::CopyConfiguration(TDMConfig& aDstConfig) {
  const TCSGuard Guard(&ConfigCS);
  if (!Guard) return;
  // History depth, instance and the Modified flag stay the service object's own.
  aDstConfig.DownloadsDir = FConfig.DownloadsDir;
  aDstConfig.DMWThreadID = FConfig.DMWThreadID;
  aDstConfig.TMWThreadID = FConfig.TMWThreadID;
  aDstConfig.FDMThreadID = FConfig.FDMThreadID;
  aDstConfig.DMHandler = FConfig.DMHandler;
  aDstConfig.UILangID = FConfig.UILangID;
  aDstConfig.HTTP_cfg = FConfig.HTTP_cfg;
  aDstConfig.ProxyConfig = FConfig.ProxyConfig;
  aDstConfig.AskForDownloadDir = FConfig.AskForDownloadDir;
  aDstConfig.ShowDownloadForm = FConfig.ShowDownloadForm;
  aDstConfig.LoadExternalLinks = FConfig.LoadExternalLinks;
}

bool TDownloadManager::CopyDNSServers(QStringList& aDNSServers) {
  // Filled once while the object was made, read without a lock since.
  return CopyDNSServerList(FDNSServers.get(), aDNSServers);
}

void TDownloadManager::LoadBitmaps() {
  const std::shared_ptr<IMessagePageIconSource> Icons = RegisteredMessagePageIconSource();
  const TColor Background = !Icons || DefaultStyle() || !AreStylesEnabled() ? kFlagDefaultBackground
                                                                            : Icons->ListBoxItemBkgColor();
  FFlagBitmapList.clear();
  for (int Flag = 0; Flag < kFlagCount; ++Flag) {
    gfx::TImageData Picture;
    // A flag whose icon does not load stays a picture of the background.
    if (!Icons || !Icons->LoadIcon(kFirstFlagIcon + Flag, Background, kFlagSide, kFlagSide, Picture) ||
        Picture.Empty()) {
      (void)Picture.Resize(kFlagSide, kFlagSide, OpaquePixel(Background));
    }
    FFlagBitmapList.push_back(std::move(Picture));
  }
}

const gfx::TImageData* TDownloadManager::FlagBitmap(int aIndex) const {
  if (aIndex < 0 || aIndex >= static_cast<int>(FFlagBitmapList.size())) return nullptr;
  return &FFlagBitmapList[static_cast<std::size_t>(aIndex)];
}

int TDownloadManager::GetFlagBitmapWidth(int aIndex) const {
  const gfx::TImageData* Picture = FlagBitmap(aIndex);
  return Picture != nullptr ? Picture->Width : 0;
}

bool TDownloadManager::SaveOpenTabInfo(const TTabInfoList* aList, int aFormID) {
  TSettingsDBThread* Settings = SettingsDBThread();
  return Settings != nullptr && Settings->SaveTabInfoList(aList, aFormID);
}

bool TDownloadManager::DeleteTabInfoList(int aFormID) {
  return PostThreadMsg(ThreadID(TManagedThread::SettingsDB), SETTINGSDB_DELETE_TABS_MSG, 0,
                       static_cast<win::LPARAM>(aFormID));
}

void TDownloadManager::Cache_Delete(win::HWND aHandle) {
  PostThreadMsg(ThreadID(TManagedThread::CacheDB), DB_CLEAR_CACHE_MSG, static_cast<win::WPARAM>(aHandle), 0);
  // Dated also when no cache thread took the request: the stores set the size
  // limit before any thread runs, and a limit of 0 means the cache stays empty.
  SetAutomaticCacheClearDate(NowUTC());
}

void TDownloadManager::DoCacheDelete() { Cache_Delete(0); }

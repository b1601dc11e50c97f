// The central object seen through one of its narrow interfaces, for the areas
// that hold it without its class (each accessor is declared beside its interface).
#include "service/manager/uDownloadManager.h"
#include "service/manager/uManagerInterfaces.h"
#include "service/manager/uManagerSettings.h"

IEmailDatabaseCalls* EmailDatabaseCalls(TDownloadManager* aManager) { return aManager; }
INewsDatabaseCalls* NewsDatabaseCalls(TDownloadManager* aManager) { return aManager; }
ISignatureDatabaseCalls* SignatureDatabaseCalls(TDownloadManager* aManager) { return aManager; }
IContactsDatabaseCalls* ContactsDatabaseCalls(TDownloadManager* aManager) { return aManager; }
IFeedsDatabaseCalls* FeedsDatabaseCalls(TDownloadManager* aManager) { return aManager; }
IBookmarkDatabaseCalls* BookmarkDatabaseCalls(TDownloadManager* aManager) { return aManager; }
ICertificateVerdicts* CertificateVerdicts(TDownloadManager* aManager) { return aManager; }
ISpellingCalls* SpellingCalls(TDownloadManager* aManager) { return aManager; }
ILanguageTable* LanguageTable(TDownloadManager* aManager) { return aManager; }
IFlagBitmaps* FlagBitmaps(TDownloadManager* aManager) { return aManager; }
INetToolsCalls* NetToolsCalls(TDownloadManager* aManager) { return aManager; }
IMediaPlayerCalls* MediaPlayerCalls(TDownloadManager* aManager) { return aManager; }
IWebLoginCalls* WebLoginCalls(TDownloadManager* aManager) { return aManager; }
IWebHostCalls* WebHostCalls(TDownloadManager* aManager) { return aManager; }
IUserAgentListCalls* UserAgentListCalls(TDownloadManager* aManager) { return aManager; }
IContentTypeActionCalls* ContentTypeActionCalls(TDownloadManager* aManager) { return aManager; }
IDownloadListCalls* DownloadListCalls(TDownloadManager* aManager) { return aManager; }
ILanguageListCalls* LanguageListCalls(TDownloadManager* aManager) { return aManager; }
ISpeedDialCalls* SpeedDialCalls(TDownloadManager* aManager) { return aManager; }
ISavedTabsCalls* SavedTabsCalls(TDownloadManager* aManager) { return aManager; }
IManagerWindows* ManagerWindows(TDownloadManager* aManager) { return aManager; }
IResourceFormRegistry* ResourceFormRegistry(TDownloadManager* aManager) { return aManager; }
IDocumentPanelCalls* DocumentPanelCalls(TDownloadManager* aManager) { return aManager; }
IThreadFactories* ThreadFactories(TDownloadManager* aManager) { return aManager; }
IDatabaseOwner* DatabaseOwner(TDownloadManager* aManager) { return aManager; }
unsigned InitializedThreads(TDownloadManager* aManager) {
  return aManager != nullptr ? aManager->InitializedThreads() : 0;
}
QString DefaultDictionaryPath() { return TDownloadManager::GetDefaultDicPath(); }
IResourceTasks* ResourceTasks(TDownloadManager* aManager) { return aManager; }
IResourceManagerLink* ResourceQueue(TDownloadManager* aManager) {
  return aManager != nullptr ? aManager->ResourceManagerLink() : nullptr;
}
TDMSettings* ManagerSettings(TDownloadManager* aManager) { return aManager; }
ITextResourceManager* TextResourceManager(TDownloadManager* aManager) { return aManager; }
IResourceKindRegistry* ResourceKindRegistry(TDownloadManager* aManager) { return aManager; }

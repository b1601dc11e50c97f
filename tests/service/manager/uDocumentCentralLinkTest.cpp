// The service object as an own-engine document sees it: what the document saves
// (a picture, a background) goes where the settings keep downloads.
#include <gtest/gtest.h>

#include <QStringList>

#include "ManagerTestDoubles.h"
#include "service/manager/uDocumentCentralLink.h"
#include "service/manager/uDownloadManager.h"

namespace {
// The downloads settings as the settings dialog sends them.
void SetDownloads(TDownloadManager& aManager, const QString& aFolder, bool aAsk) {
  THTTPConfigInfo info;
  QStringList types;
  QStringList actions;
  aManager.HTTP_GetConfigInfo(info, types, actions);
  info.DownloadsDir = aFolder;
  info.AskForDownloadDir = aAsk;
  aManager.HTTP_SetConfigInfo(info);
}

TEST(DocumentCentralLink, SavesGoWhereTheDownloadSettingsSay) {
  TPrivateDataFolders folders;
  TMainModuleDouble owner;
  TDownloadManager manager(&owner);
  const TDocumentCentralLink link(manager);
  SetDownloads(manager, QStringLiteral("/home/reader/Downloads"), false);
  EXPECT_EQ(link.SaveFolder(), QStringLiteral("/home/reader/Downloads"));
  EXPECT_FALSE(link.AskForSaveFolder());
  SetDownloads(manager, QStringLiteral("/srv/saved"), true);
  EXPECT_EQ(link.SaveFolder(), QStringLiteral("/srv/saved"));
  EXPECT_TRUE(link.AskForSaveFolder());
}

// A page's meta refresh is followed only while the user's setting allows it.
TEST(DocumentCentralLink, PagesRefreshThemselvesOnlyWhileTheSettingAllows) {
  TPrivateDataFolders folders;
  TMainModuleDouble owner;
  TDownloadManager manager(&owner);
  TDocumentCentralLink link(manager);
  manager.SetRefreshDocs(false);
  EXPECT_FALSE(link.RefreshDocs());
  manager.SetRefreshDocs(true);
  EXPECT_TRUE(link.RefreshDocs());
}
}  // namespace

#pragma once
// A running service object for the chat tests, over private data folders, with
// the real IRC bookmarks database thread where a test asks for it.
#include <QString>
#include <memory>

#include "DialogTestSupport.h"
#include "ManagerTestDoubles.h"
#include "support/manager/ManagerFixture.h"

class TChatServiceObject {
 public:
  // Starts the object as aForm's; with aSavedServers the IRC bookmarks database
  // thread too. False when start-up did not end.
  [[nodiscard]] bool Start(TTestMainForm& aForm, bool aSavedServers);
  TDownloadManager* Get() const { return FManager->Get(); }
  // Where ircbookmarks.db lies.
  QString DatabaseFile() const { return FFolders.DataFolder() + QStringLiteral("ircbookmarks.db"); }

 private:
  TPrivateDataFolders FFolders;
  TMainModuleDouble FOwner;
  std::unique_ptr<TManagerFixture> FManager;
};

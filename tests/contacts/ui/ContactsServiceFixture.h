#pragma once
// What the contacts window tests share: a service object with the real
// contacts.db thread (and the real contact model) on a temporary data folder,
// the dialog tests' main form holding it, scripted message boxes, the icon
// library, and the sqlite3 tool as the outside reader of the file.
#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "ManagerTestDoubles.h"
#include "contacts/uContactFolder.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "support/manager/ManagerFixture.h"

class ContactsServiceFixture : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  QString File() const { return FFolders.DataFolder() + QStringLiteral("contacts.db"); }
  QString Cli(const QString& aSQL) const;
  // Stores aRoot through the thread, as a save of the manager would.
  void Store(TContactFolder& aRoot);
  // The stored tree, copied out of the thread after a load.
  std::unique_ptr<TContactFolder> Load();

  TPrivateDataFolders FFolders;
  TMainModuleDouble FOwner;
  std::unique_ptr<TManagerFixture> Manager;
  std::unique_ptr<TMainFormScope> Main;
  std::unique_ptr<TInstalledDialogService> Dialogs;
};

// A new contact with a full name and an address under aFolder.
void AddTestCard(TContactFolder& aFolder, qint32 aID, const QString& aFullName, const QString& aEmail);

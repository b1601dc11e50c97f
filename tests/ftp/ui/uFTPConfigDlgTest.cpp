// Scripted runs of the FTP settings dialog over a running service object whose
// FTP bookmarks database thread keeps a temporary ftpbookmarks.db.
#include "ftp/ui/uFTPConfigDlg.h"

#include <gtest/gtest.h>

#include "ControlsInsideTheirPage.h"
#include "DialogTestSupport.h"
#include "ManagerTestDoubles.h"
#include "bookmarks/uFTPBookmarksDBThread.h"
#include "i18n/uTranslations.h"
#include "support/manager/ManagerFixture.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uManagerMessages.h"
#include "storage/core/StorageTestSupport.h"
#include "storage/core/uDatabaseThread.h"
#include "ui/tabs/uGenericTabHeader.h"

namespace {

constexpr int kPatienceMs = 20000;

class FTPConfigDlg : public testing::Test {
 protected:
  void SetUp() override {
    GlobalTranslations().DefaultEnglishValues();
    Manager = std::make_unique<TManagerFixture>(&Owner);
    Main.Form->Manager = Manager->Get();
    Manager->SetThreadFactory(TManagedThread::FTPBookmarksDB, [](TDownloadManager& aOwner) {
      return std::unique_ptr<win::TThread>(CreateDatabaseThread<TFTPBookmarksDBThread>(DatabaseOwner(&aOwner)));
    });
    Manager->StartThread(TManagedThread::FTPBookmarksDB);
    ASSERT_TRUE(RunQtUntil(
        [&] { return (Manager->InitializedThreads() & DM_STATUS_FTPBOOKMARKSDB_READY) != 0; }, kPatienceMs));
    // The other readers report as well, so that start-up ends and settings can change.
    for (unsigned Bit = 1; Bit <= DM_STATUS_ALL_READY; Bit <<= 1)
      if (Bit != DM_STATUS_FTPBOOKMARKSDB_READY) Manager->NextStatus(Bit, true);
    ASSERT_TRUE(RunQtUntil([&] { return Manager->Status() == DM_STATUS_RUNNING; }, kPatienceMs));
  }
  bool Run(const std::function<void(TFTPConfigDlg&)>& aScript) {
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      auto* Dialog = dynamic_cast<TFTPConfigDlg*>(&aForm);
      ASSERT_NE(Dialog, nullptr);
      aScript(*Dialog);
    });
    return Viewer.Execute(nullptr, Manager->Get());
  }

  TPrivateDataFolders Folders;
  TMainFormScope Main;
  TInstalledDialogService Service;
  TMainModuleDouble Owner;
  std::unique_ptr<TManagerFixture> Manager;
  TFTPConfigDlgViewer Viewer;
};

TEST_F(FTPConfigDlg, AnUnknownLayoutShowsTheFirstChoiceAndIsSavedAsIt) {
  ManagerSettings(Manager->Get())->SetFTPLayout(2);
  ManagerSettings(Manager->Get())->SetKeepTrayBarIconRunning(true);
  const bool Confirmed = Run([](TFTPConfigDlg& Dialog) {
    EXPECT_EQ(Dialog.Caption(), QStringLiteral("File transfer configuration"));
    EXPECT_EQ(ControlsPastTheirPage(Dialog), "");
    EXPECT_EQ(Dialog.SelectedPageIndex(), 0);
    EXPECT_EQ(Dialog.LayoutRg->Items(),
              (QStringList{"Remote folders / Local folders", "Local folders / Remote folders"}));
    EXPECT_EQ(Dialog.LayoutRg->ItemIndex(), 0);
    EXPECT_TRUE(Dialog.KeepTrayBarIconRunningChk->Checked());
    EXPECT_FALSE(Dialog.DefaultProgramsBtn->Visible());
    EXPECT_FALSE(Dialog.SPADBtn->Visible());
    Dialog.KeepTrayBarIconRunningChk->SetChecked(false);
    Dialog.OKBtn->PerformClick();
  });
  EXPECT_TRUE(Confirmed);
  EXPECT_EQ(ManagerSettings(Manager->Get())->FTPLayout(), 0);
  EXPECT_FALSE(ManagerSettings(Manager->Get())->KeepTrayBarIconRunning());
}

TEST_F(FTPConfigDlg, CancelLeavesBothSettings) {
  ManagerSettings(Manager->Get())->SetFTPLayout(1);
  const bool Confirmed = Run([](TFTPConfigDlg& Dialog) {
    EXPECT_EQ(Dialog.LayoutRg->ItemIndex(), 1);
    Dialog.LayoutRg->SetItemIndex(0);
    Dialog.KeepTrayBarIconRunningChk->SetChecked(true);
    Dialog.UpdateTranslation();
    EXPECT_EQ(Dialog.LayoutRg->ItemIndex(), 0) << "kept across a new translation";
    Dialog.CancelBtn->PerformClick();
  });
  EXPECT_FALSE(Confirmed);
  EXPECT_EQ(ManagerSettings(Manager->Get())->FTPLayout(), 1);
  EXPECT_FALSE(ManagerSettings(Manager->Get())->KeepTrayBarIconRunning());
}

TEST_F(FTPConfigDlg, WhileTheCheckRunsTheDialogStaysAndItsAnswerFreesIt) {
  {
    const bool Passed = true;
    const bool Confirmed = Run([&](TFTPConfigDlg& Dialog) {
      Dialog.CheckBtn->PerformClick();
      EXPECT_TRUE(Dialog.Checking());
      EXPECT_FALSE(Dialog.GenericTabHeader1->Enabled());
      EXPECT_FALSE(Dialog.GenericTabBody1->Enabled());
      EXPECT_FALSE(Dialog.ButtonPnl->Enabled());
      EXPECT_FALSE(Dialog.CloseQuery());
      // The database thread answers the dialog's window.
      ASSERT_TRUE(RunQtUntil([&] { return !Dialog.Checking(); }, kPatienceMs));
      EXPECT_FALSE(Dialog.Checking());
      EXPECT_TRUE(Dialog.GenericTabHeader1->Enabled());
      EXPECT_TRUE(Dialog.ButtonPnl->Enabled());
      EXPECT_TRUE(Dialog.CloseQuery());
      Dialog.CancelBtn->PerformClick();
    });
    EXPECT_FALSE(Confirmed);
    ASSERT_EQ(Service->Boxes.size(), 1u);
    EXPECT_EQ(Service->Boxes[0].Text, Passed ? QStringLiteral("The database integrity check was successful.")
                                             : QStringLiteral("Database integrity check failed!"));
  }
}

}  // namespace

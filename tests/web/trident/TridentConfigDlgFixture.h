#pragma once
// The legacy tab's settings dialog over a real service object in a temporary
// profile: its settings, cache, bookmark and PhishTank databases run for real.
// Run() shows the dialog through its launcher and hands it to the script; the
// input boxes it opens meet Answer, any other form OtherForm. The central
// object's list calls pass through a recorder.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "DialogTestSupport.h"
#include "ManagerTestDoubles.h"
#include "foundation/TestDialogService.h"
#include "service/manager/uBrowserSettingsCalls.h"
#include "support/manager/ManagerFixture.h"
#include "web/trident/uTridentConfigDlg.h"

class TDoubleInputBox;

// Forwards to the central object's calls and notes each one by name.
class TRecordingSettingsCalls final : public IBrowserSettingsCalls {
 public:
  explicit TRecordingSettingsCalls(TDownloadManager* aManager);
  ~TRecordingSettingsCalls() override;
  bool CopyStartupPagesToList(QStringList& aList) override;
  bool CopyStartupPagesFromList(const QStringList& aList) override;
  void SaveStartupPages() override;
  bool CopyToProtocolList(std::unique_ptr<TProtocolList>& aList) override;
  bool SaveProtocolList(const TProtocolList* aList) override;
  void AddSafeBrowsingJobs() override;
  bool History_DeleteOldHistoryItems(win::HWND aHandle, bool aDeleteAll) override;
  void Phishtank_FullCheck(win::HWND aHandle) override;
  void Bookmark_FullCheck(win::HWND aHandle) override;

  QStringList Calls;

 private:
  std::unique_ptr<IBrowserSettingsCalls> FTarget;
};

class TridentConfigDlgFixture : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  TDMSettings& Settings() const { return Manager->Settings(); }
  // Shows the dialog; true when the script left it with OK.
  bool Run(const std::function<void(TTridentConfigDlg&)>& aScript, bool aDefaultPage = true, int aTabIdx = 0);

  std::function<void(TDoubleInputBox&)> Answer;
  std::function<void(TCustomForm&)> OtherForm;

  TPrivateDataFolders Folders;
  TMainFormScope Main;
  TInstalledDialogService Service;
  TMainModuleDouble Owner;
  std::shared_ptr<TThreadLog> Threads = std::make_shared<TThreadLog>();
  std::unique_ptr<TManagerFixture> Manager;
  std::unique_ptr<TRecordingSettingsCalls> Recorder;
};

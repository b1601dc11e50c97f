/*
 * Runs a real manager for each test and drives the modal settings dialog on top of it. SetUp
 * chooses which threads are real, starts the manager and waits until it is running before it wraps
 * the service calls in the recorder; TearDown undoes this in reverse. Run installs a handler for
 * every form that opens, then lets the launcher show the dialog with the recorder as its service.
 * Scripts therefore execute inside the modal loop, and Recorder->Calls keeps the order of all
 * service calls of a test, across several runs, until the test clears it.
 */
#include "TridentConfigDlgFixture.h"

#include "bookmarks/uBookmarksDBThread.h"
#include "foundation/uGlobalVarInitialization.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/VclTestSupport.h"
#include "service/manager/uBrowserConfigCalls.h"
#include "service/manager/uManagerMessages.h"
#include "service/manager/uThreadFactories.h"
#include "storage/core/uDatabaseThread.h"
#include "ui/dialogs/uDoubleInputBox.h"

namespace {
constexpr win::DWORD kPatience = 30000;
}  // namespace

TRecordingSettingsCalls::TRecordingSettingsCalls(TDownloadManager* aManager)
    : FTarget(CreateBrowserConfigCalls(aManager)) {}
TRecordingSettingsCalls::~TRecordingSettingsCalls() = default;

// As in the other methods here, the name is noted before forwarding, so Calls shows the order in
// which calls were entered, whatever they return.
bool TRecordingSettingsCalls::CopyStartupPagesToList(QStringList& aList) {
  Calls.append(QStringLiteral("CopyStartupPagesToList"));
  return FTarget->CopyStartupPagesToList(aList);
}
bool TRecordingSettingsCalls::CopyStartupPagesFromList(const QStringList& aList) {
  Calls.append(QStringLiteral("CopyStartupPagesFromList"));
  return FTarget->CopyStartupPagesFromList(aList);
}
void TRecordingSettingsCalls::SaveStartupPages() {
  Calls.append(QStringLiteral("SaveStartupPages"));
  FTarget->SaveStartupPages();
}
bool TRecordingSettingsCalls::CopyToProtocolList(std::unique_ptr<TProtocolList>& aList) {
  Calls.append(QStringLiteral("CopyToProtocolList"));
  return FTarget->CopyToProtocolList(aList);
}
bool TRecordingSettingsCalls::SaveProtocolList(const TProtocolList* aList) {
  Calls.append(QStringLiteral("SaveProtocolList"));
  return FTarget->SaveProtocolList(aList);
}
void TRecordingSettingsCalls::AddSafeBrowsingJobs() {
  Calls.append(QStringLiteral("AddSafeBrowsingJobs"));
  FTarget->AddSafeBrowsingJobs();
}
bool TRecordingSettingsCalls::History_DeleteOldHistoryItems(win::HWND aHandle, bool aDeleteAll) {
  Calls.append(QStringLiteral("History_DeleteOldHistoryItems"));
  return FTarget->History_DeleteOldHistoryItems(aHandle, aDeleteAll);
}
void TRecordingSettingsCalls::Phishtank_FullCheck(win::HWND aHandle) {
  Calls.append(QStringLiteral("Phishtank_FullCheck"));
  FTarget->Phishtank_FullCheck(aHandle);
}
void TRecordingSettingsCalls::Bookmark_FullCheck(win::HWND aHandle) {
  Calls.append(QStringLiteral("Bookmark_FullCheck"));
  FTarget->Bookmark_FullCheck(aHandle);
}

void TridentConfigDlgFixture::SetUp() {
  EnsureApplication();
  GlobalTranslations().DefaultEnglishValues();
  // The lookup lists are global and outlive a single test, so they are created only when no
  // earlier test has done so.
  if (GlobalSchemeList == nullptr) CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  Manager = std::make_unique<TManagerFixture>(&Owner);
  Main.Form->Manager = Manager->Get();
  UseTestThreads(*Manager->Get(), Threads);
  // Has to follow UseTestThreads: the empty factory takes the test thread away again for these
  // three rows.
  for (TManagedThread Row : {TManagedThread::SettingsDB, TManagedThread::CacheDB, TManagedThread::PhishTankDB})
    Manager->SetThreadFactory(Row, {});
  Manager->SetThreadFactory(TManagedThread::BookmarksDB, [](TDownloadManager& aOwner) {
    return std::unique_ptr<win::TThread>(CreateDatabaseThread<TBookmarksDBThread>(DatabaseOwner(&aOwner)));
  });
  Manager->AfterCreation();
  ReportMainModuleBits(*Manager->Get());
  // The databases must be up before a dialog reads from them. On a timeout the assertion leaves
  // SetUp, and the test body does not run.
  ASSERT_TRUE(win::RunUntil([&] { return Manager->Status() == DM_STATUS_RUNNING; }, kPatience));
  Recorder = std::make_unique<TRecordingSettingsCalls>(Manager->Get());
}

void TridentConfigDlgFixture::TearDown() {
  // The recorder's target was built on the manager, so it goes first. The form's plain pointer is
  // cleared next, and the threads are stopped before the manager is destroyed.
  Recorder.reset();
  Main.Form->Manager = nullptr;
  if (Manager) Manager->StopAllThreads();
  Manager.reset();
}

bool TridentConfigDlgFixture::Run(const std::function<void(TTridentConfigDlg&)>& aScript, bool aDefaultPage,
                                  int aTabIdx) {
  // Must stay alive through Execute, which shows the forms modally. Each branch makes sure its
  // form ends: without a result from the script the form is cancelled or closed, otherwise the
  // modal loop would never return.
  const TRunnerScope Runner([&](TCustomForm& aForm) {
    if (auto* Dialog = dynamic_cast<TTridentConfigDlg*>(&aForm)) {
      aScript(*Dialog);
      if (Dialog->ModalResult() == mrNone) Dialog->CancelBtn->PerformClick();
    } else if (auto* Box = dynamic_cast<TDoubleInputBox*>(&aForm)) {
      if (Answer) Answer(*Box);
      if (Box->ModalResult() == mrNone) Box->CancelBtn->PerformClick();
    } else if (OtherForm) {
      OtherForm(aForm);
      if (aForm.ModalResult() == mrNone) aForm.Close();
    } else {
      aForm.Close();
    }
  });
  TTridentConfigDlgLauncher Launcher;
  // The launcher gets a plain pointer; the fixture keeps ownership, so Calls can still be read
  // after the dialog is gone.
  Launcher.SetBrowserSettingsCalls(Recorder.get());
  return Launcher.Execute(nullptr, aDefaultPage, aTabIdx);
}

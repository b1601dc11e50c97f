/*
 * SetUp brings a manager to its running state before each test, and TearDown detaches and stops
 * it. The order in SetUp matters: thread factories are in place before AfterCreation, and the main
 * module's bits are reported after it.
 */
#include "support/web/ConfigDlgFixture.h"

#include "bookmarks/uBookmarksDBThread.h"
#include "service/manager/uThreadFactories.h"
#include "storage/core/uDatabaseThread.h"
#include "foundation/uGlobalVarInitialization.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/VclTestSupport.h"
#include "platform/win/Messages.h"
#include "service/manager/uManagerMessages.h"
#include "ui/dialogs/uDoubleInputBox.h"

namespace {
constexpr win::DWORD kPatience = 30000;
}  // namespace

void ConfigDlgFixture::SetUp() {
  EnsureApplication();
  GlobalTranslations().DefaultEnglishValues();
  if (GlobalSchemeList == nullptr) CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  Manager = std::make_unique<TManagerFixture>(&Owner);
  Main.Form->Manager = Manager->Get();
  UseTestThreads(*Manager->Get(), Threads);
  // Empty factories for these rows, set after UseTestThreads so that they replace any test threads
  // it registered there.
  for (TManagedThread Row : {TManagedThread::SettingsDB, TManagedThread::CacheDB, TManagedThread::PhishTankDB})
    Manager->SetThreadFactory(Row, {});
  Manager->SetThreadFactory(TManagedThread::BookmarksDB, [](TDownloadManager& aOwner) {
    return std::unique_ptr<win::TThread>(CreateDatabaseThread<TBookmarksDBThread>(DatabaseOwner(&aOwner)));
  });
  Manager->AfterCreation();
  ReportMainModuleBits(*Manager->Get());
  // A failed assertion leaves SetUp, but TearDown still runs.
  ASSERT_TRUE(win::RunUntil([&] { return Manager->Status() == DM_STATUS_RUNNING; }, kPatience));
}

void ConfigDlgFixture::TearDown() {
  // Cleared first, so the form never holds a pointer to a destroyed manager.
  Main.Form->Manager = nullptr;
  if (Manager) Manager->StopAllThreads();
  Manager.reset();
}

bool ConfigDlgFixture::RunDialog(const std::function<bool(TCustomForm&)>& aScript,
                                 const std::function<bool()>& aExecute) {
  // aScript sees each form first and must return false for those that are not its own. Each branch
  // ends the form, keeping a result already set, because aExecute would otherwise not return from
  // a modal dialog.
  const TRunnerScope Runner([&](TCustomForm& aForm) {
    if (aScript(aForm)) {
      if (aForm.ModalResult() == mrNone) aForm.SetModalResult(mrCancel);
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
  return aExecute();
}

/*
 * Brings a manager to the running state for a chat test by letting one real thread, if wanted, and
 * simulated reports for the rest cover the start-up status bits.
 */
#include "ChatServiceObject.h"

#include "bookmarks/uIRCBookmarksDBThread.h"
#include "i18n/uTranslations.h"
#include "service/manager/uManagerMessages.h"
#include "storage/core/uDatabaseThread.h"

namespace {

constexpr int kPatienceMs = 20000;

}  // namespace

bool TChatServiceObject::Start(TTestMainForm& aForm, bool aSavedServers) {
  GlobalTranslations().DefaultEnglishValues();
  FManager = std::make_unique<TManagerFixture>(&FOwner);
  aForm.Manager = FManager->Get();
  unsigned Started = 0;
  if (aSavedServers) {
    // The factory has to be in place before StartThread asks for the thread.
    FManager->SetThreadFactory(TManagedThread::IRCBookmarksDB, [](TDownloadManager& aOwner) {
      return std::unique_ptr<win::TThread>(CreateDatabaseThread<TIRCBookmarksDBThread>(DatabaseOwner(&aOwner)));
    });
    FManager->StartThread(TManagedThread::IRCBookmarksDB);
    if (!RunQtUntil([&] { return (FManager->InitializedThreads() & DM_STATUS_IRCBOOKMARKSDB_READY) != 0; },
                    kPatienceMs))
      return false;
    // The real thread has reported this bit itself, so the loop below leaves it out; 0 skips none.
    Started = DM_STATUS_IRCBOOKMARKSDB_READY;
  }
  // The other readers report as well, so that start-up ends and settings can change.
  for (unsigned Bit = 1; Bit <= DM_STATUS_ALL_READY; Bit <<= 1)
    if (Bit != Started) FManager->NextStatus(Bit, true);
  return RunQtUntil([&] { return FManager->Status() == DM_STATUS_RUNNING; }, kPatienceMs);
}

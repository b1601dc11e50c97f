// The component's work posted to the runtime's threads.
#include "chromium/component/uCEFChromiumCore.h"
#include "chromium/component/uCEFTask.h"

void TChromiumCore::UpdatePreferences() {
  if (Initialized()) (void)PostCefTask<TCefUpdatePrefsTask>(TID_UI, 0, EventsCell());
}

void TChromiumCore::SavePreferences(const QString& aFileName) {
  if (!Initialized() || aFileName.isEmpty()) return;
  {
    const std::lock_guard lock(FPrefsFileNameCS);
    FPrefsFileName = aFileName;
  }
  (void)PostCefTask<TCefSavePrefsTask>(TID_UI, 0, EventsCell());
}

QString TChromiumCore::PrefsFileName() const {
  const std::lock_guard lock(FPrefsFileNameCS);
  return FPrefsFileName;
}

bool TChromiumCore::ExecuteTaskOnCefThread(TCefThreadId aCefThreadId, std::uint32_t aTaskID, std::int64_t aDelayMs) {
  return Initialized() && PostCefTask<TCefGenericTask>(aCefThreadId, aDelayMs, EventsCell(), aTaskID);
}

#pragma once
// The runtime's task runner of one of its threads.
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFCallbackInterfaces.h"

class TCefTaskRunnerRef : public TCefBaseRefCountedRef, public virtual ICefTaskRunner {
 public:
  explicit TCefTaskRunnerRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  bool IsSame(const TRefPtr<ICefTaskRunner>& aThat) override;
  bool BelongsToCurrentThread() override;
  bool BelongsToThread(TCefThreadId aThreadId) override;
  // The runtime takes over the reference handed with the task: it runs it once or
  // releases it unrun.
  bool PostTask(const TRefPtr<ICefTask>& aTask) override;
  bool PostDelayedTask(const TRefPtr<ICefTask>& aTask, std::int64_t aDelayMs) override;

  [[nodiscard]] static TRefPtr<ICefTaskRunner> UnWrap(void* aData);
  // The runner of the calling thread, or of aThreadId; null when the runtime has
  // none there (or is not loaded).
  [[nodiscard]] static TRefPtr<ICefTaskRunner> GetForCurrentThread();
  [[nodiscard]] static TRefPtr<ICefTaskRunner> GetForThread(TCefThreadId aThreadId);

 private:
  [[nodiscard]] cef_task_runner_t* S() const { return Data<cef_task_runner_t>(); }
};

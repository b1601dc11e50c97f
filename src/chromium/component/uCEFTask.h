#pragma once
// Work the component hands to one of the runtime's threads. The runtime runs a
// task once on the thread it was posted to and then lets it go; the runtime's
// references and the program's are one count, so a task lives while either holds
// it. A component task reaches its component only through the events cell: once
// the component cleared the cell (it went away), the task runs and does nothing,
// and the component's destructor waits for a task that is calling it.
#include <cstdint>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFComponentInterfaces.h"
#include "chromium/wrappers/uCEFEventsCell.h"

class TCefTaskOwn : public TCefBaseRefCountedOwn, public virtual ICefTask {
 public:
  TCefTaskOwn();
  void Execute() override {}
};

// Calls its component at most once, whatever the runtime does with it; a failure
// of the component is reported under the task's own name and goes no further.
class TCefChromiumTask : public TCefTaskOwn {
 public:
  void Execute() final;

 protected:
  TCefChromiumTask(TCefEventsCellRef aEvents, const char* aWhere);
  ~TCefChromiumTask() override;
  virtual void Call(IChromiumEvents& aEvents) = 0;

 private:
  TCefEventsLink FEvents;
  const char* const FWhere;
};

class TCefUpdatePrefsTask final : public TCefChromiumTask {
 public:
  explicit TCefUpdatePrefsTask(TCefEventsCellRef aEvents);

 protected:
  void Call(IChromiumEvents& aEvents) override;
};

class TCefSavePrefsTask final : public TCefChromiumTask {
 public:
  explicit TCefSavePrefsTask(TCefEventsCellRef aEvents);

 protected:
  void Call(IChromiumEvents& aEvents) override;
};

class TCefGenericTask final : public TCefChromiumTask {
 public:
  TCefGenericTask(TCefEventsCellRef aEvents, std::uint32_t aTaskID);

 protected:
  void Call(IChromiumEvents& aEvents) override;

 private:
  const std::uint32_t FTaskID;
};

class TCefUpdateZoomStepTask final : public TCefChromiumTask {
 public:
  TCefUpdateZoomStepTask(TCefEventsCellRef aEvents, bool aInc);

 protected:
  void Call(IChromiumEvents& aEvents) override;

 private:
  const bool FInc;
};

class TCefUpdateZoomPctTask final : public TCefChromiumTask {
 public:
  TCefUpdateZoomPctTask(TCefEventsCellRef aEvents, bool aInc);

 protected:
  void Call(IChromiumEvents& aEvents) override;

 private:
  const bool FInc;
};

class TCefReadZoomTask final : public TCefChromiumTask {
 public:
  explicit TCefReadZoomTask(TCefEventsCellRef aEvents);

 protected:
  void Call(IChromiumEvents& aEvents) override;
};

class TCefSetZoomLevelTask final : public TCefChromiumTask {
 public:
  TCefSetZoomLevelTask(TCefEventsCellRef aEvents, double aValue);

 protected:
  void Call(IChromiumEvents& aEvents) override;

 private:
  const double FValue;
};

class TCefSetZoomPctTask final : public TCefChromiumTask {
 public:
  TCefSetZoomPctTask(TCefEventsCellRef aEvents, double aValue);

 protected:
  void Call(IChromiumEvents& aEvents) override;

 private:
  const double FValue;
};

class TCefSetZoomStepTask final : public TCefChromiumTask {
 public:
  TCefSetZoomStepTask(TCefEventsCellRef aEvents, std::uint8_t aValue);

 protected:
  void Call(IChromiumEvents& aEvents) override;

 private:
  const std::uint8_t FValue;
};

class TCefBrowserNavigationTask final : public TCefChromiumTask {
 public:
  TCefBrowserNavigationTask(TCefEventsCellRef aEvents, TCefBrowserNavigation aNavigation);

 protected:
  void Call(IChromiumEvents& aEvents) override;

 private:
  const TCefBrowserNavigation FNavigation;
};

// Makes a TTask over the arguments and posts it to aThreadId, at once or, with a
// delay other than 0, after aDelayMs. True when the runtime took it; a refused
// task is freed here, unrun.
template <class TTask, class... TArgs>
[[nodiscard]] bool PostCefTask(TCefThreadId aThreadId, std::int64_t aDelayMs, TArgs&&... aArgs) {
  const TRefPtr<ICefTask> task(MakeCounted<TTask>(std::forward<TArgs>(aArgs)...));
  return aDelayMs == 0 ? CefPostTask(aThreadId, task) : CefPostDelayedTask(aThreadId, task, aDelayMs);
}

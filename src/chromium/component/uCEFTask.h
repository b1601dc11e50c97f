#pragma once
// Work the component hands to one of the runtime's threads. The runtime runs a
// task once on the thread it was posted to and then lets it go; the runtime's
// references and the program's are one count, so a task lives while either holds
// it. A component task reaches its component only through the events cell: once
// the component cleared the cell (it went away), the task runs and does nothing,
// and the component's destructor waits for a task that is calling it.
#include <cstdint>
#include <tuple>
#include <utility>

#include "chromium/component/uCEFUrlrequestClient.h"
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFComponentInterfaces.h"
#include "chromium/wrappers/uCEFEventsCell.h"
#include "chromium/wrappers/uCEFExceptions.h"

class TCefTaskOwn : public TCefBaseRefCountedOwn, public virtual ICefTask {
 public:
  TCefTaskOwn();
  void Execute() override {}
};

// Calls its component at most once, whatever the runtime does with it; a failure
// of the component is reported under the task's own name and goes no further.
// TEvents is the events interface of the component the task serves.
template <class TEvents>
class TCefCellTask : public TCefTaskOwn {
 public:
  void Execute() final {
    CefGuarded(FWhere, [&] { FEvents.Forward([&](TEvents& aEvents) { Call(aEvents); }); });
  }

 protected:
  TCefCellTask(TCefEventsCellRefOf<TEvents> aEvents, const char* aWhere)
      : FEvents(std::move(aEvents), TCefEventsCalls::Once), FWhere(aWhere) {}
  ~TCefCellTask() override { FEvents.RemoveReferences(); }
  virtual void Call(TEvents& aEvents) = 0;

 private:
  TCefEventsLinkOf<TEvents> FEvents;
  const char* const FWhere;
};

using TCefChromiumTask = TCefCellTask<IChromiumEvents>;

// The events interface an operation of TCefEventsTask belongs to.
template <class TOperation>
struct TCefOperationOwner;
template <class TEvents, class TResult, class... TArgs>
struct TCefOperationOwner<TResult (TEvents::*)(TArgs...)> {
  using Type = TEvents;
};

// A component task that calls Operation with the values it was made with, and
// reports a failure under Where.
template <const char* Where, auto Operation, class... TValues>
class TCefEventsTask final : public TCefCellTask<typename TCefOperationOwner<decltype(Operation)>::Type> {
  using TEvents = typename TCefOperationOwner<decltype(Operation)>::Type;

 public:
  explicit TCefEventsTask(TCefEventsCellRefOf<TEvents> aEvents, TValues... aValues)
      : TCefCellTask<TEvents>(std::move(aEvents), Where), FValues(aValues...) {}

 protected:
  void Call(TEvents& aEvents) override {
    std::apply([&](const TValues&... aValues) { (aEvents.*Operation)(aValues...); }, FValues);
  }

 private:
  const std::tuple<TValues...> FValues;
};

inline constexpr char CUpdatePrefsTask[] = "TCefUpdatePrefsTask.Execute";
inline constexpr char CSavePrefsTask[] = "TCefSavePrefsTask.Execute";
inline constexpr char CGenericTask[] = "TCefGenericTask.Execute";
inline constexpr char CUpdateZoomStepTask[] = "TCefUpdateZoomStepTask.Execute";
inline constexpr char CUpdateZoomPctTask[] = "TCefUpdateZoomPctTask.Execute";
inline constexpr char CReadZoomTask[] = "TCefReadZoomTask.Execute";
inline constexpr char CSetZoomLevelTask[] = "TCefSetZoomLevelTask.Execute";
inline constexpr char CSetZoomPctTask[] = "TCefSetZoomPctTask.Execute";
inline constexpr char CSetZoomStepTask[] = "TCefSetZoomStepTask.Execute";
inline constexpr char CBrowserNavigationTask[] = "TCefBrowserNavigationTask.Execute";
inline constexpr char CURLRequestTask[] = "TCefURLRequestTask.Execute";

// Writes every preference property into the browser's context.
using TCefUpdatePrefsTask = TCefEventsTask<CUpdatePrefsTask, &IChromiumEvents::DoUpdateOwnPreferences>;
// Saves the context's preferences to the file SavePreferences named.
using TCefSavePrefsTask = TCefEventsTask<CSavePrefsTask, &IChromiumEvents::DoSavePreferences>;
// Raises OnExecuteTaskOnCefThread with the task's identifier.
using TCefGenericTask = TCefEventsTask<CGenericTask, &IChromiumEvents::DoExecuteTaskOnCefThread, std::uint32_t>;
// One zoom step, or five percent, up when true and down when false.
using TCefUpdateZoomStepTask = TCefEventsTask<CUpdateZoomStepTask, &IChromiumEvents::DoUpdateZoomStep, bool>;
using TCefUpdateZoomPctTask = TCefEventsTask<CUpdateZoomPctTask, &IChromiumEvents::DoUpdateZoomPct, bool>;
using TCefReadZoomTask = TCefEventsTask<CReadZoomTask, &IChromiumEvents::DoReadZoom>;
using TCefSetZoomLevelTask = TCefEventsTask<CSetZoomLevelTask, &IChromiumEvents::DoSetZoomLevel, double>;
using TCefSetZoomPctTask = TCefEventsTask<CSetZoomPctTask, &IChromiumEvents::DoSetZoomPct, double>;
using TCefSetZoomStepTask = TCefEventsTask<CSetZoomStepTask, &IChromiumEvents::DoSetZoomStep, std::uint8_t>;
using TCefBrowserNavigationTask =
    TCefEventsTask<CBrowserNavigationTask, &IChromiumEvents::DoBrowserNavigation, TCefBrowserNavigation>;
// Raises the URL-request component's OnCreateURLRequest.
using TCefURLRequestTask = TCefEventsTask<CURLRequestTask, &ICEFUrlRequestClientEvents::DoOnCreateURLRequest>;

// Makes a TTask over the arguments and posts it to aThreadId, at once or, with a
// delay other than 0, after aDelayMs. True when the runtime took it; a refused
// task is freed here, unrun.
template <class TTask, class... TArgs>
[[nodiscard]] bool PostCefTask(TCefThreadId aThreadId, std::int64_t aDelayMs, TArgs&&... aArgs) {
  const TRefPtr<ICefTask> task(MakeCounted<TTask>(std::forward<TArgs>(aArgs)...));
  return aDelayMs == 0 ? CefPostTask(aThreadId, task) : CefPostDelayedTask(aThreadId, task, aDelayMs);
}

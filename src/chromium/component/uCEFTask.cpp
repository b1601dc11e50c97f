#include "chromium/component/uCEFTask.h"

#include "chromium/wrappers/uCEFExceptions.h"

namespace {

void CEF_CALLBACK cef_task_execute(cef_task_t* aSelf) {
  CefCallbackBoundary("cef_task_execute", [&] {
    if (auto* task = TCefBaseRefCountedOwn::ObjectAs<TCefTaskOwn>(aSelf)) task->Execute();
  });
}

}  // namespace

TCefTaskOwn::TCefTaskOwn() : TCefBaseRefCountedOwn(sizeof(cef_task_t)) {
  Data<cef_task_t>()->execute = cef_task_execute;
}

TCefChromiumTask::TCefChromiumTask(TCefEventsCellRef aEvents, const char* aWhere)
    : FEvents(std::move(aEvents), TCefEventsLink::TCalls::Once), FWhere(aWhere) {}

TCefChromiumTask::~TCefChromiumTask() { FEvents.RemoveReferences(); }

void TCefChromiumTask::Execute() {
  CefGuarded(FWhere, [&] { FEvents.Forward([&](IChromiumEvents& aEvents) { Call(aEvents); }); });
}

TCefUpdatePrefsTask::TCefUpdatePrefsTask(TCefEventsCellRef aEvents)
    : TCefChromiumTask(std::move(aEvents), "TCefUpdatePrefsTask.Execute") {}

void TCefUpdatePrefsTask::Call(IChromiumEvents& aEvents) { aEvents.DoUpdateOwnPreferences(); }

TCefSavePrefsTask::TCefSavePrefsTask(TCefEventsCellRef aEvents)
    : TCefChromiumTask(std::move(aEvents), "TCefSavePrefsTask.Execute") {}

void TCefSavePrefsTask::Call(IChromiumEvents& aEvents) { aEvents.DoSavePreferences(); }

TCefGenericTask::TCefGenericTask(TCefEventsCellRef aEvents, std::uint32_t aTaskID)
    : TCefChromiumTask(std::move(aEvents), "TCefGenericTask.Execute"), FTaskID(aTaskID) {}

void TCefGenericTask::Call(IChromiumEvents& aEvents) { aEvents.DoExecuteTaskOnCefThread(FTaskID); }

TCefUpdateZoomStepTask::TCefUpdateZoomStepTask(TCefEventsCellRef aEvents, bool aInc)
    : TCefChromiumTask(std::move(aEvents), "TCefUpdateZoomStepTask.Execute"), FInc(aInc) {}

void TCefUpdateZoomStepTask::Call(IChromiumEvents& aEvents) { aEvents.DoUpdateZoomStep(FInc); }

TCefUpdateZoomPctTask::TCefUpdateZoomPctTask(TCefEventsCellRef aEvents, bool aInc)
    : TCefChromiumTask(std::move(aEvents), "TCefUpdateZoomPctTask.Execute"), FInc(aInc) {}

void TCefUpdateZoomPctTask::Call(IChromiumEvents& aEvents) { aEvents.DoUpdateZoomPct(FInc); }

TCefReadZoomTask::TCefReadZoomTask(TCefEventsCellRef aEvents)
    : TCefChromiumTask(std::move(aEvents), "TCefReadZoomTask.Execute") {}

void TCefReadZoomTask::Call(IChromiumEvents& aEvents) { aEvents.DoReadZoom(); }

TCefSetZoomLevelTask::TCefSetZoomLevelTask(TCefEventsCellRef aEvents, double aValue)
    : TCefChromiumTask(std::move(aEvents), "TCefSetZoomLevelTask.Execute"), FValue(aValue) {}

void TCefSetZoomLevelTask::Call(IChromiumEvents& aEvents) { aEvents.DoSetZoomLevel(FValue); }

TCefSetZoomPctTask::TCefSetZoomPctTask(TCefEventsCellRef aEvents, double aValue)
    : TCefChromiumTask(std::move(aEvents), "TCefSetZoomPctTask.Execute"), FValue(aValue) {}

void TCefSetZoomPctTask::Call(IChromiumEvents& aEvents) { aEvents.DoSetZoomPct(FValue); }

TCefSetZoomStepTask::TCefSetZoomStepTask(TCefEventsCellRef aEvents, std::uint8_t aValue)
    : TCefChromiumTask(std::move(aEvents), "TCefSetZoomStepTask.Execute"), FValue(aValue) {}

void TCefSetZoomStepTask::Call(IChromiumEvents& aEvents) { aEvents.DoSetZoomStep(FValue); }

TCefBrowserNavigationTask::TCefBrowserNavigationTask(TCefEventsCellRef aEvents, TCefBrowserNavigation aNavigation)
    : TCefChromiumTask(std::move(aEvents), "TCefBrowserNavigationTask.Execute"), FNavigation(aNavigation) {}

void TCefBrowserNavigationTask::Call(IChromiumEvents& aEvents) { aEvents.DoBrowserNavigation(FNavigation); }

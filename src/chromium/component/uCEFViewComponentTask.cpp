#include "chromium/component/uCEFViewComponentTask.h"

#include "chromium/wrappers/uCEFExceptions.h"

TCefCreateCustomViewTask::TCefCreateCustomViewTask(TCefViewEventsCellRef aEvents)
    : FEvents(std::move(aEvents), TCefEventsLinkOf<ICefViewDelegateEvents>::TCalls::Once) {}

TCefCreateCustomViewTask::~TCefCreateCustomViewTask() { FEvents.RemoveReferences(); }

void TCefCreateCustomViewTask::Execute() {
  CefGuarded("TCefCreateCustomViewTask.Execute",
             [&] { FEvents.Forward([](ICefViewDelegateEvents& aEvents) { aEvents.DoCreateCustomView(); }); });
}

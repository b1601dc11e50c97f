#pragma once
// The task that moves a view component's CreateView onto the runtime's UI thread.
#include "chromium/component/uCEFTask.h"
#include "chromium/component/uCEFViewDelegateEvents.h"

// Calls the component's DoCreateCustomView at most once, and not at all once the
// component went away; a failure is reported under the task's name.
class TCefCreateCustomViewTask final : public TCefTaskOwn {
 public:
  explicit TCefCreateCustomViewTask(TCefViewEventsCellRef aEvents);
  ~TCefCreateCustomViewTask() override;
  void Execute() override;

 private:
  TCefEventsLinkOf<ICefViewDelegateEvents> FEvents;
};

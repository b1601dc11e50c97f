#pragma once
// The task that moves a view component's CreateView onto the runtime's UI thread.
#include "chromium/component/uCEFTask.h"
#include "chromium/component/uCEFViewDelegateEvents.h"

inline constexpr char CCreateCustomViewTask[] = "TCefCreateCustomViewTask.Execute";

// Calls the component's DoCreateCustomView at most once, and not at all once the
// component went away.
using TCefCreateCustomViewTask = TCefEventsTask<CCreateCustomViewTask, &ICefViewDelegateEvents::DoCreateCustomView>;

#pragma once
// The logging category of the tab system: failures caught at its boundaries
// (a page's own code called from the strip, the timers' ticks) are logged here once.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcTabs)

#pragma once
// The logging category of the resource layer's windows (the login dialog, the
// downloads window, the notification pop-ups): a failure caught in one of their
// events or launchers is logged here once.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcResourcesUi)

#pragma once
// The logging category of the program's controls and dialogs: failures caught
// at their boundaries (window procedures, event handlers, launchers) are
// logged here once.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcUi)

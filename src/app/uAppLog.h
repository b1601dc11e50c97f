#pragma once
// The logging category of the program's top: failures caught at the main
// module's, the windows' and the start-up's boundaries are logged here once.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcApp)

#pragma once
// The logging category of the program's top: failures caught at the main
// module's, the windows' and the start-up's boundaries are logged here once.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcApp)
// What a second instance handed over and what became of it; debug messages
// only, off unless asked for ("quill.app.handover.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcHandOver)
// The main window's tabs as they open and close; debug messages only, off
// unless asked for ("quill.app.tabs.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcAppTabs)

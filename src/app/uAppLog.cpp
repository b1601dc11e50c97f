/*
 * Defines the logging categories; only lcApp lets debug messages through by default.
 */
#include "app/uAppLog.h"

Q_LOGGING_CATEGORY(lcApp, "quill.app")
Q_LOGGING_CATEGORY(lcHandOver, "quill.app.handover", QtWarningMsg)
Q_LOGGING_CATEGORY(lcAppTabs, "quill.app.tabs", QtWarningMsg)

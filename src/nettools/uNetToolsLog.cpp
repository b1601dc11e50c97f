/*
 * Defines lcNetTools once for the program; Qt's logging rules match its string name.
 */
#include "nettools/uNetToolsLog.h"

Q_LOGGING_CATEGORY(lcNetTools, "quill.nettools")

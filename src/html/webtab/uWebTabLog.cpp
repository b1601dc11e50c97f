/*
 * Defines the logging category under which the web tab's warnings appear.
 */
#include "html/webtab/uWebTabLog.h"

Q_LOGGING_CATEGORY(lcWebTab, "quill.web.tab")

/*
 * Defines the logging category of the pages, named quill.ui.pages for filter rules.
 */
#include "ui/pages/uPagesLog.h"

Q_LOGGING_CATEGORY(lcPages, "quill.ui.pages")

/*
 * Defines the logging category that the header declares, named quill.html.
 */
#include "html/dom/uHtmlLog.h"

Q_LOGGING_CATEGORY(lcHtml, "quill.html")

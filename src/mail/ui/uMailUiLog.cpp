/*
 * Defines the logging category that the header declares, under its filter name.
 */
#include "mail/ui/uMailUiLog.h"

Q_LOGGING_CATEGORY(lcMailUi, "quill.mail.ui")

/*
 * Defines the logging category that the contact editor's rows write to.
 */
#include "contacts/ui/uContactsUiLog.h"

Q_LOGGING_CATEGORY(lcContactsUi, "quill.contacts.ui")

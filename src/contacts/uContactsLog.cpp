/*
 * Defines the library's logging category, which logging rules select as quill.contacts.
 */
#include "contacts/uContactsLog.h"

Q_LOGGING_CATEGORY(lcContacts, "quill.contacts")

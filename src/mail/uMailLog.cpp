#include "mail/uMailLog.h"

Q_LOGGING_CATEGORY(lcMail, "quill.mail")

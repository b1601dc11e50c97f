#pragma once
// The logging category of the e-mail engine (the coordinator, the IMAP connections).
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcMail)

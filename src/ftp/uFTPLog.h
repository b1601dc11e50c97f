#pragma once
// The FTP engine's logging category: failures caught at its thread boundary.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcFtp)

#pragma once
// The logging category of the databases: failures caught in their thread bodies and
// statements that do not compile.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcStorage)

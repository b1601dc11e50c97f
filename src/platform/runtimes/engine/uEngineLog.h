#pragma once
// The runtime engine's logging category.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcRuntimeEngine)

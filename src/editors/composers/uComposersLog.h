#pragma once
// The logging category of the composer tabs and their worker threads.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcComposers)

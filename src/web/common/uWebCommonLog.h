#pragma once
// The logging category of the web tabs' shared panels.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcWebCommon)

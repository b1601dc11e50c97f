#pragma once
// The runtime library's logging category.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcRuntimeChromium)

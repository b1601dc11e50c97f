#pragma once
// The logging category of the Chromium web tab's dialogs.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcWebChromium)

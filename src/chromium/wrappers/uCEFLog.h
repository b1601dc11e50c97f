#pragma once
// The Chromium binding's logging category: each failure the binding catches is
// logged there once, where it is caught.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcChromium)

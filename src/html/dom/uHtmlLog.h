#pragma once
// The logging category of the HTML engine.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcHtml)

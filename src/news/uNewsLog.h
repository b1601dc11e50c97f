#pragma once
// The logging category of the news reader.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcNews)

#pragma once
// The logging category of the tab pages and their panels' base: failures caught
// where a page calls into its panel are logged here once.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPages)

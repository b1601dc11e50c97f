#pragma once
// The feed reader's logging category.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcFeeds)

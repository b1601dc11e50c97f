#pragma once
// The logging category of the own engine's web tab.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcWebTab)

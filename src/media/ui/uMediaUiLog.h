#pragma once
// The logging category of the media player tab: each failure caught there is
// logged once, where it is caught.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcMediaUi)

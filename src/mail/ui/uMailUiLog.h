#pragma once
// The logging category of the message list, the label editor and the viewers.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcMailUi)

#pragma once
// The logging category of the network tools and the Tor controller: each
// failure caught there is logged once, where it is caught.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcNetTools)

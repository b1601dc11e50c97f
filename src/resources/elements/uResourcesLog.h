#pragma once
// The logging category of the resource layer: jobs, elements, cookies, logins and
// downloads log a failure here once, where they catch it.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcResources)

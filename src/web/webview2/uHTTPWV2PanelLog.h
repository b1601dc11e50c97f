#pragma once
// The logging category of the WebView2 web tab (its panel and its worker thread).
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcWebWebView2)

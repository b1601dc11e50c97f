#pragma once
// How a WebView2 tab or popup window treats an address a page navigates to, by its
// scheme and the program's protocol rules (the service object's calls; nullptr:
// nothing loads). aPath: the rule's program for kWV2RuleProgram, else empty.
#include <QString>

#include "web/webview2/uHTTPWV2PanelTasks.h"

class IHTTPWV2PanelCalls;

[[nodiscard]] int WV2ExternalProtocolAction(const QString& aURI, IHTTPWV2PanelCalls* aCalls, QString& aPath);

#pragma once
// The browser's own flags page, "edge://flags/": the switches the runtime passed on to
// the engine, one a line. The engine serves no such address by itself.
class QUrl;
class QWebEngineProfile;

namespace webview2::runtime {

[[nodiscard]] bool IsFlagsPage(const QUrl& aUrl);
// Serves the page on aProfile's pages from now on (once per profile).
void ServeFlagsPage(QWebEngineProfile& aProfile);

}  // namespace webview2::runtime

#pragma once
// Keeps every page of a profile off the network while the process's proxy is refused
// (uQtProxy.h): a page's own address becomes the refused page, which says why and
// that the proxy changes at the next start; every other request of a network scheme
// is blocked. Once a proxy is accepted again the refused page goes on to the address
// it stood for. Main thread.
#include <QUrl>

class QWebEngineProfile;

namespace qtengine {

// The scheme of the refused page, which the engine serves itself.
inline constexpr char kRefusedPageScheme[] = "quillmere-refused";

// Guards the profile once; later calls do nothing.
void GuardProxy(QWebEngineProfile& aProfile);

// The refused page that stands for aUrl, and the address it stands for (empty for
// any other address).
[[nodiscard]] QUrl RefusedPageOf(const QUrl& aUrl);
[[nodiscard]] QUrl RefusedAddressOf(const QUrl& aRefusedPage);

}  // namespace qtengine

#pragma once
// A site asking for a client certificate during the TLS handshake: the certificates
// the engine offers (those of the profile's client-certificate store that the site's
// authorities accept) are asked of the owner's request handler, each as its DER chain;
// the one it selects is sent, none (or a declined question, or a close) sends none.
#include <memory>

namespace qtengine {

class TKeptAnswers;
class TQtBrowserWindow;
class TSignalRelay;

void ConnectClientCertificates(int aBrowser, const std::shared_ptr<TQtBrowserWindow>& aWindow, TSignalRelay& aRelay,
                               TKeptAnswers& aAnswers);

}  // namespace qtengine

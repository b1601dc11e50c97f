#pragma once
// The one engine of the test program, started once at its first view with the switches
// of two runtimes (this program's backend, noted before the application object, and a
// second runtime library on the same shared state that starts after it).
#include <QStringList>

#include "support/LogCapture.h"
#include "support/TestCertificates.h"

class TTinyproxyServer;

// A host name of the tests that the engine maps to 127.0.0.1 itself.
inline constexpr const char* CProxiedHost = "proxied.quill.test";

// The engine reads the program's proxy once, as it starts: every page of the program
// asks through tinyproxy on loopback (user "proxyuser", password "proxypass"), which
// hands each request on to an nginx of its own serving "one.html". Loopback addresses
// go past the proxy, so only the proxied host's pages reach it.
struct TProxiedSite {
  int ProxyPort = 0;
  const TTinyproxyServer* Proxy = nullptr;  // whose log tells what reached it
};
[[nodiscard]] const TProxiedSite& ProxiedSite();

// The warnings logged while the engine's switches were collected.
[[nodiscard]] const TLogCapture& EngineStartLog();
// The switches the second runtime library offered, and what each got.
[[nodiscard]] QList<int> SecondRuntimeOutcomes();

// The test authority the engine trusts (through the store of the test's own home, read
// as it starts), with its leaves for 127.0.0.1.
[[nodiscard]] const TTestCertificateSet& TrustedCertificates();

#pragma once
// The user-agent texts that the web engines and the program's own fetch threads
// send, and the product's name-and-version texts. None of these fails.
//
// The program runs on Linux and says so: its texts carry "X11; Linux x86_64"
// where a Windows host's texts carry its Windows version and processor tokens.
// Those Windows forms, built from the host version provider, are given when the
// provider answers as Windows.
#include <QString>
#include <QtGlobal>

// Kinds of GetUserAgent; any other value is the program's own text.
constexpr int UA_KIND_OWN = 0;
constexpr int UA_KIND_IE11 = 1;
constexpr int UA_KIND_CHROME = 2;
constexpr int UA_KIND_FIREFOX = 3;
constexpr int UA_KIND_EDGE = 4;
constexpr int UA_KIND_SAFARI = 5;

enum class TUserAgentPlatform { Linux, Windows };
// Linux until set otherwise.
void SetUserAgentPlatform(TUserAgentPlatform aPlatform);

// Edge is the agent the WebView2 runtime told (empty until it has: the engine's own).
QString GetUserAgent(int aKind);
// The kind that a stored user-agent choice (0 own, 1 custom, 2 Chrome, 3 Firefox,
// 4 Safari, 5 Edge, 6 Internet Explorer 11) asks for; -1 for the custom choice,
// whose text is the stored one.
int UserAgentKindOfChoice(int aChoice);
// The larger of the version found by the version tests and the one the host
// reported at start-up, major and minor each.
void GetUserAgentOSVersion(quint32& aMajor, quint32& aMinor);
// The loaded Chromium runtime's version when it has read one, else 103.0.5060.114.
QString GetDefaultChromeVersion();
// The Chrome-style text; an empty version means GetDefaultChromeVersion.
QString GetChromeUserAgent(const QString& aChromeVersion = {});
// "Quillmere 3.3.0".
QString GetAppNameAndVersion();
// "Quillmere/3.3.0".
QString GetProductToken();

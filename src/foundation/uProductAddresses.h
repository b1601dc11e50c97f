#pragma once
// The product's own web addresses, in one place: the menu's help pages, the About
// box's home page, the default bookmarks and the speed-dial tiles point here. They
// lie under the reserved domain quillmere.example and carry no referral or tracking
// parameters.
#include <QString>

inline constexpr char kProductHomeURL[] = "https://quillmere.example/";
inline constexpr char kProductHelpURL[] = "https://quillmere.example/faq";
inline constexpr char kProductContributeURL[] = "https://quillmere.example/faq#contribute";
inline constexpr char kProductSuggestionURL[] = "https://quillmere.example/suggest";
inline constexpr char kProductBugReportURL[] = "https://quillmere.example/bugs";
inline constexpr char kProductForumURL[] = "https://forum.quillmere.example/";
// Where the WebView2 runtime the program uses is described and can be downloaded.
inline constexpr char kWebView2RuntimeDownloadURL[] = "https://quillmere.example/webview2-runtime";

inline QString ProductHomeURI() { return QString::fromLatin1(kProductHomeURL); }
inline QString ProductForumURI() { return QString::fromLatin1(kProductForumURL); }
inline QString ProductHelpURI() { return QString::fromLatin1(kProductHelpURL); }
inline QString ProductContributionURI() { return QString::fromLatin1(kProductContributeURL); }
inline QString ProductSuggestionURI() { return QString::fromLatin1(kProductSuggestionURL); }
inline QString ProductBugReportURI() { return QString::fromLatin1(kProductBugReportURL); }

// The Tor Project's pages the web tabs open from the Tor menu: asking for a bridge
// address, and checking that the connection goes through the Tor network.
inline QString TorBridgeRequestURI() { return QStringLiteral("https://bridges.torproject.org/"); }
inline QString TorConnectionCheckURI() { return QStringLiteral("https://check.torproject.org/"); }

// The security warning's links and footer, by role: the anti-phishing working
// group and the site that fights badware (their host names are the link texts),
// the Safe Browsing provider's unwanted-software policy and advisory pages, and
// the phishing-list service's home page.
inline constexpr char kAntiPhishingGroupHost[] = "apwg.org";
inline constexpr char kBadwareFightersHost[] = "www.stopbadware.org";
inline QString AntiPhishingGroupURI() { return QStringLiteral("https://apwg.org/"); }
inline QString BadwareFightersURI() { return QStringLiteral("https://www.stopbadware.org/"); }
inline QString UnwantedSoftwarePolicyURI() {
  return QStringLiteral("https://www.google.com/about/unwanted-software-policy.html");
}
inline QString SafeBrowsingAdvisoryURI() {
  return QStringLiteral("https://developers.google.com/safe-browsing/v4/advisory");
}
inline QString PhishingListServiceURI() { return QStringLiteral("https://phishtank.org/"); }

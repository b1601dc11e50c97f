#pragma once
// The product's own web addresses, in one place: the default bookmarks, the
// speed-dial tiles and the help menu point here. They lie under a reserved domain
// and carry no referral or tracking parameters.
#include <QString>

inline QString ProductHomeURI() { return QStringLiteral("https://quillmere.example/"); }
inline QString ProductForumURI() { return QStringLiteral("https://forum.quillmere.example/"); }
inline QString ProductHelpURI() { return QStringLiteral("https://quillmere.example/faq"); }
inline QString ProductContributionURI() { return QStringLiteral("https://quillmere.example/faq#contribute"); }
inline QString ProductSuggestionURI() { return QStringLiteral("https://quillmere.example/suggest"); }
inline QString ProductBugReportURI() { return QStringLiteral("https://quillmere.example/bugs"); }

#pragma once
// The head of a page that another engine shows, read on this engine's parse-only
// document: its feed links and its icons, for the tabs of the legacy and WebView2
// engines, whose worker threads hand them to their panels. The source is cut
// before its body, so a large page costs little. Any thread; nothing here is
// shared.
#include <QString>
#include <QStringList>

// The icons a head offers, as indexes into its candidate list (-1: none).
struct TPageHeadIcons {
  qsizetype Small = -1;
  qsizetype Large = -1;
};
// The small icon is the first candidate sized exactly 16x16, else the first one;
// the large one the largest readable size (the earlier of equal areas), else the
// first touch or tile icon (aFirstAppleIdx), else the first one. Both -1 without
// candidates.
[[nodiscard]] TPageHeadIcons ChooseHeadIcons(const QStringList& aSizes, qsizetype aCount, qint32 aFirstAppleIdx);
// The source up to its body (found in any letter case), closed by an empty body;
// a source without a body tag whole.
[[nodiscard]] QString HeadOfSource(const QString& aHTML);

// What a head offers: feeds and icons with their addresses resolved against the
// page's own; empty icon addresses when it names none.
struct TPageHead {
  QStringList FeedTitles;
  QStringList FeedURIs;
  QString SmallIcon;
  QString LargeIcon;
};
[[nodiscard]] TPageHead ReadPageHead(const QString& aHTML, const QString& aCurrentURI);

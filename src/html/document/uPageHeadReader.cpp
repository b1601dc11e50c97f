#include "html/document/uPageHeadReader.h"

#include "foundation/uNumberHelpers.h"
#include "foundation/uTransferRecords.h"
#include "foundation/uURI.h"
#include "html/document/uDocument.h"
#include "html/dom/uHEAD_Element.h"

namespace {

// aHref resolved against aBase (aHref itself when either is empty).
QString Resolved(const QString& aHref, const QString& aBase) {
  if (aHref.isEmpty() || aBase.isEmpty()) return aHref;
  TURI Base;
  Base.SetURI(aBase);
  TURI URI;
  URI.SetURI(aHref);
  URI.MergeBaseURI(&Base);
  return URI.URI();
}

}  // namespace

TPageHeadIcons ChooseHeadIcons(const QStringList& aSizes, qsizetype aCount, qint32 aFirstAppleIdx) {
  TPageHeadIcons Icons;
  if (aCount <= 0) return Icons;
  qint64 LargestArea = 0;
  for (qsizetype I = 0; I < aCount && I < aSizes.size(); ++I) {
    int Width = 0;
    int Height = 0;
    if (!ParseIconSize(aSizes[I], Width, Height)) continue;
    if (Icons.Small < 0 && Width == 16 && Height == 16) Icons.Small = I;
    const qint64 Area = static_cast<qint64>(Width) * Height;
    if (Area > LargestArea) {
      LargestArea = Area;
      Icons.Large = I;
    }
  }
  if (Icons.Small < 0) Icons.Small = 0;
  if (Icons.Large < 0) Icons.Large = aFirstAppleIdx >= 0 && aFirstAppleIdx < aCount ? aFirstAppleIdx : 0;
  return Icons;
}

QString HeadOfSource(const QString& aHTML) {
  const qsizetype Body = aHTML.indexOf(QLatin1String("<body"), 0, Qt::CaseInsensitive);
  if (Body < 0) return aHTML;
  return aHTML.left(Body) + QLatin1String("<body></body></html>");
}

TPageHead ReadPageHead(const QString& aHTML, const QString& aCurrentURI) {
  TPageHead Info;
  TDocParameters Parameters;
  InitDocParameters(Parameters);
  // Parse-only: no central object, address or owner, so it starts no thread and
  // loads nothing.
  TDocument Document(Parameters, nullptr, QString(), nullptr, -1, 0xFFFF, QString(), 1, QString(), false);
  // A parse that stops for a character set named late still leaves its tree.
  (void)Document.ParseString(HeadOfSource(aHTML));
  const auto* const Head = dynamic_cast<const THEAD_Element*>(Document.HEADNode());
  if (Head == nullptr) return Info;
  Head->GetFeedInfo(&Info.FeedTitles, &Info.FeedURIs);
  for (qsizetype I = 0; I < Info.FeedURIs.size(); ++I) {
    QString& URI = Info.FeedURIs[I];
    const QString Written = URI;
    URI = Resolved(Written, aCurrentURI);
    // An untitled feed is named by its address: the resolved one, as the user would use it.
    if (I < Info.FeedTitles.size() && Info.FeedTitles[I] == Written) Info.FeedTitles[I] = URI;
  }
  QStringList URIs;
  QStringList Sizes;
  qint32 FirstApple = -1;
  if (Head->GetFavIconURI(&URIs, &Sizes, FirstApple)) {
    const TPageHeadIcons Icons = ChooseHeadIcons(Sizes, URIs.size(), FirstApple);
    if (Icons.Small >= 0) Info.SmallIcon = Resolved(URIs[Icons.Small], aCurrentURI);
    if (Icons.Large >= 0) Info.LargeIcon = Resolved(URIs[Icons.Large], aCurrentURI);
  }
  return Info;
}

#include "web/chromium/render/uLinkSearch.h"

#include <QStringList>

#include <vector>

#include "chromium/wrappers/uCEFProcessMessageNames.h"
#include "foundation/uContentType.h"
#include "foundation/uNumberHelpers.h"

namespace {

struct TIconEntry {
  QString Url;
  QString Size;
};

bool IsTag(const IRenderDomNode& aNode, QLatin1StringView aTag) {
  return aNode.IsElement() && aNode.TagName().compare(aTag, Qt::CaseInsensitive) == 0;
}

QString Trimmed(const IRenderDomNode& aNode, const QString& aName) { return aNode.Attribute(aName).trimmed(); }

// A LINK element with attributes, "href" and "rel".
bool IsUsableLink(const IRenderDomNode& aNode) {
  return IsTag(aNode, QLatin1StringView("link")) && aNode.HasAttributes() &&
         aNode.HasAttribute(QStringLiteral("href")) && aNode.HasAttribute(QStringLiteral("rel"));
}

bool ImageOrNoType(const IRenderDomNode& aNode) {
  if (!aNode.HasAttribute(QStringLiteral("type"))) return true;
  TContentType type;
  type.Initialize();
  type.SetAsString(Trimmed(aNode, QStringLiteral("type")));
  return type.NoneMIMEType() || type.ImageMIMEType();
}

// The entry of an icon link: none for an empty address, a type that is no image,
// or "sizes" "any".
std::optional<TIconEntry> IconLinkEntry(const IRenderDomNode& aLink) {
  const QString url = Trimmed(aLink, QStringLiteral("href"));
  if (url.isEmpty() || !ImageOrNoType(aLink)) return std::nullopt;
  const QString size = Trimmed(aLink, QStringLiteral("sizes")).toLower();
  if (size == QLatin1StringView("any")) return std::nullopt;
  return TIconEntry{url, size};
}

bool IsLargeIconLink(const QString& aRel) {
  return HasLinkKeyword(aRel, u"apple-touch-icon") || HasLinkKeyword(aRel, u"apple-touch-icon-precomposed") ||
         HasLinkKeyword(aRel, u"image_src");
}

// The size text a META element's "name" gives its image; none for other names.
std::optional<QString> MetaNameSize(const QString& aName) {
  static const std::vector<std::pair<QString, QString>> kSizes{
      {QStringLiteral("twitter:image"), QString()},
      {QStringLiteral("twitter:image:src"), QString()},
      {QStringLiteral("msapplication-TileImage"), QStringLiteral("144x144")},
      {QStringLiteral("msapplication-square150x150logo"), QStringLiteral("150x150")},
      {QStringLiteral("msapplication-square310x310logo"), QStringLiteral("310x310")},
      {QStringLiteral("msapplication-square70x70logo"), QStringLiteral("70x70")},
      {QStringLiteral("msapplication-wide310x150logo"), QStringLiteral("310x150")}};
  for (const auto& [name, size] : kSizes)
    if (aName.compare(name, Qt::CaseInsensitive) == 0) return size;
  return std::nullopt;
}

std::optional<TIconEntry> MetaEntry(const IRenderDomNode& aMeta) {
  const QString content = QStringLiteral("content");
  if (!aMeta.HasAttribute(content)) return std::nullopt;
  std::optional<QString> size;
  if (aMeta.HasAttribute(QStringLiteral("property"))) {
    if (Trimmed(aMeta, QStringLiteral("property")).compare(QLatin1StringView("og:image"), Qt::CaseInsensitive) == 0)
      size = QString();
  }
  if (!size && aMeta.HasAttribute(QStringLiteral("itemprop"))) {
    if (Trimmed(aMeta, QStringLiteral("itemprop")).compare(QLatin1StringView("image"), Qt::CaseInsensitive) == 0)
      size = QString();
  }
  if (!size && aMeta.HasAttribute(QStringLiteral("name"))) size = MetaNameSize(Trimmed(aMeta, QStringLiteral("name")));
  const QString url = Trimmed(aMeta, content);
  if (!size || url.isEmpty()) return std::nullopt;
  return TIconEntry{url, *size};
}

std::optional<TIconEntry> LargeIconEntry(const IRenderDomNode& aNode) {
  if (IsUsableLink(aNode))
    return IsLargeIconLink(Trimmed(aNode, QStringLiteral("rel"))) ? IconLinkEntry(aNode) : std::nullopt;
  if (IsTag(aNode, QLatin1StringView("meta")) && aNode.HasAttributes()) return MetaEntry(aNode);
  return std::nullopt;
}

std::vector<TIconEntry> IconEntries(const IRenderDomNode* aHead, std::optional<std::size_t>& aFallback) {
  std::vector<TIconEntry> entries;
  if (aHead == nullptr) return entries;
  for (TRenderNodePtr child = aHead->FirstChild(); child; child = child->NextSibling()) {
    if (!IsUsableLink(*child) || !HasLinkKeyword(Trimmed(*child, QStringLiteral("rel")), u"icon")) continue;
    if (std::optional<TIconEntry> entry = IconLinkEntry(*child)) entries.push_back(std::move(*entry));
  }
  for (TRenderNodePtr child = aHead->FirstChild(); child; child = child->NextSibling()) {
    std::optional<TIconEntry> entry = LargeIconEntry(*child);
    if (!entry) continue;
    if (!aFallback) aFallback = entries.size();
    entries.push_back(std::move(*entry));
  }
  return entries;
}

}  // namespace

bool HasLinkKeyword(const QString& aRel, QStringView aKeyword) {
  const QStringList words = aRel.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  for (const QString& word : words)
    if (word.trimmed().compare(aKeyword, Qt::CaseInsensitive) == 0) return true;
  return false;
}

TRenderMessage SearchFavicons(const IRenderDomDocument& aDocument) {
  const TRenderNodePtr head = aDocument.Head();
  std::optional<std::size_t> fallback;
  const std::vector<TIconEntry> entries = IconEntries(head.get(), fallback);
  if (entries.empty()) return {QString(SEARCHFAVICON_MSG), {QString(), QString()}};

  std::optional<std::size_t> favicon;
  std::optional<std::size_t> large;
  qint64 largestArea = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    int width = 0;
    int height = 0;
    if (!ParseIconSize(entries[i].Size, width, height)) continue;
    if (!favicon && width == 16 && height == 16) favicon = i;
    const qint64 area = static_cast<qint64>(width) * height;
    if (area > largestArea) {
      largestArea = area;
      large = i;
    }
  }
  const std::size_t largeIndex = large.value_or(fallback.value_or(0));
  return {QString(SEARCHFAVICON_MSG),
          {aDocument.CompleteUrl(entries[favicon.value_or(0)].Url), aDocument.CompleteUrl(entries[largeIndex].Url)}};
}

std::optional<TRenderMessage> SearchFeeds(const IRenderDomDocument& aDocument) {
  const TRenderNodePtr head = aDocument.Head();
  QVariantList feeds;
  for (TRenderNodePtr child = head ? head->FirstChild() : nullptr; child; child = child->NextSibling()) {
    if (!IsUsableLink(*child) || !child->HasAttribute(QStringLiteral("type")) ||
        !HasLinkKeyword(Trimmed(*child, QStringLiteral("rel")), u"alternate"))
      continue;
    const QString href = Trimmed(*child, QStringLiteral("href"));
    if (href.isEmpty()) continue;
    TContentType type;
    type.Initialize();
    type.SetAsString(Trimmed(*child, QStringLiteral("type")));
    if (!type.FeedMIMEType()) continue;
    const QString url = aDocument.CompleteUrl(href);
    const QString title = Trimmed(*child, QStringLiteral("title"));
    feeds << url << (title.isEmpty() ? url : title);
  }
  if (feeds.isEmpty()) return std::nullopt;
  feeds.prepend(static_cast<int>(feeds.size() / 2));
  return TRenderMessage{QString(SEARCHFEEDS_MSG), feeds};
}

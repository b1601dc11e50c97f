#include "foundation/uFeedRecords.h"

#include "foundation/uMailHelpers.h"

bool TFeedFolder::AddSubFolder(std::unique_ptr<TFeedFolder> aFolder) {
  if (!aFolder) return false;
  FSubFolders.Add(aFolder.get());
  aFolder.release();  // the list holds it now
  return true;
}

bool TFeedFolder::SetSubscriptionsLength(int aCount) {
  if (aCount < 0) return false;
  FSubscriptions.resize(aCount);
  return true;
}

bool TFeedFolder::CopyFromFolder(const TFeedFolder* aSrcFolder) {
  if (aSrcFolder == nullptr) return false;
  FID = aSrcFolder->FID;
  FParentFolderID = aSrcFolder->FParentFolderID;
  FName = aSrcFolder->FName;
  FDate = aSrcFolder->FDate;
  FSubFolders.ClearAndFree();
  bool Result = true;
  for (int I = 0; I < aSrcFolder->FSubFolders.Count(); ++I) {
    auto Copy = std::make_unique<TFeedFolder>();
    if (!Copy->CopyFromFolder(aSrcFolder->FSubFolders[I]) || !AddSubFolder(std::move(Copy))) {
      Result = false;
      break;
    }
  }
  FSubscriptions.clear();
  for (const TFeedSubscription& Source : aSrcFolder->FSubscriptions) {
    TFeedSubscription Copy;
    CopyFeedSubscription(Source, Copy);
    FSubscriptions.append(Copy);
  }
  return Result;
}

int TFeedFolder::SearchSubscription(int aID) const {
  for (qsizetype I = FSubscriptions.size() - 1; I >= 0; --I)
    if (FSubscriptions.at(I).id == aID) return static_cast<int>(I);
  return -1;
}

bool TFeedFolder::DeleteSubscription(int aID) {
  const int Index = SearchSubscription(aID);
  if (Index < 0) return false;
  FSubscriptions.removeAt(Index);
  return true;
}

// --- Feed items -------------------------------------------------------------------

void TFeedItem::Initialize() {
  id = -1;
  SubscriptionID = -1;
  Title.clear();
  Description.clear();
  Subtitle.clear();
  Contents.clear();
  Title_raw.clear();
  Description_raw.clear();
  Subtitle_raw.clear();
  HTML.clear();
  Link.clear();
  guid.clear();
  Date = 0;
  Flags = 0;
  Hash = 0;
  ClearFeedImgInfo(ImgInfo);
}

bool TFeedItem::CopyFromItem(const TFeedItem* aSrcItem) {
  if (aSrcItem == nullptr) return false;
  id = aSrcItem->id;
  SubscriptionID = aSrcItem->SubscriptionID;
  Title = aSrcItem->Title;
  Description = aSrcItem->Description;
  Subtitle = aSrcItem->Subtitle;
  Contents = aSrcItem->Contents;
  Title_raw = aSrcItem->Title_raw;
  Description_raw = aSrcItem->Description_raw;
  Subtitle_raw = aSrcItem->Subtitle_raw;
  HTML = aSrcItem->HTML;
  Link = aSrcItem->Link;
  guid = aSrcItem->guid;
  Date = aSrcItem->Date;
  Flags = aSrcItem->Flags;
  Hash = aSrcItem->Hash;
  CopyFeedImgInfo(aSrcItem->ImgInfo, ImgInfo);
  return true;
}

void TFeedItem::CalculateFlags(const TArticlesFlagsCfgArray& aCfgArray) {
  // The rule fields of mail (sender, recipients, subject) stand for title,
  // description and nothing here.
  Flags = GetLabelFlags(Title, Description, QString(), aCfgArray) | FEED_ITEM_FLAG_BUILT;
}

namespace {

bool IsAsciiLetterOrDigit(QChar aChar) {
  const char16_t C = aChar.unicode();
  return (C >= u'a' && C <= u'z') || (C >= u'A' && C <= u'Z') || (C >= u'0' && C <= u'9');
}

// True when aText holds "&name;", "&#digits;" or "&#xhex;" at aPos.
bool StartsCharacterReference(const QString& aText, qsizetype aPos) {
  qsizetype I = aPos + 1;
  if (I < aText.size() && aText.at(I) == u'#') {
    ++I;
    bool Hex = false;
    if (I < aText.size() && (aText.at(I) == u'x' || aText.at(I) == u'X')) {
      Hex = true;
      ++I;
    }
    const qsizetype Start = I;
    while (I < aText.size() && (aText.at(I).isDigit() || (Hex && IsAsciiLetterOrDigit(aText.at(I))))) ++I;
    return I > Start && I < aText.size() && aText.at(I) == u';';
  }
  const qsizetype Start = I;
  while (I < aText.size() && IsAsciiLetterOrDigit(aText.at(I))) ++I;
  return I > Start && I < aText.size() && aText.at(I) == u';';
}

void AppendImage(QString& aPage, const TFeedImgInfo& aImage) {
  aPage += QStringLiteral("<img src=\"") + FeedAttributeValue(aImage.URL) + QStringLiteral("\" alt=\"") +
           FeedAttributeValue(aImage.Title) + QStringLiteral("\" align=\"left\" hspace=\"10\" border=\"0\"");
  if (!aImage.Width.isEmpty()) aPage += QStringLiteral(" width=\"") + FeedAttributeValue(aImage.Width) + u'"';
  if (!aImage.Height.isEmpty()) aPage += QStringLiteral(" height=\"") + FeedAttributeValue(aImage.Height) + u'"';
  aPage += u'>';
}

void AppendMoreLink(QString& aPage, const QString& aLink) {
  aPage += QStringLiteral("<a href=\"") + FeedAttributeValue(aLink) +
           QStringLiteral("\" style=\"text-decoration: none\">&gt;&gt;&gt;</a>");
}

}  // namespace

QString FeedAttributeValue(const QString& aText) {
  QString Result;
  Result.reserve(aText.size());
  for (qsizetype I = 0; I < aText.size(); ++I) {
    const QChar C = aText.at(I);
    if (C == u'"')
      Result += QStringLiteral("&quot;");
    else if (C == u'<')
      Result += QStringLiteral("&lt;");
    else if (C == u'&' && !StartsCharacterReference(aText, I))
      Result += QStringLiteral("&amp;");
    else
      Result += C;
  }
  return Result;
}

bool TFeedItem::CalculateContent(const TFeedChannelInfo& aChannelInfo) {
  QString Page = QStringLiteral(
      "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
      "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">"
      "<html><head></head><body>"
      "<div style=\"font-family: 'Segoe UI', Tahoma, Arial, Helvetica, sans-serif\">");
  const TFeedImgInfo& Channel = aChannelInfo.ImgInfo;
  if (Channel.HasInfo) {
    Page += QStringLiteral("<a href=\"") + FeedAttributeValue(Channel.Link) + QStringLiteral("\" title=\"") +
            FeedAttributeValue(Channel.Desc) + QStringLiteral("\">");
    AppendImage(Page, Channel);
    Page += QStringLiteral("</a>");
  }
  if (!aChannelInfo.Title.isEmpty()) Page += QStringLiteral("<h2>") + aChannelInfo.Title + QStringLiteral("</h2>");
  if (!aChannelInfo.Desc.isEmpty()) Page += aChannelInfo.Desc;
  if (!aChannelInfo.Link.isEmpty()) {
    Page += QStringLiteral("&nbsp;");
    AppendMoreLink(Page, aChannelInfo.Link);
  }
  Page += QStringLiteral("<br clear=\"left\"><hr>");
  if (ImgInfo.HasInfo) {
    const bool Linked = !ImgInfo.Link.isEmpty();
    if (Linked) {
      Page += QStringLiteral("<a href=\"") + FeedAttributeValue(ImgInfo.Link) + u'"';
      if (!ImgInfo.Desc.isEmpty()) Page += QStringLiteral(" title=\"") + FeedAttributeValue(ImgInfo.Desc) + u'"';
      Page += u'>';
    }
    AppendImage(Page, ImgInfo);
    if (Linked) Page += QStringLiteral("</a>");
  }
  if (!Title_raw.isEmpty()) Page += QStringLiteral("<h3>") + Title_raw + QStringLiteral("</h3>");
  if (!Subtitle_raw.isEmpty()) Page += QStringLiteral("<h4>") + Subtitle_raw + QStringLiteral("</h4>");
  if (!Description_raw.isEmpty()) Page += Description_raw + QStringLiteral("<br clear=\"left\"><br>");
  if (!Contents.isEmpty()) Page += Contents;
  if (!Link.isEmpty()) {
    Page += QStringLiteral("<br>");
    AppendMoreLink(Page, Link);
  }
  Page += QStringLiteral("</div></body></html>");
  HTML = Page;
  return true;
}

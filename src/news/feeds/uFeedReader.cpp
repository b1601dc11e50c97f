/*
 * Turns the text of one feed document into a channel record and a list of items. ParseFeed clears
 * the results, loads the XML and picks a format reader by the name of the document element; that
 * reader fills ChannelInfo and passes the item nodes to ReadItem. ReadItem pairs a format's
 * filler, which only turns markup into fields, with CompleteItem, which adds page, date, flags and
 * hash in the same way for every format. FBase is shared by all of them, so EnterBase has to run
 * for the document element and the channel before an address is resolved. The public input fields
 * must be set before ParseFeed, because CompleteItem reads them for each item.
 */
#include "news/feeds/uFeedReader.h"

#include <exception>
#include <memory>

#include "foundation/uDateTime.h"
#include "foundation/uEntitiesList.h"
#include "foundation/uFeedDates.h"
#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uTextHelpers.h"
#include "news/feeds/uFeedHtml.h"
#include "news/feeds/uFeedXmlDocument.h"
#include "news/feeds/uFeedsLog.h"

namespace {

const QString kDublinCoreNS = QStringLiteral("http://purl.org/dc/elements/1.1/");
const QString kRDFNS = QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#");

// Falls back to a list of its own, built on first use, so the reader also works where the global
// list was not created. The fallback is static, so the returned reference stays valid.
const TEntitiesList& Entities() {
  if (GlobalEntitiesList != nullptr) return *GlobalEntitiesList;
  static const TEntitiesList Own;
  return Own;
}

// Compares the whole name, prefix included, and ignores ASCII case: "PUBDATE" matches u"pubDate",
// but "media:title" does not match u"title" and so cannot take the place of the feed's own title.
bool Is(const TFeedXmlNode& aNode, const char16_t* aName) {
  return aNode.IsElement() && SameTextIgnoringAsciiCase(aNode.NodeName, QString::fromUtf16(aName));
}

// The HTML form cleaned, and its plain form.
void SetForms(const QString& aHTML, const QString& aBase, QString& aRaw, QString& aPlain) {
  // The plain form is made from the cleaned HTML, not from the input, so what the cleaning drops
  // is missing from both forms.
  aRaw = SanitizeFeedHTML(aHTML, aBase);
  static_cast<void>(HTMLToPlainText(aRaw, aPlain));
}

// The first value wins: a field is set only while it is empty.
void SetOnce(QString& aField, const QString& aValue) {
  // An empty value leaves the field open: after a link that AllowedLink turned down, the next link
  // element can still fill it.
  if (aField.isEmpty()) aField = aValue;
}

// Resolves first and tests afterwards, because a relative address gets its scheme only from the
// base. A refused address comes back empty, which SetOnce treats as not set.
QString AllowedLink(const QString& aAddress, const QString& aBase) {
  const QString Address = ResolveFeedAddress(aAddress, aBase);
  return IsAllowedFeedLink(Address) ? Address : QString();
}

// Atom keeps the address in href, RSS in the element's text. Trying both lets ItemBase use this
// for items of any format.
QString RawLinkOf(const TFeedXmlNode& aNode) {
  const QString Href = aNode.Attribute(QStringLiteral("href"));
  return Href.isEmpty() ? GetNodeText(aNode, false) : Href;
}

QString LinkOf(const TFeedXmlNode& aNode, const QString& aBase) { return AllowedLink(RawLinkOf(aNode), aBase); }

// The node's own xml:base on top of aBase; aBase without one.
QString BaseOf(const TFeedXmlNode& aNode, const QString& aBase) {
  // A relative xml:base is itself resolved against the enclosing base, so nested ones build on
  // each other. One of blanks only counts as absent.
  const QString Own = aNode.Attribute(QStringLiteral("xml:base"));
  return Own.trimmed().isEmpty() ? aBase : ResolveFeedAddress(Own, aBase);
}

// Every date is kept in UTC: the parsers give local time by today's offset, and
// the same offset takes it back to the moment the text names.
TDateTime RFC822ToUTC(const QString& aText) { return LocalToUTC(ParseRFC822DateTime(aText)); }
TDateTime ISO8601ToUTC(const QString& aText) { return LocalToUTC(ParseW3CDateTime(aText)); }

}  // namespace

// aEscape matters only for a lone text child; a CDATA value and serialised children are markup
// already and come back as they are.
QString GetNodeText(const TFeedXmlNode& aNode, bool aEscape) {
  if (aNode.Children.empty()) return {};
  const TFeedXmlNode& First = *aNode.Children.front();
  if (aNode.Children.size() == 1 && First.Kind == TFeedXmlNodeKind::Text)
    return aEscape ? Entities().EscapeText(First.Value) : First.Value;
  // CDATA counts only as the first child: with text in front of it, the element falls through to
  // the serialised children.
  if (First.Kind == TFeedXmlNodeKind::CData) return First.Value;
  return aNode.ChildrenXML();
}

void ReadTextConstruct(const TFeedXmlNode& aNode, const QString& aBase, QString& aHTML, QString& aPlain) {
  // Lower-cased, so "HTML" works like "html". A missing or unknown type ends in the last branch
  // and is read as plain text, which is also Atom's default.
  const QString Type = aNode.Attribute(QStringLiteral("type")).toLower();
  QString HTML;
  if (Type == u"html") {
    if (!aNode.Children.empty()) {
      const TFeedXmlNode& First = *aNode.Children.front();
      // The plain form of the serialised children turns markup that the feed
      // escaped with references back into markup.
      if (First.Kind == TFeedXmlNodeKind::CData)
        HTML = First.Value;
      else
        static_cast<void>(HTMLToPlainText(aNode.ChildrenXML(), HTML));
    }
  } else if (Type == u"xhtml") {
    // An xhtml construct holds real child elements, so this normally yields their serialised
    // markup.
    HTML = GetNodeText(aNode, false);
  } else {
    const QString Plain = GetNodeText(aNode, false);
    // Escaping takes the place of SetForms here: the text is no markup, so its special characters
    // must show as characters, and there are no addresses to resolve. That is why aBase goes
    // unused on this path.
    aHTML = Entities().EscapeString(Plain, false, false);
    aPlain = Plain;
    return;
  }
  SetForms(HTML, BaseOf(aNode, aBase), aHTML, aPlain);
}

namespace {

// Returns true only when this call completed the image. Once HasInfo is set, later image elements
// are ignored; until then, fields already found stay and a further element fills the gaps.
// aWithSize also admits description, width and height.
bool ReadRSSImage(const TFeedXmlNode& aNode, const QString& aBase, TFeedImgInfo& aImage, bool aWithSize) {
  if (aNode.Children.empty() || aImage.HasInfo) return false;
  for (const auto& Child : aNode.Children) {
    if (Is(*Child, u"title"))
      SetOnce(aImage.Title, GetNodeText(*Child, true));
    else if (Is(*Child, u"url"))
      SetOnce(aImage.URL, ResolveFeedAddress(GetNodeText(*Child, false), aBase));
    else if (Is(*Child, u"link"))
      SetOnce(aImage.Link, AllowedLink(GetNodeText(*Child, false), aBase));
    else if (aWithSize && Is(*Child, u"description"))
      SetOnce(aImage.Desc, GetNodeText(*Child, true));
    else if (aWithSize && Is(*Child, u"width"))
      SetOnce(aImage.Width, GetNodeText(*Child, false));
    else if (aWithSize && Is(*Child, u"height"))
      SetOnce(aImage.Height, GetNodeText(*Child, false));
  }
  // Cleared rather than just left unused, so that nobody finds a refused address in the record,
  // and so that the next line sees it as missing.
  if (!IsAllowedFeedImage(aImage.URL)) aImage.URL.clear();
  // An image counts only with address, title and link together; ParseAtom sets HasInfo for a logo
  // by the address alone.
  aImage.HasInfo = !aImage.URL.isEmpty() && !aImage.Title.isEmpty() && !aImage.Link.isEmpty();
  return aImage.HasInfo;
}

// The fields RSS 0.9x, 2.0 and 1.0 items share; false for any other child.
bool ReadRSSItemText(const TFeedXmlNode& aChild, const QString& aBase, TFeedItem& aItem) {
  if (Is(aChild, u"title")) {
    // Testing the raw form before the call keeps the first title and spares cleaning the later
    // ones. Both forms are written together.
    if (aItem.Title_raw.isEmpty()) SetForms(GetNodeText(aChild, true), aBase, aItem.Title_raw, aItem.Title);
  } else if (Is(aChild, u"description")) {
    // Only the description takes an xml:base of its own; title and link use the item's base.
    if (aItem.Description_raw.isEmpty())
      SetForms(GetNodeText(aChild, true), BaseOf(aChild, aBase), aItem.Description_raw, aItem.Description);
  } else if (Is(aChild, u"link")) {
    SetOnce(aItem.Link, AllowedLink(GetNodeText(aChild, false), aBase));
  } else {
    return false;
  }
  return true;
}

// Each filler reads one item's children and answers the text its hash is made of.
QString FillRSSItem(const TFeedXmlNode& aNode, const QString& aBase, TFeedItem& aItem) {
  for (const auto& Child : aNode.Children) {
    // A shared field is done with here even when its value was ignored because an earlier one won.
    if (ReadRSSItemText(*Child, aBase, aItem)) continue;
    if (Is(*Child, u"pubDate")) {
      // Date 0 means undated, here and in CompleteItem, so a later pubDate is tried only while no
      // earlier one gave a value.
      if (aItem.Date == 0) aItem.Date = RFC822ToUTC(GetNodeText(*Child, false));
    } else if (Is(*Child, u"guid")) {
      SetOnce(aItem.guid, GetNodeText(*Child, false));
    } else if (Is(*Child, u"image")) {
      static_cast<void>(ReadRSSImage(*Child, aBase, aItem.ImgInfo, true));
    }
  }
  // The date is not part of the hash text: an item sent again with nothing but a new pubDate keeps
  // its hash, while a changed title, description, link or guid alters it.
  return aItem.Title + aItem.Description + aItem.Link + aItem.guid;
}

QString FillRDFItem(const TFeedXmlNode& aNode, const QString& aBase, TFeedItem& aItem) {
  for (const auto& Child : aNode.Children) {
    if (ReadRSSItemText(*Child, aBase, aItem)) continue;
    // Matched by namespace and local name, so the feed may bind Dublin Core to any prefix; Is
    // would insist on one spelling.
    if (Child->IsElement() && Child->NamespaceURI == kDublinCoreNS && Child->LocalName == u"date") {
      if (aItem.Date == 0) aItem.Date = ISO8601ToUTC(GetNodeText(*Child, false));
    }
  }
  // RSS 1.0 identifies an item by the rdf:about attribute of the item element, not by a child. It
  // has to be read before the hash text is put together.
  aItem.guid = aNode.AttributeNS(kRDFNS, QStringLiteral("about"));
  return aItem.Title + aItem.Description + aItem.Link + aItem.guid;
}

QString FillAtomEntry(const TFeedXmlNode& aNode, const QString& aBase, TFeedItem& aItem) {
  for (const auto& Child : aNode.Children) {
    if (Is(*Child, u"title")) {
      if (aItem.Title_raw.isEmpty()) ReadTextConstruct(*Child, aBase, aItem.Title_raw, aItem.Title);
    } else if (Is(*Child, u"summary")) {
      if (aItem.Description_raw.isEmpty()) ReadTextConstruct(*Child, aBase, aItem.Description_raw, aItem.Description);
    } else if (Is(*Child, u"subtitle")) {
      if (aItem.Subtitle_raw.isEmpty()) ReadTextConstruct(*Child, aBase, aItem.Subtitle_raw, aItem.Subtitle);
    } else if (Is(*Child, u"content")) {
      QString Plain;
      // Only the HTML form of the content is kept in the item; Plain merely takes the second
      // result.
      if (aItem.Contents.isEmpty()) ReadTextConstruct(*Child, aBase, aItem.Contents, Plain);
    } else if (Is(*Child, u"link")) {
      SetOnce(aItem.Link, LinkOf(*Child, aBase));
    } else if (Is(*Child, u"updated")) {
      if (aItem.Date == 0) aItem.Date = ISO8601ToUTC(GetNodeText(*Child, false));
    } else if (Is(*Child, u"id")) {
      SetOnce(aItem.guid, GetNodeText(*Child, false));
    }
  }
  // Contents is included, so an entry whose body alone changed gets another hash. Subtitle and
  // date are left out.
  return aItem.Title + aItem.Description + aItem.Contents + aItem.Link + aItem.guid;
}

}  // namespace

bool TFeedReader::ParseFeed(const QString& aText) {
  // The results are emptied before any check, so a refused document leaves nothing of an earlier
  // parse behind.
  ItemList.ClearAndFree();
  TotalItems = 0;
  ClearFeedChannelInfo(ChannelInfo);
  // size() counts UTF-16 units: the limit is 16 * 1024 * 1024 = 16777216 of them, about 32 MiB in
  // memory. A text of exactly that size is still read.
  if (aText.size() > kMaxFeedDocumentSize) {
    qCInfo(lcFeeds) << "a feed of" << aText.size() << "characters was refused";
    return false;
  }
  TFeedXmlDocument Document;
  if (!Document.LoadFromText(aText)) {
    qCInfo(lcFeeds).noquote() << "a feed is no XML document:" << Document.ErrorText();
    return false;
  }
  // The nodes belong to Document, which ends with this call, so nothing may keep a reference to
  // one of them afterwards.
  const TFeedXmlNode& Root = *Document.DocumentElement();
  // The base starts afresh for each parse, or a reader used twice would resolve against the
  // previous document's xml:base.
  FBase = FeedAddress;
  FHasXMLBase = false;
  EnterBase(Root);
  if (Is(Root, u"rss")) return ParseRSS(Root);
  if (Is(Root, u"rdf:RDF")) return ParseRDF(Root);
  if (Is(Root, u"feed")) return ParseAtom(Root);
  // A document may consist of the bare channel. Its xml:base was taken in above as that of the
  // document element, so EnterBase is not called again.
  if (Is(Root, u"Channel")) return ReadRSSChannel(Root);
  return false;
}

// --- RSS 0.9x and 2.0 --------------------------------------------------------------

bool TFeedReader::ParseRSS(const TFeedXmlNode& aRoot) {
  if (aRoot.Children.empty()) return false;
  const TFeedXmlNode* Channel = aRoot.FindChildNode(QStringLiteral("channel"));
  if (Channel == nullptr) return false;
  // Comes before the channel is read, since its fields and items resolve against FBase; a relative
  // base here builds on that of the rss element.
  EnterBase(*Channel);
  return ReadRSSChannel(*Channel);
}

bool TFeedReader::ReadRSSChannel(const TFeedXmlNode& aChannel) {
  if (aChannel.Children.empty()) return false;
  ClearFeedChannelInfo(ChannelInfo);
  for (const auto& Child : aChannel.Children) {
    if (Is(*Child, u"title"))
      SetOnce(ChannelInfo.Title, SanitizeFeedHTML(GetNodeText(*Child, true), FBase));
    else if (Is(*Child, u"description"))
      SetOnce(ChannelInfo.Desc, SanitizeFeedHTML(GetNodeText(*Child, true), FBase));
    else if (Is(*Child, u"link"))
      SetOnce(ChannelInfo.Link, AllowedLink(GetNodeText(*Child, false), FBase));
    else if (Is(*Child, u"image"))
      static_cast<void>(ReadRSSImage(*Child, FBase, ChannelInfo.ImgInfo, true));
    else if (Is(*Child, u"items"))
      ReadRSSItems(*Child);
  }
  // Items directly in the channel wait until its own fields are read, because CompleteItem passes
  // ChannelInfo to CalculateContent. A channel title that stands after the items is therefore
  // known in time.
  ReadRSSItems(aChannel);
  return true;
}

void TFeedReader::ReadRSSItems(const TFeedXmlNode& aNode) {
  for (const auto& Child : aNode.Children)
    if (Is(*Child, u"item")) ReadRSSItem(*Child);
}

void TFeedReader::ReadRSSItem(const TFeedXmlNode& aNode) { ReadItem(aNode, FillRSSItem); }

// --- RSS 1.0 ---------------------------------------------------------------------------

bool TFeedReader::ParseRDF(const TFeedXmlNode& aRoot) {
  if (aRoot.Children.empty()) return false;
  ClearFeedChannelInfo(ChannelInfo);
  // In RSS 1.0 the image and the items stand beside the channel, not inside it. They are read in
  // document order, so CompleteItem sees the ChannelInfo gathered up to that item.
  for (const auto& Child : aRoot.Children) {
    if (Is(*Child, u"channel")) {
      for (const auto& Field : Child->Children) {
        if (Is(*Field, u"title"))
          SetOnce(ChannelInfo.Title, SanitizeFeedHTML(GetNodeText(*Field, true), FBase));
        else if (Is(*Field, u"description"))
          SetOnce(ChannelInfo.Desc, SanitizeFeedHTML(GetNodeText(*Field, true), FBase));
        else if (Is(*Field, u"link"))
          SetOnce(ChannelInfo.Link, AllowedLink(GetNodeText(*Field, false), FBase));
      }
    } else if (Is(*Child, u"image")) {
      static_cast<void>(ReadRSSImage(*Child, FBase, ChannelInfo.ImgInfo, false));
    } else if (Is(*Child, u"item")) {
      ReadRDFItem(*Child);
    }
  }
  return true;
}

void TFeedReader::ReadRDFItem(const TFeedXmlNode& aNode) { ReadItem(aNode, FillRDFItem); }

// --- Atom ------------------------------------------------------------------------------

bool TFeedReader::ParseAtom(const TFeedXmlNode& aRoot) {
  if (aRoot.Children.empty()) return false;
  ClearFeedChannelInfo(ChannelInfo);
  for (const auto& Child : aRoot.Children) {
    QString HTML, Plain;
    if (Is(*Child, u"title")) {
      // ChannelInfo keeps only the HTML form; Plain takes the other one, which is dropped.
      if (ChannelInfo.Title.isEmpty()) ReadTextConstruct(*Child, FBase, ChannelInfo.Title, Plain);
    } else if (Is(*Child, u"subtitle")) {
      if (ChannelInfo.Desc.isEmpty()) ReadTextConstruct(*Child, FBase, ChannelInfo.Desc, Plain);
    } else if (Is(*Child, u"link")) {
      SetOnce(ChannelInfo.Link, LinkOf(*Child, FBase));
    } else if (Is(*Child, u"logo")) {
      TFeedImgInfo& Image = ChannelInfo.ImgInfo;
      const QString URL = ResolveFeedAddress(GetNodeText(*Child, false), FBase);
      // A logo is nothing but an address, so it counts without the title and link that
      // ReadRSSImage asks for. The first allowed logo wins.
      if (!Image.HasInfo && IsAllowedFeedImage(URL)) {
        Image.URL = URL;
        Image.HasInfo = true;
      }
    } else if (Is(*Child, u"entry")) {
      ReadAtomEntry(*Child);
    }
  }
  return true;
}

void TFeedReader::ReadAtomEntry(const TFeedXmlNode& aNode) { ReadItem(aNode, FillAtomEntry); }

// --- Every format ----------------------------------------------------------------------

void TFeedReader::ReadItem(const TFeedXmlNode& aNode, TItemFiller aFill) {
  if (aNode.Children.empty()) return;
  auto Item = std::make_unique<TFeedItem>();
  // The base is worked out before the filler runs, since a description may stand ahead of the link
  // its addresses resolve against.
  const QString HashText = aFill(aNode, ItemBase(aNode), *Item);
  // Only kept items are counted, so TotalItems matches the number of items in the list.
  if (CompleteItem(std::move(Item), HashText)) ++TotalItems;
}

void TFeedReader::EnterBase(const TFeedXmlNode& aNode) {
  const QString Own = aNode.Attribute(QStringLiteral("xml:base"));
  if (Own.trimmed().isEmpty()) return;
  // Resolved against the base so far, which makes the order of calls matter: document element
  // first, then channel.
  FBase = ResolveFeedAddress(Own, FBase);
  FHasXMLBase = true;
}

QString TFeedReader::ItemBase(const TFeedXmlNode& aNode) const {
  // An xml:base on the document element, the channel or the item outranks the item's link. BaseOf
  // returns FBase unchanged when the item has none of its own.
  if (FHasXMLBase || !aNode.Attribute(QStringLiteral("xml:base")).trimmed().isEmpty()) return BaseOf(aNode, FBase);
  for (const auto& Child : aNode.Children) {
    if (!Is(*Child, u"link")) continue;
    const QString Link = ResolveFeedAddress(RawLinkOf(*Child), FBase);
    // The scheme is the part before the first colon, so an address that begins with "HTTPS:" gives
    // "https".
    const QString Scheme = Link.section(u':', 0, 0).toLower();
    if (Scheme == u"http" || Scheme == u"https") return Link;
    // Only the first link element is looked at: if it is, say, a mailto address, the search ends
    // and FBase is used.
    break;
  }
  return FBase;
}

bool TFeedReader::CompleteItem(std::unique_ptr<TFeedItem> aItem, const QString& aHashText) {
  // The item is freed on this return, as aItem still owns it.
  if (aItem->Title.isEmpty() && aItem->Description.isEmpty()) return false;
  static_cast<void>(aItem->CalculateContent(ChannelInfo));
  if (aItem->Date == 0) aItem->Date = LastModified;
  // Undated items from a server without Last-Modified take the time they were
  // fetched, or an age limit would keep them out of the store for good.
  if (aItem->Date == 0) aItem->Date = FetchTime;
  aItem->CalculateFlags(LabelRules);
  aItem->SubscriptionID = SubscriptionID;
  aItem->Hash = HashString(aHashText);
  // Added before release(): should Add throw, aItem still owns the item and frees it.
  ItemList.Add(aItem.get());
  aItem.release();  // the list owns it now
  return true;
}

#pragma once
// Reads one feed document (RSS 0.9x and 2.0, RSS 1.0 and Atom) into feed items,
// each with its page: the reading half of the feed job, apart from the download
// and the store so that it can be run on any text.
#include <QString>

#include "foundation/uFastList.h"
#include "foundation/uFeedRecords.h"
#include "foundation/uMessageRecords.h"
#include "foundation/uRecordTypes.h"

class TFeedXmlNode;

// A larger document is refused before it is read: no real feed comes near it, and
// a document that big only costs memory and time.
constexpr qsizetype kMaxFeedDocumentSize = 16 * 1024 * 1024;

class TFeedReader {
 public:
  // Reads aText; false for text over kMaxFeedDocumentSize, text that is not XML, a
  // document element of no known format, or a document element or channel without
  // children. The items read go to ItemList, in document order.
  [[nodiscard]] bool ParseFeed(const QString& aText);

  // Set before the parse.
  qint32 SubscriptionID = -1;
  QString FeedAddress;  // where the feed came from; relative addresses resolve against it
  TDateTime LastModified = 0;  // of the HTTP answer, UTC; 0 when none
  TDateTime FetchTime = 0;     // UTC; the date of items the feed and server leave undated
  TArticlesFlagsCfgArray LabelRules;

  // Results.
  TFastObjectList<TFeedItem> ItemList;
  qint32 TotalItems = 0;
  TFeedChannelInfo ChannelInfo;

 private:
  bool ParseRSS(const TFeedXmlNode& aRoot);
  bool ReadRSSChannel(const TFeedXmlNode& aChannel);
  void ReadRSSItems(const TFeedXmlNode& aNode);
  void ReadRSSItem(const TFeedXmlNode& aNode);
  bool ParseRDF(const TFeedXmlNode& aRoot);
  void ReadRDFItem(const TFeedXmlNode& aNode);
  bool ParseAtom(const TFeedXmlNode& aRoot);
  void ReadAtomEntry(const TFeedXmlNode& aNode);
  // Reads one item with aFill, which answers the text of its hash, and keeps it;
  // an item that fails to read is logged and left out, the others still count.
  using TItemFiller = QString (*)(const TFeedXmlNode& aNode, const QString& aBase, TFeedItem& aItem);
  void ReadItem(const TFeedXmlNode& aNode, TItemFiller aFill);
  // Keeps the item when it has a title or a description; true when kept.
  bool CompleteItem(std::unique_ptr<TFeedItem> aItem, const QString& aHashText);
  // Takes in the xml:base of the document element or channel.
  void EnterBase(const TFeedXmlNode& aNode);
  // What the item's relative addresses resolve against: an xml:base in force, else
  // the item's own link, else the feed's address.
  QString ItemBase(const TFeedXmlNode& aNode) const;

  QString FBase;             // the xml:base in force, else FeedAddress
  bool FHasXMLBase = false;  // FBase came from an xml:base
};

// The text of an element: its one text child (escaped when asked), the value of a
// first CDATA child, or its children as XML.
QString GetNodeText(const TFeedXmlNode& aNode, bool aEscape);
// An Atom text construct in its two forms, the HTML one cleaned, its relative
// addresses resolved against its own xml:base on top of aBase.
void ReadTextConstruct(const TFeedXmlNode& aNode, const QString& aBase, QString& aHTML, QString& aPlain);

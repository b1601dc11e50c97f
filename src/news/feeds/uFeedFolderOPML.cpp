/*
 * Writes a tree of feed folders as nested outline elements and builds such a tree from a file.
 * Saving walks the folders recursively into an XML stream over a QSaveFile, so the target is
 * replaced only on commit. Loading parses the whole document first, checks its root and body, and
 * only then changes the caller's folder. Addresses are written without their user information,
 * while imported ones are kept whole.
 */
#include "news/feeds/uFeedFolderOPML.h"

#include <QFile>
#include <QSaveFile>
#include <QXmlStreamWriter>
#include <memory>

#include "foundation/uDateTime.h"
#include "foundation/uFeedRecords.h"
#include "news/feeds/uFeedReader.h"
#include "news/feeds/uFeedXmlDocument.h"
#include "news/feeds/uFeedsLog.h"

namespace {

// Given to each imported subscription, since no update interval is read from the file.
constexpr int kImportedUpdateMinutes = 30;

// The folder passed in becomes an outline itself, so the exported root appears as one outline
// below body. Sub-folders come before subscriptions. The depth test leaves room for the elements
// around the folders: with opml as level 1, the outline of depth 0 is at level 3, the deepest one
// written (kMaxFeedXmlDepth - 4) at kMaxFeedXmlDepth - 1, and its subscriptions at
// kMaxFeedXmlDepth.
void WriteFolderOutline(QXmlStreamWriter& aWriter, const TFeedFolder& aFolder, int aDepth) {
  aWriter.writeStartElement(QStringLiteral("outline"));
  aWriter.writeAttribute(QStringLiteral("type"), QStringLiteral("folder"));
  aWriter.writeAttribute(QStringLiteral("title"), aFolder.FName);
  aWriter.writeAttribute(QStringLiteral("text"), aFolder.FName);
  aWriter.writeAttribute(QStringLiteral("description"), aFolder.FName);
  // The tree comes from feeds.db or an earlier import, both bounded in depth.
  if (aDepth < kMaxFeedXmlDepth - 4)
    for (int I = 0; I < aFolder.FSubFolders.Count(); ++I)
      WriteFolderOutline(aWriter, *aFolder.FSubFolders[I], aDepth + 1);
  for (const TFeedSubscription& Subscription : aFolder.FSubscriptions) {
    aWriter.writeStartElement(QStringLiteral("outline"));
    aWriter.writeAttribute(QStringLiteral("type"), QStringLiteral("rss"));
    aWriter.writeAttribute(QStringLiteral("title"), Subscription.name);
    aWriter.writeAttribute(QStringLiteral("text"), Subscription.name);
    aWriter.writeAttribute(QStringLiteral("xmlUrl"), AddressWithoutUserInfo(Subscription.Link));
    aWriter.writeAttribute(QStringLiteral("htmlUrl"), QString());
    aWriter.writeEndElement();
  }
  aWriter.writeEndElement();
}

bool IsType(const QString& aType, const char16_t* aName) {
  return SameTextIgnoringAsciiCase(aType, QString::fromUtf16(aName));
}

// The node's outlines into aFolder; the element names are not looked at.
bool ReadOutlines(const TFeedXmlNode& aNode, TFeedFolder& aFolder, int aDepth) {
  // A node without children leaves aFolder untouched and counts as not read; one whose children
  // are all skipped still counts as read.
  if (aNode.Children.empty()) return false;
  // Old subscriptions are replaced by those of the file; existing sub-folders are not cleared
  // here.
  aFolder.FSubscriptions.clear();
  for (const auto& Child : aNode.Children) {
    if (!Child->IsElement()) continue;
    const QString Type = Child->Attribute(QStringLiteral("type"));
    const QString Text = Child->Attribute(QStringLiteral("text"));
    const QString Address = Child->Attribute(QStringLiteral("xmlUrl"));
    // An outline with a feed address is a subscription whatever its type says:
    // many readers write none, or "atom", and some write a title but no text.
    if (!Address.isEmpty()) {
      QString Name = Text;
      if (Name.isEmpty()) Name = Child->Attribute(QStringLiteral("title"));
      // The name is shown and exported, so a password in the address must not end up in it; Link
      // below keeps the full address for the fetch.
      if (Name.isEmpty()) Name = AddressWithoutUserInfo(Address);
      TFeedSubscription Subscription;
      // The file carries no database ids, so both ids start as 0.
      Subscription.id = 0;
      Subscription.FolderID = 0;
      Subscription.name = Name;
      Subscription.Link = Address;
      Subscription.Unread = 0;
      Subscription.update = kImportedUpdateMinutes;
      Subscription.color = 0;
      Subscription.AnnType = 0;
      aFolder.FSubscriptions.append(Subscription);
    } else if (!Text.isEmpty() && (Type.isEmpty() || IsType(Type, u"folder")) && aDepth < kMaxFeedXmlDepth) {
      // The depth test above bounds this recursion: a folder outline at the limit is skipped with
      // all it holds, while subscriptions at that level are still taken.
      auto Folder = std::make_unique<TFeedFolder>();
      Folder->FName = Text;
      Folder->FDate = NowUTC();
      Folder->FNew = true;
      // The result is dropped on purpose: a folder outline with nothing in it is still imported,
      // as an empty folder.
      static_cast<void>(ReadOutlines(*Child, *Folder, aDepth + 1));
      static_cast<void>(aFolder.AddSubFolder(std::move(Folder)));
    }
  }
  return true;
}

}  // namespace

QString AddressWithoutUserInfo(const QString& aAddress) {
  const qsizetype Scheme = aAddress.indexOf(QStringLiteral("://"));
  if (Scheme < 0) return aAddress;
  const qsizetype Start = Scheme + 3;
  qsizetype End = Start;
  while (End < aAddress.size() && aAddress.at(End) != u'/' && aAddress.at(End) != u'?' && aAddress.at(End) != u'#')
    ++End;
  // The last "@" counts, so a password that holds an "@" itself is removed whole.
  const qsizetype At = aAddress.lastIndexOf(u'@', End - 1);
  if (At < Start) return aAddress;
  return aAddress.left(Start) + aAddress.mid(At + 1);
}

bool SaveFeedFolderAsFile(const TFeedFolder& aFolder, const QString& aFileName) {
  QSaveFile File(aFileName);
  if (!File.open(QIODevice::WriteOnly)) {
    qCInfo(lcFeeds).noquote() << "the OPML file" << aFileName << "cannot be written:" << File.errorString();
    return false;
  }
  // Other readers expect this declaration word for word.
  File.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n");
  QXmlStreamWriter Writer(&File);
  Writer.setAutoFormatting(true);
  Writer.writeStartElement(QStringLiteral("opml"));
  Writer.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
  Writer.writeStartElement(QStringLiteral("head"));
  Writer.writeEmptyElement(QStringLiteral("title"));
  Writer.writeEndElement();
  Writer.writeStartElement(QStringLiteral("body"));
  WriteFolderOutline(Writer, aFolder, 0);
  Writer.writeEndElement();
  Writer.writeEndElement();
  Writer.writeEndDocument();
  // After a writer error commit is not called, and the QSaveFile then drops its temporary file
  // when it goes out of scope; a file that already had this name keeps its old content.
  if (Writer.hasError() || !File.commit()) {
    qCInfo(lcFeeds).noquote() << "the OPML file" << aFileName << "was not written:" << File.errorString();
    return false;
  }
  return true;
}

bool LoadFeedFolderFromFile(TFeedFolder& aFolder, const QString& aFileName) {
  QFile File(aFileName);
  if (!File.open(QIODevice::ReadOnly)) return false;
  // Checked before reading, so an oversized file is never taken into memory.
  if (File.size() > kMaxFeedDocumentSize) {
    qCInfo(lcFeeds).noquote() << "the OPML file" << aFileName << "is too large";
    return false;
  }
  TFeedXmlDocument Document;
  // The read has its own bound, because the file can grow after the size check.
  if (!Document.LoadFromData(File.read(kMaxFeedDocumentSize + 1))) {
    qCInfo(lcFeeds).noquote() << "the OPML file" << aFileName << "is no XML document:" << Document.ErrorText();
    return false;
  }
  const TFeedXmlNode& Root = *Document.DocumentElement();
  // The root's name is compared without regard to case, and its version attribute is not looked
  // at.
  if (!IsType(Root.NodeName, u"opml") || Root.Children.empty()) return false;
  const TFeedXmlNode* Body = Root.FindChildNode(QStringLiteral("body"));
  return Body != nullptr && ReadOutlines(*Body, aFolder, 0);
}

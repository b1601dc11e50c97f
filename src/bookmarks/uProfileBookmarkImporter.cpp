/*
 * Moves connection profiles between a bookmark list and XBEL on a worker thread, leaving the
 * kind-specific parts to virtual methods. On import, ReadEntry walks folders recursively and hands
 * each bookmark to ReadServerEntry, which gathers title, host and metadata before it builds the
 * entry; AddEntry then gives it the next id and position, and the list takes ownership. On export,
 * WriteBookmarkNodes walks the tree by parent id. Both directions use the one field table from
 * Fields. Until termination, each reading method must leave the reader at the end of its element,
 * or the caller's loop would lose its place.
 */
#include "bookmarks/uProfileBookmarkImporter.h"

#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "bookmarks/uCommonBookmark.h"
#include "bookmarks/uCommonBookmarkThread.h"
#include "foundation/uNumberConversions.h"
#include "foundation/uURI.h"
#include "i18n/uTranslations.h"
#include "platform/win/Messages.h"

namespace {

constexpr int kSlotImportedXBEL = 346;

bool SameName(QStringView aName, QLatin1StringView aWanted) { return aName.compare(aWanted, Qt::CaseInsensitive) == 0; }

QString HostOf(const QString& aAddress) {
  if (aAddress.isEmpty()) return {};
  TURI URI;
  URI.SetURI(aAddress);
  return URI.Host();
}

}  // namespace

void TProfileBookmarkImporter::Execute() {
  ServeTasks([this](win::UINT aTask) {
    switch (aTask) {
      case IMPORT_XBEL_MSG: ImportBookmarks(); break;
      case EXPORT_XBEL_MSG: ExportBookmarks(); break;
      default: break;
    }
  });
}

void TProfileBookmarkImporter::CopyBookmarkList(const TBookmarkList& aSource) {
  ClearBookmarkList();
  for (int I = 0; I < aSource.Count() && !Terminated(); ++I) {
    const TCommonBookmark* Entry = aSource[I];
    if (Entry == nullptr) continue;
    // Copied into a NewEntry object, not cloned, so that every entry in the list has the class the
    // field accessors cast to.
    std::unique_ptr<TCommonBookmark> Copy = NewEntry();
    Copy->CopyBookmark(Entry);
    FBookmarkList.Add(Copy.release());  // the list owns its entries
  }
}

bool TProfileBookmarkImporter::AddEntry(std::unique_ptr<TCommonBookmark> aEntry, int aType, int aParentID,
                                        int& aPosition) {
  // Once terminated, the entry is destroyed on return and neither counter moves.
  if (Terminated()) return false;
  aEntry->SetBookmarkType(aType);
  aEntry->SetID(FNewID);
  aEntry->SetParentID(aParentID);
  aEntry->SetPosition(aPosition);
  FBookmarkList.Add(aEntry.release());
  ++FNewID;
  ++aPosition;
  return true;
}

bool TProfileBookmarkImporter::CreateImportFolder(int& aPosition) {
  std::unique_ptr<TCommonBookmark> Folder = NewEntry();
  Folder->SetName(GlobalTranslations().GetItem(kSlotImportedXBEL));
  return AddEntry(std::move(Folder), BOOKMARK_TYPE_FOLDER, -1, aPosition);
}

void TProfileBookmarkImporter::ReadBookmarkNodes(int aParentID, QXmlStreamReader& aReader) {
  int Position = 0;
  while (!Terminated() && aReader.readNextStartElement()) ReadEntry(aParentID, Position, aReader);
}

// Skipped elements leave aPosition alone: of a folder, a separator and a bookmark, the folder gets
// 0 and the bookmark 1.
void TProfileBookmarkImporter::ReadEntry(int aParentID, int& aPosition, QXmlStreamReader& aReader) {
  const QString Name = aReader.name().toString();
  if (SameName(Name, QLatin1StringView("bookmark"))) {
    ReadServerEntry(aParentID, aPosition, aReader);
    return;
  }
  if (!SameName(Name, QLatin1StringView("folder"))) {
    aReader.skipCurrentElement();
    return;
  }
  // Named by its title, or by the element's own name without one.
  std::unique_ptr<TCommonBookmark> New = NewEntry();
  New->SetName(Name);
  // Kept before the move: the list owns the object from then on, and the title read later still
  // has to reach it.
  TCommonBookmark* Folder = New.get();
  if (!AddEntry(std::move(New), BOOKMARK_TYPE_FOLDER, aParentID, aPosition)) {
    aReader.skipCurrentElement();
    return;
  }
  // The folder took its id before any child did, so with FNewID at 5 it is 5 and its first child
  // 6, with parent 5 and position 0.
  const int FolderID = Folder->ID();
  int ChildPosition = 0;
  bool Titled = false;
  while (!Terminated() && aReader.readNextStartElement()) {
    if (!Titled && aReader.name() == QLatin1StringView("title")) {
      Folder->SetName(aReader.readElementText(QXmlStreamReader::IncludeChildElements));
      Titled = true;
    } else {
      ReadEntry(FolderID, ChildPosition, aReader);
    }
  }
}

void TProfileBookmarkImporter::ReadServerEntry(int aParentID, int& aPosition, QXmlStreamReader& aReader) {
  const QString Host = HostOf(aReader.attributes().value(QLatin1StringView("href")).toString());
  QString Title;
  bool Titled = false;
  bool HasBlock = false;
  QHash<QString, QString> Values;
  while (!Terminated() && aReader.readNextStartElement()) {
    if (!Titled && aReader.name() == QLatin1StringView("title")) {
      Title = aReader.readElementText(QXmlStreamReader::IncludeChildElements);
      Titled = true;
    } else if (!HasBlock && aReader.name() == QLatin1StringView("info")) {
      // Stays false for an info without our block, so a later info element is still tried.
      HasBlock = ReadInfo(aReader, Values);
    } else {
      aReader.skipCurrentElement();
    }
  }
  std::unique_ptr<TCommonBookmark> Entry = NewEntry();
  // An empty title element counts as a title; the host stands in only when there is none.
  Entry->SetName(Titled ? Title : Host);
  SetEntryHost(*Entry, Host);
  // Presets go in before the block, which then overwrites them; the other way round they would
  // undo imported values.
  ApplyPresets(*Entry);
  if (HasBlock) ApplyBlock(*Entry, Values);
  (void)AddEntry(std::move(Entry), BOOKMARK_TYPE_BOOKMARK, aParentID, aPosition);
}

bool TProfileBookmarkImporter::ReadInfo(QXmlStreamReader& aReader, QHash<QString, QString>& aValues) const {
  const QString Owner = OwnerID();
  bool Found = false;
  while (aReader.readNextStartElement()) {
    // After the first matching block the loop goes on, skipping the rest, so that the reader ends
    // at the close of info.
    if (Found || aReader.name() != QLatin1StringView("metadata") ||
        aReader.attributes().value(QLatin1StringView("owner")) != Owner) {
      aReader.skipCurrentElement();
      continue;
    }
    Found = true;
    while (aReader.readNextStartElement()) {
      const QString Element = aReader.name().toString();
      const QString Text = aReader.readElementText(QXmlStreamReader::IncludeChildElements);
      if (!aValues.contains(Element)) aValues.insert(Element, Text);
    }
  }
  return Found;
}

void TProfileBookmarkImporter::ApplyBlock(TCommonBookmark& aEntry, const QHash<QString, QString>& aValues) const {
  int Count = 0;
  const TProfileField* Table = Fields(Count);
  const bool Reset = BlockResetsMissingFields();
  for (int I = 0; I < Count; ++I) {
    const TProfileField& Field = Table[I];
    const auto Found = aValues.constFind(QLatin1StringView(Field.Element));
    // Absent and empty differ: without Reset, a block with port but no usetls leaves usetls as it
    // was, while an empty password element sets the password to empty.
    if (Found == aValues.constEnd() && !Reset) continue;
    const QString Text = Found == aValues.constEnd() ? QString() : *Found;
    // Numbers as written by us: surrounding spaces or any other text give 0.
    if (Field.Form == TProfileFieldForm::Text)
      Field.SetText(aEntry, Text);
    else
      Field.SetNumber(aEntry, SafeStrToInt(Text));
  }
}

void TProfileBookmarkImporter::WriteBookmarkNodes(int aParentID, QXmlStreamWriter& aWriter) {
  for (const TCommonBookmark* Entry : ChildrenOf(aParentID)) {
    if (Terminated()) return;
    // Entries of any other type are passed over, and their children with them.
    if (Entry->BookmarkType() == BOOKMARK_TYPE_FOLDER) {
      aWriter.writeStartElement(QStringLiteral("folder"));
      aWriter.writeTextElement(QStringLiteral("title"), Entry->Name());
      WriteBookmarkNodes(Entry->ID(), aWriter);
      aWriter.writeEndElement();
    } else if (Entry->BookmarkType() == BOOKMARK_TYPE_BOOKMARK) {
      WriteServerEntry(*Entry, aWriter);
    }
  }
}

void TProfileBookmarkImporter::WriteServerEntry(const TCommonBookmark& aEntry, QXmlStreamWriter& aWriter) const {
  TURI URI;
  // Scheme and host only: for IRC the port travels as a field in the block, and HostOf takes
  // nothing but the host back out.
  URI.SetURI(HrefScheme() + QStringLiteral("://") + EntryHost(aEntry));
  aWriter.writeStartElement(QStringLiteral("bookmark"));
  aWriter.writeAttribute(QStringLiteral("href"), URI.URI());
  aWriter.writeTextElement(QStringLiteral("title"), aEntry.Name());
  aWriter.writeStartElement(QStringLiteral("info"));
  aWriter.writeStartElement(QStringLiteral("metadata"));
  aWriter.writeAttribute(QStringLiteral("owner"), OwnerID());
  int Count = 0;
  const TProfileField* Table = Fields(Count);
  for (int I = 0; I < Count; ++I) {
    const TProfileField& Field = Table[I];
    const QString Element = QLatin1StringView(Field.Element);
    // Checked before Form, as a secret field is also a Text field and would otherwise be written
    // out.
    if (Field.Secret)
      aWriter.writeEmptyElement(Element);
    else if (Field.Form == TProfileFieldForm::Text)
      aWriter.writeTextElement(Element, Field.GetText(aEntry));
    else
      aWriter.writeTextElement(Element, QString::number(Field.GetNumber(aEntry)));
  }
  aWriter.writeEndElement();
  aWriter.writeEndElement();
  aWriter.writeEndElement();
}

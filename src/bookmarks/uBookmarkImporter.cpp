/*
 * Turns shortcut folders, XBEL and JSON bookmark files into one flat list of entries, and writes
 * entries back out as XBEL. The tree exists only in the parent ids and positions that
 * AddBookmarkItem gives out, so the readers recurse with the id of the folder they have just
 * added. The shortcut and JSON imports empty the list, restart the ids at 1 and put what they read
 * below a folder of their own. Each of them ends with one message that carries its result. Speed
 * dial tiles are kept in a second list, copied in and out item by item.
 */
#include "bookmarks/uBookmarkImporter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "bookmarks/uBookmark.h"
#include "bookmarks/uCommonBookmarkThread.h"
#include "foundation/uFileNames.h"
#include "foundation/uInternetShortcut.h"
#include "i18n/uTranslations.h"
#include "platform/win/Messages.h"
#include "service/manager/uSpeedDialItem.h"
#include "storage/core/uStorageLog.h"

namespace {

// Translation slots that name the folder an import is put into.
constexpr int kSlotImportedXBEL = 346;
constexpr int kSlotImportedIE = 767;
constexpr int kSlotImportedJSON = 1796;

bool SameName(QStringView aName, QLatin1StringView aWanted) { return aName.compare(aWanted, Qt::CaseInsensitive) == 0; }

}  // namespace

TBookmarkImporter::TBookmarkImporter(win::HWND aWinControl, IBookmarkHTMLParser* aHTMLParser)
    : TCommonBookmarkImporter(aWinControl), FHTMLParser(aHTMLParser) {}

TBookmarkImporter::~TBookmarkImporter() {
  // The loop must be over before the tiles go.
  StopAndWait();
  FSpeedDialList.ClearAndFree();
}

void TBookmarkImporter::Execute() {
  ServeTasks([this](win::UINT aTask) {
    switch (aTask) {
      case IMPORT_IE_FAVORITES_MSG: ImportIEFavorites(); break;
      case IMPORT_HTML_MSG: ImportHTMLBookmarks(); break;
      case EXPORT_HTML_MSG: ExportHTMLBookmarks(); break;
      case IMPORT_XBEL_MSG: ImportBookmarks(); break;
      case EXPORT_XBEL_MSG: ExportBookmarks(); break;
      case IMPORT_JSON_MSG: ImportJSONBookmarks(); break;
      case IMPORT_SPEEDDIAL_XBEL_MSG: ImportSpeedDial(); break;
      case EXPORT_SPEEDDIAL_XBEL_MSG: ExportSpeedDial(); break;
      default: break;
    }
  });
}

void TBookmarkImporter::SendImported(int aTask, bool aResult) {
  (void)SendCompMessage(BOOKMARKS_IMPORTED_MSG, aResult ? 1 : 0, aTask);
  // Cleared after the send, so FThreadTask still names the task while the message goes out.
  FThreadTask = 0;
}

void TBookmarkImporter::SendExported(int aTask, bool aResult) {
  (void)SendCompMessage(BOOKMARKS_EXPORTED_MSG, aResult ? 1 : 0, aTask);
  FThreadTask = 0;
}

// Ids and positions advance only when an entry is added, so right after a success the new entry's
// id is FNewID - 1; callers use that as the parent of what follows. Starting at 1, the import
// folder gets id 1 and its first child id 2 with parent 1. False means the thread is stopping and
// nothing was added.
bool TBookmarkImporter::AddBookmarkItem(const QString& aName, const QString& aAddress, int aType, int aParentID,
                                        int& aPosition) {
  if (Terminated()) return false;
  auto Entry = std::make_unique<TBookmark>();
  // The name goes in before the address, because SetURI copies the address into a name that is
  // still empty.
  Entry->SetName(aName);
  Entry->SetURI(aAddress);
  Entry->SetBookmarkType(aType);
  Entry->SetID(FNewID);
  Entry->SetParentID(aParentID);
  Entry->SetPosition(aPosition);
  FBookmarkList.Add(Entry.release());  // the list owns its entries
  ++FNewID;
  ++aPosition;
  return true;
}

bool TBookmarkImporter::CreateImportFolder(int& aPosition) {
  return AddBookmarkItem(GlobalTranslations().GetItem(kSlotImportedXBEL), {}, BOOKMARK_TYPE_FOLDER, -1, aPosition);
}

// Replaces the list with copies, so the caller keeps its own entries. A stop part-way leaves the
// list incomplete.
void TBookmarkImporter::CopyBookmarkList(const TBookmarkList& aSource) {
  ClearBookmarkList();
  for (int I = 0; I < aSource.Count() && !Terminated(); ++I) {
    const TCommonBookmark* Entry = aSource[I];
    if (Entry == nullptr) continue;
    auto Copy = std::make_unique<TBookmark>();
    Copy->CopyBookmark(Entry);
    FBookmarkList.Add(Copy.release());
  }
}

void TBookmarkImporter::CopyFromSpeedDial(const TFastList<TSpeedDialItem>& aSource) {
  FSpeedDialList.ClearAndFree();
  for (int I = 0; I < aSource.Count() && !Terminated(); ++I) {
    if (aSource[I] == nullptr) continue;
    auto Copy = std::make_unique<TSpeedDialItem>();
    // A copy that fails is dropped and freed here; release hands over only those that succeeded.
    if (Copy->CopyFromItem(aSource[I])) FSpeedDialList.Add(Copy.release());
  }
}

// Unlike the copy inwards, this one does not look at Terminated, so a stopping thread does not cut
// the result short.
void TBookmarkImporter::CopyToSpeedDial(TFastList<TSpeedDialItem>& aDestination) const {
  aDestination.ClearAndFree();
  for (int I = 0; I < FSpeedDialList.Count(); ++I) {
    if (FSpeedDialList[I] == nullptr) continue;
    auto Copy = std::make_unique<TSpeedDialItem>();
    if (Copy->CopyFromItem(FSpeedDialList[I])) aDestination.Add(Copy.release());
  }
}

void TBookmarkImporter::ClearSpeedDialList() { FSpeedDialList.ClearAndFree(); }

// --- XBEL element rules --------------------------------------------------------

void TBookmarkImporter::ReadBookmarkNodes(int aParentID, QXmlStreamReader& aReader) {
  int Position = 0;
  while (!Terminated() && aReader.readNextStartElement()) ReadXBELEntry(aParentID, Position, aReader);
}

// Expects the reader on a start element and, unless the thread stops, leaves it at that element's
// end. Every branch must keep to this, or the caller's readNextStartElement would take a nested
// end tag for its own and end its loop too early.
void TBookmarkImporter::ReadXBELEntry(int aParentID, int& aPosition, QXmlStreamReader& aReader) {
  const QString Name = aReader.name().toString();
  if (SameName(Name, QLatin1StringView("folder"))) {
    // Named by its title, or by the element's own name without one.
    if (!AddBookmarkItem(Name, {}, BOOKMARK_TYPE_FOLDER, aParentID, aPosition)) return;
    // The entry just added is the last one. The list holds pointers, so Folder stays valid while
    // the children are appended behind it.
    TCommonBookmark* Folder = FBookmarkList[FBookmarkList.Count() - 1];
    const int FolderID = Folder->ID();
    int ChildPosition = 0;
    bool Titled = false;
    // The entries are read as they come; the title names the folder where it is met.
    while (!Terminated() && aReader.readNextStartElement()) {
      // Only the first title names the folder; a later one goes to ReadXBELEntry, which skips it
      // as an unknown element.
      if (!Titled && SameName(aReader.name(), QLatin1StringView("title"))) {
        Folder->SetName(aReader.readElementText(QXmlStreamReader::IncludeChildElements));
        Titled = true;
      } else {
        ReadXBELEntry(FolderID, ChildPosition, aReader);
      }
    }
  } else if (SameName(Name, QLatin1StringView("bookmark"))) {
    const QString Address = aReader.attributes().value(QLatin1StringView("href")).toString();
    QString Title;
    // Tells a missing title from an empty one. Both end with the address as the name: the first by
    // the choice below, the second through SetURI.
    bool Titled = false;
    while (!Terminated() && aReader.readNextStartElement()) {
      if (!Titled && SameName(aReader.name(), QLatin1StringView("title"))) {
        Title = aReader.readElementText(QXmlStreamReader::IncludeChildElements);
        Titled = true;
      } else {
        aReader.skipCurrentElement();
      }
    }
    (void)AddBookmarkItem(Titled ? Title : Address, Address, BOOKMARK_TYPE_BOOKMARK, aParentID, aPosition);
  } else {
    // Skips the whole subtree, so bookmarks inside an unknown element are not imported.
    aReader.skipCurrentElement();
  }
}

// Rebuilds the nesting from the flat list by asking for the children of one id at a time. Entries
// that are neither folder nor bookmark write nothing.
void TBookmarkImporter::WriteBookmarkNodes(int aParentID, QXmlStreamWriter& aWriter) {
  for (const TCommonBookmark* Entry : ChildrenOf(aParentID)) {
    if (Terminated()) return;
    const auto* Web = dynamic_cast<const TBookmark*>(Entry);
    if (Entry->BookmarkType() == BOOKMARK_TYPE_FOLDER) {
      aWriter.writeStartElement(QStringLiteral("folder"));
      aWriter.writeTextElement(QStringLiteral("title"), Entry->Name());
      // The folder element is still open here, which is what nests the children inside it.
      WriteBookmarkNodes(Entry->ID(), aWriter);
      aWriter.writeEndElement();
    } else if (Entry->BookmarkType() == BOOKMARK_TYPE_BOOKMARK) {
      aWriter.writeStartElement(QStringLiteral("bookmark"));
      aWriter.writeAttribute(QStringLiteral("href"), Web != nullptr ? Web->URI() : QString());
      aWriter.writeTextElement(QStringLiteral("title"), Entry->Name());
      aWriter.writeEndElement();
    }
  }
}

// --- Internet shortcut folder ------------------------------------------------

void TBookmarkImporter::ImportIEFavorites() {
  FThreadTask = IMPORT_TASK_IE_FAVORITES;
  bool Result = false;
  {
    ClearBookmarkList();
    FNewID = 1;
    int Position = 0;
    // Linux has no favourites folder: the window names the folder the user chose.
    const QString Folder = FilePath().isEmpty() ? GetFavoritesFolder() : FilePath();
    if (!Folder.isEmpty() && QFileInfo(Folder).isDir() &&
        AddBookmarkItem(GlobalTranslations().GetItem(kSlotImportedIE), {}, BOOKMARK_TYPE_FOLDER, -1, Position)) {
      // FNewID - 1 is the import folder added in the condition above.
      WalkShortcutFolder(Folder, FNewID - 1, 0);
      FBookmarkList.SortBookmarks();
      // Success means that the folder was there, not that it held shortcuts: an empty one also
      // counts.
      Result = true;
    }
  }
  SendImported(IMPORT_TASK_IE_FAVORITES, Result);
}

void TBookmarkImporter::WalkShortcutFolder(const QString& aPath, int aParentID, int aDepth) {
  // The caller has already added the folder's own entry, so at the limit the folder appears in the
  // list but without its contents.
  if (aDepth >= kMaxShortcutFolderDepth) {
    qCWarning(lcStorage) << aPath << "lies too deep; the shortcut folder walk stops there";
    return;
  }
  // Each folder numbers its children from 0, subfolders and shortcuts in one sequence.
  int Position = 0;
  // Without QDir::Hidden, dot entries stay out; without links, a loop cannot form.
  const QFileInfoList Entries =
      QDir(aPath).entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
  for (const QFileInfo& Entry : Entries) {
    if (Terminated()) return;
    if (Entry.isDir()) {
      if (AddBookmarkItem(Entry.fileName(), {}, BOOKMARK_TYPE_FOLDER, aParentID, Position))
        WalkShortcutFolder(Entry.filePath(), FNewID - 1, aDepth + 1);
    } else if (Entry.suffix().compare(QLatin1StringView("url"), Qt::CaseInsensitive) == 0) {
      ReadInternetShortcut(aPath, Entry.fileName(), aParentID, Position);
    }
  }
}

// Adds nothing and leaves aPosition alone when the file cannot be opened or holds no address. The
// name is the file name less its last four characters, the ".url" the caller has checked for:
// "News.url" gives "News".
void TBookmarkImporter::ReadInternetShortcut(const QString& aFolder, const QString& aFileName, int aParentID,
                                             int& aPosition) {
  QFile File;
  if (!OpenBookmarkFile(aFolder + QLatin1Char('/') + aFileName, File)) return;
  const QString Address = InternetShortcutURL(File.readAll());
  if (!Address.isEmpty())
    (void)AddBookmarkItem(aFileName.left(aFileName.size() - 4), Address, BOOKMARK_TYPE_BOOKMARK, aParentID,
                          aPosition);
}

// --- JSON bookmark backup ----------------------------------------------------

void TBookmarkImporter::ImportJSONBookmarks() {
  FThreadTask = IMPORT_TASK_JSON;
  bool Result = false;
  {
    ClearBookmarkList();
    FNewID = 1;
    int Position = 0;
    QFile File;
    // The file is opened first, so one that cannot be opened leaves the list without an import
    // folder.
    if (OpenBookmarkFile(FilePath(), File) &&
        AddBookmarkItem(GlobalTranslations().GetItem(kSlotImportedJSON), {}, BOOKMARK_TYPE_FOLDER, -1, Position)) {
      QByteArray Bytes = File.readAll();
      if (Bytes.startsWith("\xEF\xBB\xBF")) Bytes.remove(0, 3);
      QJsonParseError Error;
      const QJsonDocument Document = QJsonDocument::fromJson(Bytes, &Error);
      // After a parse error the document is null and this value undefined, so reading it ahead of
      // the error check does no harm.
      const QJsonValue Children = Document.object().value(QLatin1StringView("children"));
      if (Error.error != QJsonParseError::NoError || !Document.isObject()) {
        qCWarning(lcStorage) << FilePath() << "is no JSON bookmark file:" << Error.errorString();
      } else if (!Children.isArray()) {
        qCWarning(lcStorage) << FilePath() << "holds no bookmark list of the expected layout";
      } else {
        Result = WalkJSONArray(Children.toArray(), FNewID - 1);
      }
      FBookmarkList.SortBookmarks();
    }
  }
  SendImported(IMPORT_TASK_JSON, Result);
}

// Adds the array's items below aParentID, going into folders depth first. Items that are not
// objects, are of another type or have no address are passed over without using up a position: a
// bookmark, an item without address and a second bookmark get positions 0, none and 1.
bool TBookmarkImporter::WalkJSONArray(const QJsonArray& aArray, int aParentID) {
  int Position = 0;
  for (const QJsonValue& Value : aArray) {
    if (Terminated()) return false;
    if (!Value.isObject()) continue;
    const QJsonObject Item = Value.toObject();
    const QString Type = Item.value(QLatin1StringView("type")).toString();
    const QJsonValue CodeValue = Item.value(QLatin1StringView("typeCode"));
    // A missing or non-numeric code becomes 0, which matches neither kind, so the type string
    // decides.
    const int TypeCode = CodeValue.isDouble() ? CodeValue.toInt() : 0;
    const QString Title = Item.value(QLatin1StringView("title")).toString();
    if (TypeCode == 2 || SameName(Type, QLatin1StringView("text/x-moz-place-container"))) {
      // Backups hold untitled folders; their entries must not be lost with the title.
      const QString Name = Title.isEmpty() ? QStringLiteral("folder") : Title;
      if (!AddBookmarkItem(Name, {}, BOOKMARK_TYPE_FOLDER, aParentID, Position)) return false;
      const QJsonValue Children = Item.value(QLatin1StringView("children"));
      // The argument is worked out before the call, so it is this folder's id even though the
      // nested walk moves FNewID on.
      if (Children.isArray()) (void)WalkJSONArray(Children.toArray(), FNewID - 1);
    } else if (TypeCode == 1 || SameName(Type, QLatin1StringView("text/x-moz-place"))) {
      const QString Address = Item.value(QLatin1StringView("uri")).toString();
      if (Address.isEmpty()) continue;
      if (!AddBookmarkItem(Title.isEmpty() ? Address : Title, Address, BOOKMARK_TYPE_BOOKMARK, aParentID, Position))
        return false;
    }
  }
  return true;
}

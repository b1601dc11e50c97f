// mpbookmarks.db: its 8 columns, the default content of a new file, renaming and
// the folder list.
#include "bookmarks/uMPBookmarksDBThread.h"

#include <array>

namespace {

// Rows are read by position: this order is the file format.
constexpr std::array<TBookmarkColumn, 7> kColumns = {{
    {"mpbk_type", "INTEGER"},
    {"mpbk_uri", "TEXT"},
    {"mpbk_name", "TEXT"},
    {"mpbk_linktype", "INTEGER"},
    {"mpbk_parent_id", "INTEGER"},
    {"mpbk_last_modified", "TEXT"},
    {"mpbk_position", "INTEGER"},
}};

// A public list of free television channels as an M3U8 playlist.
const QString kFreeTVPlaylist = QStringLiteral("https://raw.githubusercontent.com/Free-TV/IPTV/master/playlist.m3u8");

}  // namespace

TMPBookmarksDBThread::TMPBookmarksDBThread(IDatabaseOwner* aDownloadManagerObj)
    : TBookmarkKindDBThreadOf(aDownloadManagerObj, QStringLiteral("mpbookmarks.db")) {}

// Stopped here because, once this body ends, virtual calls no longer reach this class's overrides,
// such as ReadColumns.
TMPBookmarksDBThread::~TMPBookmarksDBThread() { StopThread(); }

std::span<const TBookmarkColumn> TMPBookmarksDBThread::Columns() const { return kColumns; }

bool TMPBookmarksDBThread::BindInsertRow(sqlite3_stmt* aStatement, const TCommonBookmark& aBookmark, int aParentID,
                                         const QString& aDate) {
  // An entry of the common kind (a copy that lost its media fields) has the defaults.
  static const TMPBookmark kDefaults;
  const auto* Own = dynamic_cast<const TMPBookmark*>(&aBookmark);
  const TMPBookmark& Media = Own != nullptr ? *Own : kDefaults;
  // Each call binds the next parameter, so the chain must follow kColumns entry by entry: type,
  // address, name, link type, parent, date, position. Parent and date come from the arguments, not
  // from the bookmark.
  return TRowBinder(aStatement)
      .Int(aBookmark.BookmarkType())
      .Text(Media.URI())
      .Text(aBookmark.Name())
      .Int(Media.LinkType())
      .Int(aParentID)
      .Text(aDate)
      .Int(aBookmark.Position())
      .Ok();
}

void TMPBookmarksDBThread::ReadColumns(TRowReader& aReader, TCommonBookmark& aBookmark) const {
  // The unchecked cast needs aBookmark to be a TMPBookmark. Every read moves on one column, so a
  // swapped pair of lines would put, say, the name into the address.
  auto& Media = static_cast<TMPBookmark&>(aBookmark);
  Media.SetBookmarkType(aReader.Int());
  Media.SetURI(aReader.Text());
  Media.SetName(aReader.Text());
  Media.SetLinkType(aReader.Int());
  Media.SetParentID(aReader.Int());
  Media.SetLastModified(aReader.Date());
  Media.SetPosition(aReader.Int());
}

bool TMPBookmarksDBThread::CreateDefaultBookmarks() {
  // The root goes first: its id is the parent of the bookmark below.
  if (!CreateRootBookmark()) return false;
  TMPBookmark Item;
  Item.Initialize();
  Item.SetName(QStringLiteral("Free-TV"));
  Item.SetURI(kFreeTVPlaylist);
  Item.SetLinkType(1);
  Item.SetBookmarkType(BOOKMARK_TYPE_BOOKMARK);
  Item.SetParentID(RootBookmarkID());
  Item.SetPosition(0);
  return AddDefaultBookmark(Item, false);
}

// A folder that fails HasContent still passes if it has a name; a bookmark has to pass HasContent.
bool TMPBookmarksDBThread::AcceptsNewBookmark(const TCommonBookmark& aBookmark) const {
  return aBookmark.HasContent() ||
         (aBookmark.BookmarkType() == BOOKMARK_TYPE_FOLDER && !aBookmark.Name().isEmpty());
}

bool TMPBookmarksDBThread::SyncBookmarkUpdateName(TMPBookmark& aBookmark) {
  TDBMutexLock Lock(DB_Mutex.get());
  // Refused is asked only with the mutex held, and Lock keeps it until the transaction is over.
  if (!Lock.Locked() || Refused()) return false;
  return InTransaction([&] {
    // Only the name column is written; date, position and parent stay.
    return RunStatement(QStringLiteral("UPDATE bookmarks SET mpbk_name=? WHERE (id=?);"), [&](sqlite3_stmt* S) {
      return TRowBinder(S).Text(aBookmark.Name()).Int(aBookmark.ID()).Ok();
    });
  });
}

bool TMPBookmarksDBThread::SelectAllFolders(TBookmarkList& aBookmarkList) {
  TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused()) return false;
  TBusy Busy(*this);
  TSQLiteStatement Statement;
  // Excluding plain bookmarks, rather than asking for folders, is what brings the root row in as
  // well.
  if (!PrepareStatement(
          QStringLiteral("SELECT *  FROM bookmarks WHERE (mpbk_type<>?) ORDER BY mpbk_parent_id,mpbk_position;"),
          Statement) ||
      !BindInt64(Statement, 1, BOOKMARK_TYPE_BOOKMARK))
    return false;
  // Turns true with the first row added, and stays so even if Terminated ends the loop before the
  // last one.
  bool Result = false;
  while (!Terminated() && StepStatement(Statement) == SQLITE_ROW) {
    aBookmarkList.Add(ReadBookmark(Statement).release());
    Result = true;
  }
  return Result;
}

// The speed-dial table of bookmarks.db: its check and upgrade at open, the three
// default tiles, the load and store of the tiles and the pictures stored by address.
#include <QFile>

#include "bookmarks/uBookmarksDBThread.h"
#include "foundation/uProductAddresses.h"
#include "i18n/uTranslations.h"
#include "platform/gfx/ImageCodec.h"
#include "platform/win/Messages.h"
#include "service/manager/uSpeedDialImageLink.h"
#include "service/manager/uSpeedDialItem.h"
#include "storage/core/uStorageLog.h"

namespace {

// A resource of the program ("" when the program carries none of that name).
QByteArray ProgramResource(const QString& aName) {
  // The ":/" prefix makes QFile read from the Qt resources compiled into the program, not from the
  // disk.
  QFile File(QStringLiteral(":/rcdata/") + aName);
  return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// The snapshot resources are 24-bit bitmap files already, stored as they are; the
// logo is a PNG, stored as a 32-bit bitmap.
QByteArray LogoBitmap() {
  gfx::TImageData Logo;
  const QByteArray Png = ProgramResource(QStringLiteral("LOGOBITMAP"));
  // A missing resource and a picture that cannot be decoded both give an empty array, which
  // InsertSpeedDialRow stores as NULL.
  return !Png.isEmpty() && gfx::DecodeImage(Png, Logo) ? gfx::EncodeBMP32(Logo) : QByteArray();
}

}  // namespace

// Creates the table with its default tiles, or adds the columns an existing one lacks.
// LoadSpeedDial reads SELECT * by column number, so the order matters: on a table that ends with
// spd_snapshot (column 4), the ALTER statements append favicon, custom picture and used picture as
// 5, 6 and 7, just as the CREATE statement has them.
bool TBookmarksDBThread::CheckSpeedDialTable() {
  const QString Table = QStringLiteral("speeddial");
  if (!TableExists(Table)) {
    return ExecuteSQL(QStringLiteral("CREATE TABLE speeddial (id INTEGER PRIMARY KEY,spd_uri TEXT,spd_title "
                                     "TEXT,spd_position INTEGER,spd_snapshot BLOB,spd_favicon BLOB,spd_customimg "
                                     "BLOB,spd_usedimg INTEGER);")) == SQLITE_DONE &&
           InsertDefaultSpeedDial();
  }
  if (!ColumnExists(Table, QStringLiteral("spd_favicon"))) {
    SendDMMessage(DB_UPGRADING_MSG, 0, 0);
    if (ExecuteSQL(QStringLiteral("ALTER TABLE speeddial ADD COLUMN spd_favicon BLOB;")) != SQLITE_DONE) return false;
  }
  if (!ColumnExists(Table, QStringLiteral("spd_usedimg"))) {
    SendDMMessage(DB_UPGRADING_MSG, 0, 0);
    // Each column is checked on its own: a file that already has one of the two
    // must still open.
    if (!ColumnExists(Table, QStringLiteral("spd_customimg")) &&
        ExecuteSQL(QStringLiteral("ALTER TABLE speeddial ADD COLUMN spd_customimg BLOB;")) != SQLITE_DONE)
      return false;
    // ADD COLUMN leaves NULL in the rows already there, so the UPDATE gives them the same 0 that
    // the default tiles start with.
    if (ExecuteSQL(QStringLiteral("ALTER TABLE speeddial ADD COLUMN spd_usedimg INTEGER;")) != SQLITE_DONE ||
        !RunStatement(QStringLiteral("UPDATE speeddial SET spd_usedimg=?;"),
                      [&](sqlite3_stmt* S) { return BindInt64(S, 1, 0); }))
      return false;
  }
  return true;
}

// Writes the default tiles at positions 0 to 2, each in a transaction of its own, and stops at the
// first failure.
bool TBookmarksDBThread::InsertDefaultSpeedDial() {
  // Decoded once and shared by the tiles as their icon; an empty result does not stop the inserts.
  const QByteArray Logo = LogoBitmap();
  TTranslationsEx& Texts = GlobalTranslations();
  struct TTile {
    QString Title;
    QString URI;
    const char* Snapshot;
  };
  const TTile Tiles[] = {{QStringLiteral("Quillmere"), ProductHomeURI(), "QUILLMEREWEBBITMAP"},
                         {Texts.GetItem(1588), ProductForumURI(), "FORUMWEBBITMAP"},
                         {Texts.GetItem(1337), ProductHelpURI(), "FAQWEBBITMAP"}};
  for (int I = 0; I < 3; ++I) {
    TSpeedDialItem Item;
    Item.SetPosition(I);
    Item.SetTitle(Tiles[I].Title);
    Item.SetURI(Tiles[I].URI);
    Item.LoadSnapshot(ProgramResource(QString::fromLatin1(Tiles[I].Snapshot)));
    Item.LoadFavIcon(Logo);
    Item.SetUsedImg(0);
    if (!InsertSpeedDialRow(Item, true)) return false;
  }
  return true;
}

// Writes one tile as a new row. aUseTransaction is false when the caller already runs inside a
// transaction, as StoreSpeedDial does; the default tiles pass true.
bool TBookmarksDBThread::InsertSpeedDialRow(const TSpeedDialItem& aItem, bool aUseTransaction) {
  // A tile without a cell is no tile.
  if (aItem.Position() < 0) return true;
  if (Refused()) return false;
  auto Write = [&] {
    return RunStatement(QStringLiteral("INSERT INTO speeddial (spd_uri, spd_title, spd_position, spd_snapshot, "
                                       "spd_favicon, spd_customimg, spd_usedimg) VALUES (?, ?, ?, ?, ?, ?, ?);"),
                        [&](sqlite3_stmt* S) {
                          // An empty picture binds NULL.
                          auto Picture = [&](int aIndex, const QByteArray& aBytes) {
                            return aBytes.isEmpty() ? SQLite3().sqlite3_bind_null(S, aIndex) == SQLITE_OK
                                                    : BindBlob(S, aIndex, aBytes);
                          };
                          // Parameter numbers equal the table's column numbers here, since only
                          // id, column 0, is left out: the snapshot is parameter 4 and is read
                          // back as column 4.
                          return BindText(S, 1, aItem.URI()) && BindText(S, 2, aItem.Title()) &&
                                 BindInt64(S, 3, aItem.Position()) && Picture(4, aItem.Snapshot()) &&
                                 Picture(5, aItem.FavIcon()) && Picture(6, aItem.CustomImg()) &&
                                 BindInt64(S, 7, aItem.UsedImg());
                        });
  };
  return aUseTransaction ? AllOrNothing(Write) : Write();
}

// Replaces FSpeedDialList by the rows of the table in position order. A window handle of 0 means
// that nobody is told, as in the load at thread start.
bool TBookmarksDBThread::LoadSpeedDial(win::HWND aHandle) {
  bool Result = false;
  {
    // The database mutex comes before SpeedDialCS, the same order as in StoreSpeedDial; taking
    // them the other way round in one place could deadlock two threads.
    TDBMutexLock Lock(DB_Mutex.get());
    TCSGuard Guard(SpeedDialCS.get());
    TSQLiteStatement Statement;
    if (Lock.Locked() && Guard && !Refused() &&
        PrepareStatement(QStringLiteral("SELECT * FROM speeddial ORDER BY spd_position;"), Statement)) {
      // The old list is dropped only once the statement is prepared, so a refused or failed load
      // keeps it.
      FSpeedDialList = std::make_unique<std::vector<std::unique_ptr<TSpeedDialItem>>>();
      while (!Terminated() && StepStatement(Statement) == SQLITE_ROW) {
        Result = true;
        auto Item = std::make_unique<TSpeedDialItem>();
        Item->SetURI(ColumnText(Statement, 1));
        Item->SetTitle(ColumnText(Statement, 2));
        Item->SetPosition(ColumnInt(Statement, 3));
        Item->SetUsedImg(ColumnInt(Statement, 7));
        for (int Column : {4, 5, 6}) {
          // SQLite asks for the blob before its size, and its pointer holds only until the next
          // step, so the bytes are copied into a QByteArray. NULL becomes an empty picture, the
          // reverse of what the insert does.
          const void* Data = SQLite3().sqlite3_column_blob(Statement, Column);
          const int Size = SQLite3().sqlite3_column_bytes(Statement, Column);
          const QByteArray Bytes = Data != nullptr && Size > 0 ? QByteArray(static_cast<const char*>(Data), Size)
                                                               : QByteArray();
          if (Column == 4) Item->LoadSnapshot(Bytes);
          if (Column == 5) Item->LoadFavIcon(Bytes);
          if (Column == 6) Item->LoadCustomImg(Bytes);
        }
        if (Item->Position() >= 0) FSpeedDialList->push_back(std::move(Item));
      }
    }
  }
  // Posted after the block has released both locks, so the receiver can call CopyToSpeedDial
  // without waiting for this thread.
  if (aHandle != 0) win::PostMessage(aHandle, DM_REFRESH_SPEED_DIAL_MSG, Result ? 1 : 0, 0);
  return Result;
}

// Rewrites the whole table from FSpeedDialList, which CopyFromSpeedDial fills beforehand. Rows get
// new ids each time, so an id is no lasting name for a tile.
bool TBookmarksDBThread::StoreSpeedDial() {
  TDBMutexLock Lock(DB_Mutex.get());
  TCSGuard Guard(SpeedDialCS.get());
  if (!Lock.Locked() || !Guard || Refused()) return false;
  // All or nothing: a failed tile leaves the table as it was.
  return AllOrNothing([&] {
    if (!RunStatement(QStringLiteral("DELETE FROM speeddial;"), {})) return false;
    // No list means no tiles: after CopyFromSpeedDial with an empty vector the table ends up
    // empty, and that is a success.
    if (!FSpeedDialList) return true;
    for (const std::unique_ptr<TSpeedDialItem>& Item : *FSpeedDialList)
      if (Item && !InsertSpeedDialRow(*Item, false)) return false;
    return true;
  });
}

// Takes copies of the tiles for a later StoreSpeedDial and writes nothing itself. Null entries and
// tiles that fail to copy are left out without making the call fail.
bool TBookmarksDBThread::CopyFromSpeedDial(const std::vector<const TSpeedDialItem*>& aItems) {
  TCSGuard Guard(SpeedDialCS.get());
  if (!Guard) return false;
  FSpeedDialList.reset();
  if (aItems.empty()) return true;
  FSpeedDialList = std::make_unique<std::vector<std::unique_ptr<TSpeedDialItem>>>();
  for (const TSpeedDialItem* Source : aItems) {
    auto Copy = std::make_unique<TSpeedDialItem>();
    if (Source != nullptr && Copy->CopyFromItem(Source)) FSpeedDialList->push_back(std::move(Copy));
  }
  return true;
}

// Hands out copies, so the caller's tiles stay valid when a later load replaces the list. When the
// guard cannot be had, aItems keeps its content.
bool TBookmarksDBThread::CopyToSpeedDial(std::vector<std::unique_ptr<TSpeedDialItem>>& aItems) {
  TCSGuard Guard(SpeedDialCS.get());
  if (!Guard) return false;
  aItems.clear();
  if (!FSpeedDialList) return true;
  for (const std::unique_ptr<TSpeedDialItem>& Source : *FSpeedDialList) {
    auto Copy = std::make_unique<TSpeedDialItem>();
    if (Source && Copy->CopyFromItem(Source.get())) aItems.push_back(std::move(Copy));
  }
  return true;
}

bool TBookmarksDBThread::UpdateFavIcon(const QString& aCurrentURI, const QString& aInitialURI,
                                       const ISpeedDialImage& aFavIcon) {
  QByteArray Bitmap;
  // The conversion comes first, so an image that yields no bitmap never reaches the database.
  return aFavIcon.SaveToBitmapStream(Bitmap) && UpdateSpeedDialFavIcon(aCurrentURI, aInitialURI, Bitmap);
}

bool TBookmarksDBThread::UpdateSnapshot(const QString& aCurrentURI, const QString& aInitialURI,
                                        const ISpeedDialImage& aSnapshot) {
  QByteArray Bitmap;
  return aSnapshot.SaveToBitmapStream(Bitmap) && UpdateSpeedDialSnapshot(aCurrentURI, aInitialURI, Bitmap);
}

bool TBookmarksDBThread::UpdateSpeedDialFavIcon(const QString& aCurrentURI, const QString& aInitialURI,
                                                const QByteArray& aBitmap) {
  return StoreSpeedDialPicture(QStringLiteral("spd_favicon"), aCurrentURI, aInitialURI, aBitmap);
}

bool TBookmarksDBThread::UpdateSpeedDialSnapshot(const QString& aCurrentURI, const QString& aInitialURI,
                                                 const QByteArray& aBitmap) {
  return StoreSpeedDialPicture(QStringLiteral("spd_snapshot"), aCurrentURI, aInitialURI, aBitmap);
}

// Writes one picture column in the rows whose address equals either of the two given; several
// tiles with that address all get the picture. Only the table changes: FSpeedDialList shows the
// picture after the next LoadSpeedDial.
bool TBookmarksDBThread::StoreSpeedDialPicture(const QString& aColumn, const QString& aCurrentURI,
                                               const QString& aInitialURI, const QByteArray& aBitmap) {
  int Width = 0;
  int Height = 0;
  // A picture without a pixel is refused before the table is touched.
  if (aBitmap.isEmpty() || !gfx::ReadImageSize(aBitmap, Width, Height) || Width < 1 || Height < 1) return false;
  // Taken after the size check, so the mutex is not held while the picture is examined.
  TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused()) return false;
  // The column is one of the two constants above, never outside text.
  return InTransaction([&] {
    // A column name cannot be a bound parameter in SQL, so it is joined into the text, while
    // picture and addresses are bound.
    return RunStatement(QStringLiteral("UPDATE speeddial SET ") + aColumn +
                            QStringLiteral("=?  WHERE (spd_uri=?) OR (spd_uri=?);"),
                        [&](sqlite3_stmt* S) {
                          return BindBlob(S, 1, aBitmap) && BindText(S, 2, aCurrentURI) &&
                                 BindText(S, 3, aInitialURI);
                        });
  });
}

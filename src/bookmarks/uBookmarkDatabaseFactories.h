#pragma once
// Puts the bookmark library's database threads into the central service
// object's thread table: bookmarks.db (with the speed dial), ftpbookmarks.db,
// ircbookmarks.db and mpbookmarks.db. The program's main module calls it once
// it has made the object, before the threads start; main thread.
class TDownloadManager;

void RegisterBookmarkDatabases(TDownloadManager& aManager);

#pragma once
// The FTP bookmark explorer's worker: reads a folder of ftpbookmarks.db.
#include "bookmarks/uFTPBookmark.h"
#include "bookmarks/uProfileBookmarkThread.h"

using IFTPFolderService = IProfileFolderService<TFTPBookmark>;

class TFTPBookmarkThread : public TProfileBookmarkThread<TFTPBookmark> {
 public:
  using TProfileBookmarkThread::TProfileBookmarkThread;
};

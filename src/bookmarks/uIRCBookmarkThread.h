#pragma once
// The IRC bookmark explorer's worker: reads a folder of ircbookmarks.db.
#include "bookmarks/uIRCBookmark.h"
#include "bookmarks/uProfileBookmarkThread.h"

using IIRCFolderService = IProfileFolderService<TIRCBookmark>;

class TIRCBookmarkThread : public TProfileBookmarkThread<TIRCBookmark> {
 public:
  using TProfileBookmarkThread::TProfileBookmarkThread;
};

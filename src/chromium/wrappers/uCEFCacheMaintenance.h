#pragma once
// Clearing the runtime's cache and cookies before it starts. A cache folder that can
// be moved aside is renamed and deleted by a background thread, so the runtime starts
// at once on an empty folder; one that cannot is cleared in place. No routine here
// follows a symbolic link.
#include <QString>
#include <memory>

#include "platform/win/Thread.h"

// Deletes one moved-aside folder tree, folder included. Its owner keeps it and stops
// and joins it before the runtime shuts down; Terminate stops it between files.
class TCEFDirectoryDeleterThread : public win::TThread {
 public:
  // Suspended; the caller starts it.
  explicit TCEFDirectoryDeleterThread(const QString& aFolder);
  ~TCEFDirectoryDeleterThread() override;

 protected:
  void Execute() override;

 private:
  const QString FFolder;
};

// Clears aFolder: moved aside (the next free "<folder>(n)") and deleted by the thread
// returned, already started; or, when it cannot be moved, cleared in place and null
// returned. With aKeepCookies the cookie files stay in aFolder. Null too for an
// empty or missing folder.
[[nodiscard]] std::unique_ptr<TCEFDirectoryDeleterThread> RenameAndDeleteDir(const QString& aFolder,
                                                                              bool aKeepCookies);
// Deletes "Cookies" and "Cookies-journal" of aFolder.
void DeleteCookieFiles(const QString& aFolder);
// Deletes aFolder's contents but "Cookies", "Cookies-journal" and "LocalPrefs.json".
void DeleteCacheContents(const QString& aFolder);
// Moves the two cookie files from the moved-aside folder back into aCacheFolder.
void MoveCookiesBack(const QString& aFrom, const QString& aCacheFolder);

#pragma once
// One running main instance per user: a lock file held with flock() for the
// life of the instance, in a private per-user folder (mode 0700, owned by us, no
// link) that also holds the socket over which a second instance hands over its
// command line. A name in a folder others can write would let another user
// squat it, read the command lines or inject his own.
#include <QString>
#include <memory>

namespace win {

// <XDG_RUNTIME_DIR or the temporary folder>/quillmere-<uid><scope>, made 0700
// when missing. Empty when the folder cannot be made, is a link, is not ours or
// is open to others: then there is no single-instance check.
QString PrivateRuntimeFolder();
// Makes aFolder (mode 0700) when missing; true when it exists as a real folder
// of ours that nobody else may enter.
[[nodiscard]] bool EnsurePrivateFolder(const QString& aFolder);

class TInstanceLock {
 public:
  // Takes the lock file aFolder + "/instance.lock" without waiting. Null only
  // when the file cannot be opened; Acquired() tells whether this process is
  // the first instance.
  static std::unique_ptr<TInstanceLock> Take(const QString& aFolder);
  struct PassKey {
    explicit PassKey() = default;
  };
  TInstanceLock(PassKey, int aFd, QString aFolder, bool aAcquired);
  // The holder removes the lock file and the folder (when empty) before it lets
  // go, so a closed program leaves nothing behind.
  ~TInstanceLock();
  TInstanceLock(const TInstanceLock&) = delete;
  TInstanceLock& operator=(const TInstanceLock&) = delete;

  bool Acquired() const { return FAcquired; }
  QString Folder() const { return FFolder; }

 private:
  int FFd = -1;
  QString FFolder;
  bool FAcquired = false;
};

}  // namespace win

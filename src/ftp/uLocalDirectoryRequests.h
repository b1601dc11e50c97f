#pragma once
// The local directory explorer as its listing thread reaches it: the pending
// request's paths, handed out only to a caller that names the request's ID.
// The thread calls these from its own thread; the explorer guards its request
// store with its own lock.
#include <QString>
#include <QStringList>

class ILocalDirectoryRequests {
 public:
  virtual bool CopyRequestedFolderPath(quint32 aFolderID, QString& aRsltFolderPath) = 0;
  // Moves the paths of the pending delete into aPathSL (appended).
  virtual bool CopyRequestedFilePath(quint32 aFileID, QStringList& aPathSL) = 0;
  virtual bool CopyRequestedRenameFolderPath(quint32 aFolderID, QString& aOldPath, QString& aNewPath) = 0;
  virtual bool CopyRequestedRenameFilePath(quint32 aFileID, QString& aOldPath, QString& aNewPath) = 0;

 protected:
  ~ILocalDirectoryRequests() = default;
};

#pragma once
// The FTP tab as its connection thread reaches it. The thread calls these from its
// own thread; the tab guards its request data and profile with its own locks.
// Each answers false when it has nothing to give.
#include <openssl/types.h>

#include <QString>
#include <QStringList>

#include "foundation/uTransferRecords.h"
#include "platform/win/WinTypes.h"

class TFTPBookmark;

class IFTPThreadPanel {
 public:
  // The tab's window, which receives every reply.
  virtual win::HWND Handle() = 0;

  // Copies the tab's site profile into the thread's own.
  virtual bool CopyToBookmark(TFTPBookmark& aBookmark) = 0;
  // The remote folder of the requested folder command and its ID.
  virtual bool CopyRemoteFolderPath(QString& aPath, quint32& aFolderID) = 0;
  // Moves the requested remote file paths into aList (the tab's list empties).
  virtual bool CopyRemoteFilePath(quint32& aFileID, QStringList& aList) = 0;
  virtual bool CopyRenameFolder(QString& aOldPath, QString& aNewPath, quint32& aFolderID) = 0;
  virtual bool CopyRenameFile(QString& aOldPath, QString& aNewPath, quint32& aFileID) = 0;
  // The transfer selection: its ID and item count, then each item (false for an
  // index out of range or an item already handled).
  virtual bool GetSelectionInfo(quint32& aSelectionID, int& aCount) = 0;
  virtual bool GetSelectionItem(int aIndex, TSelectedFileInfo& aItem) = 0;
  // Per-file status (FTP_FILE_*); a transfer starts only once "started" is accepted.
  virtual bool UpdateFileStatus(quint32 aItemID, int aStatus) = 0;
  virtual bool UpdateFileWorkCount(quint32 aItemID, qint64 aCount) = 0;
  // True when the user cancelled that file.
  virtual bool CheckCancelledFileStatus(quint32 aItemID) = 0;
  // Asks the user whether an upload may replace the server's file of that path;
  // answered on the main thread while the thread waits, No when the tab closes.
  virtual bool AskOverwriteRemoteFile(const QString& aRemotePath) = 0;

  // The certificates the user accepted in this run, for that host and port (the
  // central service object's list, shared by every tab).
  virtual bool Cert_CheckVerified(const X509* aCert, const QString& aHost, qint32 aPort) = 0;
  virtual bool Cert_SetVerified(const X509* aCert, const QString& aHost, qint32 aPort) = 0;
  // A Yes/No warning about a certificate, answered on the main thread while the
  // thread waits; No by default and once the program or tab shuts down.
  virtual bool AskCertificateQuestion(const QString& aText) = 0;

 protected:
  ~IFTPThreadPanel() = default;
};

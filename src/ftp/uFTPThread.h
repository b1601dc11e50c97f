#pragma once
// The worker thread of one FTP tab. It owns the FTP session and takes the tab's
// commands one at a time from its queue, fetching each request from the tab and
// answering with a reply posted to the tab's window. It keeps a log that the tab
// drains, the entries of the last listing, and the error text of the last command.
//
// The tab starts the thread and posts its first command once FTP_THREAD_READY_MSG
// arrived. It stops it with Terminate, StopProcessing (which shuts the
// connections down from the tab's thread, so a blocked command fails at once), a
// posted WM_QUIT and WaitFor, then frees it.
//
// Downloads are written to "name.part" and get their final name only when the
// server confirmed the transfer and the byte count matches the listed (or SIZE)
// size. Remote names that are not one plain path segment are refused. Transfers
// address files by their full remote paths, never the server's current folder.
// Listings and transfers travel compressed (MODE Z) wherever the server offers it.
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include "foundation/uBaseThread.h"
#include "foundation/uFastList.h"
#include "foundation/uTransferRecords.h"
#include "platform/net/FtpSession.h"
#include "platform/win/WinTypes.h"

class IFTPThreadPanel;
class TFTPBookmark;
class TFileInfoNode;

class TFTPThread final : public TBaseThread {
 public:
  // Created suspended, on the tab's thread: the tab's window is taken here.
  explicit TFTPThread(IFTPThreadPanel* aControl);
  ~TFTPThread() override;

  // Any thread.
  int Status() const { return FStatus.load(); }
  bool Connected() const { return FConnected.load(); }
  bool MustAbort() const { return FMustAbort.load(); }
  void SetMustAbort(bool aValue) { FMustAbort.store(aValue); }
  QString LastErrorMsg() const;
  // The open connection's address: scheme, user name, host and port (when not 21);
  // never the password. Empty while not connected.
  QString URI() const;

  // The entries of the last listing, copied into aRsltList (its old items freed).
  [[nodiscard]] bool CopyToResultList(TFastList<TFileInfoNode>& aRsltList) const;
  // The other way: the last listing becomes copies of aSrcList's nodes (its old
  // items freed); the caller keeps aSrcList.
  [[nodiscard]] bool CopyFromResultList(const TFastList<TFileInfoNode>& aSrcList);
  // Every pending log line, once; the pending log empties.
  [[nodiscard]] bool CopyLogLines(QStringList& aRsltSL);
  // The tab's thread, while it shuts the thread down: ends the connections at once.
  void StopProcessing();

  // The name a download gets in aFolder: aName, else "aName (n)" for the first
  // n = 1, 2, ... that no file (nor its partial download) holds.
  static QString MakeUniqueLocalName(const QString& aFolder, const QString& aName);
  // The address of a connection: scheme, user name, host and port (when not 21).
  static QString MakeURI(const QString& aHost, int aPort, const QString& aUser);
  // A remote name that may become a local file: one path segment, no control
  // characters, not "." or "..".
  static bool IsSafeRemoteName(const QString& aName);

 protected:
  void Execute() override;
  // Drops the tab: nothing is posted to it once termination has begun.
  void BeforeTerminate() override;

 private:
  IFTPThreadPanel* Panel() const;
  bool PostToPanel(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);
  void HandleMessage(win::UINT aMsg, win::WPARAM aWParam);
  bool AddLogLine(const QString& aText);
  void AppendLastError(const QString& aMessage);
  void SetLastErrorMsg(const QString& aValue);
  void SetStatus(int aValue) { FStatus.store(aValue); }

  void ConnectToServer();
  bool DisconnectFromServer(bool aNotifyPeer, bool aReply);
  bool CloseConnection(bool aNotifyPeer);
  void AbortTransfer();
  void ApplyConnectionInfo();
  // The folder and file commands share one frame: status, preconditions (a tab, a
  // connection, what the tab copies for the command), log line, the FTP action;
  // then the reply and the idle status.
  using TTabCopy = std::function<bool(IFTPThreadPanel& aTab)>;
  using TFtpAction = std::function<net::TNetResult()>;
  bool RunFolderCommand(int aStatus, int aLogSlot, const TTabCopy& aCopy, const TFtpAction& aAction);
  void ReplyAndIdle(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);
  bool ChangeDir(bool aReply);
  bool ChangeDirUp(bool aReply);
  void MakeFolder();
  void RemoveFolder();
  void RenameFolder(win::WPARAM aWParam);
  void RenameFile();
  void DeleteFiles();
  void ListFolder();
  void TransferSelection(bool aUpload, quint32 aSelectionID);
  bool UploadFile(const TSelectedFileInfo& aItem, bool& aCancelled);
  bool DownloadFile(const TSelectedFileInfo& aItem, bool& aLocalFailure);
  void OnWork(qint64 aCount);
  bool VerifyPeerCertificate(const net::TPeerCertificate& aPeer);
  // Records a failed FTP action: the error text, false.
  bool Failed(const net::TNetResult& aResult);

  // Written on creation, cleared by BeforeTerminate from the terminating thread.
  std::atomic<IFTPThreadPanel*> FWinControl;
  const win::HWND FCompHandle;
  std::atomic<int> FStatus;
  std::atomic<bool> FConnected{false};
  std::atomic<bool> FMustAbort{false};

  // Guards FResultList, FLogSL, FLastErrorMsg and the connection's address.
  mutable std::mutex ResultsCS;
  TFastList<TFileInfoNode> FResultList;  // owns its nodes
  QStringList FLogSL;
  QString FLastErrorMsg;
  QString FURIHost;
  int FURIPort = 0;
  QString FURIUser;

  // Only this thread touches the fields below while it runs; Shutdown of the
  // session is the one call the tab's thread makes on it.
  const std::unique_ptr<net::TFtpSession> FFTP;
  std::unique_ptr<TFTPBookmark> FConnectionInfo;
  net::TFtpProxyMode FProxyMode = net::TFtpProxyMode::pmNone;  // kept when a profile names no known kind
  quint32 FFolderID = 0xFFFFFFFF;
  quint32 FFileID = 0xFFFFFFFF;
  QString FFolderName;
  QString FOldFolderPath;
  QString FNewFolderPath;
  QString FOldFilePath;
  QString FNewFilePath;
  quint32 FCertCustomError = 0;
  quint32 FCertErrorStatus = 0;
  quint32 FCertInfoStatus = 0;
  bool FVerifiedCert = false;
};

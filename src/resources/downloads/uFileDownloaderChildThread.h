#pragma once
// The worker thread of one user download that the program carries out itself,
// over http, https, ftp, file and data addresses: it writes the resource into its
// target file, marks the file as coming from the Internet, reports progress,
// start time and final state to the download's row through the service object,
// asks for a login through the login queue, asks the user about a certificate
// that fails its check, and has a finished file opened when the entry asks for
// it (never a program or script). Each attempt starts again from the first byte.
//
// The resource is written into the target's part file ("<target>.download"),
// which takes the target's name only once it is whole; the target's folder is made
// when it is missing. A failed transfer reports the error at once and ends the
// thread; a stop, a skipped attempt and a cancelled login end it as stopped. Both
// delete the part file. The file-download dispatcher creates, starts, stops
// (Terminate, StopDownload, WM_QUIT) and frees it.
//
// Lock order: StatusCS before StopProcessingCS; ErrorCS alone.
#include <QFile>
#include <QString>
#include <QUrl>
#include <atomic>
#include <memory>

#include "foundation/uBaseThread.h"
#include "foundation/uConfigRecords.h"
#include "foundation/uCriticalSectionWrapper.h"
#include "platform/net/FtpClient.h"
#include "platform/net/HttpClient.h"
#include "resources/downloads/uFileDownloaderOwner.h"

class TCookieManager;
class TDownloaderListItem;
class TURI;

// The thread's status.
constexpr quint32 FDT_STATUS_CREATED = 0;
constexpr quint32 FDT_STATUS_INITIALIZING = 1;
constexpr quint32 FDT_STATUS_CONNECTED = 2;
constexpr quint32 FDT_STATUS_TRANSFERRING = 3;
constexpr quint32 FDT_STATUS_WAITING_LOGIN = 4;
constexpr quint32 FDT_STATUS_FINISHED = 6;
constexpr quint32 FDT_STATUS_FAILED = 7;
constexpr quint32 FDT_STATUS_STOPPED = 8;

// A local file is copied in pieces of this size, each reported, through a buffer
// of kLocalCopyBufferSize bytes.
constexpr qint64 kLocalCopyPieceSize = 131072;
constexpr qint64 kLocalCopyBufferSize = 1048576;

class TFileDownloaderChildThread : public TBaseThread {
 public:
  // Suspended; takes the entry's ID, folder, path, address and auto-execute flag.
  TFileDownloaderChildThread(IFileDownloaderOwner* aDownloadManager, const TDownloaderListItem& aItem);
  // Deletes the part file of a stopped download.
  ~TFileDownloaderChildThread() override;

  quint32 Status() const;
  void SetStatus(quint32 aValue);
  bool StopProcessing() const;
  void SetStopProcessing(bool aValue);
  QString URI() const;
  QString Host() const;
  // The address's port, else its scheme's default (ftp 21, http 80, https 443).
  int Port() const;
  const QString& Path() const { return FPath; }
  const QString& Directory() const { return FDirectory; }
  // The text of the last failure; any thread.
  QString LastErrorMessage() const;
  quint16 ID() const { return FID; }
  bool Connected() const { return FConnected.load(); }

  // Records a stop of a transfer or a login wait and breaks off the transfer
  // running now; the thread then ends as stopped. Any thread.
  void StopDownload(bool aSoftStop);
  // Drops the connection; data and file addresses have none (true).
  bool Disconnect(bool aNotifyPeer);

 protected:
  void Execute() override;

 private:
  class TTargetSink;

  bool ReadConfiguration();
  bool ConnectToServer();
  bool ConnectHTTP(bool aSecure);
  bool ConnectFTP();
  void ProcessDownload();
  bool DownloadHTTP();
  bool DownloadFTP();
  bool CopyLocalFile();
  bool SaveDataURI();
  void ResumeAfterLogin();
  void ReportFinalStatus();
  void QueryFTPFileSize();
  // False, with the failure text set, when the target's file system has less room
  // than the announced size.
  bool CheckFreeDiskSpace();
  // The target's part file, created or emptied, opened for this thread alone;
  // false with the failure text set.
  bool CreateResultFile();
  void CloseResultFile();
  // The whole part file takes the target's name; false, failed, when it cannot.
  bool CompleteResultFile();
  void PostQuit();

  // Reads and clears a stop request in one step.
  bool TakeStopRequest();
  bool Stopping() { return Terminated() || TakeStopRequest(); }
  void SetFailure(const QString& aMessage);
  void ClearFailure();
  // The protection space of the address that asked for a login (the last hop of
  // the transfer): its address, host and port.
  QString AuthURI() const;
  QString AuthHost() const;
  int AuthPort() const;

  // Hooks of the HTTP client.
  bool HTTPAuthorization(const net::TAuthChallenge& aChallenge, QString& aUsername, QString& aPassword);
  bool HTTPWorkBegin(const net::THttpResponse& aResponse);
  bool TransferWork(qint64 aWorkCount);
  bool SSLCertVerify(const net::TPeerCertificate& aPeer);

  IFileDownloaderOwner* const FDownloadManager;
  std::unique_ptr<TCookieManager> FCookieManager;
  std::unique_ptr<net::THttpClient> FHTTP;
  std::unique_ptr<net::TFtpClient> FFTP;
  // The client of the running transfer, for StopDownload on another thread.
  std::atomic<net::THttpClient*> FActiveHTTP{nullptr};
  std::atomic<net::TFtpClient*> FActiveFTP{nullptr};
  std::unique_ptr<TURI> FURI;
  QString FDirectory;
  QString FPath;
  TDMConfig FConfig;
  std::unique_ptr<QFile> FResultStream;
  // The target's part file was made by this thread (and may be deleted by it).
  bool FCreatedTarget = false;
  // Where the running HTTP transfer writes; null outside one.
  TTargetSink* FSink = nullptr;
  // The address of the transfer's current hop.
  QUrl FHopUrl;
  qint64 FFileSize = -1;
  QString FRealm;
  QString FUsername;
  QString FPassword;
  const quint16 FID;
  const bool FAutoExecute;
  std::atomic<bool> FConnected{false};
  // Set by the disk-space check inside a transfer, so that its stop counts as a failure.
  bool FSpaceFailure = false;

  mutable TCriticalSectionWrapper StatusCS;          // guards FStatus
  mutable TCriticalSectionWrapper StopProcessingCS;  // guards FStopProcessing
  mutable TCriticalSectionWrapper ErrorCS;           // guards FLastErrorMessage
  quint32 FStatus = FDT_STATUS_CREATED;
  bool FStopProcessing = false;
  QString FLastErrorMessage;
};

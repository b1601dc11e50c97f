#pragma once
// The FTP tab as its connection thread sees it: the request data a test sets, the
// replies posted to its window (in order, on the main thread), every per-file
// report, and scripted answers to the overwrite and certificate questions. The
// accepted certificates live in a list that several tabs may share, as the
// central service object's list is shared by every tab.
#include <openssl/types.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <tuple>
#include <vector>

#include "bookmarks/uFTPBookmark.h"
#include "ftp/uFTPThreadPanel.h"

struct TFtpReply {
  win::UINT Msg = 0;
  win::WPARAM WParam = 0;
  win::LPARAM LParam = 0;
};

// Certificates accepted for a host and port, by their DER encoding.
class TAcceptedCertificates {
 public:
  bool Check(const X509* aCert, const QString& aHost, qint32 aPort);
  bool Set(const X509* aCert, const QString& aHost, qint32 aPort);

 private:
  std::mutex FLock;  // guards FAccepted
  std::set<std::tuple<QByteArray, QString, qint32>> FAccepted;
};

class TRecordingFtpTab final : public IFTPThreadPanel {
 public:
  explicit TRecordingFtpTab(std::shared_ptr<TAcceptedCertificates> aCertificates = {});
  ~TRecordingFtpTab();

  win::HWND Handle() override { return FHandle; }
  bool CopyToBookmark(TFTPBookmark& aBookmark) override;
  bool CopyRemoteFolderPath(QString& aPath, quint32& aFolderID) override;
  bool CopyRemoteFilePath(quint32& aFileID, QStringList& aList) override;
  bool CopyRenameFolder(QString& aOldPath, QString& aNewPath, quint32& aFolderID) override;
  bool CopyRenameFile(QString& aOldPath, QString& aNewPath, quint32& aFileID) override;
  bool GetSelectionInfo(quint32& aSelectionID, int& aCount) override;
  bool GetSelectionItem(int aIndex, TSelectedFileInfo& aItem) override;
  bool UpdateFileStatus(quint32 aItemID, int aStatus) override;
  bool UpdateFileWorkCount(quint32 aItemID, qint64 aCount) override;
  bool CheckCancelledFileStatus(quint32 aItemID) override;
  bool AskOverwriteRemoteFile(const QString& aRemotePath) override;
  bool Cert_CheckVerified(const X509* aCert, const QString& aHost, qint32 aPort) override;
  bool Cert_SetVerified(const X509* aCert, const QString& aHost, qint32 aPort) override;
  bool AskCertificateQuestion(const QString& aText) override;

  // Pumps the main thread until a reply of that number came after the ones
  // already taken; the reply, or one with Msg 0 on time-out.
  TFtpReply Await(win::UINT aMsg, int aTimeoutMs = 30000);
  // Every reply so far.
  const std::vector<TFtpReply>& Replies() const { return FReplies; }

  // Request data; set by the test before it posts the command.
  std::mutex Lock;  // guards every field below
  TFTPBookmark Site;
  bool HasSite = true;
  QString FolderPath;
  quint32 FolderID = 0;
  QStringList FilePaths;
  quint32 FileID = 0;
  QString OldPath;
  QString NewPath;
  quint32 RenameID = 0;
  bool HasSelection = false;
  quint32 SelectionID = 0;
  TSelectedFileInfoArray Selection;
  std::map<quint32, std::vector<int>> Statuses;  // every status reported, per item
  std::map<quint32, qint64> WorkCounts;
  std::set<quint32> CancelAfterWork;  // items the user cancels at their first progress report
  bool OverwriteAnswer = false;
  QStringList OverwriteQuestions;
  bool CertificateAnswer = false;
  QStringList CertificateQuestions;

 private:
  win::HWND FHandle = 0;
  std::vector<TFtpReply> FReplies;
  std::size_t FTaken = 0;
  std::shared_ptr<TAcceptedCertificates> FCertificates;
};

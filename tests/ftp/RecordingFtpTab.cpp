/*
 * Plays the tab's side for an FTP connection thread under test. The thread's Copy and Get calls
 * hand out request data the test stored beforehand, while its Update and Ask calls record reports
 * and return scripted answers, all under Lock because two threads meet there. Replies take another
 * path: the message window's handler appends them to FReplies, and Await walks that list with the
 * cursor FTaken, which only moves forward. Accepted certificates sit in a separate object with its
 * own mutex, so several tabs can hold the same list.
 */
#include "RecordingFtpTab.h"

#include <openssl/x509.h>

#include "platform/win/Messages.h"

bool TAcceptedCertificates::Check(const X509* aCert, const QString& aHost, qint32 aPort) {
  unsigned char* Der = nullptr;
  // With Der null, i2d_X509 allocates the buffer itself, so it has to go back through OPENSSL_free
  // once QByteArray has copied it.
  const int Length = i2d_X509(aCert, &Der);
  if (Length <= 0) return false;
  const QByteArray Bytes(reinterpret_cast<const char*>(Der), Length);
  OPENSSL_free(Der);
  const std::lock_guard<std::mutex> Guard(FLock);
  return FAccepted.count({Bytes, aHost, aPort}) > 0;
}

bool TAcceptedCertificates::Set(const X509* aCert, const QString& aHost, qint32 aPort) {
  unsigned char* Der = nullptr;
  const int Length = i2d_X509(aCert, &Der);
  if (Length <= 0) return false;
  const QByteArray Bytes(reinterpret_cast<const char*>(Der), Length);
  OPENSSL_free(Der);
  const std::lock_guard<std::mutex> Guard(FLock);
  // False covers both a triple that was already stored and a certificate that could not be
  // encoded.
  return FAccepted.insert({Bytes, aHost, aPort}).second;
}

TRecordingFtpTab::TRecordingFtpTab(std::shared_ptr<TAcceptedCertificates> aCertificates)
    : FCertificates(aCertificates ? aCertificates : std::make_shared<TAcceptedCertificates>()) {
  FHandle = win::CreateMessageWindow([this](win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
    FReplies.push_back({aMsg, aWParam, aLParam});
    return win::LRESULT(0);
  });
}

TRecordingFtpTab::~TRecordingFtpTab() { win::DestroyWindow(FHandle); }

bool TRecordingFtpTab::CopyToBookmark(TFTPBookmark& aBookmark) {
  const std::lock_guard<std::mutex> Guard(Lock);
  if (!HasSite) return false;
  aBookmark.CopyBookmark(&Site);
  return true;
}

bool TRecordingFtpTab::CopyRemoteFolderPath(QString& aPath, quint32& aFolderID) {
  const std::lock_guard<std::mutex> Guard(Lock);
  if (FolderPath.isEmpty()) return false;
  aPath = FolderPath;
  aFolderID = FolderID;
  return true;
}

bool TRecordingFtpTab::CopyRemoteFilePath(quint32& aFileID, QStringList& aList) {
  const std::lock_guard<std::mutex> Guard(Lock);
  if (FilePaths.isEmpty()) return false;
  aList = FilePaths;
  // The list is handed out once: a second call returns false until the test fills it again.
  FilePaths.clear();
  aFileID = FileID;
  return true;
}

bool TRecordingFtpTab::CopyRenameFolder(QString& aOldPath, QString& aNewPath, quint32& aFolderID) {
  const std::lock_guard<std::mutex> Guard(Lock);
  if (OldPath.isEmpty()) return false;
  aOldPath = OldPath;
  aNewPath = NewPath;
  aFolderID = RenameID;
  return true;
}

bool TRecordingFtpTab::CopyRenameFile(QString& aOldPath, QString& aNewPath, quint32& aFileID) {
  const std::lock_guard<std::mutex> Guard(Lock);
  // Folder and file renames read the same OldPath, NewPath and RenameID, so a test can prepare
  // only one of them at a time.
  if (OldPath.isEmpty()) return false;
  aOldPath = OldPath;
  aNewPath = NewPath;
  aFileID = RenameID;
  return true;
}

bool TRecordingFtpTab::GetSelectionInfo(quint32& aSelectionID, int& aCount) {
  const std::lock_guard<std::mutex> Guard(Lock);
  if (!HasSelection) return false;
  aSelectionID = SelectionID;
  aCount = static_cast<int>(Selection.size());
  return true;
}

bool TRecordingFtpTab::GetSelectionItem(int aIndex, TSelectedFileInfo& aItem) {
  const std::lock_guard<std::mutex> Guard(Lock);
  // An item whose Status is not 0 is withheld like a bad index, yet GetSelectionInfo still counts
  // it.
  if (aIndex < 0 || aIndex >= Selection.size() || Selection[aIndex].Status != 0) return false;
  aItem = Selection[aIndex];
  return true;
}

bool TRecordingFtpTab::UpdateFileStatus(quint32 aItemID, int aStatus) {
  const std::lock_guard<std::mutex> Guard(Lock);
  Statuses[aItemID].push_back(aStatus);
  return true;
}

bool TRecordingFtpTab::UpdateFileWorkCount(quint32 aItemID, qint64 aCount) {
  const std::lock_guard<std::mutex> Guard(Lock);
  WorkCounts[aItemID] = aCount;
  return true;
}

bool TRecordingFtpTab::CheckCancelledFileStatus(quint32 aItemID) {
  const std::lock_guard<std::mutex> Guard(Lock);
  return CancelAfterWork.count(aItemID) > 0;
}

bool TRecordingFtpTab::AskOverwriteRemoteFile(const QString& aRemotePath) {
  const std::lock_guard<std::mutex> Guard(Lock);
  OverwriteQuestions << aRemotePath;
  return OverwriteAnswer;
}

bool TRecordingFtpTab::Cert_CheckVerified(const X509* aCert, const QString& aHost, qint32 aPort) {
  return FCertificates->Check(aCert, aHost, aPort);
}

bool TRecordingFtpTab::Cert_SetVerified(const X509* aCert, const QString& aHost, qint32 aPort) {
  return FCertificates->Set(aCert, aHost, aPort);
}

bool TRecordingFtpTab::AskCertificateQuestion(const QString& aText) {
  const std::lock_guard<std::mutex> Guard(Lock);
  CertificateQuestions << aText;
  return CertificateAnswer;
}

TFtpReply TRecordingFtpTab::Await(win::UINT aMsg, int aTimeoutMs) {
  TFtpReply Found;
  const bool Came = win::RunUntil(
      [&] {
        // Replies with other numbers are passed over for good. With A, B, C received, waiting for
        // B leaves FTaken at 2, and a later wait for A looks only from C onwards.
        for (; FTaken < FReplies.size(); ++FTaken) {
          if (FReplies[FTaken].Msg == aMsg) {
            // The return skips the loop's own increment, so the cursor steps past the taken reply
            // here.
            Found = FReplies[FTaken++];
            return true;
          }
        }
        return false;
      },
      static_cast<win::DWORD>(aTimeoutMs));
  return Came ? Found : TFtpReply{};
}

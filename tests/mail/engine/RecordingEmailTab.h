#pragma once
// The e-mail tab as its coordinator thread and IMAP threads see it, recording what
// it is handed: the replies posted to its window (in order, on the main thread)
// and every copy operation. Its selection and progress panel are used on the main
// thread only; a use from elsewhere is counted.
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "TaskThreadSupport.h"
#include "mail/uEmailPanelLink.h"

class TRecordingEmailTab final : public IEmailPanel {
 public:
  explicit TRecordingEmailTab(TDownloadManager* aManager) : FManager(aManager) {}
  ~TRecordingEmailTab();

  win::HWND Handle() override { return Window.Handle(); }
  qint32 PageID() const override { return 1; }
  win::DWORD WorkerThreadID() const override { return ThreadID.load(); }
  void SetResponseText(const QString& aResponseText) override;
  TDownloadManager* DownloadManager() override { return FManager; }

  void SetEmailConfigList(const TFastList<TEmailConfig>& aConfigList) override;
  void CopyToEmailConfigList(TFastObjectList<TEmailConfig>& aConfigList) override;
  void SetEmailFolderArray(const TEmailFolderArray& aFolders) override;
  void SetHeaderArray(qint32 aFolderID, const TEmailHeaderInfoArray& aHeaders) override;
  bool SetMessage(std::unique_ptr<TArticle>& aMessage, qint32 aMessageID, qint32 aSignatureID, qint32 aFlags) override;
  void CopyToFilterParameters(TFilterParameters& aFilter) override;
  bool GetRenameFolderInfo(qint32 aFolderID, QString& aOldName, QString& aNewName) override;
  bool GetAddFolderInfo(qint32 aParentFolderID, qint32 aAccountID, QString& aName) override;
  bool CopyToSearchParameters(TIMAPSearchParameters& aParameters) override;
  bool HasPendingSearchParameters() override;
  void ClearSearchParameters() override;
  void CopyFromSignatureInfoArray(const TSignatureInfoArray& aSignatures) override;
  bool CopyToSignatureInfoArray(TSignatureInfoArray& aSignatures) override;
  bool GetSelectedMsgIDs(TIntegerDynArray& aIDs) override;
  bool GetSelectedMsgUIDs(QStringList& aUIDs, qint32& aFolderID) override;
  void ShowProgressPnl() override;
  void HideProgressPnl() override;

  const std::vector<TPostedMessage>& Replies() const { return Window.Received(); }
  bool AwaitReplies(std::size_t aCount) { return Window.AwaitCount(aCount); }

  TWindowRecorder Window;
  std::atomic<win::DWORD> ThreadID{0};
  // Set before the thread starts: the thread's status, read at each call of the
  // thread into the tab (the step the running command is in).
  std::function<int()> StatusProbe;
  std::atomic<int> OffMainThreadCalls{0};
  // The thread of the latest SetResponseText (an IMAP thread reports its failures so).
  std::atomic<win::DWORD> ResponseTextThread{0};
  // Main thread only.
  TIntegerDynArray Selection;
  QStringList SelectedUIDs;
  qint32 SelectedFolder = 0;
  int ProgressShown = 0;

  std::mutex Lock;  // guards every field below
  QString ResponseText;
  int ConfigListCalls = 0;
  QList<int> ConfigIDs;
  bool AcceptMessage = true;
  qint32 MessageID = 0;
  QString MessageSubject;
  int FolderCount = -1;
  qint32 HeadersFolder = -1;
  int HeaderCount = -1;
  QList<int> SavedAccountIDs;  // what CopyToEmailConfigList hands out (names "Saved n")
  qint32 RenameFolder = 0;
  QString RenameTo;
  qint32 AddParent = 0;
  qint32 AddAccount = 0;
  QString AddName;
  TSignatureInfoArray Signatures;
  TIMAPSearchParameters SearchParameters;  // pending until a synchronisation takes them
  QList<TEmailHeaderInfo> Headers;         // the latest SetHeaderArray
  int LastStatus = -1;  // the status at the latest call into the tab

 private:
  void NoteThread();
  void NoteStatus();  // with Lock held
  TDownloadManager* const FManager;
  const std::thread::id FMainThread = std::this_thread::get_id();
};

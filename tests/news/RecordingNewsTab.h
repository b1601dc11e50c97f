#pragma once
// The news tab as its coordinator thread sees it, recording what it is handed: the
// replies posted to its window (in order, on the main thread), and every locked
// setter and copy. Its address and selection are read on the main thread only;
// a read from elsewhere is counted.
#include <QString>
#include <atomic>
#include <mutex>

#include "TaskThreadSupport.h"
#include "news/uNNTPPanelLink.h"

class TRecordingNewsTab final : public INNTPThreadPanel {
 public:
  win::HWND Handle() override { return Window.Handle(); }
  qint32 PageID() const override { return 1; }
  win::DWORD WorkerThreadID() const override { return ThreadID.load(); }
  void SetResponseText(const QString& aResponseText) override;

  bool SetNewsGroupList(const TNewsgroupList& aValue, const QString& aHost) override;
  qint32 HeaderOrder() override { return 0x01; }
  bool SetHeaderArray(const QString& aHost, const QString& aNewsgroup, qint32 aFolderID,
                      const TNNTPHeaderInfoArray& aHeaders) override;
  bool SetArticle(const TArticle& aArticle, const QString& aMessageID) override;

  QString URI() override;
  void GetServerLogin(QString& aUsername, QString& aPassword) override;
  void GetSelectedArticles(TIntegerDynArray& aSelection) override;
  void SetSubscriptionArray(const TNNTPSubscriptionInfoArray& aValue) override;
  void SetLocalFoldersArray(const TNNTPLocalFolderInfoArray& aValue) override;
  bool SetLocalArticle(const TArticle& aArticle, qint32 aArticleID, qint32 aSignatureID, qint32 aFlags,
                       const QString& aURI) override;
  bool CopyUpdateServerInfo(qint32 aServerID, TUpdateServerInfo& aInfo) override;
  bool GetAddFolderInfo(TAddFolderInfo& aInfo) override;
  bool GetRenameFolderInfo(qint32 aFolderID, TRenameFolderInfo& aInfo) override;
  bool CopyToSignatureInfoArray(TSignatureInfoArray& aValue) override;
  bool CopyFromSignatureInfoArray(const TSignatureInfoArray& aValue) override;
  bool CopyToArticlesFlagsCfgArray(TArticlesFlagsCfgArray& aValue) override;
  bool CopyFromArticlesFlagsCfgArray(const TArticlesFlagsCfgArray& aValue) override;

  // The replies so far; pumps the main thread until aCount came (false on time-out).
  const std::vector<TPostedMessage>& Replies() const { return Window.Received(); }
  bool AwaitReplies(std::size_t aCount) { return Window.AwaitCount(aCount); }

  TWindowRecorder Window;
  std::atomic<win::DWORD> ThreadID{0};
  std::atomic<int> OffMainThreadReads{0};
  // Main thread only.
  QString Address;
  QString Username;
  QString Password;
  TIntegerDynArray Selection;

  std::mutex Lock;  // guards every field below
  QString ResponseText;
  QStringList Groups;
  QString HeadersHost;
  QString HeadersGroup;
  qint32 HeadersFolder = -1;
  int HeaderCount = -1;
  int HeaderCalls = 0;
  QString ArticleSubject;
  QString ArticleMessageID;
  TNNTPSubscriptionInfoArray Subscriptions;
  TNNTPLocalFolderInfoArray Folders;
  qint32 LocalArticleID = 0;
  qint32 LocalArticleFlags = 0;
  QString LocalArticleURI;
  TUpdateServerInfo PendingServer;
  TAddFolderInfo PendingAdd;
  TRenameFolderInfo PendingRename;
  TSignatureInfoArray Signatures;
  TArticlesFlagsCfgArray Rules{};
};

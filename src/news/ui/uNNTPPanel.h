#pragma once
// The contents of a news tab. It never touches the network or a database: every
// step is a command posted to its news thread, which hands bulk data over through
// the locked setters below (on its own thread) and answers each command with one
// reply posted to the tab's window. The data lives in the tab's data model; this
// class holds the thread and turns its replies into task bits, status and boxes.
//
// Destruction stops and joins the thread before anything else goes, so no
// hand-over can reach a half-destroyed tab.
#include <QString>
#include <memory>

#include "app/uTabContentsPanel.h"
#include "foundation/uNewsgroupList.h"
#include "news/uNNTPPanelLink.h"
#include "news/ui/uNNTPPanelModel.h"

class TNNTPThread;

class TNNTPPanel final : public TTabContentsPanel, public INNTPThreadPanel {
 public:
  explicit TNNTPPanel(TComponent* AOwner);
  ~TNNTPPanel() override;

  // --- What the tab page calls
  void SetDownloadManager(TDownloadManager* aValue) override;
  QString GetErrorText(int aCode) override;
  QString GetErrorTitle(int aCode) override;
  bool IncWaitStatus() override;
  bool CloseQuery(bool aMustClose) override;
  // Idle when no task is outstanding; otherwise busy when aKeepBusy, else unchanged.
  void ResetStatus(bool aKeepBusy);
  void ResetStatus() override { ResetStatus(false); }

  TNNTPPanelModel& Model() { return FModel; }
  bool ThreadInitialized() const { return FThreadInitialized; }
  TNNTPThread* Thread() const { return FThread.get(); }

  // --- INNTPThreadPanel (the thread's calls)
  win::HWND Handle() override { return TWinControl::Handle(); }
  qint32 PageID() const override;
  win::DWORD WorkerThreadID() const override { return FThreadID; }
  void SetResponseText(const QString& aResponseText) override { TTabContentsPanel::SetResponseText(aResponseText); }
  bool SetNewsGroupList(const TNewsgroupList& aValue, const QString& aHost) override;
  qint32 HeaderOrder() override { return 0; }
  bool SetHeaderArray(const QString& aHost, const QString& aNewsgroup, qint32 aFolderID,
                      const TNNTPHeaderInfoArray& aHeaders) override;
  bool SetArticle(const TArticle& aArticle, const QString& aMessageID) override;
  QString URI() override { return {}; }
  void GetServerLogin(QString& aUsername, QString& aPassword) override;
  void GetSelectedArticles(TIntegerDynArray& aSelection) override { aSelection.clear(); }
  void SetSubscriptionArray(const TNNTPSubscriptionInfoArray& aValue) override { FModel.SetSubscriptionArray(aValue); }
  void SetLocalFoldersArray(const TNNTPLocalFolderInfoArray& aValue) override { FModel.SetLocalFoldersArray(aValue); }
  bool SetLocalArticle(const TArticle& aArticle, qint32 aArticleID, qint32 aSignatureID, qint32 aFlags,
                       const QString& aURI) override;
  bool CopyUpdateServerInfo(qint32 aServerID, TUpdateServerInfo& aInfo) override;
  bool GetAddFolderInfo(TAddFolderInfo& aInfo) override;
  bool GetRenameFolderInfo(qint32 aFolderID, TRenameFolderInfo& aInfo) override;
  bool CopyToSignatureInfoArray(TSignatureInfoArray& aValue) override;
  bool CopyFromSignatureInfoArray(const TSignatureInfoArray& aValue) override;
  bool CopyToArticlesFlagsCfgArray(TArticlesFlagsCfgArray& aValue) override;
  bool CopyFromArticlesFlagsCfgArray(const TArticlesFlagsCfgArray& aValue) override;

 protected:
  void CreateObjects() override;
  void DestroyObjects() override;
  void WndProc(TMessage& aMessage) override;

 private:
  void StartNewsThread();
  void StopNewsThread();
  // Sets the command's bit, makes the tab busy and posts it; a refused post
  // clears the bit again.
  void PostCommand(int aBit, win::UINT aMsg, win::WPARAM aWParam = 0, win::LPARAM aLParam = 0);
  void ClearTask(int aBit);
  void RefreshSequence();
  void HandleThreadReady();
  void HandleError(int aCode);

  TNNTPPanelModel FModel;
  std::unique_ptr<TNNTPThread> FThread;
  bool FThreadInitialized = false;
  // Guards FNewsGroupsList.
  std::unique_ptr<TCriticalSectionWrapper> NewsGroupsCS;
  std::unique_ptr<TNewsgroupList> FNewsGroupsList;
  // Guards FSignatureInfoArray.
  std::unique_ptr<TCriticalSectionWrapper> SignatureInfoArrayCS;
  TSignatureInfoArray FSignatureInfoArray;
  // Guards FArtFlags.
  std::unique_ptr<TCriticalSectionWrapper> ArtFlagsCS;
  TArticlesFlagsCfgArray FArtFlags{};
};

#pragma once
// The worker thread of one news composer tab: it reads the subscriptions (one
// newsgroup address each, never with a log-in) and the e-mail accounts, makes
// the post task and hands it to the service object, passes the task's progress
// and its end on to the tab, stores the article as a draft or a template in
// newsgroups.db and writes it to an .eml file. Commands come as posted thread
// messages, answers go to the tab's window (uMsgEditorMessages.h).
//
// The tab stops it with Terminate (nothing is posted from then on), WM_QUIT and
// WaitFor, then frees it; a post task still held is taken off the service
// object's lists and out of its threads before it is freed.
#include <QString>
#include <atomic>
#include <memory>

#include "foundation/uBaseThread.h"
#include "platform/win/WinTypes.h"

class INNTPMsgEditorThreadPanel;
class TDownloadManager;
class TNNTPPostResourceElement;

class TNNTPMsgEditorThread final : public TBaseThread {
 public:
  // Created suspended, on the tab's thread: the tab's window is taken here.
  explicit TNNTPMsgEditorThread(INNTPMsgEditorThreadPanel* aControl);
  ~TNNTPMsgEditorThread() override;

  TDownloadManager* DownloadManager() const { return FDownloadManagerObj.load(); }
  void SetDownloadManager(TDownloadManager* aValue) { FDownloadManagerObj.store(aValue); }

 protected:
  void Execute() override;
  void BeforeTerminate() override;

 private:
  INNTPMsgEditorThreadPanel* Panel() const;
  bool PostToPanel(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);
  void LoadNewsgroups();
  void PostArticle();
  void PostCompleted(quint32 aResourceID);
  void PostProgress(quint32 aResourceID, int aProgress);
  void StopPosting();
  void StoreArticle(int aFolderFlag, int aSuccessKind, int aErrorCode, bool aAlwaysInsert);
  void SaveToFile();
  void FreePostRscElement();

  std::atomic<INNTPMsgEditorThreadPanel*> FWinControl;
  const win::HWND FCompHandle;
  std::atomic<TDownloadManager*> FDownloadManagerObj{nullptr};
  // Only the thread itself touches the post task once it runs.
  std::unique_ptr<TNNTPPostResourceElement> FPostRscElement;
};

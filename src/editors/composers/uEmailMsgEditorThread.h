#pragma once
// The worker thread of one e-mail composer tab. It keeps the slow work off the
// main thread: it reads the accounts, makes the SMTP send task and hands it to
// the service object, passes the task's progress and its end on to the tab,
// stores the message as a draft or a template in email.db and writes it to an
// .eml file. Commands come as posted thread messages, answers go to the tab's
// window (uMsgEditorMessages.h).
//
// The tab stops it with Terminate (nothing is posted from then on), WM_QUIT and
// WaitFor, then frees it; a send task still held is taken off the service
// object's lists and out of its threads before it is freed.
#include <QString>
#include <atomic>
#include <memory>

#include "editors/composers/uMsgEditorThreadBase.h"

class IEmailMsgEditorThreadPanel;
class TDownloadManager;
class TEmailPostResourceElement;

// What the thread is doing; nothing else in the program reads it.
enum : int {
  kComposerThreadIdle = 1,
  kComposerThreadCompleting = 2,
  kComposerThreadQueuing = 3,
  kComposerThreadSaving = 5,
  kComposerThreadProgress = 6,
  kComposerThreadStopping = 7,
};

class TEmailMsgEditorThread final : public TMsgEditorThreadBase<IEmailMsgEditorThreadPanel> {
 public:
  explicit TEmailMsgEditorThread(IEmailMsgEditorThreadPanel* aControl);
  ~TEmailMsgEditorThread() override;

  int Status() const { return FStatus.load(); }

 protected:
  void Execute() override;

 private:
  void LoadAccounts();
  void SendMessage();
  void SendCompleted(quint32 aResourceID);
  void SendProgress(quint32 aResourceID, int aProgress);
  void StopSending();
  void StoreMessage(int aFolderType, int aSuccessKind, int aErrorCode, bool aAlwaysInsert);
  void SaveToFile();
  void FreePostRscElement();

  std::atomic<int> FStatus{0};
  // Only the thread itself touches the send task once it runs.
  std::unique_ptr<TEmailPostResourceElement> FPostRscElement;
};

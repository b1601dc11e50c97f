/*
 * Keeps the state of one download row and carries out the orders given to it. Orders branch on
 * ItemType: an own-thread row is reached by stop requests and thread messages, an engine row
 * through CEFCallBack, without which cancel, pause and resume do nothing. FStatus, FDownloading
 * and FCompleted change under StatusCS; the other fields take no lock here.
 */
#include "resources/downloads/uFileDownloaderThreadListItem.h"

#include "platform/win/Messages.h"
#include "resources/downloads/uDownloaderListItem.h"
#include "resources/downloads/uFileDownloaderChildThread.h"
#include "resources/downloads/uFileDownloaderOwner.h"
#include "storage/core/uMessageNumbers.h"

TFileDownloaderThreadListItem::~TFileDownloaderThreadListItem() {
  // The thread goes first, while StatusCS still admits entry; after MarkDestroyed a reader gets
  // DOWNLOAD_ROW_UNLISTED or false.
  DestroyThread();
  StatusCS.MarkDestroyed();
}

int TFileDownloaderThreadListItem::Status() const {
  const TCSGuard Guard(&StatusCS);
  return Guard ? FStatus : DOWNLOAD_ROW_UNLISTED;
}

void TFileDownloaderThreadListItem::SetStatus(int aValue) {
  const TCSGuard Guard(&StatusCS);
  if (!Guard) return;
  // Completion needs a step up from an unfinished status: 1 to 3 sets FCompleted, while a failed
  // row (4) set to 3 leaves it as it was. No status turns FDownloading on again; CEFResume does
  // that.
  if (FStatus < DOWNLOAD_ROW_FINISHED && aValue == DOWNLOAD_ROW_FINISHED) FCompleted = true;
  if (aValue > DOWNLOAD_ROW_WAITING_LOGIN) FDownloading = false;
  FStatus = aValue;
}

bool TFileDownloaderThreadListItem::Downloading() const {
  const TCSGuard Guard(&StatusCS);
  return Guard && FDownloading;
}

bool TFileDownloaderThreadListItem::Completed() const {
  const TCSGuard Guard(&StatusCS);
  return Guard && FCompleted;
}

bool TFileDownloaderThreadListItem::CheckURL(const QString& aURL, const QString& aOriginalURL) const {
  return CheckURL(aURL) || CheckURL(aOriginalURL);
}

bool TFileDownloaderThreadListItem::CheckURL(const QString& aURL) const {
  // An address the engine did not give (empty) names no download, though a row
  // that has no address before redirects yet holds an empty one as well.
  return !aURL.isEmpty() && (URI == aURL || CEFOriginalURI == aURL);
}

void TFileDownloaderThreadListItem::Cancel() {
  if (ItemType == DOWNLOAD_ITEM_OWN_THREAD) {
    StopAndDisconnect(true);
  } else {
    CEFCancel();
  }
}

void TFileDownloaderThreadListItem::Pause() {
  if (ItemType != DOWNLOAD_ITEM_OWN_THREAD) CEFPause();
}

void TFileDownloaderThreadListItem::Resume() {
  if (ItemType != DOWNLOAD_ITEM_OWN_THREAD) CEFResume();
}

void TFileDownloaderThreadListItem::ResumeDownload(const QString& aHost, const QString& aRealm) {
  if (ItemType == DOWNLOAD_ITEM_OWN_THREAD) {
    // Host and realm are not compared here, so an own-thread row that waits for another login is
    // woken as well.
    ContinueAfterLogin();
  } else if (Status() == DOWNLOAD_ROW_WAITING_LOGIN && CEFHost == aHost && CEFRealm == aRealm) {
    SetStatus(DOWNLOAD_ROW_RUNNING);
  }
}

void TFileDownloaderThreadListItem::StopAndDisconnect(bool aSoftStop) {
  if (!Thread) return;
  Thread->Terminate();
  // The clients of a downloader thread serve that thread alone: it drops its
  // connection itself as it ends. A hard stop breaks off the transfer at once.
  Thread->StopDownload(aSoftStop);
  // Wakes a thread that waits for messages; the stop requests are made before it, so they are in
  // place when it wakes.
  win::PostThreadMessage(ThreadID, win::WM_QUIT, 0, 0);
}

void TFileDownloaderThreadListItem::StopThread() {
  if (ItemType == DOWNLOAD_ITEM_OWN_THREAD) {
    // WaitFor blocks until the thread has ended, so the stop request must come before it.
    if (Thread && Thread->Started()) {
      StopAndDisconnect(true);
      Thread->WaitFor();
    }
  } else {
    CEFCancel();
  }
  DestroyThread();
}

void TFileDownloaderThreadListItem::DestroyThread() {
  // A thread that was never started ends with nothing to wait for.
  Thread.reset();
}

void TFileDownloaderThreadListItem::CopyLastErrorMessage() {
  // Must run before DestroyThread; the copied text then outlives the thread.
  if (ItemType == DOWNLOAD_ITEM_OWN_THREAD && Thread) FLastErrorMessage = Thread->LastErrorMessage();
}

void TFileDownloaderThreadListItem::ContinueAfterLogin() {
  if (Status() != DOWNLOAD_ROW_WAITING_LOGIN || ThreadID == 0) return;
  win::PostThreadMessage(ThreadID, CHILD_RESUME_AUTH_MSG, 0, 0);
  // Leaving the waiting status makes a repeated call return early, so one answered login posts one
  // message.
  SetStatus(DOWNLOAD_ROW_RUNNING);
}

void TFileDownloaderThreadListItem::CEFCancel() {
  if (!CEFCallBack) return;
  CEFCallBack->Cancel();
  // Set at once, without waiting for a report from the engine.
  SetStatus(DOWNLOAD_ROW_CANCELLED);
}

void TFileDownloaderThreadListItem::CEFPause() {
  if (!CEFCallBack) return;
  CEFCallBack->Pause();
  // The lock is taken after the engine call, not around it. FStatus stays as it is, so a paused
  // row differs by FDownloading alone.
  const TCSGuard Guard(&StatusCS);
  if (Guard) FDownloading = false;
}

void TFileDownloaderThreadListItem::CEFResume() {
  if (!CEFCallBack) return;
  CEFCallBack->Resume();
  const TCSGuard Guard(&StatusCS);
  if (Guard) FDownloading = true;
}

void TFileDownloaderThreadListItem::CopyTo(TDownloaderThreadInfo& aInfo) const {
  aInfo.ID = ID;
  aInfo.WorkCount = WorkCount;
  aInfo.WorkCountMax = WorkCountMax;
  aInfo.URI = URI;
  aInfo.FileName = FileName;
  aInfo.FullPath = FullPath;
  aInfo.Directory = Directory;
  aInfo.LastError = FLastErrorMessage;
  aInfo.ThreadCounter = ThreadCounter;
  aInfo.StartTime = StartTime;
  aInfo.Status = Status();
  aInfo.ItemType = ItemType;
  aInfo.CEFSpeed = CEFSpeed;
  aInfo.Downloading = Downloading();
}

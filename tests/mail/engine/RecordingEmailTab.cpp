/*
 * Plays the e-mail tab towards the worker threads: it stores what they hand in and answers their
 * questions from fields a test has set. The data calls take Lock, and many then note the probe's
 * status, so LastStatus tells which step the thread was in. The selection and progress calls also
 * check which thread they run on, because their own fields have no lock. A test that reads the
 * guarded fields while a thread runs must hold Lock as well.
 */
#include "RecordingEmailTab.h"

#include "mail/uArticle.h"
#include "platform/win/Messages.h"

TRecordingEmailTab::~TRecordingEmailTab() = default;

void TRecordingEmailTab::NoteThread() {
  if (std::this_thread::get_id() != FMainThread) OffMainThreadCalls.fetch_add(1);
}

void TRecordingEmailTab::NoteStatus() {
  // The probe runs while Lock is held, so one that took Lock itself would deadlock: std::mutex is
  // not recursive. Without a probe LastStatus keeps its value.
  if (StatusProbe) LastStatus = StatusProbe();
}

void TRecordingEmailTab::SetResponseText(const QString& aResponseText) {
  ResponseTextThread.store(win::GetCurrentThreadId());
  const std::lock_guard Guard(Lock);
  ResponseText = aResponseText;
}

void TRecordingEmailTab::SetEmailConfigList(const TFastList<TEmailConfig>& aConfigList) {
  const std::lock_guard Guard(Lock);
  NoteStatus();
  ++ConfigListCalls;
  ConfigIDs.clear();
  for (int I = 0; I < aConfigList.Count(); ++I) ConfigIDs.append(aConfigList[I]->ID);
}

void TRecordingEmailTab::CopyToEmailConfigList(TFastObjectList<TEmailConfig>&) {
  const std::lock_guard Guard(Lock);
  NoteStatus();
}

void TRecordingEmailTab::SetEmailFolderArray(const TEmailFolderArray& aFolders) {
  const std::lock_guard Guard(Lock);
  NoteStatus();
  FolderCount = static_cast<int>(aFolders.size());
}

void TRecordingEmailTab::SetHeaderArray(qint32 aFolderID, const TEmailHeaderInfoArray& aHeaders) {
  const std::lock_guard Guard(Lock);
  NoteStatus();
  HeadersFolder = aFolderID;
  // Unused slots are not counted: five entries of which three are Used give HeaderCount 3, while
  // Headers keeps all five.
  HeaderCount = 0;
  for (const TEmailHeaderInfo& Header : aHeaders) HeaderCount += Header.Used ? 1 : 0;
  Headers = aHeaders;
}

bool TRecordingEmailTab::SetMessage(std::unique_ptr<TArticle>& aMessage, qint32 aMessageID, qint32, qint32) {
  const std::lock_guard Guard(Lock);
  NoteStatus();
  // A refusal leaves aMessage with the caller. Acceptance records the id and subject and then
  // frees the message, so aMessage is null after true.
  if (!AcceptMessage || !aMessage) return false;
  MessageID = aMessageID;
  MessageSubject = aMessage->Subject();
  aMessage.reset();
  return true;
}

void TRecordingEmailTab::CopyToFilterParameters(TFilterParameters& aFilter) {
  const std::lock_guard Guard(Lock);
  NoteStatus();
  ClearFilterParameters(aFilter);
}

bool TRecordingEmailTab::GetRenameFolderInfo(qint32 aFolderID, QString& aOldName, QString& aNewName) {
  const std::lock_guard Guard(Lock);
  NoteStatus();
  // Answers for the one folder the test chose, and not before a new name is set; on false both
  // output strings stay as they were.
  if (aFolderID != RenameFolder || RenameTo.isEmpty()) return false;
  aOldName.clear();
  aNewName = RenameTo;
  return true;
}

bool TRecordingEmailTab::GetAddFolderInfo(qint32 aParentFolderID, qint32 aAccountID, QString& aName) {
  const std::lock_guard Guard(Lock);
  NoteStatus();
  if (aParentFolderID != AddParent || aAccountID != AddAccount || AddName.isEmpty()) return false;
  aName = AddName;
  return true;
}

void TRecordingEmailTab::CopyFromSignatureInfoArray(const TSignatureInfoArray& aSignatures) {
  const std::lock_guard Guard(Lock);
  NoteStatus();
  Signatures = aSignatures;
}

bool TRecordingEmailTab::CopyToSignatureInfoArray(TSignatureInfoArray& aSignatures) {
  const std::lock_guard Guard(Lock);
  NoteStatus();
  aSignatures = Signatures;
  return true;
}

bool TRecordingEmailTab::GetSelectedMsgIDs(TIntegerDynArray& aIDs) {
  NoteThread();
  {
    const std::lock_guard Guard(Lock);
    NoteStatus();
  }
  // Read after Lock is released: Selection belongs to the main thread, and a call from another
  // thread shows in OffMainThreadCalls.
  aIDs = Selection;
  return !Selection.isEmpty();
}

bool TRecordingEmailTab::GetSelectedMsgUIDs(QStringList& aUIDs, qint32& aFolderID) {
  NoteThread();
  {
    const std::lock_guard Guard(Lock);
    NoteStatus();
  }
  aUIDs = SelectedUIDs;
  aFolderID = SelectedFolder;
  return !SelectedUIDs.isEmpty();
}

bool TRecordingEmailTab::CopyToSearchParameters(TIMAPSearchParameters& aParameters) {
  const std::lock_guard Guard(Lock);
  NoteStatus();
  // Read before the reset below, which makes the hand-over a single one: the next call finds a
  // default object unless a test has set new parameters.
  const bool Pending = SearchParameters.Pending();
  aParameters = SearchParameters;
  SearchParameters = TIMAPSearchParameters();
  return Pending;
}

bool TRecordingEmailTab::HasPendingSearchParameters() {
  const std::lock_guard Guard(Lock);
  return SearchParameters.Pending();
}

void TRecordingEmailTab::ClearSearchParameters() {
  const std::lock_guard Guard(Lock);
  SearchParameters = TIMAPSearchParameters();
}

void TRecordingEmailTab::ShowProgressPnl() {
  NoteThread();
  ++ProgressShown;
}

void TRecordingEmailTab::HideProgressPnl() { NoteThread(); }

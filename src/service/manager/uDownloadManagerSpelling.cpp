// The installed dictionaries and the queue of spelling tasks between the editors'
// windows and the one spell-checker thread. The thread works on its own copy of
// a task, so the queue's lock is never held while words are checked.
#include <algorithm>
#include <exception>

#include "service/manager/uDownloadManager.h"
#include "service/manager/uServiceLog.h"

// Replaces the whole list under the lock, so GetAvlblDics sees either the old dictionaries or the
// new ones, never a mixture.
bool TDownloadManager::SetAvlblDics(const QStringList* aSrcList) {
  const TCSGuard Guard(&AvlblDicsCS);
  if (!Guard || !FAvlblDics || aSrcList == nullptr) return false;
  *FAvlblDics = *aSrcList;
  return true;
}

bool TDownloadManager::GetAvlblDics(QStringList* aDstList) {
  const TCSGuard Guard(&AvlblDicsCS);
  if (!Guard || !FAvlblDics || aDstList == nullptr) return false;
  *aDstList = *FAvlblDics;
  return true;
}

QString TDownloadManager::GetDicName(int aIndex) {
  const TCSGuard Guard(&AvlblDicsCS);
  // The range is checked under the same lock as the read, because the list may have been replaced
  // since the caller counted it. An index outside it gives an empty name.
  if (!Guard || !FAvlblDics || aIndex < 0 || aIndex >= FAvlblDics->size()) return {};
  return FAvlblDics->at(aIndex);
}

// Only posts the request. True means that the message was accepted, not that the dictionaries have
// been found.
bool TDownloadManager::SpellChecker_FindDictionaries(win::HWND aHandle) {
  return PostThreadMsg(ThreadID(TManagedThread::SpellChecker), SPELLCHECK_RELOAD_MSG,
                       static_cast<win::WPARAM>(aHandle), 0);
}

void TDownloadManager::SetSpellingTaskFactory(std::unique_ptr<ISpellingTaskFactory> aFactory) {
  const TCSGuard Guard(&SpellingTaskListCS);
  // The factory is guarded by the task list's lock because the adding methods use it while they
  // hold that lock.
  if (Guard) FSpellingTaskFactory = std::move(aFactory);
}

// The caller must hold SpellingTaskListCS and have checked that the list exists. A factory that
// returned null ends here with false.
bool TDownloadManager::QueueSpellingTask(std::unique_ptr<ISpellingTask> aTask) {
  if (!aTask) return false;
  // The task is marked before it joins the list, since SpellChecker_GetNextSpellingTask takes
  // pending tasks only. It stays queued even if the message below cannot be posted.
  aTask->SetPending(true);
  FSpellingTaskList->push_back(std::move(aTask));
  // One message per task: each runs one task.
  (void)PostThreadMsg(ThreadID(TManagedThread::SpellChecker), SPELLCHECK_NEXTTASK_MSG, 0, 0);
  return true;
}

bool TDownloadManager::SpellChecker_AddSpellingTask(const TSpellingWordList& aWordList, win::HWND aHandle,
                                                    quint32 aTaskID, bool aSingleWord, int aWordIdx, int aWordStart,
                                                    int aWordEnd, const QString& aLanguage) {
  const TCSGuard Guard(&SpellingTaskListCS);
  if (!Guard || !FSpellingTaskList || !FSpellingTaskFactory) return false;
  // A single-word task uses aWordIdx and ignores the range; a word-list task uses aWordStart and
  // aWordEnd and ignores the index. The factory is called with the lock held.
  return QueueSpellingTask(
      aSingleWord ? FSpellingTaskFactory->CreateNextWordTask(aWordList, aHandle, aTaskID, aWordIdx, aLanguage)
                  : FSpellingTaskFactory->CreateWordListTask(aWordList, aHandle, aTaskID, aWordStart, aWordEnd,
                                                             aLanguage));
}

bool TDownloadManager::SpellChecker_AddSpellingTask(const QString& aWord, win::HWND aHandle, quint32 aTaskID,
                                                    const QString& aLanguage) {
  const TCSGuard Guard(&SpellingTaskListCS);
  if (!Guard || !FSpellingTaskList || !FSpellingTaskFactory) return false;
  return QueueSpellingTask(FSpellingTaskFactory->CreateSuggestionsTask(aWord, aHandle, aTaskID, aLanguage));
}

// Hands the thread a copy of the oldest pending task. The original stays pending until
// SpellChecker_SetSpellingTaskCompleted, so asking again before then gives the same task.
bool TDownloadManager::SpellChecker_GetNextSpellingTask(std::unique_ptr<ISpellingTask>& aDstSpellingTask) {
  const TCSGuard Guard(&SpellingTaskListCS);
  if (!Guard || !FSpellingTaskList) return false;
  const auto It = std::find_if(FSpellingTaskList->begin(), FSpellingTaskList->end(),
                               [](const std::unique_ptr<ISpellingTask>& aTask) { return aTask->Pending(); });
  if (It == FSpellingTaskList->end()) return false;
  std::unique_ptr<ISpellingTask> Copy = (*It)->Clone();
  // A failed copy leaves both the queue and the caller's task unchanged.
  if (!Copy) return false;
  aDstSpellingTask = std::move(Copy);
  return true;
}

bool TDownloadManager::SpellChecker_SetSpellingTaskCompleted(const ISpellingTask& aSpellingTask) {
  const TCSGuard Guard(&SpellingTaskListCS);
  if (!Guard || !FSpellingTaskList) return false;
  const auto It = std::find_if(FSpellingTaskList->begin(), FSpellingTaskList->end(),
                               [&](const std::unique_ptr<ISpellingTask>& aTask) {
                                 // The thread returns a copy, so the original is found again by
                                 // window and task number. A finished task with the same pair is
                                 // passed over and keeps its results.
                                 return aTask->Pending() && aTask->Handle() == aSpellingTask.Handle() &&
                                        aTask->TaskID() == aSpellingTask.TaskID();
                               });
  if (It == FSpellingTaskList->end()) return false;
  (*It)->SetPending(false);
  (void)(*It)->CopyResults(aSpellingTask);
  return true;
}

// Gives a finished task's results to its window and removes the task, so they can be collected
// once. False means that the task is unknown, still pending, of another kind, or that the word
// list is too short.
bool TDownloadManager::CollectSpellingTask(TSpellingTaskKind aKind, win::HWND aHandle, quint32 aTaskID,
                                           TSpellingWordList* aWordList, QStringList* aStringList) {
  const TCSGuard Guard(&SpellingTaskListCS);
  if (!Guard || !FSpellingTaskList) return false;
  const auto It = std::find_if(FSpellingTaskList->begin(), FSpellingTaskList->end(),
                               [&](const std::unique_ptr<ISpellingTask>& aTask) {
                                 // The kind must match too, so asking through the wrong one of the
                                 // three copy methods does not use up the task.
                                 return !aTask->Pending() && aTask->Handle() == aHandle &&
                                        aTask->TaskID() == aTaskID && aTask->Kind() == aKind;
                               });
  if (It == FSpellingTaskList->end()) return false;
  const ISpellingTask& Task = **It;
  const int Count = Task.WordCount();
  if (aWordList != nullptr) {
    // The flags go back by position: a shorter list is not the one the task
    // was made from, and the task stays for the right caller.
    if (static_cast<int>(aWordList->size()) < Count) return false;
    // Only the flags are written; the caller's texts stay. For a task of five words, a list of
    // seven gets flags at 0 to 4 and keeps 5 and 6 as they were, while a list of four is refused
    // above.
    for (int I = Count - 1; I >= 0; --I) (*aWordList)[static_cast<std::size_t>(I)].FCorrect = Task.Word(I).FCorrect;
  }
  if (aStringList != nullptr) {
    aStringList->clear();
    // For suggestions the words' texts are the result, and they replace whatever the caller's list
    // held.
    for (int I = 0; I < Count; ++I) aStringList->append(Task.Word(I).FText);
  }
  // Task refers to the element erased here, so everything must have been copied from it first.
  FSpellingTaskList->erase(It);
  return true;
}

bool TDownloadManager::SpellChecker_CopyWordListResults(TSpellingWordList& aWordList, win::HWND aHandle,
                                                        quint32 aTaskID) {
  return CollectSpellingTask(TSpellingTaskKind::WordList, aHandle, aTaskID, &aWordList, nullptr);
}

bool TDownloadManager::SpellChecker_CopyNextWordResults(TSpellingWordList& aWordList, win::HWND aHandle,
                                                        quint32 aTaskID) {
  return CollectSpellingTask(TSpellingTaskKind::NextWord, aHandle, aTaskID, &aWordList, nullptr);
}

bool TDownloadManager::SpellChecker_CopySuggestResults(QStringList& aStringList, win::HWND aHandle, quint32 aTaskID) {
  return CollectSpellingTask(TSpellingTaskKind::Suggestions, aHandle, aTaskID, nullptr, &aStringList);
}

int TDownloadManager::SpellingTaskCount() {
  const TCSGuard Guard(&SpellingTaskListCS);
  // Counts pending tasks and finished ones not yet collected. Zero is also the answer when the
  // lock cannot be taken.
  return Guard && FSpellingTaskList ? static_cast<int>(FSpellingTaskList->size()) : 0;
}

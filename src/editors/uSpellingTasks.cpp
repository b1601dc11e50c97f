/*
 * Fills spelling tasks with copies of the words to check and carries results from a processed task
 * back into another one. The factory methods create a task, let it copy its input together with
 * window and ID, then set the limits and the language. On the way back, word tasks take over flags
 * by position, while a suggestions task takes the whole list.
 */
#include "editors/uSpellingTasks.h"

bool TSpellingTask::CopyResults(const ISpellingTask&) { return false; }

TWordItem TSpellingTask::Word(int aIndex) const {
  if (aIndex < 0 || aIndex >= WordCount()) return {};
  return FWordList[static_cast<std::size_t>(aIndex)];
}

// The language and the pending flag are left as they are.
void TSpellingTask::Initialize() {
  FHandle = 0;
  FTaskID = 0;
  FWordList.clear();
}

// Both tests come before the first write, so a refused source changes nothing. Texts are not
// compared: the copy must have kept the order of its words.
bool TSpellingTask::CopyFlags(const ISpellingTask& aSrc) {
  if (aSrc.Kind() != Kind() || aSrc.WordCount() != WordCount()) return false;
  for (int I = 0; I < WordCount(); ++I) FWordList[static_cast<std::size_t>(I)].FCorrect = aSrc.Word(I).FCorrect;
  return true;
}

void TSpellingTask_WordList::CopyFromWordList(const TWordList& aSrcWordList, win::HWND aHandle, quint32 aTaskID) {
  Initialize();
  FWordList = aSrcWordList;
  FHandle = aHandle;
  FTaskID = aTaskID;
}

bool TSpellingTask_Suggestions::CopyResults(const ISpellingTask& aSrc) {
  if (aSrc.Kind() != TSpellingTaskKind::Suggestions) return false;
  // The number of words may differ here, as the list is replaced as a whole. The source must be
  // another object, since the own list is emptied first.
  FWordList.clear();
  for (int I = 0; I < aSrc.WordCount(); ++I) FWordList.push_back(aSrc.Word(I));
  return true;
}

void TSpellingTask_Suggestions::Initialize() {
  TSpellingTask::Initialize();
  FMisspelledWord.clear();
}

void TSpellingTask_Suggestions::CopyFromWord(const QString& aMisspelledWord, win::HWND aHandle, quint32 aTaskID) {
  // Has to come first: it clears the word, the window and the ID that are set below.
  Initialize();
  FMisspelledWord = aMisspelledWord;
  FHandle = aHandle;
  FTaskID = aTaskID;
}

void TSpellingTask_NextWord::CopyFromWordList(const TWordList& aSrcWordList, win::HWND aHandle, quint32 aTaskID) {
  Initialize();
  FWordList = aSrcWordList;
  FHandle = aHandle;
  FTaskID = aTaskID;
}

std::unique_ptr<ISpellingTask> TSpellingTaskFactory::CreateWordListTask(const TWordList& aWords, win::HWND aHandle,
                                                                        quint32 aTaskID, int aWordStart,
                                                                        int aWordEnd, const QString& aLanguage) {
  auto Task = std::make_unique<TSpellingTask_WordList>();
  Task->CopyFromWordList(aWords, aHandle, aTaskID);
  Task->FWordListStart = aWordStart;
  Task->FWordListEnd = aWordEnd;
  Task->SetLanguage(aLanguage);
  return Task;
}

std::unique_ptr<ISpellingTask> TSpellingTaskFactory::CreateNextWordTask(const TWordList& aWords, win::HWND aHandle,
                                                                        quint32 aTaskID, int aWordIdx,
                                                                        const QString& aLanguage) {
  auto Task = std::make_unique<TSpellingTask_NextWord>();
  Task->CopyFromWordList(aWords, aHandle, aTaskID);
  // A character position in the text, not an index into aWords.
  Task->FWordIdx = aWordIdx;
  Task->SetLanguage(aLanguage);
  return Task;
}

std::unique_ptr<ISpellingTask> TSpellingTaskFactory::CreateSuggestionsTask(const QString& aWord, win::HWND aHandle,
                                                                           quint32 aTaskID,
                                                                           const QString& aLanguage) {
  auto Task = std::make_unique<TSpellingTask_Suggestions>();
  Task->CopyFromWord(aWord, aHandle, aTaskID);
  Task->SetLanguage(aLanguage);
  return Task;
}

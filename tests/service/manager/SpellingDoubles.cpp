/*
 * Runs spelling tasks against fixed answers on a thread driven by messages. The factory fills a
 * task with its kind, window, ID and language, and Execute waits for a next-task message, obtains
 * a task from the manager and passes it to RunTask. The finished task goes back to the manager
 * first; if that succeeds, the window is told by a message that depends on the task's kind.
 * CopyResults carries the verdicts or suggestions from one task into another of the same kind.
 */
#include "SpellingDoubles.h"

#include "platform/win/Messages.h"
#include "service/manager/uDownloadManager.h"

namespace {

constexpr win::UINT kUpdateLanguagesSubmenuMsg = 0x8028;

// Base has no message of its own and falls to the word-list one.
win::UINT ResultMessage(TSpellingTaskKind aKind) {
  switch (aKind) {
    case TSpellingTaskKind::Suggestions:
      return SPELLCHECK_SUGGESTIONS_DONE_MSG;
    case TSpellingTaskKind::NextWord:
      return SPELLCHECK_NEXTWORD_DONE_MSG;
    default:
      return SPELLCHECK_WORDLIST_DONE_MSG;
  }
}

std::unique_ptr<TSpellingTaskDouble> NewTask(TSpellingTaskKind aKind, win::HWND aHandle, quint32 aTaskID,
                                             const QString& aLanguage) {
  auto Task = std::make_unique<TSpellingTaskDouble>();
  Task->FKind = aKind;
  Task->FHandle = aHandle;
  Task->FTaskID = aTaskID;
  Task->FLanguage = aLanguage;
  return Task;
}

}  // namespace

// Returns false and leaves this task unchanged when the source is of another class or kind or,
// except for suggestions, has a different number of words.
bool TSpellingTaskDouble::CopyResults(const ISpellingTask& aSrc) {
  const auto* Source = dynamic_cast<const TSpellingTaskDouble*>(&aSrc);
  if (Source == nullptr || Source->FKind != FKind) return false;
  if (FKind == TSpellingTaskKind::Suggestions) {
    // The whole list is taken, because a suggestions task is created with an empty one and has
    // nothing to match by index.
    FWordList = Source->FWordList;
    return true;
  }
  if (Source->FWordList.size() != FWordList.size()) return false;
  // Verdicts are matched by index alone, so this task keeps its own texts and positions.
  for (std::size_t I = 0; I < FWordList.size(); ++I) FWordList[I].FCorrect = Source->FWordList[I].FCorrect;
  return true;
}

std::unique_ptr<ISpellingTask> TSpellingTaskFactoryDouble::CreateWordListTask(const TSpellingWordList& aWords,
                                                                              win::HWND aHandle, quint32 aTaskID,
                                                                              int aWordStart, int aWordEnd,
                                                                              const QString& aLanguage) {
  auto Task = NewTask(TSpellingTaskKind::WordList, aHandle, aTaskID, aLanguage);
  Task->FWordList = aWords;
  Task->FWordListStart = aWordStart;
  Task->FWordListEnd = aWordEnd;
  return Task;
}

std::unique_ptr<ISpellingTask> TSpellingTaskFactoryDouble::CreateNextWordTask(const TSpellingWordList& aWords,
                                                                              win::HWND aHandle, quint32 aTaskID,
                                                                              int aWordIdx,
                                                                              const QString& aLanguage) {
  auto Task = NewTask(TSpellingTaskKind::NextWord, aHandle, aTaskID, aLanguage);
  Task->FWordList = aWords;
  Task->FWordIdx = aWordIdx;
  return Task;
}

std::unique_ptr<ISpellingTask> TSpellingTaskFactoryDouble::CreateSuggestionsTask(const QString& aWord,
                                                                                 win::HWND aHandle, quint32 aTaskID,
                                                                                 const QString& aLanguage) {
  auto Task = NewTask(TSpellingTaskKind::Suggestions, aHandle, aTaskID, aLanguage);
  Task->FMisspelledWord = aWord;
  return Task;
}

QSet<QString> TSpellCheckerThreadDouble::Known() {
  return {QStringLiteral("the"), QStringLiteral("cat"), QStringLiteral("sat")};
}

QStringList TSpellCheckerThreadDouble::Suggestions() { return {QStringLiteral("cat"), QStringLiteral("cot")}; }

QStringList TSpellCheckerThreadDouble::Dictionaries() { return {QStringLiteral("en_US"), QStringLiteral("fr_FR")}; }

QStringList TSpellCheckerThreadDouble::Languages() const {
  // The copy is made under the lock, since Execute may be appending on its own thread.
  const std::lock_guard Guard(FLock);
  return FLanguages;
}

void TSpellCheckerThreadDouble::RunTask(TSpellingTaskDouble& aTask) const {
  const QSet<QString> Words = Known();
  switch (aTask.FKind) {
    case TSpellingTaskKind::WordList:
      for (TSpellingWord& Word : aTask.FWordList) {
        // Both limits are inclusive, so a word touching the range is checked: for 3 to 7, "the" at
        // 0 ends at 3 and counts, while a word at 8 keeps its old verdict.
        if (Word.FIdx + Word.FText.size() >= aTask.FWordListStart && Word.FIdx <= aTask.FWordListEnd)
          Word.FCorrect = Words.contains(Word.FText);
      }
      break;
    case TSpellingTaskKind::Suggestions:
      // Clearing first keeps a repeated run from doubling the list.
      aTask.FWordList.clear();
      for (const QString& Suggestion : Suggestions()) aTask.FWordList.push_back({Suggestion, 0, true});
      break;
    case TSpellingTaskKind::NextWord:
      for (TSpellingWord& Word : aTask.FWordList) {
        // Skips words that end at or before the index: with index 3, "the" at 0 is passed over.
        // The first unknown word after that is marked and ends the search; if there is none, no
        // verdict changes.
        if (Word.FIdx + Word.FText.size() <= aTask.FWordIdx || Words.contains(Word.FText)) continue;
        Word.FCorrect = false;
        break;
      }
      break;
    case TSpellingTaskKind::Base:
      break;
  }
}

void TSpellCheckerThreadDouble::Execute() {
  win::MSG Msg{};
  // As in Win32, peeking creates the thread's message queue, so messages posted to the thread
  // before the first GetMessage are not lost.
  win::PeekMessage(Msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
  const QStringList Found = Dictionaries();
  (void)FManager.SetAvlblDics(&Found);
  std::unique_ptr<ISpellingTask> Task;
  // GetMessage blocks, so Terminated() is looked at again only when a message has arrived; a quit
  // message also ends the loop.
  while (!Terminated() && win::GetMessage(Msg, 0, 0, 0)) {
    if (Msg.message == SPELLCHECK_RELOAD_MSG) {
      (void)FManager.SetAvlblDics(&Found);
      // wParam carries the window to notify after a reload, with zero meaning none.
      if (Msg.wParam != 0) win::PostMessage(static_cast<win::HWND>(Msg.wParam), kUpdateLanguagesSubmenuMsg, 0, 0);
      continue;
    }
    if (Msg.message != SPELLCHECK_NEXTTASK_MSG || !FManager.SpellChecker_GetNextSpellingTask(Task)) continue;
    auto* Copy = dynamic_cast<TSpellingTaskDouble*>(Task.get());
    if (Copy == nullptr) continue;
    {
      // The language is recorded before the answer is posted, so a window that has its answer
      // finds the language in the list. The lock is not held while the task runs.
      const std::lock_guard Guard(FLock);
      FLanguages.append(Copy->FLanguage);
    }
    RunTask(*Copy);
    // Results are stored before the message goes out, so they are there when the window reacts. A
    // refused task sends nothing.
    if (FManager.SpellChecker_SetSpellingTaskCompleted(*Copy))
      win::PostMessage(Copy->FHandle, ResultMessage(Copy->FKind), Copy->FTaskID, 0);
  }
}

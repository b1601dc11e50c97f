/*
 * Runs a message loop on a thread of its own: one message makes it fetch a task from the host,
 * work on its words and hand the outcome back, another repeats the dictionary search. The loop
 * starts after a first search, which needs both the checker and the host. FStatus is atomic
 * because Status can be read from other threads while Execute and ProcessNextTask write it.
 */
#include "editors/uSpellCheckerThread.h"

#include <QLoggingCategory>
#include <exception>

#include "platform/win/Messages.h"

Q_LOGGING_CATEGORY(lcSpellChecker, "quill.editors.spelling")

TSpellCheckerThread::TSpellCheckerThread(ISpellCheckerHost* aHost)
    : FSpellChecker(std::make_unique<TSpellChecker>()), FHost(aHost) {}

TSpellCheckerThread::~TSpellCheckerThread() {
  // The body uses the checker; it ends before the checker goes.
  if (Started() && !Finished()) {
    Terminate();
    WaitFor();
  }
}

// GetMessage returns zero on WM_QUIT, so Execute leaves its loop even with no task to come.
void TSpellCheckerThread::TerminatedSet() {
  // Wakes the loop when it waits for a message.
  (void)win::PostThreadMessage(ThreadID(), win::WM_QUIT, 0, 0);
}

void TSpellCheckerThread::Execute() {
  win::MSG Msg;
  // Windows creates a thread's message queue at its first message call. Without this peek,
  // messages posted during the dictionary search could be refused; PM_NOREMOVE leaves the queue
  // untouched.
  win::PeekMessage(Msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
  if (!FindDictionaries(0)) {
    FStatus = TSpellCheckerStatus::Failed;
    return;
  }
  FStatus = TSpellCheckerStatus::Idle;
  while (!Terminated() && win::GetMessage(Msg, 0, 0, 0)) {
    if (Msg.message == SPELLCHECK_NEXTTASK_MSG) {
      ProcessNextTask();
    } else if (Msg.message == SPELLCHECK_RELOAD_MSG) {
      (void)FindDictionaries(static_cast<win::HWND>(Msg.wParam));
    }
    win::DispatchMessage(Msg);
  }
}

bool TSpellCheckerThread::FindDictionaries(win::HWND aReplyWindow) {
  if (!FSpellChecker || FHost == nullptr) return false;
  FSpellChecker->SetDicPath(FHost->DefaultDicPath());
  FSpellChecker->SetSystemDicPath(FHost->SystemDicPath());
  // No dictionary installed is no failure: the host's list stays as it was.
  if (FSpellChecker->FindDictioneries()) (void)FHost->SetAvlblDics(FSpellChecker->AvlblDics());
  if (aReplyWindow != 0) (void)win::PostMessage(aReplyWindow, UPDATE_LANGUAGES_SUBMENU_MSG, 0, 0);
  return true;
}

void TSpellCheckerThread::ProcessNextTask() {
  FStatus = TSpellCheckerStatus::Running;
  {
    std::unique_ptr<ISpellingTask> Task;
    if (!Terminated() && FSpellChecker && FHost != nullptr && FHost->GetNextSpellingTask(Task) && Task) {
      auto* Own = dynamic_cast<TSpellingTask*>(Task.get());
      if (Own != nullptr) {
        bool Finished = true;
        Finished = RunSpellingTask(*Own);
        // The window hears of the task after the host has taken the results. A refused or
        // interrupted task ends without a message.
        if (Finished && !Terminated() && FHost->SetSpellingTaskCompleted(*Own))
          (void)win::PostMessage(Own->Handle(), Own->ResultMessage(), Own->TaskID(), 0);
      }
    }
  }
  FStatus = TSpellCheckerStatus::Idle;
}

bool TSpellCheckerThread::RunSpellingTask(TSpellingTask& aTask) {
  FSpellChecker->SetLanguage(aTask.Language());
  TWordList& Words = aTask.WordList();
  switch (aTask.Kind()) {
    case TSpellingTaskKind::WordList: {
      const auto& Task = static_cast<const TSpellingTask_WordList&>(aTask);
      for (auto It = Words.rbegin(); It != Words.rend(); ++It) {
        if (Terminated()) return false;
        // Both limits are inclusive and touching is enough: a word at 10 with 4 characters counts
        // for a range starting at 14. Words outside keep the flag they came with.
        if (It->FIdx + It->FText.size() >= Task.FWordListStart && It->FIdx <= Task.FWordListEnd)
          It->FCorrect = FSpellChecker->CheckSpelling(It->FText);
      }
      return true;
    }
    case TSpellingTaskKind::Suggestions: {
      const auto& Task = static_cast<const TSpellingTask_Suggestions&>(aTask);
      QStringList Suggestions;
      Words.clear();
      if (FSpellChecker->GetSuggestions(Task.FMisspelledWord, &Suggestions)) {
        for (const QString& Text : Suggestions) Words.push_back(TWordItem{Text, 0, true});
      }
      return !Terminated();
    }
    case TSpellingTaskKind::NextWord: {
      const auto& Task = static_cast<const TSpellingTask_NextWord&>(aTask);
      for (TWordItem& Word : Words) {
        if (Terminated()) return false;
        // FWordIdx is a character position. With 8, a 3-letter word at 5 ends at 8 and is skipped,
        // one at 6 is checked; the search stops at the first misspelling.
        if (Word.FIdx + Word.FText.size() <= Task.FWordIdx) continue;
        if (FSpellChecker->CheckSpelling(Word.FText)) continue;
        Word.FCorrect = false;
        break;
      }
      return true;
    }
    case TSpellingTaskKind::Base:
      break;
  }
  return true;
}

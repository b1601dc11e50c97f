#pragma once
// The spelling tasks as the service object queues them between the editors and
// the spell-checker thread. The task kinds (a range of words, the suggestions
// for one word, the next misspelled word) are the editors' own; their library
// implements these interfaces and the program registers the factory. Without a
// factory no task is queued.
#include <QString>
#include <QtGlobal>
#include <memory>
#include <vector>

#include "platform/win/WinTypes.h"

// One word of an editor's text: the word, its 0-based character position in the
// text and whether it is spelled right.
struct TSpellingWord {
  QString FText;
  int FIdx = 0;
  bool FCorrect = true;
};
using TSpellingWordList = std::vector<TSpellingWord>;

enum class TSpellingTaskKind { Base, WordList, Suggestions, NextWord };

class ISpellingTask {
 public:
  virtual ~ISpellingTask() = default;
  virtual TSpellingTaskKind Kind() const = 0;
  // The window told with the result message, and the identifier it chose.
  virtual win::HWND Handle() const = 0;
  virtual quint32 TaskID() const = 0;
  // True from creation until the spell-checker thread has stored its results.
  virtual bool Pending() const = 0;
  virtual void SetPending(bool aValue) = 0;
  // A new task of the same kind filled from this one, for the spell-checker
  // thread to work on without the queue's lock.
  virtual std::unique_ptr<ISpellingTask> Clone() const = 0;
  // Takes the results of a processed copy; false when it is of another kind (or,
  // for the word kinds, holds another number of words).
  virtual bool CopyResults(const ISpellingTask& aSrc) = 0;
  // The task's words, or the suggestions of a suggestions task once processed.
  virtual int WordCount() const = 0;
  virtual TSpellingWord Word(int aIndex) const = 0;
};

class ISpellingTaskFactory {
 public:
  virtual ~ISpellingTaskFactory() = default;
  // Each answers a pending task with copies of the words; null when none can be made.
  virtual std::unique_ptr<ISpellingTask> CreateWordListTask(const TSpellingWordList& aWords, win::HWND aHandle,
                                                            quint32 aTaskID, int aWordStart, int aWordEnd,
                                                            const QString& aLanguage) = 0;
  virtual std::unique_ptr<ISpellingTask> CreateNextWordTask(const TSpellingWordList& aWords, win::HWND aHandle,
                                                            quint32 aTaskID, int aWordIdx,
                                                            const QString& aLanguage) = 0;
  virtual std::unique_ptr<ISpellingTask> CreateSuggestionsTask(const QString& aWord, win::HWND aHandle,
                                                               quint32 aTaskID, const QString& aLanguage) = 0;
};

// The spell-checker thread's commands and its answers to a task's window (WPARAM:
// the task ID).
constexpr win::UINT SPELLCHECK_NEXTTASK_MSG = 0x8480;
constexpr win::UINT SPELLCHECK_WORDLIST_DONE_MSG = 0x8481;
constexpr win::UINT SPELLCHECK_SUGGESTIONS_DONE_MSG = 0x8482;
constexpr win::UINT SPELLCHECK_NEXTWORD_DONE_MSG = 0x8483;
// WPARAM: the window told when dictionaries were found (may be 0).
constexpr win::UINT SPELLCHECK_RELOAD_MSG = 0x8484;

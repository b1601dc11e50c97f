#pragma once
// The three kinds of spelling task the editors queue at the service object: the
// words of a range (the live check), the suggestions for one word (the spell-check
// dialog) and the next misspelled word from a position (the dialog's walk).
#include <QString>
#include <climits>

#include "editors/uWordItem.h"

// The base task: its words, the window told with the result message and the
// ID that window chose, and the dictionary's language.
class TSpellingTask : public ISpellingTask {
 public:
  TSpellingTask() = default;
  TSpellingTask(const TSpellingTask&) = default;
  TSpellingTask& operator=(const TSpellingTask&) = default;

  TSpellingTaskKind Kind() const override { return TSpellingTaskKind::Base; }
  win::HWND Handle() const override { return FHandle; }
  quint32 TaskID() const override { return FTaskID; }
  bool Pending() const override { return FPending; }
  void SetPending(bool aValue) override { FPending = aValue; }
  std::unique_ptr<ISpellingTask> Clone() const override { return std::make_unique<TSpellingTask>(*this); }
  // The base kind has no results.
  bool CopyResults(const ISpellingTask& aSrc) override;
  int WordCount() const override { return static_cast<int>(FWordList.size()); }
  TWordItem Word(int aIndex) const override;

  virtual win::UINT ResultMessage() const { return SPELLCHECK_WORDLIST_DONE_MSG; }
  // Handle and ID 0, no words.
  virtual void Initialize();

  const QString& Language() const { return FLanguage; }
  void SetLanguage(const QString& aValue) { FLanguage = aValue; }
  TWordList& WordList() { return FWordList; }
  const TWordList& WordList() const { return FWordList; }

 protected:
  // The flags of a processed copy of the same kind with as many words, by position.
  bool CopyFlags(const ISpellingTask& aSrc);

  TWordList FWordList;
  win::HWND FHandle = 0;
  quint32 FTaskID = 0;
  QString FLanguage;
  bool FPending = true;
};

class TSpellingTask_WordList : public TSpellingTask {
 public:
  TSpellingTaskKind Kind() const override { return TSpellingTaskKind::WordList; }
  std::unique_ptr<ISpellingTask> Clone() const override { return std::make_unique<TSpellingTask_WordList>(*this); }
  bool CopyResults(const ISpellingTask& aSrc) override { return CopyFlags(aSrc); }
  win::UINT ResultMessage() const override { return SPELLCHECK_WORDLIST_DONE_MSG; }
  void CopyFromWordList(const TWordList& aSrcWordList, win::HWND aHandle, quint32 aTaskID);

  int FWordListStart = 0;
  int FWordListEnd = INT_MAX;
};

class TSpellingTask_Suggestions : public TSpellingTask {
 public:
  TSpellingTaskKind Kind() const override { return TSpellingTaskKind::Suggestions; }
  std::unique_ptr<ISpellingTask> Clone() const override {
    return std::make_unique<TSpellingTask_Suggestions>(*this);
  }
  // The suggestions of a processed suggestions task replace the own list.
  bool CopyResults(const ISpellingTask& aSrc) override;
  win::UINT ResultMessage() const override { return SPELLCHECK_SUGGESTIONS_DONE_MSG; }
  void Initialize() override;
  void CopyFromWord(const QString& aMisspelledWord, win::HWND aHandle, quint32 aTaskID);

  QString FMisspelledWord;
};

class TSpellingTask_NextWord : public TSpellingTask {
 public:
  TSpellingTaskKind Kind() const override { return TSpellingTaskKind::NextWord; }
  std::unique_ptr<ISpellingTask> Clone() const override { return std::make_unique<TSpellingTask_NextWord>(*this); }
  bool CopyResults(const ISpellingTask& aSrc) override { return CopyFlags(aSrc); }
  win::UINT ResultMessage() const override { return SPELLCHECK_NEXTWORD_DONE_MSG; }
  void CopyFromWordList(const TWordList& aSrcWordList, win::HWND aHandle, quint32 aTaskID);

  int FWordIdx = 0;
};

// What the service object queues: the program registers one at start-up.
class TSpellingTaskFactory : public ISpellingTaskFactory {
 public:
  std::unique_ptr<ISpellingTask> CreateWordListTask(const TWordList& aWords, win::HWND aHandle, quint32 aTaskID,
                                                    int aWordStart, int aWordEnd, const QString& aLanguage) override;
  std::unique_ptr<ISpellingTask> CreateNextWordTask(const TWordList& aWords, win::HWND aHandle, quint32 aTaskID,
                                                    int aWordIdx, const QString& aLanguage) override;
  std::unique_ptr<ISpellingTask> CreateSuggestionsTask(const QString& aWord, win::HWND aHandle, quint32 aTaskID,
                                                       const QString& aLanguage) override;
};

#pragma once
// Stand-ins for the editors' spelling tasks and the spell-checker thread, so that
// the service object's task queue runs its whole cycle: a window queues, the
// thread takes a copy, checks it against a fixed word list and stores the
// results, the window collects them.
#include <QSet>
#include <QStringList>
#include <memory>
#include <mutex>

#include "foundation/uBaseThread.h"
#include "service/manager/uSpellingTaskLink.h"

class TDownloadManager;

class TSpellingTaskDouble final : public ISpellingTask {
 public:
  TSpellingTaskKind FKind = TSpellingTaskKind::Base;
  TSpellingWordList FWordList;
  win::HWND FHandle = 0;
  quint32 FTaskID = 0;
  QString FLanguage;
  bool FPending = true;
  int FWordListStart = 0;
  int FWordListEnd = 2147483647;
  int FWordIdx = 0;
  QString FMisspelledWord;

  TSpellingTaskKind Kind() const override { return FKind; }
  win::HWND Handle() const override { return FHandle; }
  quint32 TaskID() const override { return FTaskID; }
  bool Pending() const override { return FPending; }
  void SetPending(bool aValue) override { FPending = aValue; }
  std::unique_ptr<ISpellingTask> Clone() const override { return std::make_unique<TSpellingTaskDouble>(*this); }
  bool CopyResults(const ISpellingTask& aSrc) override;
  int WordCount() const override { return static_cast<int>(FWordList.size()); }
  TSpellingWord Word(int aIndex) const override { return FWordList.at(static_cast<std::size_t>(aIndex)); }
};

class TSpellingTaskFactoryDouble final : public ISpellingTaskFactory {
 public:
  std::unique_ptr<ISpellingTask> CreateWordListTask(const TSpellingWordList& aWords, win::HWND aHandle,
                                                    quint32 aTaskID, int aWordStart, int aWordEnd,
                                                    const QString& aLanguage) override;
  std::unique_ptr<ISpellingTask> CreateNextWordTask(const TSpellingWordList& aWords, win::HWND aHandle,
                                                    quint32 aTaskID, int aWordIdx, const QString& aLanguage) override;
  std::unique_ptr<ISpellingTask> CreateSuggestionsTask(const QString& aWord, win::HWND aHandle, quint32 aTaskID,
                                                       const QString& aLanguage) override;
};

// The spell-checker thread with a checker that knows the words of Known() and
// suggests Suggestions() for any word. It looks for dictionaries by answering
// Dictionaries(). Each next-task command runs one task.
class TSpellCheckerThreadDouble final : public TBaseThread {
 public:
  explicit TSpellCheckerThreadDouble(TDownloadManager& aManager) : FManager(aManager) {}
  ~TSpellCheckerThreadDouble() override { WaitFor(); }
  static QSet<QString> Known();
  static QStringList Suggestions();
  static QStringList Dictionaries();
  // The languages of the tasks run, in order; read once the thread has answered.
  QStringList Languages() const;

 protected:
  void Execute() override;

 private:
  void RunTask(TSpellingTaskDouble& aTask) const;
  TDownloadManager& FManager;
  mutable std::mutex FLock;  // guards FLanguages
  QStringList FLanguages;
};

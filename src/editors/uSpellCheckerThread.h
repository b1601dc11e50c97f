#pragma once
// The one thread that checks spelling: it takes the service object's spelling
// tasks one by one (as copies), runs them against the Hunspell-backed checker,
// stores the results back into the queued task and posts the result message to
// the task's window. It also lists the installed dictionaries at its start and
// whenever it is asked to look again.
#include <QStringList>
#include <atomic>
#include <memory>

#include "editors/uHunSpell.h"
#include "editors/uSpellingTasks.h"
#include "platform/win/Thread.h"

// What the thread needs of the service object; the program implements it over
// the central service object.
class ISpellCheckerHost {
 public:
  virtual ~ISpellCheckerHost() = default;
  // The dictionary folder, ending in a path delimiter.
  virtual QString DefaultDicPath() = 0;
  // The system's dictionary folder, ending in a path delimiter.
  virtual QString SystemDicPath() = 0;
  virtual bool SetAvlblDics(const QStringList& aList) = 0;
  virtual bool GetNextSpellingTask(std::unique_ptr<ISpellingTask>& aDstSpellingTask) = 0;
  virtual bool SetSpellingTaskCompleted(const ISpellingTask& aSpellingTask) = 0;
};

// Posted to a window by the thread after a reload: the dictionary list is new.
constexpr win::UINT UPDATE_LANGUAGES_SUBMENU_MSG = 0x8028;

enum class TSpellCheckerStatus { Idle = 0, Starting = 1, Running = 2, Failed = 3 };

class TSpellCheckerThread : public win::TThread {
 public:
  explicit TSpellCheckerThread(ISpellCheckerHost* aHost);
  ~TSpellCheckerThread() override;

  TSpellCheckerStatus Status() const { return FStatus.load(); }

 protected:
  void Execute() override;
  void TerminatedSet() override;

 private:
  bool FindDictionaries(win::HWND aReplyWindow);
  void ProcessNextTask();
  // False when the thread was terminated while the task ran.
  bool RunSpellingTask(TSpellingTask& aTask);

  std::atomic<TSpellCheckerStatus> FStatus{TSpellCheckerStatus::Starting};
  std::unique_ptr<TSpellChecker> FSpellChecker;
  ISpellCheckerHost* const FHost;
};

#pragma once
// The central service object's installed dictionaries and spelling tasks as the
// editors, their spell-check dialog and the tabs with a dictionary menu use them:
// tasks are queued here for the spell-checker thread and their results collected
// by the window that queued them. The service object implements it; any thread.
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/win/WinTypes.h"
#include "service/manager/uSpellingTaskLink.h"

class IResourceWindowOwner;
class TDownloadManager;

class ISpellingCalls {
 public:
  // The spell-checker thread's finding replaces the list (both must exist).
  virtual bool SetAvlblDics(const QStringList* aSrcList) = 0;
  // The installed dictionaries replace aDstList's contents.
  virtual bool GetAvlblDics(QStringList* aDstList) = 0;
  // Empty outside the list.
  virtual QString GetDicName(int aIndex) = 0;
  // Asks the spell-checker thread to look for dictionaries again; it tells
  // aHandle when it found some.
  virtual bool SpellChecker_FindDictionaries(win::HWND aHandle) = 0;
  // The maker of the editors' task kinds; the program registers it.
  virtual void SetSpellingTaskFactory(std::unique_ptr<ISpellingTaskFactory> aFactory) = 0;
  // Queue a pending task (the next misspelled word after aWordIdx when
  // aSingleWord, else the words of aWordStart to aWordEnd; or the suggestions for
  // aWord) and wake the spell-checker thread, one message per task. False when
  // nothing was queued.
  [[nodiscard]] virtual bool SpellChecker_AddSpellingTask(const TSpellingWordList& aWordList, win::HWND aHandle,
                                                          quint32 aTaskID, bool aSingleWord, int aWordIdx,
                                                          int aWordStart, int aWordEnd, const QString& aLanguage) = 0;
  [[nodiscard]] virtual bool SpellChecker_AddSpellingTask(const QString& aWord, win::HWND aHandle, quint32 aTaskID,
                                                          const QString& aLanguage) = 0;
  // Spell-checker thread: a copy of the first pending task replaces
  // aDstSpellingTask; the queued task stays pending. False when none waits.
  [[nodiscard]] virtual bool SpellChecker_GetNextSpellingTask(std::unique_ptr<ISpellingTask>& aDstSpellingTask) = 0;
  // Spell-checker thread: the first pending task of the same window and ID takes
  // the processed copy's results and stops being pending.
  [[nodiscard]] virtual bool SpellChecker_SetSpellingTaskCompleted(const ISpellingTask& aSpellingTask) = 0;
  // The window collects a finished task of its own, which leaves the queue: the
  // flags by position into aWordList (which holds at least the task's words),
  // or the suggestions into aStringList. False when no such task is finished.
  [[nodiscard]] virtual bool SpellChecker_CopyWordListResults(TSpellingWordList& aWordList, win::HWND aHandle,
                                                              quint32 aTaskID) = 0;
  [[nodiscard]] virtual bool SpellChecker_CopyNextWordResults(TSpellingWordList& aWordList, win::HWND aHandle,
                                                              quint32 aTaskID) = 0;
  [[nodiscard]] virtual bool SpellChecker_CopySuggestResults(QStringList& aStringList, win::HWND aHandle,
                                                             quint32 aTaskID) = 0;
  // The dictionary of the language with this description, for a form that is
  // told when it is in place; false for an unknown description.
  virtual bool LoadDictionary(IResourceWindowOwner* aForm, const QString& aDescription) = 0;

 protected:
  ~ISpellingCalls() = default;
};

// The central object as its spelling calls; nullptr for a null manager.
ISpellingCalls* SpellingCalls(TDownloadManager* aManager);
// The data folder's "dict" folder, where the spell checker looks for dictionaries;
// ends in a path delimiter.
QString DefaultDictionaryPath();

// The service object's queue of spelling tasks: queued by a window, taken as a
// copy and completed by the spell-checker thread (a double with a fixed word
// list), collected once by the window; and the list of installed dictionaries.
#include <gtest/gtest.h>

#include "ManagerTestDoubles.h"
#include "SpellingDoubles.h"
#include "service/manager/uDownloadManager.h"
#include "platform/win/Messages.h"
#include "support/ReplyWindow.h"

namespace {

constexpr win::UINT kUpdateLanguagesSubmenuMsg = 0x8028;

// "the cta sat dgo": the second and the fourth word are misspelled.
TSpellingWordList Sentence() {
  return {{QStringLiteral("the"), 0, true},
          {QStringLiteral("cta"), 4, true},
          {QStringLiteral("sat"), 8, true},
          {QStringLiteral("dgo"), 12, true}};
}

std::vector<bool> Flags(const TSpellingWordList& aWords) {
  std::vector<bool> Result;
  for (const TSpellingWord& Word : aWords) Result.push_back(Word.FCorrect);
  return Result;
}

class SpellingTasks : public testing::Test {
 protected:
  SpellingTasks() { Manager.SetSpellingTaskFactory(std::make_unique<TSpellingTaskFactoryDouble>()); }
  // The spell-checker thread of the double; without it the test itself plays the thread.
  TSpellCheckerThreadDouble& StartChecker() {
    Manager.SetThreadFactory(TManagedThread::SpellChecker, [this](TDownloadManager& aManager) {
      auto Thread = std::make_unique<TSpellCheckerThreadDouble>(aManager);
      FChecker = Thread.get();
      return std::unique_ptr<win::TThread>(std::move(Thread));
    });
    Manager.StartThread(TManagedThread::SpellChecker);
    // Posts reach the thread once its queue exists.
    EXPECT_TRUE(win::RunUntil(
        [&] { return win::PostThreadMessage(Manager.ThreadID(TManagedThread::SpellChecker), win::WM_APP, 0, 0); },
        5000));
    return *FChecker;
  }

  TPrivateDataFolders Folders;
  TMainModuleDouble Owner;
  TDownloadManager Manager{&Owner};
  TReplyWindow Window;
  TSpellCheckerThreadDouble* FChecker = nullptr;
};

}  // namespace

TEST_F(SpellingTasks, EachKindRunsTheWholeCycleAndIsCollectedOnce) {
  TSpellCheckerThreadDouble& Checker = StartChecker();
  const win::HWND Handle = Window.Handle();

  // A range of words: the fourth lies beyond the range and keeps its flag.
  TSpellingWordList Words = Sentence();
  ASSERT_TRUE(Manager.SpellChecker_AddSpellingTask(Words, Handle, 7, false, 0, 0, 9, QStringLiteral("en_US")));
  ASSERT_EQ(Window.Await(SPELLCHECK_WORDLIST_DONE_MSG), 7);
  EXPECT_FALSE(Manager.SpellChecker_CopyNextWordResults(Words, Handle, 7)) << "another kind";
  EXPECT_FALSE(Manager.SpellChecker_CopyWordListResults(Words, Handle, 8)) << "another ID";
  ASSERT_TRUE(Manager.SpellChecker_CopyWordListResults(Words, Handle, 7));
  EXPECT_EQ(Flags(Words), (std::vector<bool>{true, false, true, true}));
  EXPECT_FALSE(Manager.SpellChecker_CopyWordListResults(Words, Handle, 7)) << "collected already";

  // The next misspelled word after position 9: "cta" ends before it.
  Words = Sentence();
  ASSERT_TRUE(Manager.SpellChecker_AddSpellingTask(Words, Handle, 8, true, 9, 0, 0, QStringLiteral("fr_FR")));
  ASSERT_EQ(Window.Await(SPELLCHECK_NEXTWORD_DONE_MSG), 8);
  ASSERT_TRUE(Manager.SpellChecker_CopyNextWordResults(Words, Handle, 8));
  EXPECT_EQ(Flags(Words), (std::vector<bool>{true, true, true, false}));

  // Suggestions replace whatever the caller's list held.
  ASSERT_TRUE(Manager.SpellChecker_AddSpellingTask(QStringLiteral("cta"), Handle, 9, QStringLiteral("en_US")));
  ASSERT_EQ(Window.Await(SPELLCHECK_SUGGESTIONS_DONE_MSG), 9);
  QStringList Suggestions{QStringLiteral("stale")};
  ASSERT_TRUE(Manager.SpellChecker_CopySuggestResults(Suggestions, Handle, 9));
  EXPECT_EQ(Suggestions, TSpellCheckerThreadDouble::Suggestions());

  EXPECT_EQ(Manager.SpellingTaskCount(), 0);
  EXPECT_EQ(Checker.Languages(),
            (QStringList{QStringLiteral("en_US"), QStringLiteral("fr_FR"), QStringLiteral("en_US")}));
}

TEST_F(SpellingTasks, TakingAndCompletingWorkOnTheFirstMatchingTaskInQueueOrder) {
  const win::HWND Handle = Window.Handle();
  TSpellingWordList First = Sentence();
  TSpellingWordList Second = {{QStringLiteral("xx"), 0, true}};
  ASSERT_TRUE(Manager.SpellChecker_AddSpellingTask(First, Handle, 5, false, 0, 0, 100, QStringLiteral("en_US")));
  ASSERT_TRUE(Manager.SpellChecker_AddSpellingTask(Second, Handle, 5, false, 0, 0, 100, QStringLiteral("en_US")));

  // Still pending: nothing to collect, and the queue stays as it was.
  EXPECT_FALSE(Manager.SpellChecker_CopyWordListResults(First, Handle, 5));
  EXPECT_EQ(Manager.SpellingTaskCount(), 2);

  std::unique_ptr<ISpellingTask> Taken;
  ASSERT_TRUE(Manager.SpellChecker_GetNextSpellingTask(Taken));
  ASSERT_EQ(Taken->WordCount(), 4) << "the first task, as a copy";
  ASSERT_TRUE(Manager.SpellChecker_GetNextSpellingTask(Taken)) << "taking leaves it pending";
  auto& Copy = dynamic_cast<TSpellingTaskDouble&>(*Taken);
  ASSERT_EQ(Copy.WordCount(), 4);
  Copy.FWordList[2].FCorrect = false;
  ASSERT_TRUE(Manager.SpellChecker_SetSpellingTaskCompleted(Copy));

  std::unique_ptr<ISpellingTask> Next;
  ASSERT_TRUE(Manager.SpellChecker_GetNextSpellingTask(Next));
  EXPECT_EQ(Next->WordCount(), 1) << "the first one is done: the second is next";

  // A shorter list than the task's cannot take its flags; the task waits.
  TSpellingWordList Short = {{QStringLiteral("the"), 0, true}};
  EXPECT_FALSE(Manager.SpellChecker_CopyWordListResults(Short, Handle, 5));
  EXPECT_TRUE(Short[0].FCorrect);
  ASSERT_TRUE(Manager.SpellChecker_CopyWordListResults(First, Handle, 5));
  EXPECT_EQ(Flags(First), (std::vector<bool>{true, true, false, true}));
  EXPECT_EQ(Manager.SpellingTaskCount(), 1);

  // Completing needs a pending task of the same window and ID.
  Copy.FTaskID = 6;
  EXPECT_FALSE(Manager.SpellChecker_SetSpellingTaskCompleted(Copy));
}

TEST(SpellingTasksWithoutKinds, NothingIsQueuedWithoutTheEditorsTaskKinds) {
  TPrivateDataFolders Folders;
  TMainModuleDouble Owner;
  TDownloadManager Bare{&Owner};
  TReplyWindow Window;
  EXPECT_FALSE(Bare.SpellChecker_AddSpellingTask(Sentence(), Window.Handle(), 1, false, 0, 0, 9, QString()));
  EXPECT_FALSE(Bare.SpellChecker_AddSpellingTask(QStringLiteral("cta"), Window.Handle(), 1, QString()));
  EXPECT_EQ(Bare.SpellingTaskCount(), 0);
  std::unique_ptr<ISpellingTask> Taken;
  EXPECT_FALSE(Bare.SpellChecker_GetNextSpellingTask(Taken));
}

TEST_F(SpellingTasks, TheThreadsFindingIsTheListOfInstalledDictionaries) {
  QStringList Names{QStringLiteral("stale")};
  StartChecker();
  // The thread looks at its start; asked again, it tells the window.
  ASSERT_TRUE(Manager.SpellChecker_FindDictionaries(Window.Handle()));
  ASSERT_EQ(Window.Await(kUpdateLanguagesSubmenuMsg), 0);
  ASSERT_TRUE(Manager.GetAvlblDics(&Names));
  EXPECT_EQ(Names, TSpellCheckerThreadDouble::Dictionaries());
  EXPECT_EQ(Manager.GetDicName(1), QStringLiteral("fr_FR"));
  EXPECT_EQ(Manager.GetDicName(2), QString());
  EXPECT_EQ(Manager.GetDicName(-1), QString());
  EXPECT_FALSE(Manager.SetAvlblDics(nullptr));
  EXPECT_FALSE(Manager.GetAvlblDics(nullptr));
}

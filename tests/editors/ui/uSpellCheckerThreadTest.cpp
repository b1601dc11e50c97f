// The spell-checker thread in the central service object's row, with the real
// task queue, the real Hunspell library and Debian's dictionaries copied into
// the data folder's "dict".
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "ManagerTestDoubles.h"
#include "editors/uSpellCheckerThread.h"
#include "editors/ui/uSpellCheckerLink.h"
#include "platform/win/Messages.h"
#include "support/manager/ManagerFixture.h"
#include "service/manager/uSpellingCalls.h"
#include "support/ReplyWindow.h"
#include "support/TestDictionaries.h"

namespace {

// "Teh quick brwon fox": the first and the third word are misspelt.
TWordList Sentence() {
  // The number is the word's offset in the text: "Teh" and a blank put "quick" at 4. All words
  // start as correct, so a false flag can only come from the checker.
  return {{QStringLiteral("Teh"), 0, true},
          {QStringLiteral("quick"), 4, true},
          {QStringLiteral("brwon"), 10, true},
          {QStringLiteral("fox"), 16, true}};
}

// Keeps the order of the words, so an expected row can be read against the sentence from left to
// right.
std::vector<bool> Flags(const TWordList& aWords) {
  std::vector<bool> Result;
  for (const TWordItem& Word : aWords) Result.push_back(Word.FCorrect);
  return Result;
}

class SpellCheckerThread : public testing::Test {
 protected:
  void SetUp() override {
    (void)LoadHunspellLibrary();
    ASSERT_TRUE(Dicts.IsValid());
    // The system's folder is left out: the lists below are the profile's own.
    ASSERT_TRUE(NoSystem.isValid());
    // QTemporaryDir gives its path without a closing slash, which is added here. Registration
    // comes before the start, since the thread needs its checker then.
    RegisterSpellChecker(*Manager.Get(), NoSystem.path() + QLatin1Char('/'));
    Manager.StartThread(TManagedThread::SpellChecker);
    // Posts reach the thread once its queue exists.
    ASSERT_TRUE(win::RunUntil(
        [&] { return win::PostThreadMessage(Manager.ThreadID(TManagedThread::SpellChecker), win::WM_APP, 0, 0); },
        5000));
  }
  // The thread is stopped before any member is destroyed, so it cannot use the dictionaries or
  // post to the window while they go away.
  void TearDown() override { Manager.StopAllThreads(); }

  // Asks for the list as it stands now. A failed call looks like an empty list, which suits the
  // tests that poll; sorting makes the comparison independent of the order in which the files were
  // found.
  QStringList Available() {
    QStringList List;
    (void)SpellingCalls(Manager.Get())->GetAvlblDics(&List);
    List.sort();
    return List;
  }

  TPrivateDataFolders Folders;
  QTemporaryDir NoSystem;
  TTestDictionaries Dicts{DefaultDictionaryPath(), {QStringLiteral("en_US"), QStringLiteral("fr_FR")}};
  TMainModuleDouble Owner;
  TManagerFixture Manager{&Owner};
  TReplyWindow Window;
};

TEST_F(SpellCheckerThread, ListsTheDictionariesAtItsStart) {
  // The thread's queue exists before it has looked for the dictionaries.
  ASSERT_TRUE(win::RunUntil([&] { return !Available().isEmpty(); }, 10000));
  // xx_LATIN is expected as well, although it is not one of the two names handed to Dicts.
  EXPECT_EQ(Available(), (QStringList{QStringLiteral("en_US"), QStringLiteral("fr_FR"), QStringLiteral("xx_LATIN")}));
}

TEST_F(SpellCheckerThread, TasksQueuedQuicklyAreAnsweredInOrderEachByItsOwnMessage) {
  const win::HWND Handle = Window.Handle();
  // The three tasks are queued without waiting in between and switch from English to French, so
  // each has to be answered with its own dictionary.
  TWordList English = Sentence();
  TWordList French = {{QStringLiteral("café"), 0, true}, {QStringLiteral("maisonn"), 5, true}};
  ASSERT_TRUE(SpellingCalls(Manager.Get())
                  ->SpellChecker_AddSpellingTask(English, Handle, 11, false, 0, 0, INT_MAX, QStringLiteral("en_US")));
  ASSERT_TRUE(SpellingCalls(Manager.Get())
                  ->SpellChecker_AddSpellingTask(QStringLiteral("brwon"), Handle, 12, QStringLiteral("en_US")));
  ASSERT_TRUE(SpellingCalls(Manager.Get())
                  ->SpellChecker_AddSpellingTask(French, Handle, 13, false, 0, 0, INT_MAX, QStringLiteral("fr_FR")));
  ASSERT_TRUE(win::RunUntil([&] { return Window.Messages().size() >= 3; }, 10000));
  // An exact count, fatal because the messages are then read by index: each task posts one message
  // and no more.
  ASSERT_EQ(Window.Messages().size(), 3u);
  EXPECT_EQ(Window.Messages()[0].Msg, SPELLCHECK_WORDLIST_DONE_MSG);
  // The message carries only the task's ID. The results are fetched afterwards with the window and
  // that ID.
  EXPECT_EQ(Window.Messages()[0].WParam, 11u);
  EXPECT_EQ(Window.Messages()[1].Msg, SPELLCHECK_SUGGESTIONS_DONE_MSG);
  EXPECT_EQ(Window.Messages()[1].WParam, 12u);
  EXPECT_EQ(Window.Messages()[2].Msg, SPELLCHECK_WORDLIST_DONE_MSG);
  EXPECT_EQ(Window.Messages()[2].WParam, 13u);
  // Copies the flags into the caller's list; the list passed when the task was added is not
  // changed by the thread itself.
  ASSERT_TRUE(SpellingCalls(Manager.Get())->SpellChecker_CopyWordListResults(English, Handle, 11));
  EXPECT_EQ(Flags(English), (std::vector<bool>{false, true, false, true}));
  QStringList Suggestions;
  ASSERT_TRUE(SpellingCalls(Manager.Get())->SpellChecker_CopySuggestResults(Suggestions, Handle, 12));
  EXPECT_TRUE(Suggestions.contains(QStringLiteral("brown"))) << Suggestions.join(u',').toStdString();
  ASSERT_TRUE(SpellingCalls(Manager.Get())->SpellChecker_CopyWordListResults(French, Handle, 13));
  // "maisonn" has one letter too many. That "café" passes shows that the accent survives the way
  // into the dictionary's encoding.
  EXPECT_EQ(Flags(French), (std::vector<bool>{true, false}));
}

TEST_F(SpellCheckerThread, RangesAndNextWordSearches) {
  const win::HWND Handle = Window.Handle();
  struct Case {
    const char* Name;
    bool SingleWord;
    // WordIdx counts only for a next-word search, Start and End only for a range check; the rows
    // leave the others at 0.
    int WordIdx, Start, End;
    std::vector<bool> Expected;
  };
  // Both ends of a range count as touching. "Teh" runs from 0 to 3, so the range 3 to 3 still
  // checks it, while 5 to 9 reaches only "quick". A search takes words that end after its start:
  // "brwon" ends at 15, so a start of 12 finds it and a start of 15 leaves only "fox".
  const Case Cases[] = {
      // Only words reaching into 5..9 are checked: "brwon" (10) lies outside.
      {"range leaves items out", false, 0, 5, 9, {true, true, true, true}},
      {"range ending on the first word", false, 0, 0, 0, {false, true, true, true}},
      {"range touching the end of the first word", false, 0, 3, 3, {false, true, true, true}},
      // The search starts inside "brwon", which ends after the start.
      {"next word from inside a misspelt word", true, 12, 0, 0, {true, true, false, true}},
      {"next word from the start", true, 0, 0, 0, {false, true, true, true}},
      {"next word past every misspelt word", true, 15, 0, 0, {true, true, true, true}},
  };
  quint32 ID = 100;
  for (const Case& C : Cases) {
    TWordList Words = Sentence();
    // The cases use the IDs 101 to 106, so the answer to one cannot pass for that of another.
    ++ID;
    ASSERT_TRUE(SpellingCalls(Manager.Get())
                    ->SpellChecker_AddSpellingTask(Words, Handle, ID, C.SingleWord, C.WordIdx, C.Start, C.End,
                                                   QStringLiteral("en_US")));
    // The two kinds of task answer with different messages, and each has its own call for fetching
    // the results.
    const win::UINT Done = C.SingleWord ? SPELLCHECK_NEXTWORD_DONE_MSG : SPELLCHECK_WORDLIST_DONE_MSG;
    ASSERT_EQ(Window.Await(Done), static_cast<int>(ID)) << C.Name;
    ASSERT_TRUE(C.SingleWord ? SpellingCalls(Manager.Get())->SpellChecker_CopyNextWordResults(Words, Handle, ID)
                             : SpellingCalls(Manager.Get())->SpellChecker_CopyWordListResults(Words, Handle, ID));
    // A search stops at its first hit: from the start only "Teh" is marked, although "brwon" is
    // misspelt too.
    EXPECT_EQ(Flags(Words), C.Expected) << C.Name;
  }
}

TEST_F(SpellCheckerThread, AnUnknownLanguageKeepsThePreviousDictionary) {
  const win::HWND Handle = Window.Handle();
  TWordList Words = Sentence();
  // Nothing selected yet and the language refused: no word is marked.
  ASSERT_TRUE(SpellingCalls(Manager.Get())
                  ->SpellChecker_AddSpellingTask(Words, Handle, 1, false, 0, 0, INT_MAX, QStringLiteral("../en_US")));
  ASSERT_EQ(Window.Await(SPELLCHECK_WORDLIST_DONE_MSG), 1);
  ASSERT_TRUE(SpellingCalls(Manager.Get())->SpellChecker_CopyWordListResults(Words, Handle, 1));
  EXPECT_EQ(Flags(Words), (std::vector<bool>(4, true)));
  // A fresh list, so the flags copied for the first task have no part in what follows.
  Words = Sentence();
  ASSERT_TRUE(SpellingCalls(Manager.Get())
                  ->SpellChecker_AddSpellingTask(Words, Handle, 2, false, 0, 0, INT_MAX, QStringLiteral("en_US")));
  // de_DE is not among the dictionaries installed by the fixture. Task 2 has selected en_US just
  // before, and that one stays in use.
  ASSERT_TRUE(SpellingCalls(Manager.Get())
                  ->SpellChecker_AddSpellingTask(Words, Handle, 3, false, 0, 0, INT_MAX, QStringLiteral("de_DE")));
  ASSERT_TRUE(win::RunUntil([&] { return Window.CountOf(SPELLCHECK_WORDLIST_DONE_MSG) >= 2; }, 10000));
  ASSERT_TRUE(SpellingCalls(Manager.Get())->SpellChecker_CopyWordListResults(Words, Handle, 3));
  // The English mistakes are marked in the answer to task 3, so the refused language neither
  // dropped the dictionary nor made the task fail.
  EXPECT_EQ(Flags(Words), (std::vector<bool>{false, true, false, true}));
}

TEST_F(SpellCheckerThread, AReloadRefreshesTheListAndTellsOnlyAGivenWindow) {
  // A dictionary needs both its .aff and its .dic file, so removing one of them is enough to take
  // fr_FR off the list.
  ASSERT_TRUE(QFile::remove(Dicts.Path() + QStringLiteral("fr_FR.aff")));
  // With 0 for the window the list is renewed silently, so the test has to poll for the change.
  ASSERT_TRUE(SpellingCalls(Manager.Get())->SpellChecker_FindDictionaries(0));
  ASSERT_TRUE(win::RunUntil([&] { return Available().size() == 2; }, 10000));
  EXPECT_EQ(Available(), (QStringList{QStringLiteral("en_US"), QStringLiteral("xx_LATIN")}));
  // Gives a message that should not come 100 ms to arrive before the count is checked.
  win::RunUntil([] { return false; }, 100);
  EXPECT_EQ(Window.CountOf(UPDATE_LANGUAGES_SUBMENU_MSG), 0);
  ASSERT_TRUE(SpellingCalls(Manager.Get())->SpellChecker_FindDictionaries(Window.Handle()));
  EXPECT_EQ(Window.Await(UPDATE_LANGUAGES_SUBMENU_MSG), 0);
  // No dictionary left at all: the list stays as it was, and the window is told.
  for (const QString& Name : QDir(Dicts.Path()).entryList({QStringLiteral("*.dic")}, QDir::Files))
    ASSERT_TRUE(QFile::remove(Dicts.Path() + Name));
  ASSERT_TRUE(SpellingCalls(Manager.Get())->SpellChecker_FindDictionaries(Window.Handle()));
  EXPECT_EQ(Window.Await(UPDATE_LANGUAGES_SUBMENU_MSG), 0);
  EXPECT_EQ(Available(), (QStringList{QStringLiteral("en_US"), QStringLiteral("xx_LATIN")}));
}

// A host that hands out one task and has the thread terminated while it runs.
class TTerminatingHost final : public ISpellCheckerHost {
 public:
  // Both folders are the same one, so the thread finds its dictionaries whichever it looks in.
  QString DefaultDicPath() override { return Path; }
  QString SystemDicPath() override { return Path; }
  bool SetAvlblDics(const QStringList&) override { return true; }
  // Runs on the checker's thread. Terminating here, after the task is made and before it is
  // returned, ensures that the thread gets its task with the end already requested, without
  // depending on timing.
  bool GetNextSpellingTask(std::unique_ptr<ISpellingTask>& aDst) override {
    TSpellingTaskFactory Factory;
    aDst = Factory.CreateWordListTask(Sentence(), Window, 5, 0, INT_MAX, QStringLiteral("en_US"));
    Thread->Terminate();
    return true;
  }
  // Counts the tasks reported as done; the test expects this never to happen for the interrupted
  // one.
  bool SetSpellingTaskCompleted(const ISpellingTask&) override {
    ++Completed;
    return true;
  }
  QString Path;
  win::HWND Window = 0;
  // Set after construction, because the thread takes the host in its constructor. It has to be in
  // place before Start, as the request for a task uses it.
  TSpellCheckerThread* Thread = nullptr;
  // Atomic because the checker's thread writes it and the test's thread reads it.
  std::atomic<int> Completed{0};
};

TEST(SpellCheckerThreadAlone, TerminatingDuringATaskPostsNothingForIt) {
  (void)LoadHunspellLibrary();
  TTestDictionaries Dicts;
  TReplyWindow Window;
  TTerminatingHost Host;
  Host.Path = Dicts.Path();
  Host.Window = Window.Handle();
  TSpellCheckerThread Thread(&Host);
  Host.Thread = &Thread;
  Thread.Start();
  // Repeated until the thread has its message queue. The first post that succeeds ends the loop,
  // so the thread is asked to fetch a task just once.
  ASSERT_TRUE(win::RunUntil([&] { return win::PostThreadMessage(Thread.ThreadID(), SPELLCHECK_NEXTTASK_MSG, 0, 0); },
                            5000));
  // Returns only if the termination is noticed after the task; the counts are read when the thread
  // can no longer change them.
  Thread.WaitFor();
  // A message posted just before the thread ended could still be on its way, so the window gets
  // 100 ms to receive it.
  win::RunUntil([] { return false; }, 100);
  EXPECT_EQ(Host.Completed.load(), 0);
  EXPECT_TRUE(Window.Messages().empty());
}

TEST(SpellCheckerThreadAlone, WithoutAHostTheThreadEndsAtOnceAsFailed) {
  TSpellCheckerThread Thread(nullptr);
  // The status is already defined before the thread runs.
  EXPECT_EQ(Thread.Status(), TSpellCheckerStatus::Starting);
  Thread.Start();
  // No message is posted to end the thread, so this returns only because the thread gives up by
  // itself when it has no host.
  Thread.WaitFor();
  EXPECT_EQ(Thread.Status(), TSpellCheckerStatus::Failed);
}

}  // namespace

// Live spell checking from end to end, offscreen: an editor panel exchanges its
// word list with the real spell-checker thread through the service object's
// queue, shows the marks, and the spell-check dialog replaces the words from
// the suggestions.
#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>
#include <QRegularExpression>
#include <QTextEdit>

#include "DialogTestSupport.h"
#include "EditorPanelFixture.h"
#include "ManagerTestDoubles.h"
#include "editors/uHunSpell.h"
#include "editors/ui/uSpellCheckForm.h"
#include "editors/ui/uSpellCheckerLink.h"
#include "support/TestDictionaries.h"
#include "service/manager/uSpellingCalls.h"
#include "support/manager/ManagerFixture.h"

namespace {

// The message editor's half of the exchange, as far as these tests need it.
class TCheckingPanel final : public TEditorPanel, public ISpellCheckEditor {
 public:
  using TEditorPanel::TEditorPanel;

  // Takes a fresh snapshot of the words and queues it under a new number; the answer comes back
  // later through WndProc. The ASSERT leaves just this function, so after a refused task FChecking
  // stays true and Pass() reports the failure by running into its timeout.
  void StartPass() {
    const std::lock_guard Guard(WordListCS);
    FWordList.clear();
    (void)ExtractWords(FWordList);
    // The number goes with the task and comes back in the message's WParam, so a new pass makes
    // the answers to earlier ones stale.
    FWordListID = ++FLastID;
    FChecking = true;
    ASSERT_TRUE(SpellingCalls(Manager)->SpellChecker_AddSpellingTask(
        FWordList, Handle(), FWordListID, false, 0, Editor()->FirstCheckedChar(), Editor()->LastCheckedChar(),
        QStringLiteral("en_US")));
  }

  void SetEditorSelection(int aStart, int aEnd) override { Editor()->SetSelection(aStart, aEnd); }
  bool ReplaceEditorText(int aPosition, int aLength, const QString& aText) override {
    return Editor()->ReplaceText(aPosition, aLength, aText);
  }
  // Left empty: here a pass starts from StartPass(), called directly or through
  // SetMustCheckSpelling(true).
  void CheckSpelling(bool, int) override {}
  void SetMustCheckSpelling(bool aValue) override {
    TEditorPanel::SetMustCheckSpelling(aValue);
    if (aValue) StartPass();
    else (void)ClearSpellingMarks();
  }
  void SetSearchNextWord(bool) override {}
  QString Language() const override { return QStringLiteral("en_US"); }

  // Not owned. It must be set before the first pass, because StartPass() and WndProc both reach
  // the queue through it.
  TDownloadManager* Manager = nullptr;

 protected:
  void WndProc(TMessage& aMessage) override {
    if (aMessage.Msg == SPELLCHECK_WORDLIST_DONE_MSG) {
      const std::lock_guard Guard(WordListCS);
      // A stale number fails the first comparison, so its results are not copied and FChecking
      // stays true until the answer to the latest pass arrives. Example: with FWordListID at 10, a
      // message carrying 9 changes nothing.
      if (static_cast<quint32>(aMessage.WParam) == FWordListID &&
          SpellingCalls(Manager)->SpellChecker_CopyWordListResults(FWordList, Handle(), FWordListID)) {
        (void)ShowSpellingMarks();
        FChecking = false;
      }
      // A stale answer is consumed here too and does not reach the base class.
      return;
    }
    TEditorPanel::WndProc(aMessage);
  }

 private:
  quint32 FLastID = 0;
};

class SpellingEndToEnd : public testing::Test {
 protected:
  void SetUp() override {
    (void)LoadHunspellLibrary();
    ASSERT_TRUE(Dicts.IsValid());
    RegisterSpellChecker(*Manager.Get());
    Manager.StartThread(TManagedThread::SpellChecker);
    // Repeats the post until it succeeds, for at most 5000 ms, so that no test queues words before
    // the thread takes messages.
    ASSERT_TRUE(win::RunUntil(
        [&] { return win::PostThreadMessage(Manager.ThreadID(TManagedThread::SpellChecker), win::WM_APP, 0, 0); },
        5000));
    Main.Form->Manager = Manager.Get();
    Form = TComponent::Create<TCustomForm>();
    Form->SetBounds(0, 0, 520, 200);
    Form->Show();
    Panel = TComponent::Create<TCheckingPanel>();
    Panel->Manager = Manager.Get();
    Panel->SetParent(Form.get());
    Panel->SetBounds(0, 0, 520, 200);
    Panel->AfterCreation();
  }
  // Runs before the members are destroyed, so the panel and its form still exist while the threads
  // stop.
  void TearDown() override {
    Main.Form->Manager = nullptr;
    Manager.StopAllThreads();
  }
  // Runs one pass and pumps Qt events until WndProc clears FChecking; false means that no matching
  // answer came within 10000 ms.
  bool Pass() {
    Panel->StartPass();
    return RunQtUntil([&] { return !Panel->FChecking; }, 10000);
  }

  // The order of the members matters: Folders is in place before DefaultDictionaryPath() is
  // evaluated for Dicts, and destruction runs backwards, so Panel goes before its parent Form and
  // before the Manager it points to.
  TPrivateDataFolders Folders;
  TTestDictionaries Dicts{DefaultDictionaryPath(), {QStringLiteral("en_US")}};
  TMainModuleDouble Owner;
  TManagerFixture Manager{&Owner};
  TMainFormScope Main;
  std::unique_ptr<TCustomForm> Form;
  std::unique_ptr<TCheckingPanel> Panel;
};

TEST_F(SpellingEndToEnd, NumbersAndTimesAreNoMisspeltWords) {
  // A quote's header gives the time as the locale writes it, with a narrow
  // no-break space before "PM".
  Panel->LoadFromText(QStringLiteral("Meet at 2:30:00\u202FPM on 12.04.2024 or call 555-0100"));
  ASSERT_TRUE(Pass());
  // No range is expected; a wrong mark is reported with its own position.
  for (const auto& [From, To] : Panel->Editor()->WaveRanges()) ADD_FAILURE() << "marked " << From << ".." << To;
}

TEST_F(SpellingEndToEnd, MarksSitExactlyUnderTheMisspeltWords) {
  Panel->LoadFromText(QStringLiteral("Teh quick brwon fox"));
  TSyntaxRichEdit& Edit = *Panel->Editor();
  // Read after loading, so that the comparison below covers the pass alone.
  const int Steps = Edit.UndoSteps();
  ASSERT_TRUE(Pass());
  // Ranges are half-open character positions: "Teh" fills 0 to 2, "quick" starts at 4 and "brwon"
  // fills 10 to 14, giving {0, 3} and {10, 15}.
  EXPECT_EQ(Edit.WaveRanges(), (std::vector<std::pair<int, int>>{{0, 3}, {10, 15}}));
  EXPECT_EQ(Edit.RangeUnderline(0, 3), kSpellingMark);
  EXPECT_EQ(Edit.RangeUnderline(10, 15), kSpellingMark);
  EXPECT_EQ(Edit.RangeUnderline(3, 10), tomNone);
  EXPECT_EQ(Edit.RangeUnderline(15, 19), tomNone);
  EXPECT_EQ(Edit.UndoSteps(), Steps);
  // The marks are not the text's underline: the saved RTF has none.
  EXPECT_FALSE(Panel->SaveToRTF().contains(QRegularExpression(QStringLiteral("\\\\ul(?!none)"))));
  // The picture of it, for the documentation.
  RunQtUntil([] { return false; }, 50);
  const QString Picture = QDir::temp().filePath(QStringLiteral("quill-spelling-marks.png"));
  EXPECT_TRUE(Form->Widget()->grab().save(Picture));
}

TEST_F(SpellingEndToEnd, TheDialogReplacesBothWordsFromTheSuggestions) {
  Panel->LoadFromText(QStringLiteral("Teh quick brwon fox"));
  ASSERT_TRUE(Pass());
  TSpellCheckFrmViewer Viewer;
  // Waits for the word to turn up among the suggestions, then selects it and calls the click
  // handlers directly. A failed wait leaves just this lambda.
  const auto Pick = [](TSpellCheckFrm& aForm, const QString& aWord) {
    ASSERT_TRUE(RunQtUntil([&] { return aForm.SuggestionsLbx->Items().contains(aWord); }, 10000)) << aWord.toStdString();
    aForm.SuggestionsLbx->SetItemIndex(static_cast<int>(aForm.SuggestionsLbx->Items().indexOf(aWord)));
    aForm.SuggestionsLbxClick(aForm.SuggestionsLbx);
    aForm.ReplaceBtnClick(aForm.ReplaceBtn);
  };
  const TRunnerScope Runner([&](TCustomForm& aForm) {
    auto& Dialog = dynamic_cast<TSpellCheckFrm&>(aForm);
    EXPECT_EQ(Panel->Editor()->SelText(), QStringLiteral("Teh"));
    Pick(Dialog, QStringLiteral("The"));
    // Lets a pass still under way finish before the dialog moves to the next word.
    ASSERT_TRUE(RunQtUntil([&] { return !Panel->FChecking; }, 10000));
    // Position 10 still holds after the first replacement because "Teh" and "The" are equally
    // long.
    Viewer.SetParameters(QStringLiteral("brwon"), 10);
    EXPECT_EQ(Panel->Editor()->SelText(), QStringLiteral("brwon"));
    Pick(Dialog, QStringLiteral("brown"));
    ASSERT_TRUE(RunQtUntil([&] { return !Panel->FChecking; }, 10000));
    Viewer.CloseForm();
  });
  EXPECT_TRUE(Viewer.Execute(Panel.get(), QStringLiteral("Teh"), 0, Form.get()));
  EXPECT_EQ(Panel->SaveToPlainText(), QStringLiteral("The quick brown fox"));
  const auto Marks = Panel->Editor()->WaveRanges();
  for (const auto& [From, To] : Marks) ADD_FAILURE() << "marked " << From << ".." << To;
}

// Both panels number their passes from 1, so the same number can be in use twice; the window
// handle passed with it tells the two requests apart.
TEST_F(SpellingEndToEnd, TwoEditorsFillTheQueueTogether) {
  auto Second = TComponent::Create<TCheckingPanel>();
  Second->Manager = Manager.Get();
  Second->SetParent(Form.get());
  Second->SetBounds(0, 100, 520, 100);
  Second->AfterCreation();
  Panel->LoadFromText(QStringLiteral("Teh quick brwon fox"));
  Second->LoadFromText(QStringLiteral("jumps ovr the lazzy dog"));
  // Passes overlap: each editor keeps only the answer to its latest word list.
  for (int I = 0; I < 10; ++I) {
    Panel->StartPass();
    Second->StartPass();
  }
  ASSERT_TRUE(RunQtUntil([&] { return !Panel->FChecking && !Second->FChecking; }, 20000));
  EXPECT_EQ(Panel->Editor()->WaveRanges(), (std::vector<std::pair<int, int>>{{0, 3}, {10, 15}}));
  // In "jumps ovr the lazzy dog" the word "ovr" covers 6 to 8 and "lazzy" 14 to 18. Ranges from
  // the first panel's text would show up here as a mix-up of answers.
  EXPECT_EQ(Second->Editor()->WaveRanges(), (std::vector<std::pair<int, int>>{{6, 9}, {14, 19}}));
}

}  // namespace

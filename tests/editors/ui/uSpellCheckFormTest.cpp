// The spell-check dialog with a fake message editor, and with the real queue
// and spell-checker thread for its suggestions.
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "DialogTestSupport.h"
#include "ManagerTestDoubles.h"
#include "editors/ui/uSpellCheckForm.h"
#include "editors/uHunSpell.h"
#include "editors/ui/uSpellCheckerLink.h"
#include "service/manager/uSpellingCalls.h"
#include "support/TestDictionaries.h"
#include "support/manager/ManagerFixture.h"

namespace {

// Records what the dialog asks of the message editor.
class TFakeMsgEditor final : public ISpellCheckEditor {
 public:
  // Every request becomes one line in Calls, so tests can compare the order as well as the
  // arguments. Flags show up as 0 or 1.
  void SetEditorSelection(int aStart, int aEnd) override { Calls << QStringLiteral("select %1-%2").arg(aStart).arg(aEnd); }
  // Reports success for each replacement, so the dialog carries on as if the text had been
  // changed.
  bool ReplaceEditorText(int aPosition, int aLength, const QString& aText) override {
    Calls << QStringLiteral("replace %1+%2 %3").arg(aPosition).arg(aLength).arg(aText);
    return true;
  }
  void CheckSpelling(bool aSingleWord, int aStart) override {
    Calls << QStringLiteral("check %1 %2").arg(aSingleWord).arg(aStart);
  }
  void SetMustCheckSpelling(bool aValue) override { Calls << QStringLiteral("checking %1").arg(aValue); }
  void SetSearchNextWord(bool aValue) override { Calls << QStringLiteral("search next %1").arg(aValue); }
  // Has to name a dictionary that the fixture installs, or no suggestions would come.
  QString Language() const override { return QStringLiteral("en_US"); }
  QStringList Calls;
};

class SpellCheckForm : public testing::Test {
 protected:
  void SetUp() override {
    (void)LoadHunspellLibrary();
    ASSERT_TRUE(Dicts.IsValid());
    RegisterSpellChecker(*Manager.Get());
    Manager.StartThread(TManagedThread::SpellChecker);
    // Posting fails until the thread has its message queue, so it is tried until it works; a
    // request made earlier could get lost.
    ASSERT_TRUE(win::RunUntil(
        [&] { return win::PostThreadMessage(Manager.ThreadID(TManagedThread::SpellChecker), win::WM_APP, 0, 0); },
        5000));
    Main.Form->Manager = Manager.Get();
  }
  void TearDown() override {
    // Cleared before the threads stop, so the main form keeps no pointer to a manager that is
    // going away.
    Main.Form->Manager = nullptr;
    Manager.StopAllThreads();
  }

  static QStringList Items(const TSpellCheckFrm& aForm) { return aForm.SuggestionsLbx->Items(); }
  // Waits only for the list to fill. It cannot tell old entries from new ones, so it is of use
  // only while the list is still empty, and a word without suggestions runs into the 10 seconds.
  static bool WaitForSuggestions(const TSpellCheckFrm& aForm) {
    return RunQtUntil([&] { return !aForm.SuggestionsLbx->Items().isEmpty(); }, 10000);
  }

  TPrivateDataFolders Folders;
  TTestDictionaries Dicts{DefaultDictionaryPath(), {QStringLiteral("en_US")}};
  TMainModuleDouble Owner;
  TManagerFixture Manager{&Owner};
  TMainFormScope Main;
  // Declared before Viewer, which is given its address, so it is destroyed after it.
  TFakeMsgEditor Editor;
  TSpellCheckFrmViewer Viewer;
};

TEST_F(SpellCheckForm, ShowsTheWordSelectsItAndListsSuggestions) {
  // The checks sit inside the callback, so without this flag the test would pass even if the
  // dialog never opened.
  bool Ran = false;
  // The callback gets the form while Execute is still waiting for the dialog to end. An ASSERT in
  // here leaves only the callback, not the test.
  const TRunnerScope Runner([&](TCustomForm& aForm) {
    auto& Form = dynamic_cast<TSpellCheckFrm&>(aForm);
    Ran = true;
    EXPECT_EQ(Form.WordNotInDicEdt->Text(), QStringLiteral("brwon"));
    EXPECT_EQ(Form.ReplamentWordEdt->Text(), QStringLiteral("brwon"));
    EXPECT_EQ(Form.Caption(), QStringLiteral("Spell check"));
    ASSERT_TRUE(WaitForSuggestions(Form));
    EXPECT_TRUE(Items(Form).contains(QStringLiteral("brown")));
    // A second Execute while this one shows is refused and changes nothing.
    EXPECT_FALSE(Viewer.Execute(&Editor, QStringLiteral("other"), 1, nullptr));
    // Still the index of "brwon"; the refused call's 1 must not have been taken over.
    EXPECT_EQ(Viewer.WordIndex(), 10);
    // Clicking a suggestion only fills the box.
    const int Brown = static_cast<int>(Items(Form).indexOf(QStringLiteral("brown")));
    // Setting the index does not count as a click here, so the click handler is called by hand.
    Form.SuggestionsLbx->SetItemIndex(Brown);
    Form.SuggestionsLbxClick(Form.SuggestionsLbx);
    EXPECT_EQ(Form.ReplamentWordEdt->Text(), QStringLiteral("brown"));
    // The only call so far is the selection made on opening: it starts at 10 and ends at 10 plus
    // the five letters of "brwon". Choosing a suggestion has added nothing.
    EXPECT_EQ(Editor.Calls, QStringList{QStringLiteral("select 10-15")});
    // Enter in the replacement box neither replaces nor closes.
    QKeyEvent Enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    // A composite control passes its focus on to an inner widget, and that is where a real key
    // press would arrive.
    QCoreApplication::sendEvent(Form.ReplamentWordEdt->Widget()->focusProxy() != nullptr
                                    ? Form.ReplamentWordEdt->Widget()->focusProxy()
                                    : Form.ReplamentWordEdt->Widget(),
                                &Enter);
    EXPECT_EQ(Editor.Calls.size(), 1);
    EXPECT_EQ(Form.ModalResult(), mrNone);
    EXPECT_TRUE(Viewer.FormIsShowing());
    Form.ReplaceBtnClick(Form.ReplaceBtn);
    // The order is the point: checking is off while the text is replaced and comes back on last,
    // after the search for the next word has been requested. mid(1) skips the selection made on
    // opening.
    EXPECT_EQ(Editor.Calls.mid(1), (QStringList{QStringLiteral("checking 0"), QStringLiteral("search next 1"),
                                                QStringLiteral("replace 10+5 brown"), QStringLiteral("checking 1")}));
    Form.IgnoreBtnClick(Form.IgnoreBtn);
    // Ignoring goes on with a single-word search from 15, the end of the word at 10, so the same
    // word is not found again.
    EXPECT_EQ(Editor.Calls.last(), QStringLiteral("check 1 15"));
    Viewer.CloseForm();
  });
  EXPECT_TRUE(Viewer.Execute(&Editor, QStringLiteral("brwon"), 10, Main.Form.get()));
  EXPECT_TRUE(Ran);
  EXPECT_FALSE(Viewer.FormIsShowing());
  // Filled with values that cannot be mistaken for the reset ones, so the checks below show that
  // closing cleared the word and index and that both are really written.
  QString Word = QStringLiteral("x");
  int Idx = 5;
  Viewer.GetParameters(Word, Idx);
  EXPECT_EQ(Word, QString());
  EXPECT_EQ(Idx, 0);
}

TEST_F(SpellCheckForm, AnOldWordsReplyIsIgnoredAndAnEmptyReplacementDoesNothing) {
  const TRunnerScope Runner([&](TCustomForm& aForm) {
    auto& Form = dynamic_cast<TSpellCheckFrm&>(aForm);
    // The ticks identify the request for suggestions. They change with each new word, which is how
    // a reply for an earlier word can be told apart.
    const quint32 OldTicks = Form.WordListTicks();
    // On to the next word before the first word's suggestions are read.
    Viewer.SetParameters(QStringLiteral("speling"), 20);
    EXPECT_NE(Form.WordListTicks(), OldTicks);
    // The list was still empty when the word changed, so what fills it first must already belong
    // to "speling".
    ASSERT_TRUE(WaitForSuggestions(Form));
    // Let the old reply arrive too: only the new word's suggestions show.
    RunQtUntil([] { return false; }, 200);
    EXPECT_TRUE(Items(Form).contains(QStringLiteral("spelling")));
    EXPECT_FALSE(Items(Form).contains(QStringLiteral("brown")));
    Form.ReplamentWordEdt->SetText(QString());
    // Counted just before the click, so the calls made for the two words do not matter.
    const int Calls = static_cast<int>(Editor.Calls.size());
    Form.ReplaceBtnClick(Form.ReplaceBtn);
    EXPECT_EQ(Editor.Calls.size(), Calls);
    EXPECT_EQ(Viewer.WordIndex(), 20);
    // The system menu's close: the next Execute opens a new dialog.
    Form.Widget()->close();
    RunQtUntil([&] { return Form.ModalResult() != mrNone; }, 1000);
    // Gives the dialog a definite result in any case, as the wait before it may also end by its
    // time limit.
    Form.SetModalResult(mrCancel);
  });
  EXPECT_TRUE(Viewer.Execute(&Editor, QStringLiteral("brwon"), 10, Main.Form.get()));
  EXPECT_FALSE(Viewer.FormIsShowing());
  bool Again = false;
  // Takes over from the first callback for the next Execute, which must open a dialog of its own
  // after the close by the system menu.
  const TRunnerScope Second([&](TCustomForm& aForm) {
    Again = true;
    aForm.SetModalResult(mrCancel);
  });
  EXPECT_TRUE(Viewer.Execute(&Editor, QStringLiteral("fox"), 0, Main.Form.get()));
  EXPECT_TRUE(Again);
}

}  // namespace

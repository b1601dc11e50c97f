// The message body editor offscreen: the page a text is parsed as, HTML out
// with and without the signature, the signature selector, the swallowed short
// cuts, and background spell checking against the real spell-checker thread,
// including a save while a task is out.
#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextEdit>

#include "DialogTestSupport.h"
#include "ManagerTestDoubles.h"
#include "editors/uHunSpell.h"
#include "editors/ui/uMsgEditorPanel.h"
#include "editors/ui/uSpellCheckerLink.h"
#include "editors/ui/uSyntaxRichEdit.h"
#include "foundation/TestDialogService.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComboBox.h"
#include "service/manager/uSpellingCalls.h"
#include "service/manager/uSpellingTaskLink.h"
#include "support/TestDictionaries.h"
#include "ui/controls/uMenuItemEx.h"
#include "service/manager/uManagerSettings.h"
#include "support/manager/ManagerFixture.h"

namespace {

// A text passes as a page only if it begins with the html tag once outer blanks are gone, in
// capitals or not; it then comes back trimmed and otherwise unchanged. The near misses show how
// strict that is: "<htm>" and a page led by a DOCTYPE are both wrapped whole, so the latter ends
// up with an html tag inside the body.
TEST(MsgEditorHTMLPage, TextsThatAreNoPageAreWrapped) {
  struct TCase {
    QString In, Out;
  };
  const QString Wrapped = QStringLiteral("<html><head></head><body>%1</body></html>");
  const TCase Cases[] = {
      {QStringLiteral("<b>Hi</b>"), Wrapped.arg(QStringLiteral("<b>Hi</b>"))},
      {QStringLiteral("  \n<HTML><body>x</body></HTML> "), QStringLiteral("<HTML><body>x</body></HTML>")},
      {QStringLiteral("<htm>x"), Wrapped.arg(QStringLiteral("<htm>x"))},
      {QStringLiteral("<!DOCTYPE html><html>x"), Wrapped.arg(QStringLiteral("<!DOCTYPE html><html>x"))},
      {QString(), Wrapped.arg(QString())},
  };
  for (const TCase& Case : Cases) {
    // The expectation below is shared by all rows, so the trace is what tells which input failed.
    SCOPED_TRACE(Case.In.toStdString());
    EXPECT_EQ(MsgEditorHTMLPage(Case.In), Case.Out);
  }
}

// An editor on a shown form of the main module, without spell checking.
struct TMsgEditorFixture {
  TMsgEditorFixture() {
    // The form comes first because the panel needs it as parent; AfterCreation runs only once
    // parent and bounds are set.
    Form = TComponent::Create<TCustomForm>();
    Form->SetBounds(0, 0, 900, 300);
    Form->Show();
    Panel = TComponent::Create<TMsgEditorPanel>();
    Panel->SetParent(Form.get());
    Panel->SetBounds(0, 0, 900, 300);
    Panel->AfterCreation();
    Panel->SetShowSigSelector(true);
    // The IDs 7 and 9 become selector entries 1 and 2, since entry 0 stands for no signature.
    // EXPECT is used because a fatal ASSERT returns from its function, which a constructor does
    // not allow.
    EXPECT_TRUE(Panel->CopyFromSignatureInfoArray(
        {{7, QStringLiteral("Work"), QStringLiteral("<p>Ann, Work</p>")}, {9, QStringLiteral("Home"), QStringLiteral("<p>Ann</p>")}}));
  }
  // Members are destroyed in reverse order: the panel goes before its parent form, and the form
  // before the main form's scope.
  TMainFormScope Main;
  std::unique_ptr<TCustomForm> Form;
  std::unique_ptr<TMsgEditorPanel> Panel;
};

TEST(MsgEditorPanel, SignatureGoesBeforeTheBodyEndOfTheWholePageOnly) {
  TMsgEditorFixture F;
  F.Panel->LoadFromText(QStringLiteral("Dear Bob"));
  F.Panel->SetSelectedSignatureID(7);
  EXPECT_EQ(F.Panel->SelectedSignatureID(), 7);
  // The argument chooses between the whole page (false) and the headless form (true); only the
  // whole page gets the contents of the selected signature.
  const QString Page = F.Panel->SaveToHTML(false);
  EXPECT_TRUE(Page.contains(QStringLiteral("Dear Bob"))) << Page.toStdString();
  // Testing the end, not mere presence, pins the place: nothing of the message may stand between
  // the signature and the end of the body.
  EXPECT_TRUE(Page.endsWith(QStringLiteral("<p>Ann, Work</p></body></html>"))) << Page.toStdString();
  const QString Headless = F.Panel->SaveToHTML(true);
  EXPECT_TRUE(Headless.contains(QStringLiteral("Dear Bob")));
  // The headless form still carries "MsgSig", although the signature's contents and the end of the
  // body are left out.
  EXPECT_TRUE(Headless.contains(QStringLiteral("MsgSig")));
  EXPECT_FALSE(Headless.contains(QStringLiteral("Ann, Work")));
  EXPECT_FALSE(Headless.contains(QStringLiteral("</body>")));
}

TEST(MsgEditorPanel, SelectorStatesAndTheTranslationReset) {
  TMsgEditorFixture F;
  // The last signature of an id wins; an unknown id changes nothing.
  F.Panel->SetSelectedSignatureID(9);
  EXPECT_EQ(F.Panel->SignaturesCb()->ItemIndex(), 2);
  F.Panel->SetSelectedSignatureID(42);
  EXPECT_EQ(F.Panel->SelectedSignatureID(), 9);
  EXPECT_EQ(F.Panel->SelectedSignatureContents(), QStringLiteral("<p>Ann</p>"));
  // A translation update puts the selector back to entry 0, whose ID is 0. A caller that wants to
  // keep signature 9 has to select it again afterwards.
  F.Panel->UpdateTranslation();
  EXPECT_EQ(F.Panel->SignaturesCb()->ItemIndex(), 0);
  EXPECT_EQ(F.Panel->SignaturesCb()->Items().value(0), GlobalTranslations().GetItem(578));
  EXPECT_EQ(F.Panel->SelectedSignatureID(), 0);

  F.Panel->SetSelectedSignatureID(9);
  // Hiding the selector does not forget the choice. While it is hidden the ID reads as 0 and the
  // contents as empty, and 9 is back once it is shown.
  F.Panel->SetShowSigSelector(false);
  EXPECT_FALSE(F.Panel->SignaturesCb()->Visible());
  EXPECT_EQ(F.Panel->SelectedSignatureID(), 0);
  EXPECT_EQ(F.Panel->SelectedSignatureContents(), QString());
  // A selection made while the selector is hidden has no effect: after showing it the ID is 9, not
  // 7, and the saved page lacks the text of 7.
  F.Panel->SetSelectedSignatureID(7);
  F.Panel->SetShowSigSelector(true);
  EXPECT_EQ(F.Panel->SelectedSignatureID(), 9);
  EXPECT_FALSE(F.Panel->SaveToHTML(false).contains(QStringLiteral("Ann, Work")));
}

TEST(MsgEditorPanel, RichEditShortCutsAreSwallowed) {
  TMsgEditorFixture F;
  struct TCase {
    int Key;
    bool Ctrl;
    bool Swallowed;
  };
  // The first four codes are swallowed together with Ctrl. The other rows guard against taking too
  // much: 0x32 without Ctrl, and Ctrl with 'A' or 0x31, must reach the editor.
  const TCase Cases[] = {{0x32, true, true},  {0x35, true, true},  {0x2B, true, true}, {0x3D, true, true},
                         {0x32, false, false}, {'A', true, false}, {0x31, true, false}};
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Key);
    // The handler takes the key by reference and swallows it by setting it to 0, so each row needs
    // a copy that can be changed.
    int Key = Case.Key;
    F.Panel->Editor()->OnKeyDown(nullptr, Key, Case.Ctrl ? TShiftState(ssCtrl) : TShiftState());
    EXPECT_EQ(Key == 0, Case.Swallowed);
  }
}

TEST(MsgEditorPanel, ContextMenuFollowsTheEditor) {
  TMsgEditorFixture F;
  F.Panel->LoadFromText(QStringLiteral("Some text"));
  // The item states are read only after MenuPopup, and it is called again once the selection has
  // changed.
  F.Panel->MenuPopup();
  EXPECT_FALSE(F.Panel->MenuItem(TMsgEditorPanel::meCut)->Enabled());
  EXPECT_FALSE(F.Panel->MenuItem(TMsgEditorPanel::meCopy)->Enabled());
  // The end is exclusive: 0 to 4 selects the four characters of "Some".
  F.Panel->SetEditorSelection(0, 4);
  F.Panel->MenuPopup();
  EXPECT_TRUE(F.Panel->MenuItem(TMsgEditorPanel::meCut)->Enabled());
  EXPECT_TRUE(F.Panel->MenuItem(TMsgEditorPanel::meCopy)->Enabled());
  EXPECT_EQ(F.Panel->MenuItem(TMsgEditorPanel::meSpellCheck)->Checked(), F.Panel->MustCheckSpelling());
}

// The editor with the service object's spell-checker thread and en_US.
class MsgEditorSpelling : public testing::Test {
 protected:
  // The order matters: the checker is registered before its thread starts, and the settings and
  // the main form's manager are in place before the panel is created.
  void SetUp() override {
    (void)LoadHunspellLibrary();
    ASSERT_TRUE(Dicts.IsValid());
    RegisterSpellChecker(*Manager.Get());
    Manager.StartThread(TManagedThread::SpellChecker);
    // A post to a thread fails until that thread has a message queue, so it is repeated for up to
    // 5 seconds. After that, tasks can be announced to the thread.
    ASSERT_TRUE(win::RunUntil(
        [&] { return win::PostThreadMessage(Manager.ThreadID(TManagedThread::SpellChecker), win::WM_APP, 0, 0); },
        5000));
    ManagerSettings(Manager.Get())->SetMustCheckSpelling(true);
    ManagerSettings(Manager.Get())->SetSpellCheckLang(QStringLiteral("en_US"));
    Main.Form->Manager = Manager.Get();
    Form = TComponent::Create<TCustomForm>();
    Form->SetBounds(0, 0, 700, 220);
    Form->Show();
    Panel = TComponent::Create<TMsgEditorPanel>();
    Panel->SetParent(Form.get());
    Panel->SetBounds(0, 0, 700, 220);
    Panel->AfterCreation();
    // Creation may already have started a check, so each test begins only when none is running.
    ASSERT_TRUE(RunQtUntil([&] { return !Panel->FChecking; }, 10000));
  }
  void TearDown() override {
    // The panel goes while the manager and its threads still exist. Only then is the main form's
    // pointer cleared and the threads stopped.
    Panel.reset();
    Main.Form->Manager = nullptr;
    Manager.StopAllThreads();
  }
  // Runs the event loop so that the thread's answer can be delivered; false means that the check
  // was still open after 10 seconds.
  bool Settled() { return RunQtUntil([&] { return !Panel->FChecking; }, 10000); }

  TPrivateDataFolders Folders;
  // Declared after Folders, so the private data folders exist before the dictionary path is asked
  // for.
  TTestDictionaries Dicts{DefaultDictionaryPath(), {QStringLiteral("en_US")}};
  TMainModuleDouble Owner;
  TManagerFixture Manager{&Owner};
  TMainFormScope Main;
  TInstalledDialogService Boxes;
  std::unique_ptr<TCustomForm> Form;
  std::unique_ptr<TMsgEditorPanel> Panel;
};

TEST_F(MsgEditorSpelling, TypingMarksTheMisspeltWords) {
  Panel->LoadFromText(QStringLiteral("Teh quick brwon fox"));
  ASSERT_TRUE(Settled());
  // Each pair is start and exclusive end: "Teh" covers 0 to 3, "brwon" starts at 10 and its five
  // letters end at 15.
  EXPECT_EQ(Panel->Editor()->WaveRanges(), (std::vector<std::pair<int, int>>{{0, 3}, {10, 15}}));
}

TEST_F(MsgEditorSpelling, SavingDuringATaskKeepsTheContent) {
  Panel->LoadFromText(QStringLiteral("Teh quick brwon fox"));
  Panel->SetSelectedSignatureID(0);
  // The change started a task that has not come back yet.
  ASSERT_TRUE(Panel->FChecking);
  EXPECT_TRUE(Panel->SaveToHTML(false).contains(QStringLiteral("quick")));
  EXPECT_EQ(Panel->SaveToPlainText(), QStringLiteral("Teh quick brwon fox"));
  // The answer that arrives after both saves must still end the task.
  ASSERT_TRUE(Settled());
}

TEST_F(MsgEditorSpelling, StaleAnswersAreIgnored) {
  Panel->LoadFromText(QStringLiteral("Teh quick"));
  ASSERT_TRUE(Panel->FChecking);
  const quint32 Current = Panel->FWordListID;
  // An answer is matched by its ID. Current + 1000 belongs to no task of this panel, so the check
  // must stay open until the real answer comes.
  Panel->Perform(SPELLCHECK_WORDLIST_DONE_MSG, Current + 1000, 0);
  EXPECT_TRUE(Panel->FChecking);
  ASSERT_TRUE(Settled());
  // The same ID at the end shows that the foreign answer did not make the panel start another
  // task.
  EXPECT_EQ(Panel->FWordListID, Current);
}

TEST_F(MsgEditorSpelling, TheButtonOnCorrectWordsEndsTheCorrection) {
  Panel->LoadFromText(QStringLiteral("The quick brown fox"));
  ASSERT_TRUE(Settled());
  // Loading has already checked the text once in the background. The click starts a check of its
  // own, and as it finds nothing to correct it ends with a single message box.
  Panel->Button(TEditorPanel::tbSpellCheck)->OnClick(nullptr);
  ASSERT_TRUE(Panel->FChecking);
  ASSERT_TRUE(Settled());
  // Fatal on purpose, since the next line reads the first box.
  ASSERT_EQ(Boxes->Boxes.size(), 1u);
  EXPECT_EQ(Boxes->Boxes[0].Text, GlobalTranslations().GetItem(46));
}

TEST_F(MsgEditorSpelling, TheButtonWithoutWordsStartsNothing) {
  Panel->LoadFromText(QStringLiteral(" .,; "));
  ASSERT_TRUE(Settled());
  Panel->Button(TEditorPanel::tbSpellCheck)->OnClick(nullptr);
  EXPECT_FALSE(Panel->FChecking);
  // A box or a task's answer would come through the event loop, so it gets 200 ms to appear before
  // its absence is checked.
  Pump(200);
  EXPECT_TRUE(Boxes->Boxes.empty());
}

}  // namespace

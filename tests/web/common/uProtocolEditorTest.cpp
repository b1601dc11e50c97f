// The URL-scheme rule editor, played by a scripted user: a new rule, a known
// scheme typed as text, an edited rule that keeps its scheme, and Cancel.
#include <gtest/gtest.h>

#include "WebDialogTestSupport.h"
#include "storage/settings/SettingsTestSupport.h"
#include "storage/settings/uProtocolList.h"
#include "ui/dialogs/uDefaultPrograms.h"
#include "web/common/uProtocolEditor.h"

namespace {

// Positions in the scheme table. The combo box lists the schemes in the same order, so an item
// index is also the scheme number of a rule.
constexpr qint32 kTelnet = 120;
constexpr qint32 kMailto = 68;

// The folder check comes first in each test, since the scheme names the dialog lists depend on it.
// The installed dialog service answers file dialogs from a prepared list, so no real one opens.
class ProtocolEditor : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Folder.Valid()); }

  TSettingsTestFolder Folder;  // the global scheme table
  TMainFormScope Main;
  TInstalledDialogService Service;
};

// Setting the text alone does not count as leaving the field; the exit handler, which tidies the
// text and looks the scheme up, is called by hand.
void TypeAndLeave(TEdit& aEdit, const QString& aText, TTProtocolEditorFrm& aForm) {
  aEdit.SetText(aText);
  aForm.SchemeEdtExit(&aEdit);
}

}  // namespace

// Follows a new rule from the empty form to the stored result, checking after each step whether OK
// is allowed: it needs a scheme text, and a path too once an application is chosen.
TEST_F(ProtocolEditor, ANewRuleOpensOnCustomWithOkDisabledUntilASchemeTextIsTyped) {
  TProtocolEditorFrmLauncher Launcher;
  EXPECT_EQ(Launcher.Scheme(), kProtocolSchemeNone);
  // The first function opens the dialog and gives the result; the second plays the user while the
  // form is open.
  const bool Result = RunDialog<TTProtocolEditorFrm>(
      [&] { return Launcher.Execute(Main.Form.get()); },
      [&](TTProtocolEditorFrm& Form) {
        EXPECT_EQ(Form.Caption(), QStringLiteral("Links"));
        // The table's names take the indexes 0 to 144, and Custom is the last item at 145.
        ASSERT_EQ(Form.SchemeCb->ItemCount(), 146);
        EXPECT_EQ(Form.SchemeCb->ItemText(kTelnet), QStringLiteral("telnet"));
        EXPECT_EQ(Form.SchemeCb->ItemText(145), QStringLiteral("Custom"));
        EXPECT_EQ(Form.SchemeGrp->Caption(), QStringLiteral(" Scheme "));
        EXPECT_EQ(Form.SchemeCb->ItemIndex(), kProtocolSchemeCustom);
        EXPECT_TRUE(Form.SchemeEdt->Text().isEmpty());
        EXPECT_TRUE(Form.SysDefaultRbt->Checked());
        EXPECT_FALSE(Form.QuillmereRbt->Checked());
        EXPECT_TRUE(Form.SchemeCb->Enabled());
        EXPECT_TRUE(Form.SchemeEdt->Enabled());
        EXPECT_FALSE(Form.ApplicationEdt->Enabled());
        EXPECT_FALSE(Form.ApplicationBtn->Enabled());
        EXPECT_FALSE(Form.OkBtn->Enabled());
        Form.SchemeEdt->SetText(QStringLiteral("   "));
        EXPECT_FALSE(Form.OkBtn->Enabled()) << "blanks are no scheme";
        // Calls the handler directly, past the disabled button: it has to refuse an invalid form
        // by itself.
        Form.OkBtnClick(Form.OkBtn);
        EXPECT_FALSE(Launcher.OkClicked);
        // Leaving the field trims the blanks and lowers the case. As web+mine is not in the table,
        // the combo box stays on Custom.
        TypeAndLeave(*Form.SchemeEdt, QStringLiteral("  Web+Mine "), Form);
        EXPECT_EQ(Form.SchemeEdt->Text(), QStringLiteral("web+mine"));
        EXPECT_EQ(Form.SchemeCb->ItemIndex(), kProtocolSchemeCustom) << "no scheme of the table";
        EXPECT_TRUE(Form.OkBtn->Enabled());
        // A chosen application needs its path before OK.
        Form.CustomRbt->SetChecked(true);
        EXPECT_TRUE(Form.ApplicationEdt->Enabled());
        EXPECT_TRUE(Form.ApplicationBtn->Enabled());
        EXPECT_FALSE(Form.OkBtn->Enabled());
        // The answer has to be in place before the click, because the file dialog is answered
        // during it.
        Service->FileAnswers = {QStringLiteral("/usr/bin/mine")};
        Form.ApplicationBtnClick(Form.ApplicationBtn);
        ASSERT_EQ(Service->FileDialogs.size(), 1u);
        EXPECT_EQ(Service->FileDialogs[0].Options.Filter, QStringLiteral("Application files|*"));
        EXPECT_EQ(Form.ApplicationEdt->Text(), QStringLiteral("/usr/bin/mine"));
        EXPECT_TRUE(Form.OkBtn->Enabled());
        WriteDocPicture(Form, "protocol-editor.png");
        Form.OkBtnClick(Form.OkBtn);
      });
  EXPECT_TRUE(Result);
  // The form is gone by now; the rule is read from the launcher, which took over the values on OK.
  // A null target is refused.
  TProtocolItem Rule;
  ASSERT_TRUE(Launcher.CopyToProtocol(&Rule));
  EXPECT_FALSE(Launcher.CopyToProtocol(nullptr));
  EXPECT_EQ(Rule.Scheme, kProtocolSchemeCustom);
  EXPECT_EQ(Rule.SchemeStr(), QStringLiteral("web+mine"));
  EXPECT_EQ(Rule.Action, kProtocolActionApplication);
  EXPECT_EQ(Rule.Path, QStringLiteral("/usr/bin/mine"));
  EXPECT_EQ(Launcher.EditorFrm(), nullptr);
}

// The typed text is tidied to telnet before the lookup, so blanks and capitals do not hide a known
// scheme. The match moves the combo box to 120 and locks the text field, which from then on only
// mirrors the chosen scheme.
TEST_F(ProtocolEditor, AKnownSchemeTypedAsCustomTextSwitchesTheComboBox) {
  TProtocolEditorFrmLauncher Launcher;
  EXPECT_TRUE(RunDialog<TTProtocolEditorFrm>([&] { return Launcher.Execute(nullptr); },
                                             [](TTProtocolEditorFrm& Form) {
                                               TypeAndLeave(*Form.SchemeEdt, QStringLiteral(" TELNET "), Form);
                                               EXPECT_EQ(Form.SchemeCb->ItemIndex(), kTelnet);
                                               EXPECT_EQ(Form.SchemeEdt->Text(), QStringLiteral("telnet"));
                                               EXPECT_FALSE(Form.SchemeEdt->Enabled()) << "a scheme of the table";
                                               // Choosing another scheme shows its name.
                                               Form.SchemeCb->SetItemIndex(kMailto);
                                               // As with the text field, the change made in code is
                                               // followed by a call of the handler a user's choice
                                               // would set off.
                                               Form.SchemeCbChange(Form.SchemeCb);
                                               EXPECT_EQ(Form.SchemeEdt->Text(), QStringLiteral("mailto"));
                                               Form.QuillmereRbt->SetChecked(true);
                                               EXPECT_FALSE(Form.SysDefaultRbt->Checked());
                                               Form.OkBtnClick(Form.OkBtn);
                                             }));
  EXPECT_EQ(Launcher.Scheme(), kMailto);
  EXPECT_EQ(Launcher.SchemeStr(), QStringLiteral("mailto"));
  EXPECT_EQ(Launcher.Action(), kProtocolActionProgram);
}

// One launcher is opened twice. The first run is cancelled after a change, so the second run also
// proves that the launcher's values were left alone: it opens with the application and its path
// again.
TEST_F(ProtocolEditor, AnEditedRuleKeepsItsSchemeAndCancelChangesNothing) {
  TProtocolItem Source;
  Source.ID = 12;
  Source.Scheme = kProtocolSchemeCustom;
  Source.SetSchemeStr(QStringLiteral("Web+Old"));
  Source.Action = kProtocolActionApplication;
  Source.Path = QStringLiteral("/opt/old");
  TProtocolEditorFrmLauncher Launcher;
  EXPECT_FALSE(Launcher.CopyFromProtocol(nullptr));
  ASSERT_TRUE(Launcher.CopyFromProtocol(&Source));
  // Marks the rule as an existing one, which locks both scheme fields; only what is done with the
  // scheme can be changed.
  Launcher.IsEditing = true;
  EXPECT_FALSE(RunDialog<TTProtocolEditorFrm>([&] { return Launcher.Execute(Main.Form.get()); },
                                              [](TTProtocolEditorFrm& Form) {
                                                Form.QuillmereRbt->SetChecked(true);
                                                Form.CancelBtnClick(Form.CancelBtn);
                                              }));
  EXPECT_EQ(Launcher.Action(), kProtocolActionApplication);

  EXPECT_TRUE(RunDialog<TTProtocolEditorFrm>(
      [&] { return Launcher.Execute(Main.Form.get()); },
      [](TTProtocolEditorFrm& Form) {
        EXPECT_TRUE(Form.IsEditing());
        EXPECT_EQ(Form.SchemeCb->ItemIndex(), kProtocolSchemeCustom);
        EXPECT_EQ(Form.SchemeEdt->Text(), QStringLiteral("web+old")) << "shown in lower case";
        EXPECT_FALSE(Form.SchemeCb->Enabled());
        EXPECT_FALSE(Form.SchemeEdt->Enabled());
        EXPECT_TRUE(Form.CustomRbt->Checked());
        EXPECT_EQ(Form.ApplicationEdt->Text(), QStringLiteral("/opt/old"));
        EXPECT_TRUE(Form.OkBtn->Enabled());
        // Moving away from a chosen application clears and disables the path, so no leftover path
        // reaches the stored rule.
        Form.QuillmereRbt->SetChecked(true);
        EXPECT_TRUE(Form.ApplicationEdt->Text().isEmpty()) << "the program needs no path";
        EXPECT_FALSE(Form.ApplicationEdt->Enabled());
        EXPECT_FALSE(Form.SchemeCb->Enabled()) << "still the same scheme";
        Form.OkBtnClick(Form.OkBtn);
      }));
  TProtocolItem Result;
  ASSERT_TRUE(Launcher.CopyToProtocol(&Result));
  // The number passes from the source through the launcher to the result, so the caller can tell
  // which rule was edited.
  EXPECT_EQ(Result.ID, 12);
  EXPECT_EQ(Result.Scheme, kProtocolSchemeCustom);
  EXPECT_EQ(Result.SchemeStr(), QStringLiteral("web+old"));
  EXPECT_EQ(Result.Action, kProtocolActionProgram);
  EXPECT_TRUE(Result.Path.isEmpty());
}

// With no such window on this platform the call must report failure for either name, so that a
// caller does not take it as opened.
TEST(DefaultPrograms, TheDesktopHasNoWindowToOpen) {
  EXPECT_FALSE(LaunchDefaultProgramsUI(QStringLiteral("Quillmere")));
  EXPECT_FALSE(LaunchDefaultProgramsUI(QStringLiteral("Quillmere (Mail)")));
}

// The label rules as the three owners match them, and scripted runs of the
// label editor over the service object's label pictures.
#include "mail/ui/uLabelEditor.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QWidget>

#include "DialogTestSupport.h"
#include "MailUiFixture.h"
#include "foundation/uMailHelpers.h"
#include "service/manager/uFlagBitmaps.h"
#include "support/manager/ManagerFixture.h"

namespace {

// Checks which label bits a message's texts earn, and how the label editor loads, validates and
// returns one rule. RulesOf builds a sparse rule array for the matching test, which needs no
// window. The editor tests go through Run, which installs a script, calls Execute and lets the
// script act on the dialog while it is open; results are read from the viewer afterwards. A rule's
// first number is both the text it searches and its index in the field list, where 0 stands for no
// field.
TArticlesFlagsCfgArray RulesOf(std::initializer_list<std::pair<int, TArticlesFlagsCfg>> aRules) {
  TArticlesFlagsCfgArray Rules;
  // Slots that are not listed must match nothing, or the expected flags would contain stray bits.
  ClearArticlesFlagsCfgArray(Rules);
  for (const auto& [Index, Rule] : aRules) Rules[Index] = Rule;
  return Rules;
}

TEST(LabelRules, EachOwnerMatchesItsOwnTextsCaseSensitively) {
  // The values are the field, the label picture, the search text and the description. Field 1
  // searches the first text and field 3 the third.
  const TArticlesFlagsCfg FromAb{1, 0, QStringLiteral("ab"), QStringLiteral("ab")};
  const TArticlesFlagsCfg Field3{3, 0, QStringLiteral("x"), QStringLiteral("x")};
  const struct {
    const char* Name;
    QString T1, T2, T3;
    TArticlesFlagsCfgArray Rules;
    // Rule i sets bit 0x1000 << i, so rule 0 gives 0x1000, rule 2 gives 0x4000, and both together
    // give 0x5000.
    int Flags;
  } Cases[] = {
      {"sender holds the text", QStringLiteral("xaby"), {}, {}, RulesOf({{0, FromAb}}), 0x1000},
      {"another letter case", QStringLiteral("AB"), {}, {}, RulesOf({{0, FromAb}}), 0},
      // A feed item passes its title and description; its third text is empty.
      {"feed rule on field 3", QStringLiteral("x"), QStringLiteral("x"), QString(), RulesOf({{0, Field3}}), 0},
      {"rules 0 and 2", QStringLiteral("xaby"), {}, QStringLiteral("x"), RulesOf({{0, FromAb}, {2, Field3}}),
       0x1000 | 0x4000},
  };
  for (const auto& Case : Cases) EXPECT_EQ(GetLabelFlags(Case.T1, Case.T2, Case.T3, Case.Rules), Case.Flags) << Case.Name;
}

class LabelEditor : public MailUiFixture {
 protected:
  void SetUp() override {
    MailUiFixture::SetUp();
    Main = std::make_unique<TMainFormScope>();
    Main->Form->Manager = FManager->Get();
    Rule = {2, 5, QStringLiteral("invoice"), QStringLiteral("Bills")};
  }
  void TearDown() override {
    Main.reset();
    MailUiFixture::TearDown();
  }

  // Returns what Execute returns. The runner must stay in scope during that call, since it carries
  // the script to the dialog. If no dialog opens, the script does not run and Shown stays as it
  // was.
  bool Run(const std::function<void(TLabelEditorFrm&)>& aScript) {
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      auto* Form = dynamic_cast<TLabelEditorFrm*>(&aForm);
      // A failed ASSERT leaves only this lambda, so the script is skipped but Execute still
      // returns to the test.
      ASSERT_NE(Form, nullptr);
      ++Shown;
      aScript(*Form);
    });
    return Viewer.Execute(nullptr, Rule, Fields);
  }

  std::unique_ptr<TMainFormScope> Main;
  TLabelEditorViewer Viewer;
  TArticlesFlagsCfg Rule;
  // The order matters: the fixture's rule has field 2, so the dialog must open with "To" selected.
  QStringList Fields{QStringLiteral("None"), QStringLiteral("From"), QStringLiteral("To"), QStringLiteral("Subject")};
  int Shown = 0;
};

TEST_F(LabelEditor, ShowsTheRuleAndHandsBackTheChosenValues) {
  const bool Ok = Run([&](TLabelEditorFrm& Form) {
    EXPECT_EQ(Form.Caption(), QStringLiteral("Label editor"));
    EXPECT_EQ(Form.FieldCb->ItemCount(), 4);
    EXPECT_EQ(Form.FieldCb->ItemIndex(), 2);
    EXPECT_EQ(Form.TextEdt->Text(), QStringLiteral("invoice"));
    EXPECT_EQ(Form.ImageCb->ItemIndex(), 5);
    EXPECT_EQ(Form.ImageCb->ItemCount(), FlagBitmaps(FManager->Get())->FlagBitmapCount());
    EXPECT_GE(Form.ImageCb->ItemHeight(), 16 + 4);
    EXPECT_TRUE(Form.OkBtn->Enabled());
    WriteDocsPicture(Form.Widget()->grab().toImage(), "label-editor.png");
    Form.FieldCb->SetItemIndex(3);
    // The leading space must come back untrimmed, as it is part of the search text.
    Form.TextEdt->SetText(QStringLiteral(" urgent"));
    Form.OkBtnClick(Form.OkBtn);
  });
  EXPECT_TRUE(Ok);
  EXPECT_EQ(Shown, 1);
  EXPECT_EQ(Viewer.SearchField(), 3);
  EXPECT_EQ(Viewer.SearchText(), QStringLiteral(" urgent"));
  // The script left the picture and the description alone, so they return with the rule's own
  // values.
  EXPECT_EQ(Viewer.ImageIdx(), 5);
  EXPECT_EQ(Viewer.Description(), QStringLiteral("Bills"));
  EXPECT_EQ(Viewer.LabelEditorFrm(), nullptr);
  EXPECT_EQ(Rule.SearchStr, QStringLiteral("invoice")) << "the caller's rule is only copied";
}

TEST_F(LabelEditor, OkNeedsAFieldATextAnImageAndADescription) {
  Run([&](TLabelEditorFrm& Form) {
    // Spoils one input, expects OK to be disabled, then refills all four so that the next check
    // starts from a complete form. The two handlers called belong to different controls, so each
    // must judge the whole form, not just its own value.
    const auto Check = [&](const char* aName, const std::function<void()>& aBreak) {
      aBreak();
      // A choice made in code raises no change event; the user's would.
      Form.FieldCb->OnChange(Form.FieldCb);
      EXPECT_FALSE(Form.OkBtn->Enabled()) << aName;
      Form.FieldCb->SetItemIndex(1);
      Form.TextEdt->SetText(QStringLiteral("a"));
      Form.ImageCb->SetItemIndex(0);
      Form.DescriptionEdt->SetText(QStringLiteral("d"));
      Form.ImageCb->OnChange(Form.ImageCb);
      EXPECT_TRUE(Form.OkBtn->Enabled()) << aName;
    };
    Check("field None", [&] { Form.FieldCb->SetItemIndex(0); });
    Check("empty text", [&] { Form.TextEdt->SetText(QString()); });
    // Picture index 0 is a valid choice, unlike field index 0, so a missing picture is -1.
    Check("no image", [&] { Form.ImageCb->SetItemIndex(-1); });
    Check("empty description", [&] { Form.DescriptionEdt->SetText(QString()); });
    // Enter and Escape in the edit boxes are swallowed: the dialog stays.
    for (const int Key : {Qt::Key_Return, Qt::Key_Escape}) {
      // An edit control may pass its focus to an inner widget. The key must go there, as it would
      // when typed.
      QWidget* Line = Form.TextEdt->Widget()->focusProxy() ? Form.TextEdt->Widget()->focusProxy() : Form.TextEdt->Widget();
      QKeyEvent Press(QEvent::KeyPress, Key, Qt::NoModifier, Key == Qt::Key_Return ? QStringLiteral("\r") : QStringLiteral("\x1b"));
      QCoreApplication::sendEvent(Line, &Press);
    }
    EXPECT_TRUE(Form.Visible());
    Form.CancelBtnClick(Form.CancelBtn);
  });
}

TEST_F(LabelEditor, CancelAndAnEmptyFieldListHandNothingBack) {
  EXPECT_FALSE(Run([&](TLabelEditorFrm& Form) {
    Form.TextEdt->SetText(QStringLiteral("changed"));
    Form.CancelBtnClick(Form.CancelBtn);
  }));
  EXPECT_FALSE(Viewer.ResultOk());
  // After Cancel the viewer holds neither the edited text nor the rule's original one.
  EXPECT_EQ(Viewer.SearchText(), QString());
  EXPECT_EQ(Rule.SearchStr, QStringLiteral("invoice"));

  Fields.clear();
  // The first run already counted a dialog, so the counter restarts to show that an empty field
  // list opens none.
  Shown = 0;
  EXPECT_FALSE(Run([](TLabelEditorFrm&) {}));
  EXPECT_EQ(Shown, 0);
}

}  // namespace

// The signature editor run by script over the rich-text body editor, whose HTML
// comes in through the HTML engine's RTF.
#include "mail/ui/uSignatureEditor.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <functional>

#include "DialogTestSupport.h"
#include "MailUiFixture.h"
#include "editors/composers/uMsgEditorHTMLLoader.h"
#include "editors/ui/uMsgEditorPanel.h"
#include "support/manager/ManagerFixture.h"

namespace {

// Each test drives the modal editor through Run() with a script, then reads the outcome from
// Viewer, which outlives the form.
class SignatureEditor : public MailUiFixture {
 protected:
  void SetUp() override {
    MailUiFixture::SetUp();
    // The loader has to be in place before an editor opens, because the tests pass their
    // signatures in as HTML.
    InstallMsgEditorHTMLLoader();
    Main = std::make_unique<TMainFormScope>();
    Main->Form->Manager = FManager->Get();
  }
  void TearDown() override {
    Main.reset();
    MailUiFixture::TearDown();
  }

  // The runner must stay alive while Execute runs, since it hands the opened form to aScript. Each
  // script ends with a click on OK or Cancel. The result is true after a confirmed edit and false
  // after Cancel.
  bool Run(const QString& aName, const QString& aContents, const std::function<void(TSignatureEditor&)>& aScript) {
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      auto* Form = dynamic_cast<TSignatureEditor*>(&aForm);
      ASSERT_NE(Form, nullptr);
      aScript(*Form);
    });
    return Viewer.Execute(nullptr, aName, aContents);
  }

  std::unique_ptr<TMainFormScope> Main;
  TSignatureEditorViewer Viewer;
};

// Two separate gates: the OK button follows the trimmed name, so three blanks leave it disabled,
// while the missing body is only noticed on the click, which then leaves the form open.
TEST_F(SignatureEditor, ANameOfBlanksOrAnEmptyBodyCannotBeConfirmed) {
  EXPECT_FALSE(Run(QString(), QString(), [&](TSignatureEditor& Form) {
    EXPECT_EQ(Form.Caption(), QStringLiteral("Signature editor"));
    EXPECT_EQ(Form.NameLbl()->Caption(), QStringLiteral("Name"));
    EXPECT_FALSE(Form.SigEditorPnl()->ShowSigSelector());
    EXPECT_FALSE(Form.OkBtn()->Enabled());
    Form.NameEdt()->SetText(QStringLiteral("   "));
    EXPECT_FALSE(Form.OkBtn()->Enabled());
    Form.NameEdt()->SetText(QStringLiteral(" Home "));
    EXPECT_TRUE(Form.OkBtn()->Enabled());
    // Named, but nothing written yet.
    Form.OkBtnClick(Form.OkBtn());
    EXPECT_TRUE(Form.Visible());
    EXPECT_FALSE(Viewer.OkBtnClicked());
    Form.CancelBtnClick(Form.CancelBtn());
  }));
  EXPECT_TRUE(Viewer.SigName().isEmpty());
}

// The name comes back trimmed, "  Work 2  " as "Work 2". The contents are checked for the words
// and not the exact markup, because the editor writes its own HTML.
TEST_F(SignatureEditor, EditingOpensOnTheSignatureAndHandsBackAnHtmlFragment) {
  const QString Body = QStringLiteral("<p>Ann Smith, <b>Work</b></p>");
  EXPECT_TRUE(Run(QStringLiteral("Work"), Body, [&](TSignatureEditor& Form) {
    EXPECT_EQ(Form.NameEdt()->Text(), QStringLiteral("Work"));
    EXPECT_TRUE(Form.OkBtn()->Enabled()) << "a stored name is a name";
    const QString Loaded = Form.SigContents();
    EXPECT_TRUE(Loaded.contains(QStringLiteral("Ann Smith"))) << Loaded.toStdString();
    WriteDocsPicture(Form.Widget()->grab().toImage(), "signature-editor.png");
    Form.NameEdt()->SetText(QStringLiteral("  Work 2  "));
    Form.OkBtnClick(Form.OkBtn());
  }));
  EXPECT_EQ(Viewer.SigName(), QStringLiteral("Work 2"));
  EXPECT_TRUE(Viewer.SigContents().contains(QStringLiteral("Ann Smith"))) << Viewer.SigContents().toStdString();
  // A signature is placed inside a message body, so it must not bring document tags of its own.
  EXPECT_FALSE(Viewer.SigContents().contains(QStringLiteral("<html"), Qt::CaseInsensitive));
  EXPECT_FALSE(Viewer.SigContents().contains(QStringLiteral("<head"), Qt::CaseInsensitive));
}

// The name is changed before Cancel, so an empty result shows that the edit was dropped and not
// that there was none.
TEST_F(SignatureEditor, CancelAfterTypingHandsNothingBack) {
  EXPECT_FALSE(Run(QStringLiteral("Work"), QStringLiteral("<p>Ann</p>"), [&](TSignatureEditor& Form) {
    Form.NameEdt()->SetText(QStringLiteral("Other"));
    Form.CancelBtnClick(Form.CancelBtn());
  }));
  EXPECT_FALSE(Viewer.OkBtnClicked());
  EXPECT_TRUE(Viewer.SigName().isEmpty());
  EXPECT_TRUE(Viewer.SigContents().isEmpty());
}

}  // namespace

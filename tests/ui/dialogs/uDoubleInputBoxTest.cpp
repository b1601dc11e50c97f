// Scripted runs of the two-field input box.
#include "ui/dialogs/uDoubleInputBox.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QWidget>
#include <stdexcept>

#include "DialogTestSupport.h"

namespace {

// Drives the two-field input box through its viewer, with a script in the user's place. A test
// sets texts, limits or checks on the viewer, then Run installs the script as the modal runner and
// calls Execute, which passes the live form to it. What the user would get back is read from the
// viewer after Execute returns. Keys are sent straight to the edit's focus proxy, the inner widget
// that handles typing.
void PressKey(TEdit& aEdit, int aQtKey, const QString& aText) {
  QWidget* Line = aEdit.Widget()->focusProxy();
  QKeyEvent Press(QEvent::KeyPress, aQtKey, Qt::NoModifier, aText);
  QCoreApplication::sendEvent(Line, &Press);
  QKeyEvent Release(QEvent::KeyRelease, aQtKey, Qt::NoModifier, aText);
  QCoreApplication::sendEvent(Line, &Release);
}

class DoubleInputBox : public testing::Test {
 protected:
  void SetUp() override { Viewer.SetFormCaption(QStringLiteral("Add a host")); }

  // Runs the dialog with aScript as the user.
  bool Run(const std::function<void(TDoubleInputBox&)>& aScript) {
    // The runner has to be installed before Execute and stay until it returns. An ASSERT inside
    // the script leaves only the script, not the test.
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      auto* Box = dynamic_cast<TDoubleInputBox*>(&aForm);
      ASSERT_NE(Box, nullptr);
      Seen = Box;
      aScript(*Box);
    });
    return Viewer.Execute(nullptr);
  }

  TMainFormScope Main;
  TInstalledDialogService Service;
  TDoubleInputBoxViewer Viewer;
  TDoubleInputBox* Seen = nullptr;
};

}  // namespace

TEST_F(DoubleInputBox, AnEmptyRequiredFieldRefusesOkWithTheErrorText) {
  // A minimum of 0 is enough to make the first field required: its text is never set here, and OK
  // is refused.
  Viewer.SetMinLength1(0);
  Viewer.SetErrorMsg(QStringLiteral("A host name is needed."));
  Viewer.SetText2(QStringLiteral("80"));
  const bool Result = Run([&](TDoubleInputBox& Box) {
    EXPECT_EQ(Box.OkBtn->Caption(), QStringLiteral("Ok"));
    EXPECT_EQ(Box.CancelBtn->Caption(), QStringLiteral("Cancel"));
    Box.OkBtnClick(Box.OkBtn);
    EXPECT_TRUE(Box.Visible()) << "still open";
    ASSERT_EQ(Service->Boxes.size(), 1u);
    EXPECT_EQ(Service->Boxes[0].Text, QStringLiteral("A host name is needed."));
    EXPECT_EQ(Service->Boxes[0].Icon, TMessageBoxIcon::Error);
    EXPECT_FALSE(Viewer.FormResult()) << "nothing handed back yet";
    // The close box after the refusal cancels.
    Box.Close();
  });
  EXPECT_FALSE(Result);
  // A cancelled run hands back neither text, not even the 80 that was preset for the second field.
  EXPECT_TRUE(Viewer.ResultStr1().isEmpty());
  EXPECT_TRUE(Viewer.ResultStr2().isEmpty());
  EXPECT_EQ(Viewer.DoubleInputBox(), nullptr);
}

TEST_F(DoubleInputBox, ADefaultMinimumTakesAnyTextAndEnterConfirms) {
  Viewer.SetText1(QStringLiteral("mail.example.org"));
  Viewer.SetText2(QStringLiteral("993"));
  const bool Result = Run([](TDoubleInputBox& Box) {
    Box.Edit1->SetFocus();
    PressKey(*Box.Edit1, Qt::Key_Return, QStringLiteral("\r"));
  });
  EXPECT_TRUE(Result);
  EXPECT_EQ(Viewer.ResultStr1(), QStringLiteral("mail.example.org"));
  EXPECT_EQ(Viewer.ResultStr2(), QStringLiteral("993"));
}

TEST_F(DoubleInputBox, EscapeCancelsWhileOkIsDisabledAndEnterThenDoesNothing) {
  int Checks = 0;
  // The check decides whether OK is enabled. Here a value needs a dot, so "localhost" disables it,
  // "localhost.localdomain" enables it and "x" disables it again.
  Viewer.OnCheckValue1 = [&](TObject*, const QString& aValue, bool& aResult) {
    ++Checks;
    aResult = aValue.contains(u'.');
  };
  Viewer.SetText1(QStringLiteral("localhost"));
  const bool Result = Run([&](TDoubleInputBox& Box) {
    EXPECT_FALSE(Box.OkBtn->Enabled());
    Box.Edit1->SetFocus();
    PressKey(*Box.Edit1, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(Box.Visible());
    Box.Edit1->SetText(QStringLiteral("localhost.localdomain"));
    EXPECT_TRUE(Box.OkBtn->Enabled());
    Box.Edit1->SetText(QStringLiteral("x"));
    EXPECT_FALSE(Box.OkBtn->Enabled());
    PressKey(*Box.Edit1, Qt::Key_Escape, QStringLiteral("\x1b"));
  });
  EXPECT_FALSE(Result);
  // At least one check for the initial text and one for each of the two later changes.
  EXPECT_GE(Checks, 3);
}

TEST_F(DoubleInputBox, AHiddenSecondFieldStillHandsBackItsText) {
  Viewer.SetShowSecondInput(false);
  Viewer.SetText1(QStringLiteral("New folder"));
  Viewer.SetText2(QStringLiteral("kept"));
  const bool Result = Run([](TDoubleInputBox& Box) {
    EXPECT_FALSE(Box.Panel2->Visible());
    // The hidden panel gives up its space: the form is only as high as the first panel and the
    // button panel.
    EXPECT_EQ(Box.ClientHeight(), Box.Panel1->Height() + Box.Panel3->Height());
    Box.OkBtnClick(Box.OkBtn);
  });
  EXPECT_TRUE(Result);
  EXPECT_EQ(Viewer.ResultStr2(), QStringLiteral("kept"));
}

TEST_F(DoubleInputBox, ALongLabelWidensTheFormAndMovesTheFieldsRight) {
  int Edit1Left = 0;
  int Edit2Left = 0;
  int CancelLeft = 0;
  // The first run, with the default label, only records where the controls stand before any
  // widening.
  Run([&](TDoubleInputBox& Box) {
    Edit1Left = Box.Edit1->Left();
    Edit2Left = Box.Edit2->Left();
    CancelLeft = Box.CancelBtn->Left();
    Box.Close();
  });
  Viewer.SetLabel1(QStringLiteral("A rather long label for the first field"));
  Run([&](TDoubleInputBox& Box) {
    // The shift is what the label lacks: its right edge plus a gap of 30, less the old left edge
    // of the field. Say the label starts at 10, is 200 wide and the field stood at 110: 10 + 200 +
    // 30 - 110 = 130, so the client width becomes 332 + 130 = 462. Both fields and the Cancel
    // button move by the same amount, which keeps the fields aligned.
    const int Missing = Box.Label1->Left() + Box.Label1->Width() + 30 - Edit1Left;
    ASSERT_GT(Missing, 0);
    EXPECT_EQ(Box.ClientWidth(), 332 + Missing);
    EXPECT_EQ(Box.Edit1->Left(), Edit1Left + Missing);
    EXPECT_EQ(Box.Edit2->Left(), Edit2Left + Missing);
    EXPECT_EQ(Box.CancelBtn->Left(), CancelLeft + Missing);
    Box.Close();
  });
}

TEST_F(DoubleInputBox, TheLauncherFreesItsFormWhenTheDialogFails) {
  win::HWND Window = 0;
  const TRunnerScope Runner([&](TCustomForm& aForm) {
    // The handle is noted before the throw, so that after Execute the test can look the window up
    // and find that its control is gone. Execute turns the exception into false instead of passing
    // it on.
    Window = aForm.Handle();
    throw std::runtime_error("the dialog broke");
  });
  EXPECT_FALSE(Viewer.Execute(nullptr));
  EXPECT_NE(Window, 0u);
  EXPECT_EQ(TWinControl::FindControl(Window), nullptr);
  EXPECT_EQ(Viewer.DoubleInputBox(), nullptr);
}

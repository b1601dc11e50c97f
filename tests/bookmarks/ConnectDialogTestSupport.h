#pragma once
// What the connect dialog tests of every saved-profile kind share: keys sent to a
// control as the user types them, and a fixture that runs the kind's dialog with a
// script as the user.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <functional>

#include "i18n/uTranslations.h"
#include "ui/dialogs/DialogTestSupport.h"

inline void PressKey(TWinControl& aControl, int aQtKey, const QString& aText) {
  QWidget* Target = aControl.Widget()->focusProxy() ? aControl.Widget()->focusProxy() : aControl.Widget();
  QKeyEvent Press(QEvent::KeyPress, aQtKey, Qt::NoModifier, aText);
  QCoreApplication::sendEvent(Target, &Press);
  QKeyEvent Release(QEvent::KeyRelease, aQtKey, Qt::NoModifier, aText);
  QCoreApplication::sendEvent(Target, &Release);
}

template <class TForm, class TViewer>
class ConnectDialogTest : public testing::Test {
 protected:
  void SetUp() override { GlobalTranslations().DefaultEnglishValues(); }

  // Runs the dialog aExecute opens with aScript as the user; what the script
  // leaves open is cancelled. The result is aExecute's.
  bool RunScript(const std::function<bool()>& aExecute, const std::function<void(TForm&)>& aScript) {
    bool Ran = false;
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      auto& Dialog = dynamic_cast<TForm&>(aForm);
      Ran = true;
      aScript(Dialog);
      if (Dialog.Visible()) Dialog.CancelBtnClick(nullptr);
    });
    const bool Result = aExecute();
    EXPECT_TRUE(Ran);
    return Result;
  }

  TMainFormScope Main;
  TViewer Viewer;
};

#pragma once
// What the web dialogs' tests share: the main form and a scripted dialog service,
// a run of one dialog with a script as the user, keys sent to a control, and the
// dialogs' pictures under docs/web.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QString>
#include <QWidget>
#include <deque>
#include <functional>

#include "platform/vcl/Controls.h"
#include "platform/vcl/Forms.h"
#include "support/DocPictures.h"
#include "ui/dialogs/DialogTestSupport.h"

// Runs aExecute while aScript plays the user on the modal form of type T.
template <typename T>
bool RunDialog(const std::function<bool()>& aExecute, const std::function<void(T&)>& aScript) {
  const TRunnerScope Runner([&](TCustomForm& aForm) {
    auto* Form = dynamic_cast<T*>(&aForm);
    ASSERT_NE(Form, nullptr);
    aScript(*Form);
  });
  return aExecute();
}

// Plays the user on each modal form in turn (a dialog and the dialogs it opens):
// every form shown takes the next script, as the type it must be.
class TModalScripts {
 public:
  TModalScripts()
      : FRunner([this](TCustomForm& aForm) {
          ASSERT_FALSE(FScripts.empty()) << "a form nobody expected";
          auto Script = std::move(FScripts.front());
          FScripts.pop_front();
          Script(aForm);
        }) {}
  template <typename T>
  void Then(std::function<void(T&)> aScript) {
    FScripts.push_back([Script = std::move(aScript)](TCustomForm& aForm) {
      auto* Form = dynamic_cast<T*>(&aForm);
      ASSERT_NE(Form, nullptr);
      Script(*Form);
    });
  }
  bool Done() const { return FScripts.empty(); }

 private:
  std::deque<std::function<void(TCustomForm&)>> FScripts;
  TRunnerScope FRunner;
};

// A key pressed and released on the control (its focus proxy when it has one).
inline void PressKey(TWinControl& aControl, int aQtKey, const QString& aText = QString()) {
  QWidget* Target = aControl.Widget()->focusProxy() ? aControl.Widget()->focusProxy() : aControl.Widget();
  QKeyEvent Press(QEvent::KeyPress, aQtKey, Qt::NoModifier, aText);
  QCoreApplication::sendEvent(Target, &Press);
  QKeyEvent Release(QEvent::KeyRelease, aQtKey, Qt::NoModifier, aText);
  QCoreApplication::sendEvent(Target, &Release);
}

// The form as the user sees it, written to docs/web when QUILL_WRITE_PICTURES is set
// (through scripts/run-tests, so the pinned fonts draw it).
inline void WriteDocPicture(TCustomForm& aForm, const char* aName) {
  if (!qEnvironmentVariableIsSet("QUILL_WRITE_PICTURES")) return;
  const QString Path = QStringLiteral(QUILL_TEST_DATA_DIR "/../docs/web/") + QLatin1String(aName);
  EXPECT_TRUE(aForm.Widget()->grab().toImage().save(Path)) << qPrintable(Path);
}

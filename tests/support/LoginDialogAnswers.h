#pragma once
// The web engine runtimes' login dialog as the user answers it: in turn with each of
// the passwords given (for one user name), or cancelled where none is given. Each
// question's text is kept, to show whom it named.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QStringList>
#include <optional>
#include <utility>

#include "platform/runtimes/qtwebengine/uQtLoginDialog.h"
#include "support/ShownTopLevel.h"

class TLoginDialogAnswers {
 public:
  // A dialog shown after the last answer is cancelled and counted, so that a runtime
  // asking too often fails the test's count instead of waiting on it.
  TLoginDialogAnswers(QString aUser, QList<std::optional<QString>> aPasswords)
      : fUser(std::move(aUser)),
        fPasswords(std::move(aPasswords)),
        fAnswerer([this](QDialog& aDialog) { return Answer(aDialog); }) {}

  [[nodiscard]] int Answered() const { return fAnswerer.Answered(); }
  [[nodiscard]] const QStringList& Questions() const { return fQuestions; }
  // Whether every dialog hid what was typed as its password.
  [[nodiscard]] bool PasswordsHidden() const { return fPasswordsHidden; }

 private:
  bool Answer(QDialog& aDialog) {
    if (aDialog.objectName() != QLatin1String(qtengine::CLoginDialogName)) return false;
    if (fPasswords.isEmpty()) {
      aDialog.reject();
      return true;
    }
    auto* user = aDialog.findChild<QLineEdit*>(qtengine::CLoginUserName);
    auto* password = aDialog.findChild<QLineEdit*>(qtengine::CLoginPasswordName);
    const auto* question = aDialog.findChild<QLabel*>();
    if (user == nullptr || password == nullptr || question == nullptr) return false;
    fQuestions.append(question->text());
    fPasswordsHidden = fPasswordsHidden && password->echoMode() == QLineEdit::Password;
    const std::optional<QString> answer = fPasswords.takeFirst();
    if (!answer) {
      aDialog.reject();
      return true;
    }
    user->setText(fUser);
    password->setText(*answer);
    aDialog.accept();
    return true;
  }

  QString fUser;
  QList<std::optional<QString>> fPasswords;
  QStringList fQuestions;
  bool fPasswordsHidden = true;
  TShownAnswerer<QDialog> fAnswerer;  // last: it answers through the fields above
};

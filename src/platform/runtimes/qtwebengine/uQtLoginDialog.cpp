/*
 * Asks the user for a name and password in a modal dialog and writes them into the engine's
 * authenticator, or resets that when the user declines. The call returns once the dialog has
 * ended, and the dialog may be destroyed while it waits, so what follows the wait checks that it
 * still exists.
 */
#include "platform/runtimes/qtwebengine/uQtLoginDialog.h"

#include <QAuthenticator>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <memory>

namespace qtengine {

bool AskLogin(QWidget& aOver, const QString& aHost, bool aProxy, QAuthenticator& aAuthenticator) {
  // The dialog goes with the browser's window should that close while it waits.
  const QPointer<QDialog> dialog = std::make_unique<QDialog>(&aOver).release();
  dialog->setObjectName(QLatin1String(CLoginDialogName));
  dialog->setWindowTitle(QStringLiteral("Log in"));
  auto* layout = std::make_unique<QFormLayout>(dialog.data()).release();  // the dialog owns its parts
  const QString asker = aProxy ? QStringLiteral("The proxy %1").arg(aHost) : aHost;
  // Host "intranet" with realm "Staff" reads: intranet ("Staff") asks for a user name and
  // password. An empty realm leaves the brackets out. Both parts go into the sentence in a single
  // arg call, so a %1 within the host's text is not replaced by the realm.
  const QString realm = aAuthenticator.realm().isEmpty() ? QString() : QStringLiteral(" (\"%1\")").arg(aAuthenticator.realm());
  // The page's realm is shown as text, never as markup.
  auto* question = std::make_unique<QLabel>(QStringLiteral("%1%2 asks for a user name and password.").arg(asker, realm),
                                            dialog.data()).release();
  question->setTextFormat(Qt::PlainText);
  question->setWordWrap(true);
  layout->addRow(question);
  auto* user = std::make_unique<QLineEdit>(dialog.data()).release();
  user->setObjectName(QLatin1String(CLoginUserName));
  auto* password = std::make_unique<QLineEdit>(dialog.data()).release();
  password->setObjectName(QLatin1String(CLoginPasswordName));
  password->setEchoMode(QLineEdit::Password);
  layout->addRow(QStringLiteral("User name:"), user);
  layout->addRow(QStringLiteral("Password:"), password);
  auto* buttons =
      std::make_unique<QDialogButtonBox>(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog.data()).release();
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog.data(), &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog.data(), &QDialog::reject);
  layout->addRow(buttons);
  // exec runs its own event loop, in which the parent window can delete the dialog. The pointer is
  // therefore tested after exec returns, and the fields, which die with the dialog, are read only
  // when it is still there.
  const bool accepted = dialog->exec() == QDialog::Accepted && dialog;
  if (accepted) {
    aAuthenticator.setUser(user->text());
    aAuthenticator.setPassword(password->text());
  } else {
    aAuthenticator = QAuthenticator();
  }
  if (dialog) dialog->deleteLater();  // closed: none of it is kept
  return accepted;
}

}  // namespace qtengine

/*
 * Shows message boxes through the shared dialog service and builds the text of the last system
 * error. The public box functions differ only in the icon and buttons they hand to ShowBox, and
 * the two questions reduce its result to whether Yes was chosen.
 */
#include "foundation/uMessageBoxes.h"

#include "platform/win/DialogService.h"
#include "platform/win/LastError.h"

namespace {

TMessageBoxResult ShowBox(win::HWND aOwner, const QString& aTitle, const QString& aMessage, TMessageBoxIcon aIcon,
                          TMessageBoxButtons aButtons) {
  // The local shared pointer keeps the service alive while the box is open.
  const std::shared_ptr<IDialogService> Service = DialogService();
  if (!Service) return TMessageBoxResult::None;
  return Service->MessageBox(aOwner, aTitle, aMessage, aIcon, aButtons);
}

}  // namespace

void ShowErrorMessage(win::HWND aOwner, const QString& aTitle, const QString& aMessage) {
  ShowBox(aOwner, aTitle, aMessage, TMessageBoxIcon::Error, TMessageBoxButtons::Ok);
}

void ShowInfoMessage(win::HWND aOwner, const QString& aTitle, const QString& aMessage) {
  ShowBox(aOwner, aTitle, aMessage, TMessageBoxIcon::Information, TMessageBoxButtons::Ok);
}

void ShowWarningMessage(win::HWND aOwner, const QString& aTitle, const QString& aMessage) {
  ShowBox(aOwner, aTitle, aMessage, TMessageBoxIcon::Warning, TMessageBoxButtons::Ok);
}

bool AskYesNo(win::HWND aOwner, const QString& aTitle, const QString& aMessage) {
  return ShowBox(aOwner, aTitle, aMessage, TMessageBoxIcon::Question, TMessageBoxButtons::YesNo) ==
         TMessageBoxResult::Yes;
}

bool AskYesNoDefaultNo(win::HWND aOwner, const QString& aTitle, const QString& aMessage) {
  return ShowBox(aOwner, aTitle, aMessage, TMessageBoxIcon::Warning, TMessageBoxButtons::YesNoDefaultNo) ==
         TMessageBoxResult::Yes;
}

QString GetLastErrorText() {
  // Read first, because later system calls may overwrite the thread's error code.
  const win::DWORD Code = win::GetLastError();
  if (Code == win::ERROR_SUCCESS) return {};
  QString Text = win::SysErrorMessage(Code);
  qsizetype End = Text.size();
  while (End > 0) {
    const QChar C = Text[End - 1];
    if (C != u' ' && C != u'\r' && C != u'\n' && C != u'.') break;
    --End;
  }
  Text.truncate(End);
  // Code 5 with the text "Access is denied." gives "Access is denied (0x00000005)". Only the
  // suffix goes through arg, so a percent sign in the system's text stays as it is.
  return Text + QStringLiteral(" (0x%1)").arg(QString::number(Code, 16).toUpper().rightJustified(8, u'0'));
}

#include "platform/vcl/Dialogs.h"

bool TFileDialogBase::Execute(win::HWND aParentWnd) {
  const std::shared_ptr<IDialogService> Service = DialogService();
  QString Chosen;
  if (!Service || !Service->ExecuteFileDialog(aParentWnd, FKind, FOptions, Chosen) || Chosen.isEmpty()) return false;
  FOptions.FileName = Chosen;
  return true;
}

int MessageDlg(const QString& aText, TMsgDlgType aType, TMsgDlgButtons aButtons, int aHelpContext) {
  const std::shared_ptr<IDialogService> Service = DialogService();
  return Service ? Service->MessageDialog(aText, aType, aButtons, aHelpContext) : mrNone;
}

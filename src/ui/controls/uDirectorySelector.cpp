#include "ui/controls/uDirectorySelector.h"

#include "platform/win/DialogService.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"

bool TDirectorySelector::Execute() {
  const std::shared_ptr<IDialogService> Service = DialogService();
  if (!Service) return false;
  // The browser belongs to the application's main window, as the system's own
  // browser does; it centres itself on the work area.
  const TCustomForm* MainForm = Application() ? Application()->MainForm() : nullptr;
  QString Chosen;
  if (!Service->BrowseForFolder(MainForm ? MainForm->Handle() : 0, FCaption, FInitialDir, Chosen)) return false;
  FSelectedDir = Chosen;
  return !Chosen.isEmpty();
}

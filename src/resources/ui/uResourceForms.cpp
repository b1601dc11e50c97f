#include "resources/ui/uResourceForms.h"

#include <memory>

#include "resources/ui/uAnnouncerForm.h"
#include "resources/ui/uDomainEditorFrm.h"
#include "resources/ui/uDownloadForm.h"
#include "resources/ui/uLoginDialog.h"
#include "service/manager/uDownloadManager.h"

void RegisterResourceForms(TDownloadManager& aManager) {
  aManager.SetDownloadFormViewer(std::make_unique<TDownloadFormViewer>());
  aManager.SetLoginDialogViewer(std::make_unique<TLoginDialogViewer>(&aManager));
  aManager.SetAnnouncerFormFactory(std::make_unique<TAnnouncerFormFactory>());
  aManager.SetDomainEditorLauncher(std::make_unique<TDomainEditorLink>());
}

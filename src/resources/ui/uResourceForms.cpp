#include "resources/ui/uResourceForms.h"

#include <memory>

#include "resources/ui/uAnnouncerForm.h"
#include "resources/ui/uDomainEditorFrm.h"
#include "resources/ui/uDownloadForm.h"
#include "resources/ui/uLoginDialog.h"
#include "service/manager/uResourceFormRegistry.h"

void RegisterResourceForms(TDownloadManager& aManager) {
  IResourceFormRegistry* Registry = ResourceFormRegistry(&aManager);
  Registry->SetDownloadFormViewer(std::make_unique<TDownloadFormViewer>());
  Registry->SetLoginDialogViewer(std::make_unique<TLoginDialogViewer>(&aManager));
  Registry->SetAnnouncerFormFactory(std::make_unique<TAnnouncerFormFactory>());
  Registry->SetDomainEditorLauncher(std::make_unique<TDomainEditorLink>());
}

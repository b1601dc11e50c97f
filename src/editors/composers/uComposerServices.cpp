#include "editors/composers/uComposerServices.h"

#include "contacts/ui/uSelectContactDlg.h"

namespace {

// The contacts window's own selection dialog.
class TSelectContactPicker final : public IComposerContactPicker {
 public:
  bool Execute(TCustomForm* aParentForm, int& aVCardID) override {
    TSelectContactLauncher Launcher;
    if (!Launcher.Execute(aParentForm)) return false;
    // 0 after Cancel; the high bit set after OK without a contact.
    if (Launcher.VCardID() <= 0) return false;
    aVCardID = Launcher.VCardID();
    return true;
  }
};

TSelectContactPicker gDefaultPicker;
IComposerContactPicker* gPicker = &gDefaultPicker;
IImageAcquisitionService* gScanner = nullptr;

}  // namespace

IComposerContactPicker* ComposerContactPicker() { return gPicker; }
void SetImageAcquisitionService(IImageAcquisitionService* aService) { gScanner = aService; }
IImageAcquisitionService* ImageAcquisitionService() { return gScanner; }

#pragma once
// The dialog handler: a page asks for a file chooser. The Own object lets the
// runtime show its own; the Custom one hands the request to the browser component.
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFClientInterfaces.h"
#include "chromium/wrappers/uCEFEventsCell.h"

class TCefDialogHandlerOwn : public TCefBaseRefCountedOwn, public virtual ICefDialogHandler {
 public:
  TCefDialogHandlerOwn();
  bool OnFileDialog(const TRefPtr<ICefBrowser>& aBrowser, std::uint32_t aMode, const QString& aTitle,
                    const QString& aDefaultFilePath, const QStringList& aAcceptFilters,
                    const TRefPtr<ICefFileDialogCallback>& aCallback) override;
  void RemoveReferences() override {}
};

// False (the runtime's own dialog) once the component is gone or RemoveReferences
// ran. A failure in the component is reported at the runtime's edge.
class TCustomDialogHandler : public TCefDialogHandlerOwn {
 public:
  explicit TCustomDialogHandler(TCefEventsCellRef aEvents);
  bool OnFileDialog(const TRefPtr<ICefBrowser>& aBrowser, std::uint32_t aMode, const QString& aTitle,
                    const QString& aDefaultFilePath, const QStringList& aAcceptFilters,
                    const TRefPtr<ICefFileDialogCallback>& aCallback) override;
  void RemoveReferences() override { FEvents.RemoveReferences(); }

 private:
  TCefEventsLink FEvents;
};

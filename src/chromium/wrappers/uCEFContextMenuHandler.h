#pragma once
// The context-menu handler: the menu about to be shown (which may be changed),
// shown by the program instead, the command chosen, and the menu gone, handed
// to the browser component.
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFClientInterfaces.h"
#include "chromium/wrappers/uCEFContextMenuCallback.h"
#include "chromium/wrappers/uCEFContextMenuParams.h"
#include "chromium/wrappers/uCEFEventsCell.h"
#include "chromium/wrappers/uCEFMenuModel.h"

// The structure the runtime calls; by default the runtime shows its menu and
// carries out its own commands.
class TCefContextMenuHandlerOwn : public TCefBaseRefCountedOwn, public virtual ICefContextMenuHandler {
 public:
  TCefContextMenuHandlerOwn();
  void OnBeforeContextMenu(const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>&,
                           const TRefPtr<ICefContextMenuParams>&, const TRefPtr<ICefMenuModel>&) override {}
  bool RunContextMenu(const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>&, const TRefPtr<ICefContextMenuParams>&,
                      const TRefPtr<ICefMenuModel>&, const TRefPtr<ICefRunContextMenuCallback>&) override {
    return false;
  }
  bool OnContextMenuCommand(const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>&,
                            const TRefPtr<ICefContextMenuParams>&, int, std::uint32_t) override {
    return false;
  }
  void OnContextMenuDismissed(const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>&) override {}
  void RemoveReferences() override {}
};

class TCustomContextMenuHandler : public TCefContextMenuHandlerOwn {
 public:
  explicit TCustomContextMenuHandler(TCefEventsCellRef aEvents) : FEvents(std::move(aEvents)) {}
  void OnBeforeContextMenu(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                           const TRefPtr<ICefContextMenuParams>& aParams,
                           const TRefPtr<ICefMenuModel>& aModel) override;
  bool RunContextMenu(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                      const TRefPtr<ICefContextMenuParams>& aParams, const TRefPtr<ICefMenuModel>& aModel,
                      const TRefPtr<ICefRunContextMenuCallback>& aCallback) override;
  bool OnContextMenuCommand(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                            const TRefPtr<ICefContextMenuParams>& aParams, int aCommandId,
                            std::uint32_t aEventFlags) override;
  void OnContextMenuDismissed(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame) override;
  void RemoveReferences() override { FEvents.RemoveReferences(); }

 private:
  TCefEventsLink FEvents;
};

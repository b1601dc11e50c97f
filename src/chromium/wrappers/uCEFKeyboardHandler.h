#pragma once
// The keyboard handler: keys before the page sees them and those the page left,
// handed to the browser component.
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFClientInterfaces.h"
#include "chromium/wrappers/uCEFEventsCell.h"

// The structure the runtime calls; by default no key is handled here.
class TCefKeyboardHandlerOwn : public TCefBaseRefCountedOwn, public virtual ICefKeyboardHandler {
 public:
  TCefKeyboardHandlerOwn();
  bool OnPreKeyEvent(const TRefPtr<ICefBrowser>&, const TCefKeyEvent*, TCefEventHandle, bool&) override {
    return false;
  }
  bool OnKeyEvent(const TRefPtr<ICefBrowser>&, const TCefKeyEvent*, TCefEventHandle) override { return false; }
  void RemoveReferences() override {}
};

class TCustomKeyboardHandler : public TCefKeyboardHandlerOwn {
 public:
  explicit TCustomKeyboardHandler(TCefEventsCellRef aEvents) : FEvents(std::move(aEvents)) {}
  bool OnPreKeyEvent(const TRefPtr<ICefBrowser>& aBrowser, const TCefKeyEvent* aEvent, TCefEventHandle aOsEvent,
                     bool& aIsKeyboardShortcut) override;
  bool OnKeyEvent(const TRefPtr<ICefBrowser>& aBrowser, const TCefKeyEvent* aEvent, TCefEventHandle aOsEvent) override;
  void RemoveReferences() override { FEvents.RemoveReferences(); }

 private:
  TCefEventsLink FEvents;
};

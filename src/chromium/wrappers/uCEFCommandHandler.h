#pragma once
// The command handler: the runtime offers each browser command to the program
// before it runs it. The Custom class asks the browser component.
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFClientInterfaces.h"
#include "chromium/wrappers/uCEFEventsCell.h"

class TCefCommandHandlerOwn : public TCefBaseRefCountedOwn, public virtual ICefCommandHandler {
 public:
  TCefCommandHandlerOwn();
  bool OnChromeCommand(const TRefPtr<ICefBrowser>& aBrowser, int aCommandId,
                       TCefWindowOpenDisposition aDisposition) override;
  void RemoveReferences() override {}
};

class TCustomCommandHandler : public TCefCommandHandlerOwn {
 public:
  explicit TCustomCommandHandler(TCefEventsCellRef aEvents);
  ~TCustomCommandHandler() override;
  bool OnChromeCommand(const TRefPtr<ICefBrowser>& aBrowser, int aCommandId,
                       TCefWindowOpenDisposition aDisposition) override;
  void RemoveReferences() override;

 private:
  TCefEventsLink FEvents;
};

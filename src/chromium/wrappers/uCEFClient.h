#pragma once
// The client structure the program hands the runtime with every browser (the Own
// form, whose every getter answers null until a descendant says otherwise), and the
// wrapper of a client that came from the runtime (the Ref form, which answers
// nothing and never calls the runtime's members).
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFClientInterfaces.h"
#include "platform/runtimes/chromium/capi/cef_client.h"

// The answers of a client without handlers: every getter null, no message handled.
template <class TBase>
class TCefClientDefaults : public TBase, public virtual ICefClient {
 public:
  TRefPtr<ICefAudioHandler> GetAudioHandler() override { return {}; }
  TRefPtr<ICefCommandHandler> GetCommandHandler() override { return {}; }
  TRefPtr<ICefContextMenuHandler> GetContextMenuHandler() override { return {}; }
  TRefPtr<ICefDialogHandler> GetDialogHandler() override { return {}; }
  TRefPtr<ICefDisplayHandler> GetDisplayHandler() override { return {}; }
  TRefPtr<ICefDownloadHandler> GetDownloadHandler() override { return {}; }
  TRefPtr<ICefDragHandler> GetDragHandler() override { return {}; }
  TRefPtr<ICefFindHandler> GetFindHandler() override { return {}; }
  TRefPtr<ICefFocusHandler> GetFocusHandler() override { return {}; }
  TRefPtr<ICefFrameHandler> GetFrameHandler() override { return {}; }
  TRefPtr<ICefJsDialogHandler> GetJsdialogHandler() override { return {}; }
  TRefPtr<ICefKeyboardHandler> GetKeyboardHandler() override { return {}; }
  TRefPtr<ICefLifeSpanHandler> GetLifeSpanHandler() override { return {}; }
  TRefPtr<ICefLoadHandler> GetLoadHandler() override { return {}; }
  TRefPtr<ICefPrintHandler> GetPrintHandler() override { return {}; }
  TRefPtr<ICefRenderHandler> GetRenderHandler() override { return {}; }
  TRefPtr<ICefRequestHandler> GetRequestHandler() override { return {}; }
  bool OnProcessMessageReceived(const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>&, TCefProcessId,
                                const TRefPtr<ICefProcessMessage>&) override {
    return false;
  }
  void RemoveReferences() override {}

 protected:
  using TBase::TBase;
};

class TCefClientOwn : public TCefClientDefaults<TCefBaseRefCountedOwn> {
 public:
  TCefClientOwn();
};

class TCefClientRef : public TCefClientDefaults<TCefBaseRefCountedRef> {
 public:
  explicit TCefClientRef(void* aData) : TCefClientDefaults(aData) {}

  [[nodiscard]] static TRefPtr<ICefClient> UnWrap(void* aData);
};

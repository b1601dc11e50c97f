#pragma once
// The browser component's client: it decides once, when it is made, which handlers
// exist, hands the runtime the same handler on every ask, and routes the render
// processes' messages to the component. It and every handler it makes share the
// component's events cell.
#include "chromium/wrappers/uCEFClient.h"
#include "chromium/wrappers/uCEFEventsCell.h"

class TCustomClientHandler : public TCefClientOwn {
 public:
  // aEvents may be null: such a client has no handlers and handles no message. A
  // developer-tools client gets at most the keyboard handler.
  TCustomClientHandler(TCefEventsCellRef aEvents, bool aDevToolsClient);
  ~TCustomClientHandler() override;

  TRefPtr<ICefAudioHandler> GetAudioHandler() override { return FAudioHandler; }
  TRefPtr<ICefCommandHandler> GetCommandHandler() override { return FCommandHandler; }
  TRefPtr<ICefContextMenuHandler> GetContextMenuHandler() override { return FContextMenuHandler; }
  TRefPtr<ICefDialogHandler> GetDialogHandler() override { return FDialogHandler; }
  TRefPtr<ICefDisplayHandler> GetDisplayHandler() override { return FDisplayHandler; }
  TRefPtr<ICefDownloadHandler> GetDownloadHandler() override { return FDownloadHandler; }
  TRefPtr<ICefDragHandler> GetDragHandler() override { return FDragHandler; }
  TRefPtr<ICefFindHandler> GetFindHandler() override { return FFindHandler; }
  TRefPtr<ICefFocusHandler> GetFocusHandler() override { return FFocusHandler; }
  TRefPtr<ICefFrameHandler> GetFrameHandler() override { return FFrameHandler; }
  TRefPtr<ICefJsDialogHandler> GetJsdialogHandler() override { return FJsDialogHandler; }
  TRefPtr<ICefKeyboardHandler> GetKeyboardHandler() override { return FKeyboardHandler; }
  TRefPtr<ICefLifeSpanHandler> GetLifeSpanHandler() override { return FLifeSpanHandler; }
  TRefPtr<ICefLoadHandler> GetLoadHandler() override { return FLoadHandler; }
  TRefPtr<ICefPrintHandler> GetPrintHandler() override { return FPrintHandler; }
  TRefPtr<ICefRenderHandler> GetRenderHandler() override { return FRenderHandler; }
  TRefPtr<ICefRequestHandler> GetRequestHandler() override { return FRequestHandler; }
  bool OnProcessMessageReceived(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                TCefProcessId aSourceProcess, const TRefPtr<ICefProcessMessage>& aMessage) override;
  // Forgets the component first, then tells every handler to forget it.
  void RemoveReferences() override;

 private:
  // Handed to every handler this client makes.
  const TCefEventsCellRef FEventsCell;
  TCefEventsLink FEvents;
  // Set only by the constructor, emptied only by the destructor.
  TRefPtr<ICefAudioHandler> FAudioHandler;
  TRefPtr<ICefCommandHandler> FCommandHandler;
  TRefPtr<ICefLoadHandler> FLoadHandler;
  TRefPtr<ICefFocusHandler> FFocusHandler;
  TRefPtr<ICefContextMenuHandler> FContextMenuHandler;
  TRefPtr<ICefDialogHandler> FDialogHandler;
  TRefPtr<ICefKeyboardHandler> FKeyboardHandler;
  TRefPtr<ICefDisplayHandler> FDisplayHandler;
  TRefPtr<ICefDownloadHandler> FDownloadHandler;
  TRefPtr<ICefJsDialogHandler> FJsDialogHandler;
  TRefPtr<ICefLifeSpanHandler> FLifeSpanHandler;
  TRefPtr<ICefRenderHandler> FRenderHandler;
  TRefPtr<ICefRequestHandler> FRequestHandler;
  TRefPtr<ICefDragHandler> FDragHandler;
  TRefPtr<ICefFindHandler> FFindHandler;
  TRefPtr<ICefPrintHandler> FPrintHandler;
  TRefPtr<ICefFrameHandler> FFrameHandler;
};

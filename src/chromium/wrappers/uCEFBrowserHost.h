#pragma once
// The window side of a runtime browser: closing, focus, zoom, find, printing,
// downloads, developer tools, the input of windowless browsers, drag and drop,
// input-method composition and audio. Window handles are the window layer's and
// pass through unchanged.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFBrowserHostInterfaces.h"
#include "chromium/wrappers/uCEFExtension.h"
#include "chromium/wrappers/uCEFMediaRouter.h"
#include "chromium/wrappers/uCEFNavigationEntry.h"
#include "chromium/wrappers/uCEFPdfPrintCallback.h"
#include "chromium/wrappers/uCEFRequestInterfaces.h"
#include "chromium/wrappers/uCEFRunFileDialogCallback.h"
#include "chromium/wrappers/uCEFTypes.h"
#include "platform/runtimes/chromium/capi/cef_browser.h"

class ICefBrowser;
class ICefClient;
class ICefDictionaryValue;
class ICefDownloadImageCallback;

using TCefMouseEvent = cef_mouse_event_t;
using TCefTouchEvent = cef_touch_event_t;
using TCefCompositionUnderline = cef_composition_underline_t;
using TCefMouseButtonType = cef_mouse_button_type_t;
using TCefDragOperations = cef_drag_operations_mask_t;
using TCefFileDialogMode = int;

class ICefBrowserHost : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual TRefPtr<ICefBrowser> GetBrowser() = 0;
  virtual void CloseBrowser(bool aForceClose) = 0;
  [[nodiscard]] virtual bool TryCloseBrowser() = 0;
  virtual void SetFocus(bool aFocus) = 0;
  [[nodiscard]] virtual TCefWindowHandle GetWindowHandle() = 0;
  [[nodiscard]] virtual TCefWindowHandle GetOpenerWindowHandle() = 0;
  [[nodiscard]] virtual bool HasView() = 0;
  [[nodiscard]] virtual double GetZoomLevel() = 0;
  virtual void SetZoomLevel(double aZoomLevel) = 0;
  // The filters go to the runtime as a list of its own, empty for none.
  virtual void RunFileDialog(TCefFileDialogMode aMode, const QString& aTitle, const QString& aDefaultFilePath,
                             const QStringList& aAcceptFilters,
                             const TRefPtr<ICefRunFileDialogCallback>& aCallback) = 0;
  virtual void RunFileDialogProc(TCefFileDialogMode aMode, const QString& aTitle, const QString& aDefaultFilePath,
                                 const QStringList& aAcceptFilters, TCefRunFileDialogCallbackProc aCallback) = 0;
  virtual void StartDownload(const QString& aUrl) = 0;
  virtual void DownloadImage(const QString& aImageUrl, bool aIsFavicon, std::uint32_t aMaxImageSize,
                             bool aBypassCache, const TRefPtr<ICefDownloadImageCallback>& aCallback) = 0;
  virtual void Print() = 0;
  virtual void PrintToPdf(const QString& aPath, const cef_pdf_print_settings_t* aSettings,
                          const TRefPtr<ICefPdfPrintCallback>& aCallback) = 0;
  virtual void PrintToPdfProc(const QString& aPath, const cef_pdf_print_settings_t* aSettings,
                              TOnPdfPrintFinishedProc aProc) = 0;
  virtual void Find(const QString& aSearchText, bool aForward, bool aMatchCase, bool aFindNext) = 0;
  virtual void StopFinding(bool aClearSelection) = 0;
  // aInspectElementAt may be null.
  virtual void ShowDevTools(const TCefWindowInfo& aWindowInfo, const TRefPtr<ICefClient>& aClient,
                            const TCefBrowserSettings& aSettings, const TCefPoint* aInspectElementAt) = 0;
  virtual void CloseDevTools() = 0;
  [[nodiscard]] virtual bool HasDevTools() = 0;
  // The message goes as UTF-8 bytes; false for an empty text (nothing is sent).
  [[nodiscard]] virtual bool SendDevToolsMessage(const QString& aMessage) = 0;
  // The observer hears until the registration's last reference goes; null for a
  // null observer or a browser that is gone.
  [[nodiscard]] virtual TRefPtr<ICefRegistration> AddDevToolsMessageObserver(
      const TRefPtr<ICefDevToolsMessageObserver>& aObserver) = 0;
  [[nodiscard]] virtual TRefPtr<ICefRequestContext> GetRequestContext() = 0;
  [[nodiscard]] virtual TRefPtr<ICefExtension> GetExtension() = 0;
  // The message id the runtime assigned, 0 when it refused.
  [[nodiscard]] virtual int ExecuteDevToolsMethod(int aMessageId, const QString& aMethod,
                                                  const TRefPtr<ICefDictionaryValue>& aParams) = 0;
  virtual void GetNavigationEntries(const TRefPtr<ICefNavigationEntryVisitor>& aVisitor, bool aCurrentOnly) = 0;
  virtual void GetNavigationEntriesProc(TCefNavigationEntryVisitorProc aProc, bool aCurrentOnly) = 0;
  virtual void ReplaceMisspelling(const QString& aWord) = 0;
  virtual void AddWordToDictionary(const QString& aWord) = 0;
  [[nodiscard]] virtual bool IsWindowRenderingDisabled() = 0;
  virtual void WasResized() = 0;
  virtual void WasHidden(bool aHidden) = 0;
  virtual void NotifyScreenInfoChanged() = 0;
  virtual void Invalidate(TCefPaintElementType aType) = 0;
  virtual void SendExternalBeginFrame() = 0;
  virtual void SendKeyEvent(const TCefKeyEvent* aEvent) = 0;
  virtual void SendMouseClickEvent(const TCefMouseEvent* aEvent, TCefMouseButtonType aType, bool aMouseUp,
                                   int aClickCount) = 0;
  virtual void SendMouseMoveEvent(const TCefMouseEvent* aEvent, bool aMouseLeave) = 0;
  virtual void SendMouseWheelEvent(const TCefMouseEvent* aEvent, int aDeltaX, int aDeltaY) = 0;
  virtual void SendTouchEvent(const TCefTouchEvent* aEvent) = 0;
  virtual void SendCaptureLostEvent() = 0;
  virtual void NotifyMoveOrResizeStarted() = 0;
  [[nodiscard]] virtual int GetWindowlessFrameRate() = 0;
  virtual void SetWindowlessFrameRate(int aFrameRate) = 0;
  virtual void ImeSetComposition(const QString& aText, const std::vector<TCefCompositionUnderline>& aUnderlines,
                                 const TCefRange* aReplacementRange, const TCefRange* aSelectionRange) = 0;
  virtual void ImeCommitText(const QString& aText, const TCefRange* aReplacementRange, int aRelativeCursorPos) = 0;
  virtual void ImeFinishComposingText(bool aKeepSelection) = 0;
  virtual void ImeCancelComposition() = 0;
  virtual void DragTargetDragEnter(const TRefPtr<ICefDragData>& aDragData, const TCefMouseEvent* aEvent,
                                   TCefDragOperations aAllowedOps) = 0;
  virtual void DragTargetDragOver(const TCefMouseEvent* aEvent, TCefDragOperations aAllowedOps) = 0;
  virtual void DragTargetDragLeave() = 0;
  virtual void DragTargetDrop(const TCefMouseEvent* aEvent) = 0;
  virtual void DragSourceEndedAt(int aX, int aY, TCefDragOperations aOp) = 0;
  virtual void DragSourceSystemDragEnded() = 0;
  [[nodiscard]] virtual TRefPtr<ICefNavigationEntry> GetVisibleNavigationEntry() = 0;
  virtual void SetAccessibilityState(TCefState aState) = 0;
  virtual void SetAutoResizeEnabled(bool aEnabled, const TCefSize* aMinSize, const TCefSize* aMaxSize) = 0;
  [[nodiscard]] virtual bool IsBackgroundHost() = 0;
  virtual void SetAudioMuted(bool aMute) = 0;
  [[nodiscard]] virtual bool IsAudioMuted() = 0;

 protected:
  ~ICefBrowserHost() = default;
};

class TCefBrowserHostRef : public TCefBaseRefCountedRef, public virtual ICefBrowserHost {
 public:
  explicit TCefBrowserHostRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  TRefPtr<ICefBrowser> GetBrowser() override;
  void CloseBrowser(bool aForceClose) override;
  bool TryCloseBrowser() override;
  void SetFocus(bool aFocus) override;
  TCefWindowHandle GetWindowHandle() override;
  TCefWindowHandle GetOpenerWindowHandle() override;
  bool HasView() override;
  double GetZoomLevel() override;
  void SetZoomLevel(double aZoomLevel) override;
  void RunFileDialog(TCefFileDialogMode aMode, const QString& aTitle, const QString& aDefaultFilePath,
                     const QStringList& aAcceptFilters, const TRefPtr<ICefRunFileDialogCallback>& aCallback) override;
  void RunFileDialogProc(TCefFileDialogMode aMode, const QString& aTitle, const QString& aDefaultFilePath,
                         const QStringList& aAcceptFilters, TCefRunFileDialogCallbackProc aCallback) override;
  void StartDownload(const QString& aUrl) override;
  void DownloadImage(const QString& aImageUrl, bool aIsFavicon, std::uint32_t aMaxImageSize, bool aBypassCache,
                     const TRefPtr<ICefDownloadImageCallback>& aCallback) override;
  void Print() override;
  void PrintToPdf(const QString& aPath, const cef_pdf_print_settings_t* aSettings,
                  const TRefPtr<ICefPdfPrintCallback>& aCallback) override;
  void PrintToPdfProc(const QString& aPath, const cef_pdf_print_settings_t* aSettings,
                      TOnPdfPrintFinishedProc aProc) override;
  void Find(const QString& aSearchText, bool aForward, bool aMatchCase, bool aFindNext) override;
  void StopFinding(bool aClearSelection) override;
  void ShowDevTools(const TCefWindowInfo& aWindowInfo, const TRefPtr<ICefClient>& aClient,
                    const TCefBrowserSettings& aSettings, const TCefPoint* aInspectElementAt) override;
  void CloseDevTools() override;
  bool HasDevTools() override;
  bool SendDevToolsMessage(const QString& aMessage) override;
  TRefPtr<ICefRegistration> AddDevToolsMessageObserver(const TRefPtr<ICefDevToolsMessageObserver>& aObserver) override;
  TRefPtr<ICefRequestContext> GetRequestContext() override;
  TRefPtr<ICefExtension> GetExtension() override;
  int ExecuteDevToolsMethod(int aMessageId, const QString& aMethod,
                            const TRefPtr<ICefDictionaryValue>& aParams) override;
  void GetNavigationEntries(const TRefPtr<ICefNavigationEntryVisitor>& aVisitor, bool aCurrentOnly) override;
  void GetNavigationEntriesProc(TCefNavigationEntryVisitorProc aProc, bool aCurrentOnly) override;
  void ReplaceMisspelling(const QString& aWord) override;
  void AddWordToDictionary(const QString& aWord) override;
  bool IsWindowRenderingDisabled() override;
  void WasResized() override;
  void WasHidden(bool aHidden) override;
  void NotifyScreenInfoChanged() override;
  void Invalidate(TCefPaintElementType aType) override;
  void SendExternalBeginFrame() override;
  void SendKeyEvent(const TCefKeyEvent* aEvent) override;
  void SendMouseClickEvent(const TCefMouseEvent* aEvent, TCefMouseButtonType aType, bool aMouseUp,
                           int aClickCount) override;
  void SendMouseMoveEvent(const TCefMouseEvent* aEvent, bool aMouseLeave) override;
  void SendMouseWheelEvent(const TCefMouseEvent* aEvent, int aDeltaX, int aDeltaY) override;
  void SendTouchEvent(const TCefTouchEvent* aEvent) override;
  void SendCaptureLostEvent() override;
  void NotifyMoveOrResizeStarted() override;
  int GetWindowlessFrameRate() override;
  void SetWindowlessFrameRate(int aFrameRate) override;
  void ImeSetComposition(const QString& aText, const std::vector<TCefCompositionUnderline>& aUnderlines,
                         const TCefRange* aReplacementRange, const TCefRange* aSelectionRange) override;
  void ImeCommitText(const QString& aText, const TCefRange* aReplacementRange, int aRelativeCursorPos) override;
  void ImeFinishComposingText(bool aKeepSelection) override;
  void ImeCancelComposition() override;
  void DragTargetDragEnter(const TRefPtr<ICefDragData>& aDragData, const TCefMouseEvent* aEvent,
                           TCefDragOperations aAllowedOps) override;
  void DragTargetDragOver(const TCefMouseEvent* aEvent, TCefDragOperations aAllowedOps) override;
  void DragTargetDragLeave() override;
  void DragTargetDrop(const TCefMouseEvent* aEvent) override;
  void DragSourceEndedAt(int aX, int aY, TCefDragOperations aOp) override;
  void DragSourceSystemDragEnded() override;
  TRefPtr<ICefNavigationEntry> GetVisibleNavigationEntry() override;
  void SetAccessibilityState(TCefState aState) override;
  void SetAutoResizeEnabled(bool aEnabled, const TCefSize* aMinSize, const TCefSize* aMaxSize) override;
  bool IsBackgroundHost() override;
  void SetAudioMuted(bool aMute) override;
  bool IsAudioMuted() override;

  [[nodiscard]] static TRefPtr<ICefBrowserHost> UnWrap(void* aData);

 private:
  [[nodiscard]] cef_browser_host_t* S() const { return Data<cef_browser_host_t>(); }
};

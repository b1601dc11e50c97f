#pragma once
// The browser component the program makes: the browser component over the runtime,
// plus what needs the class library's forms and controls. It creates its browser
// inside a host control, docks DevTools in a control or opens them in a window of
// their own, moves and resizes its owning form when a page asks, and takes pictures
// of the rendered page. Owned like any component; everything here runs on the main
// thread.
#include <QString>

#include <functional>
#include <map>
#include <memory>

#include "chromium/component/uCEFChromiumCore.h"
#include "platform/gfx/Bitmap.h"
#include "platform/vcl/Component.h"
#include "platform/vcl/Controls.h"

class QIODevice;
class TCustomForm;

class TChromium : public TChromiumCore, public TComponent {
 public:
  explicit TChromium(TComponent* AOwner) : TComponent(AOwner) {}
  ~TChromium() override;

  using TChromiumCore::CloseDevTools;
  using TChromiumCore::CreateBrowser;
  using TChromiumCore::ShowDevTools;

  // The browser inside aBrowserParent's window over its client area (its window made
  // on demand); without a control, a windowless browser.
  [[nodiscard]] virtual bool CreateBrowser(TWinControl* aBrowserParent, const QString& aWindowName = {},
                                           const TRefPtr<ICefRequestContext>& aContext = {},
                                           const TRefPtr<ICefDictionaryValue>& aExtraInfo = {});
  // DevTools as a child over aDevTools' client area, named with its Name; without a
  // control, a popup titled "DevTools" owned by the browser window.
  virtual void InitializeDevToolsWindowInfo(TWinControl* aDevTools);
  void ShowDevTools(const TPoint& inspectElementAt, TWinControl* aDevTools = nullptr);
  void CloseDevTools(TWinControl* aDevTools);
  // A windowless browser's drag and drop over aDropTargetCtrl's window; nothing
  // without a control.
  void InitializeDragAndDrop(TWinControl* aDropTargetCtrl);

  // The owning form's place and size on request of a page; nothing without a form.
  // The form stays inside the desktop's work area; sizes are at least 100.
  void MoveFormTo(int x, int y);
  void MoveFormBy(int x, int y);
  void SetFormLeftTo(int x);
  void SetFormTopTo(int y);
  void ResizeFormWidthTo(int x);
  void ResizeFormHeightTo(int y);

  // A windowed browser's rendered page, once its render window is known: a new
  // bitmap of the render window's client size replaces aBitmap (the old one freed).
  [[nodiscard]] bool TakeSnapshot(std::unique_ptr<TBitmap>& aBitmap);
  // The same picture as a 32-bit BMP file in aStream, from position 0.
  [[nodiscard]] bool SaveAsBitmapStream(QIODevice* aStream);

  // aNotify runs once as the component goes, unless aKey's notification was removed.
  void FreeNotification(const void* aKey, std::function<void()> aNotify);
  void RemoveFreeNotification(const void* aKey);

 protected:
  // The nearest form among the component's owners, else the application's main form:
  // its window when it has one; 0 otherwise.
  [[nodiscard]] TCefWindowHandle GetParentFormHandle() const override;

 private:
  [[nodiscard]] TCustomForm* ParentForm() const;
  [[nodiscard]] win::HWND RenderWindow() const;

  std::map<const void*, std::function<void()>> FFreeNotifications;
};

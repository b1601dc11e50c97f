/*
 * Joins the browser core, which works with window handles and rectangles, to the class library's
 * controls and forms. The methods that take a control read its handle and client area and pass
 * them to the core's method of the same name or into the DevTools window info. Pictures start from
 * the render window, are taken as a bitmap, and are handed over or written out as a file. Objects
 * that point at the component register a notification under their own key, and the destructor runs
 * those still registered after the runtime's calls have ended.
 */
#include "chromium/component/ui/uCEFChromium.h"

#include <QIODevice>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <exception>
#include <utility>

#include "chromium/component/ui/uCEFChromiumBitmapStream.h"
#include "chromium/component/ui/uCEFWidgetWindowHooks.h"
#include "chromium/component/ui/uCEFWinControl.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"

TChromium::~TChromium() {
  // The runtime's calls into the component end first (those running are waited
  // for): the core's destructor would end them only after this object's type has
  // begun to change under them.
  try {
    // An exception that left a destructor would end the process, so it is reported here and the
    // listeners below are still told.
    DestroyAllHandlersAndObservers();
  } catch (const std::exception& error) {
    (void)ReportBindingException("TChromium.Destroy", error);
  }
  // A listener's notification may remove others: each is taken out before it runs.
  while (!FFreeNotifications.empty()) {
    std::function<void()> notify = std::move(FFreeNotifications.begin()->second);
    FFreeNotifications.erase(FFreeNotifications.begin());
    if (notify) notify();
  }
}

void TChromium::FreeNotification(const void* aKey, std::function<void()> aNotify) {
  // A second registration under the same key replaces the first, so a key has at most one
  // notification waiting.
  FFreeNotifications[aKey] = std::move(aNotify);
}

void TChromium::RemoveFreeNotification(const void* aKey) { FFreeNotifications.erase(aKey); }

bool TChromium::CreateBrowser(TWinControl* aBrowserParent, const QString& aWindowName,
                              const TRefPtr<ICefRequestContext>& aContext,
                              const TRefPtr<ICefDictionaryValue>& aExtraInfo) {
  // Without a control both keep these initial values, and the core receives a parent of 0.
  TCefWindowHandle parent = 0;
  TCefWindowRect rect;
  if (aBrowserParent != nullptr) {
    parent = aBrowserParent->Handle();  // made on demand
    const TRect client = aBrowserParent->ClientRect();
    rect = TCefWindowRect{client.Left, client.Top, client.Right, client.Bottom};
  }
  return TChromiumCore::CreateBrowser(parent, rect, aWindowName, aContext, aExtraInfo, false);
}

TCustomForm* TChromium::ParentForm() const {
  // The search starts at the direct owner, so with nested forms the innermost one wins.
  for (TComponent* owner = Owner(); owner != nullptr; owner = owner->Owner())
    if (auto* form = dynamic_cast<TCustomForm*>(owner)) return form;
  return nullptr;
}

TCefWindowHandle TChromium::GetParentFormHandle() const {
  // A form among the owners decides alone: if it has no window yet the answer is 0, and the main
  // form is not asked. HandleAllocated is tested first so that a mere query does not create a
  // window.
  if (const TCustomForm* form = ParentForm()) return form->HandleAllocated() ? form->Handle() : 0;
  const TApplication* app = Application();
  const TCustomForm* main = app != nullptr ? app->MainForm() : nullptr;
  return main != nullptr && main->HandleAllocated() ? main->Handle() : 0;
}

void TChromium::InitializeDevToolsWindowInfo(TWinControl* aDevTools) {
  if (aDevTools != nullptr) {
    FDevWindowName = aDevTools->Name();
    const TRect client = aDevTools->ClientRect();
    InitWindowInfoAsChild(FDevWindowInfo, aDevTools->Handle(),
                          TCefWindowRect{client.Left, client.Top, client.Right, client.Bottom}, FDevWindowName, 0);
  } else {
    FDevWindowName = QStringLiteral("DevTools");
    InitWindowInfoAsPopUp(FDevWindowInfo, WindowHandle(), FDevWindowName);
  }
}

void TChromium::ShowDevTools(const TPoint& inspectElementAt, TWinControl* aDevTools) {
  if (!Initialized()) return;
  // The window info is a member reused by every call, so it must be filled for this control before
  // its address goes to the core.
  InitializeDevToolsWindowInfo(aDevTools);
  TChromiumCore::ShowDevTools(inspectElementAt, &FDevWindowInfo);
}

void TChromium::CloseDevTools(TWinControl* aDevTools) {
  if (!Initialized()) return;
  TChromiumCore::CloseDevTools(aDevTools != nullptr ? aDevTools->Handle() : 0);
}

void TChromium::InitializeDragAndDrop(TWinControl* aDropTargetCtrl) {
  if (aDropTargetCtrl != nullptr) TChromiumCore::InitializeDragAndDrop(aDropTargetCtrl->Handle());
}

// A windowless browser answers 0 even if a render handle is known, which makes both picture
// methods below return false.
win::HWND TChromium::RenderWindow() const { return IsOSR() ? 0 : RenderHandle(); }

bool TChromium::TakeSnapshot(std::unique_ptr<TBitmap>& aBitmap) {
  const win::HWND render = RenderWindow();
  if (render == 0) return false;
  // Taken into a local first, so that a failure leaves the caller's bitmap as it was.
  std::unique_ptr<TBitmap> snapshot = SnapshotOfCefWindow(render);
  if (!snapshot) return false;
  aBitmap = std::move(snapshot);  // frees the bitmap it held
  return true;
}

bool TChromium::SaveAsBitmapStream(QIODevice* aStream) {
  const win::HWND render = RenderWindow();
  if (render == 0 || aStream == nullptr) return false;
  // Must live until the copy returns, since the source context belongs to its canvas.
  const std::unique_ptr<TBitmap> snapshot = SnapshotOfCefWindow(render);
  if (!snapshot) return false;
  return CopyDCToBitmapStream(snapshot->Canvas().Handle(), TRect{0, 0, snapshot->Width(), snapshot->Height()},
                              aStream);
}

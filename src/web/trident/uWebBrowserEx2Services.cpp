#include "web/trident/uWebBrowserEx2Services.h"

#include <algorithm>
#include <limits>

#include "platform/runtimes/com/uComGuard.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Screens.h"
#include "platform/win/Messages.h"
#include "web/trident/uTridentLog.h"
#include "web/trident/uWebBrowserEx2.h"

using namespace webbrowser;

namespace {

// Makes a code-built form lay out its controls again.
constexpr win::UINT kResizeControlsMessage = 33552;
constexpr int kSmallestSide = 100;

// The desktop over every monitor: its left, top, width and height; empty when no
// screen is known.
struct TDesktopArea {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

TDesktopArea DesktopArea() {
  const std::vector<TMonitorInfo> monitors = Monitors();
  if (monitors.empty()) return TDesktopArea{};
  TRect area = monitors.front().Bounds;
  for (const TMonitorInfo& monitor : monitors) {
    area.Left = std::min(area.Left, monitor.Bounds.Left);
    area.Top = std::min(area.Top, monitor.Bounds.Top);
    area.Right = std::max(area.Right, monitor.Bounds.Right);
    area.Bottom = std::max(area.Bottom, monitor.Bounds.Bottom);
  }
  return TDesktopArea{area.Left, area.Top, area.Right - area.Left, area.Bottom - area.Top};
}

// A side kept on the desktop: not before its start (nor before 0), its far edge not
// past the desktop's extent.
int KeptInside(int aValue, int aDesktopStart, int aDesktopExtent, int aFormExtent) {
  return std::min(std::max({aValue, aDesktopStart, 0}), aDesktopExtent - aFormExtent);
}

// A side the page asks for: at least the smallest one, and no larger than the desktop
// (a page could otherwise make a window of any size); the wide type keeps a sum the
// page gave from overflowing.
int SideKept(qint64 aValue, int aDesktopExtent) {
  const qint64 Largest =
      aDesktopExtent > 0 ? std::max(aDesktopExtent, kSmallestSide) : qint64{std::numeric_limits<int>::max()};
  return static_cast<int>(std::clamp<qint64>(aValue, kSmallestSide, Largest));
}

void ResizeControlsLater(TCustomForm& aForm) {
  (void)win::PostMessage(aForm.Handle(), kResizeControlsMessage, 0, 0);
}

}  // namespace

namespace trident {

HRESULT TWebBrowserEx2Services::moveTo(std::int32_t aX, std::int32_t aY) {
  if (fWrapper) fWrapper->MoveFormTo(aX, aY);
  return com::S_OK;
}

HRESULT TWebBrowserEx2Services::moveBy(std::int32_t aX, std::int32_t aY) {
  if (fWrapper) fWrapper->MoveFormBy(aX, aY);
  return com::S_OK;
}

HRESULT TWebBrowserEx2Services::resizeTo(std::int32_t aX, std::int32_t aY) {
  if (fWrapper) fWrapper->ResizeFormTo(aX, aY);
  return com::S_OK;
}

HRESULT TWebBrowserEx2Services::resizeBy(std::int32_t aX, std::int32_t aY) {
  if (fWrapper) fWrapper->ResizeFormBy(aX, aY);
  return com::S_OK;
}

HRESULT TWebBrowserEx2Services::Download(LPCWSTR aUrl, std::uint32_t, std::uint32_t, LPCWSTR, HWND) {
  if (!fWrapper) return com::S_OK;
  const QString url = aUrl ? QString::fromUtf16(aUrl) : QString();
  // The user downloads run the program's code, called from the control.
  return com::Guarded(&lcTrident, "TWebBrowserEx2Services::Download",
                      [&] { return fWrapper->DownloadRequest(url); });
}

}  // namespace trident

HRESULT TWebBrowserEx2::QueryService(const GUID& aService, const IID& aIid, void** aObject) {
  if (!aObject) return com::E_POINTER;
  *aObject = nullptr;
  const bool windowServices = aIid == IHTMLOMWindowServices::kIid && FIsChildForm;
  const bool downloads = aService == IDownloadManager::kIid && aIid == IDownloadManager::kIid;
  if (!FParentDestroying && FServices && (windowServices || downloads) &&
      com::Succeeded(FServices->QueryInterface(aIid, aObject)))
    return com::S_OK;
  return TCustomWebBrowser::QueryService(aService, aIid, aObject);
}

TCustomForm* TWebBrowserEx2::MovableForm(bool aCheckDestroying) {
  if (!FIsChildForm || (aCheckDestroying && FParentDestroying)) return nullptr;
  return GetParentForm(this);
}

void TWebBrowserEx2::MoveFormTo(int x, int y) {
  TCustomForm* form = MovableForm(true);
  if (!form) return;
  const TDesktopArea desktop = DesktopArea();
  form->SetBounds(KeptInside(x, desktop.Left, desktop.Width, form->Width()),
                  KeptInside(y, desktop.Top, desktop.Height, form->Height()), form->Width(), form->Height());
}

void TWebBrowserEx2::MoveFormBy(int x, int y) {
  if (TCustomForm* form = MovableForm(true)) MoveFormTo(form->Left() + x, form->Top() + y);
}

void TWebBrowserEx2::ResizeFormTo(int x, int y) {
  TCustomForm* form = MovableForm(true);
  if (!form) return;
  const TDesktopArea desktop = DesktopArea();
  form->SetBounds(form->Left(), form->Top(), SideKept(x, desktop.Width) + (form->Width() - form->ClientWidth()),
                  SideKept(y, desktop.Height) + (form->Height() - form->ClientHeight()));
  ResizeControlsLater(*form);
}

void TWebBrowserEx2::ResizeFormBy(int x, int y) {
  if (!MovableForm(true)) return;
  const TDesktopArea desktop = DesktopArea();
  ResizeFormTo(SideKept(qint64{Width()} + x, desktop.Width), SideKept(qint64{Height()} + y, desktop.Height));
}

void TWebBrowserEx2::ResizeFormWidthTo(int x) {
  TCustomForm* form = MovableForm(false);
  if (!form) return;
  form->SetWidth(SideKept(x, DesktopArea().Width) + (form->Width() - form->ClientWidth()));
  ResizeControlsLater(*form);
}

void TWebBrowserEx2::ResizeFormHeightTo(int y) {
  TCustomForm* form = MovableForm(false);
  if (!form) return;
  form->SetHeight(SideKept(y, DesktopArea().Height) + (form->Height() - form->ClientHeight()));
  ResizeControlsLater(*form);
}

void TWebBrowserEx2::SetFormLeftTo(int x) {
  TCustomForm* form = MovableForm(false);
  if (!form) return;
  const TDesktopArea desktop = DesktopArea();
  form->SetLeft(KeptInside(x, desktop.Left, desktop.Width, form->Width()));
}

void TWebBrowserEx2::SetFormTopTo(int y) {
  TCustomForm* form = MovableForm(false);
  if (!form) return;
  const TDesktopArea desktop = DesktopArea();
  form->SetTop(KeptInside(y, desktop.Top, desktop.Height, form->Height()));
}

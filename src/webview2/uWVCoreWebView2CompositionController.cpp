#include "webview2/uWVCoreWebView2CompositionController.h"

#include <array>

using namespace webview2;

using TCompositionController = TCoreWebView2CompositionController;

std::span<const wvcall::TEventStep<TCompositionController>> TCompositionController::EventSteps() {
  static constexpr std::array<wvcall::TEventStep<TCompositionController>, 1> kSteps{
      wvcall::EventStep<TCompositionController, TCoreWebView2CursorChangedEventHandler,
                        &TCompositionController::FBaseIntf, &TCompositionController::FCursorChangedToken,
                        &ICoreWebView2CompositionController::add_CursorChanged,
                        &ICoreWebView2CompositionController::remove_CursorChanged>(),
  };
  return kSteps;
}

TCompositionController::TCoreWebView2CompositionController(ICoreWebView2CompositionController* aBaseIntf)
    : FBaseIntf(com::TComPtr<ICoreWebView2CompositionController>::Retain(aBaseIntf)) {
  wvcall::AskVersions("TCoreWebView2CompositionController.Create", FBaseIntf, FBaseIntf2);
}

TCompositionController::~TCoreWebView2CompositionController() {
  if (Initialized()) wvcall::RemoveEvents("TCoreWebView2CompositionController.RemoveAllEvents", *this, EventSteps());
  FEventDelegates.DetachAll();
}

bool TCompositionController::AddAllBrowserEvents(IWVBrowserEvents* aBrowserEvents) {
  return Initialized() && wvcall::AddEvents("TCoreWebView2CompositionController.AddAllBrowserEvents", *this,
                                            EventSteps(), aBrowserEvents, FEventDelegates);
}

bool TCompositionController::SendMouseInput(TWVMouseEventKind aEventKind, TWVMouseEventVirtualKeys aVirtualKeys,
                                            std::uint32_t aMouseData, const POINT& aPoint) {
  return wvcall::Call("TCoreWebView2CompositionController.SendMouseInput", FBaseIntf,
                      &ICoreWebView2CompositionController::SendMouseInput, aEventKind, aVirtualKeys, aMouseData,
                      aPoint);
}

bool TCompositionController::SendPointerInput(TWVPointerEventKind aEventKind, ICoreWebView2PointerInfo* aPointerInfo) {
  return wvcall::Call("TCoreWebView2CompositionController.SendPointerInput", FBaseIntf,
                      &ICoreWebView2CompositionController::SendPointerInput, aEventKind, aPointerInfo);
}

com::TComPtr<com::IUnknown> TCompositionController::RootVisualTarget() const {
  return wvcall::ReadIntf("TCoreWebView2CompositionController.RootVisualTarget", FBaseIntf,
                          &ICoreWebView2CompositionController::get_RootVisualTarget);
}
void TCompositionController::SetRootVisualTarget(com::IUnknown* aValue) {
  wvcall::Write("TCoreWebView2CompositionController.RootVisualTarget", FBaseIntf,
                &ICoreWebView2CompositionController::put_RootVisualTarget, aValue);
}
HCURSOR TCompositionController::Cursor() const {
  return wvcall::Read("TCoreWebView2CompositionController.Cursor", FBaseIntf,
                      &ICoreWebView2CompositionController::get_Cursor);
}
std::uint32_t TCompositionController::SystemCursorID() const {
  return wvcall::Read("TCoreWebView2CompositionController.SystemCursorID", FBaseIntf,
                      &ICoreWebView2CompositionController::get_SystemCursorId);
}
com::TComPtr<com::IUnknown> TCompositionController::AutomationProvider() const {
  return wvcall::ReadIntf("TCoreWebView2CompositionController.AutomationProvider", FBaseIntf2,
                          &ICoreWebView2CompositionController2::get_AutomationProvider);
}

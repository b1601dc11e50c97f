/*
 * Ties a browser to its COM services object and moves the focus into the page when the control's
 * window gets it.
 */
#include "web/trident/uWebBrowserEx2.h"

#include "platform/vcl/VclTypes.h"
#include "web/trident/uWebBrowserEx2Services.h"

using namespace webbrowser;

TWebBrowserEx2::TWebBrowserEx2(TComponent* AOwner)
    : TCustomWebBrowser(AOwner), FServices(com::MakeComObject<trident::TWebBrowserEx2Services>(*this)) {
  // Written straight to the field, because SetUserAgent would notify the control.
  FUserAgent = SessionUserAgent();
}

// Others may still hold a reference to the services object, so it has to let go of this browser
// first.
TWebBrowserEx2::~TWebBrowserEx2() { FServices->Detach(); }

void TWebBrowserEx2::WndProc(TMessage& aMessage) {
  TCustomWebBrowser::WndProc(aMessage);
  if (aMessage.Msg == win::WM_SETFOCUS) SetFocusedComponent();
}

void TWebBrowserEx2::SetFocusedComponent() {
  if (const auto document = Document().As<IHTMLDocument>()) {
    com::TComPtr<IHTMLWindow> window;
    // The page keeps its own focus when it has no window to give it.
    if (com::Succeeded(document->get_parentWindow(window.Put())) && window) (void)window->focus();
  }
  if (OnFocused) OnFocused(this);
}

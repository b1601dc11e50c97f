#include "web/trident/uWebBrowserEx2.h"

#include "platform/vcl/VclTypes.h"

using namespace webbrowser;

TWebBrowserEx2::TWebBrowserEx2(TComponent* AOwner) : TCustomWebBrowser(AOwner) {}

TWebBrowserEx2::~TWebBrowserEx2() = default;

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

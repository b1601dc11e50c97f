#pragma once
// Interfaces that the environment and the controller name but that are declared in
// headers of their own as the runtime grows; a pointer to one is all these need.
namespace webview2 {

class ICoreWebView2;
class ICoreWebView2AcceleratorKeyPressedEventArgs;
class ICoreWebView2BrowserProcessExitedEventArgs;
class ICoreWebView2CompositionController;
class ICoreWebView2ContextMenuItem;
class ICoreWebView2ControllerOptions;
class ICoreWebView2MoveFocusRequestedEventArgs;
class ICoreWebView2PointerInfo;
class ICoreWebView2PrintSettings;
class ICoreWebView2ProcessInfoCollection;
class ICoreWebView2WebResourceRequest;
class ICoreWebView2WebResourceResponse;

}  // namespace webview2

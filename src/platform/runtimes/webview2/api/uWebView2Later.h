#pragma once
// Interfaces that the environment, the controller and the core web view name but that are declared in
// headers of their own as the runtime grows; a pointer to one is all these need.
namespace webview2 {

class ICoreWebView2;
class ICoreWebView2AcceleratorKeyPressedEventArgs;
class ICoreWebView2BasicAuthenticationRequestedEventArgs;
class ICoreWebView2BrowserProcessExitedEventArgs;
class ICoreWebView2ClientCertificateRequestedEventArgs;
class ICoreWebView2CompositionController;
class ICoreWebView2MoveFocusRequestedEventArgs;
class ICoreWebView2PermissionRequestedEventArgs;
class ICoreWebView2ScriptDialogOpeningEventArgs;
class ICoreWebView2ServerCertificateErrorDetectedEventArgs;
class ICoreWebView2WebMessageReceivedEventArgs;
class ICoreWebView2WebResourceResponseReceivedEventArgs;

}  // namespace webview2

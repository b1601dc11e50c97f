// The steps of the events whose arguments the owner hands on unread: a page's script
// dialogs, permissions, certificates and logins asked for and responses received,
// its controller's keys and focus, its environment's process events; and the answer
// steps, which the view looks up when the owner calls.
#include "platform/runtimes/webview2/api/uWebView2OtherEventArgs.h"
#include "platform/runtimes/webview2/library/uController.h"
#include "platform/runtimes/webview2/library/uCoreWebView.h"
#include "platform/runtimes/webview2/library/uEnvironment.h"
#include "platform/runtimes/webview2/library/uNavigationArgs.h"

namespace webview2::runtime {

namespace {

// Args must be named by the caller, while Handler follows from the registry passed in. The two
// have to belong to the same event, or the Invoke call does not compile.
template <typename Args, typename Handler>
void RaiseOpaque(const TEventRegistry<Handler>& aRegistry, ICoreWebView2* aView) {
  // One argument object serves the whole raise, so the handlers of one event all get the same
  // pointer.
  const auto args = com::MakeComObject<TOpaqueArgs<Args>>();
  // A handler's result is dropped: a failing one does not change what the step returns.
  aRegistry.Raise([&](Handler* aHandler) { (void)aHandler->Invoke(aView, args.Get()); });
}

}  // namespace

// Raises nothing itself: the step counts as done as long as the view is open.
bool TCoreWebView::StepAnswer(TStepCall&) { return !fClosed; }

// A closed view or an unknown event name gives false with nothing raised.
bool TCoreWebView::StepPageEvent(TStepCall& aCall) {
  if (fClosed) return false;
  const QString& event = aCall.Member();
  if (event == QLatin1String("script_dialog_opening"))
    RaiseOpaque<ICoreWebView2ScriptDialogOpeningEventArgs>(fScriptDialogOpening, this);
  else if (event == QLatin1String("permission_requested"))
    RaiseOpaque<ICoreWebView2PermissionRequestedEventArgs>(fPermissionRequested, this);
  else if (event == QLatin1String("client_certificate_requested"))
    RaiseOpaque<ICoreWebView2ClientCertificateRequestedEventArgs>(fClientCertificateRequested, this);
  else if (event == QLatin1String("basic_authentication_requested"))
    RaiseOpaque<ICoreWebView2BasicAuthenticationRequestedEventArgs>(fBasicAuthenticationRequested, this);
  else if (event == QLatin1String("server_certificate_error_detected"))
    RaiseOpaque<ICoreWebView2ServerCertificateErrorDetectedEventArgs>(fServerCertificateErrorDetected, this);
  else if (event == QLatin1String("web_resource_response_received"))
    RaiseOpaque<ICoreWebView2WebResourceResponseReceivedEventArgs>(fWebResourceResponseReceived, this);
  else
    return false;
  // True means the name was known, even when no handler was registered to hear it.
  return true;
}

// The engine's way to four of the registries that StepPageEvent raises by name, so an owner's
// handler gets the same kind of arguments from a real page as from a scripted one. A new
// TPageQuestion value needs its own case here: without one it leaves the switch with nothing
// raised.
void TCoreWebView::PageQuestion(TPageQuestion aQuestion) {
  if (fClosed) return;
  switch (aQuestion) {
    case TPageQuestion::ScriptDialog:
      RaiseOpaque<ICoreWebView2ScriptDialogOpeningEventArgs>(fScriptDialogOpening, this);
      return;
    case TPageQuestion::Permission:
      RaiseOpaque<ICoreWebView2PermissionRequestedEventArgs>(fPermissionRequested, this);
      return;
    case TPageQuestion::Login:
      RaiseOpaque<ICoreWebView2BasicAuthenticationRequestedEventArgs>(fBasicAuthenticationRequested, this);
      return;
    case TPageQuestion::ClientCertificate:
      RaiseOpaque<ICoreWebView2ClientCertificateRequestedEventArgs>(fClientCertificateRequested, this);
      return;
  }
}

// The controller is tested before it is called, so a view without one fails the step.
bool TCoreWebView::StepControllerEvent(TStepCall& aCall) {
  return !fClosed && fController && fController->RaiseStep(aCall.Member());
}

// The cast gives null for an environment that is not a TEnvironment, and the step then fails.
bool TCoreWebView::StepEnvironmentEvent(TStepCall& aCall) {
  auto* environment = dynamic_cast<TEnvironment*>(fEnvironment.Get());
  return !fClosed && environment && environment->RaiseStep(aCall.Member());
}

}  // namespace webview2::runtime

// The delegates of the environment and of the two controllers.
#include "webview2/uWVCoreWebView2Delegates.h"

using namespace webview2;

#define QUILL_WV_TO_BROWSER(Class, Call) ToBrowser(#Class, [&](IWVBrowserEvents& aEvents) { return aEvents.Call; })
#define QUILL_WV_TO_LOADER(Class, Call) ToLoader(#Class, [&](IWVLoaderEvents& aEvents) { return aEvents.Call; })

// A delegate of both owners calls the browser when it has one, else the loader.
HRESULT TCoreWebView2EnvironmentCompletedHandler::Invoke(HRESULT aErrorCode, ICoreWebView2Environment* aResult) {
  if (FBrowserEvents)
    return QUILL_WV_TO_BROWSER(TCoreWebView2EnvironmentCompletedHandler,
                               HandleEnvironmentCompleted(aErrorCode, aResult));
  return QUILL_WV_TO_LOADER(TCoreWebView2EnvironmentCompletedHandler, HandleEnvironmentCompleted(aErrorCode, aResult));
}

HRESULT TCoreWebView2BrowserProcessExitedEventHandler::Invoke(ICoreWebView2Environment* aSender,
                                                              ICoreWebView2BrowserProcessExitedEventArgs* aArgs) {
  if (FBrowserEvents)
    return QUILL_WV_TO_BROWSER(TCoreWebView2BrowserProcessExitedEventHandler,
                               HandleBrowserProcessExited(aSender, aArgs));
  return QUILL_WV_TO_LOADER(TCoreWebView2BrowserProcessExitedEventHandler, HandleBrowserProcessExited(aSender, aArgs));
}

HRESULT TCoreWebView2ProcessInfosChangedEventHandler::Invoke(ICoreWebView2Environment* aSender, IUnknown* aArgs) {
  if (FBrowserEvents)
    return QUILL_WV_TO_BROWSER(TCoreWebView2ProcessInfosChangedEventHandler, HandleProcessInfosChanged(aSender, aArgs));
  return QUILL_WV_TO_LOADER(TCoreWebView2ProcessInfosChangedEventHandler, HandleProcessInfosChanged(aSender, aArgs));
}

HRESULT TCoreWebView2NewBrowserVersionAvailableEventHandler::Invoke(ICoreWebView2Environment* aSender,
                                                                    IUnknown* aArgs) {
  return QUILL_WV_TO_LOADER(TCoreWebView2NewBrowserVersionAvailableEventHandler,
                            HandleNewBrowserVersionAvailable(aSender, aArgs));
}

HRESULT TCoreWebView2CreateCoreWebView2ControllerCompletedHandler::Invoke(HRESULT aErrorCode,
                                                                          ICoreWebView2Controller* aResult) {
  return QUILL_WV_TO_BROWSER(TCoreWebView2CreateCoreWebView2ControllerCompletedHandler,
                             HandleControllerCompleted(aErrorCode, aResult));
}

HRESULT TCoreWebView2CreateCoreWebView2CompositionControllerCompletedHandler::Invoke(
    HRESULT aErrorCode, ICoreWebView2CompositionController* aResult) {
  return QUILL_WV_TO_BROWSER(TCoreWebView2CreateCoreWebView2CompositionControllerCompletedHandler,
                             HandleCompositionControllerCompleted(aErrorCode, aResult));
}

// The controllers' events: sender and arguments, unchanged.
#define QUILL_WV_CONTROLLER_INVOKE(Class, Sender, Args, Method)                    \
  HRESULT Class::Invoke(Sender* aSender, Args* aArgs) {                           \
    return QUILL_WV_TO_BROWSER(Class, Method(aSender, aArgs));                    \
  }
QUILL_WV_CONTROLLER_INVOKE(TCoreWebView2AcceleratorKeyPressedEventHandler, ICoreWebView2Controller,
                           ICoreWebView2AcceleratorKeyPressedEventArgs, HandleAcceleratorKeyPressed)
QUILL_WV_CONTROLLER_INVOKE(TCoreWebView2GotFocusEventHandler, ICoreWebView2Controller, IUnknown, HandleGotFocus)
QUILL_WV_CONTROLLER_INVOKE(TCoreWebView2LostFocusEventHandler, ICoreWebView2Controller, IUnknown, HandleLostFocus)
QUILL_WV_CONTROLLER_INVOKE(TCoreWebView2MoveFocusRequestedEventHandler, ICoreWebView2Controller,
                           ICoreWebView2MoveFocusRequestedEventArgs, HandleMoveFocusRequested)
QUILL_WV_CONTROLLER_INVOKE(TCoreWebView2ZoomFactorChangedEventHandler, ICoreWebView2Controller, IUnknown,
                           HandleZoomFactorChanged)
QUILL_WV_CONTROLLER_INVOKE(TCoreWebView2RasterizationScaleChangedEventHandler, ICoreWebView2Controller, IUnknown,
                           HandleRasterizationScaleChanged)
QUILL_WV_CONTROLLER_INVOKE(TCoreWebView2CursorChangedEventHandler, ICoreWebView2CompositionController, IUnknown,
                           HandleCursorChanged)

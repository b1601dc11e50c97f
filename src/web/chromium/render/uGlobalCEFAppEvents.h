#pragma once
// The handlers the runtime calls in the program's render processes: the login-form
// check when the focus moves or a page has loaded, the link search when the
// Chromium tab asks for it, and the report of an uncaught script error. Each reads
// the frame's document and answers the browser process with a named message
// through the frame it concerns. They keep no state between calls.
#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFDomInterfaces.h"
#include "chromium/wrappers/uCEFFrame.h"
#include "chromium/wrappers/uCEFProcessMessage.h"
#include "chromium/wrappers/uCEFv8Interfaces.h"
#include "web/chromium/render/uRenderMessage.h"

class ICefV8StackTrace;

void GlobalCEFApp_OnFocusedNodeChanged(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                       const TRefPtr<ICefDomNode>& aNode);
void GlobalCEFApp_OnLoadingStateChange(const TRefPtr<ICefBrowser>& aBrowser, bool aIsLoading, bool aCanGoBack,
                                       bool aCanGoForward);
void GlobalCEFApp_OnProcessMessageReceived(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                           TCefProcessId aSourceProcess, const TRefPtr<ICefProcessMessage>& aMessage,
                                           bool& aHandled);
void GlobalCEFApp_OnUncaughtException(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                      const TRefPtr<ICefv8Context>& aContext,
                                      const TRefPtr<ICefV8Exception>& aException,
                                      const TRefPtr<ICefV8StackTrace>& aStackTrace);

// The four handlers as the events the program's runtime object is given when it is
// made (in every process; the runtime calls them in render processes only).
void RegisterGlobalCEFAppEvents();

// Sends aMessage to the browser process through aFrame; nothing for an absent or
// no longer valid frame.
void SendRenderMessage(const TRefPtr<ICefFrame>& aFrame, const TRenderMessage& aMessage);

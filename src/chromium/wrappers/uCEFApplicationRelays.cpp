// What the runtime object tells the application handler (which process handlers it
// wants) and the relays from the handlers to the events the program assigned. The
// relays run on the runtime's threads; the properties they read no longer change.
#include "chromium/wrappers/uCEFApplicationCore.h"

namespace {

bool IsRenderSide(TCefProcessType aType) {
  return aType == TCefProcessType::ptRenderer || aType == TCefProcessType::ptZygote;
}

}  // namespace

// --- Handler predicates ----------------------------------------------------

bool TCefApplicationCore::GetMustCreateBrowserProcessHandler() const {
  const bool browserSide = FSwitches.SingleProcess || FProcessType == TCefProcessType::ptBrowser;
  const bool wanted = MustCreateBrowserProcessHandler || OnContextInitialized || OnBeforeChildProcessLaunch ||
                      OnScheduleMessagePumpWork;
  // The default client is asked for in any process.
  return (browserSide && wanted) || static_cast<bool>(OnGetDefaultClient);
}

bool TCefApplicationCore::GetMustCreateResourceBundleHandler() const {
  const bool process = FSwitches.SingleProcess || FProcessType == TCefProcessType::ptBrowser ||
                       IsRenderSide(FProcessType);
  return process && (MustCreateResourceBundleHandler || OnGetLocalizedString || OnGetDataResource ||
                     OnGetDataResourceForScale);
}

bool TCefApplicationCore::GetMustCreateLoadHandler() const {
  const bool process = FSwitches.SingleProcess || IsRenderSide(FProcessType);
  return process && (MustCreateLoadHandler || OnLoadingStateChange || OnLoadStart || OnLoadEnd || OnLoadError);
}

bool TCefApplicationCore::GetMustCreateRenderProcessHandler() const {
  const bool process = FSwitches.SingleProcess || IsRenderSide(FProcessType);
  return process && (MustCreateRenderProcessHandler || GetMustCreateLoadHandler() || OnWebKitInitialized ||
                     OnBrowserCreated || OnBrowserDestroyed || OnContextCreated || OnContextReleased ||
                     OnUncaughtException || OnFocusedNodeChanged || OnProcessMessageReceived);
}

// --- Command line ----------------------------------------------------------

void TCefApplicationCore::AppendCommandLineSwitches(TCefSwitchList& aSwitches) {
  ::AppendCommandLineSwitches(FSwitches, aSwitches);
}

void TCefApplicationCore::Internal_OnBeforeCommandLineProcessing(const QString& aProcessType,
                                                                 const TRefPtr<ICefCommandLine>& aCommandLine) {
  RewriteBrowserCommandLine(FProcessType, aProcessType, aCommandLine,
                            [this](TCefSwitchList& aSwitches) { AppendCommandLineSwitches(aSwitches); });
}

// --- Relays ----------------------------------------------------------------

void TCefApplicationCore::Internal_OnRegisterCustomSchemes(TCefSchemeRegistrarRef& aRegistrar) {
  if (OnRegCustomSchemes) OnRegCustomSchemes(aRegistrar);
}

void TCefApplicationCore::Internal_OnContextInitialized() {
  FGlobalContextInitialized.store(true, std::memory_order_release);
  if (OnContextInitialized) OnContextInitialized();
}

void TCefApplicationCore::Internal_OnBeforeChildProcessLaunch(const TRefPtr<ICefCommandLine>& aCommandLine) {
  if (OnBeforeChildProcessLaunch) OnBeforeChildProcessLaunch(aCommandLine);
}

void TCefApplicationCore::Internal_OnScheduleMessagePumpWork(std::int64_t aDelayMs) {
  if (OnScheduleMessagePumpWork) OnScheduleMessagePumpWork(aDelayMs);
}

void TCefApplicationCore::Internal_GetDefaultClient(TRefPtr<ICefClient>& aClient) {
  if (OnGetDefaultClient) OnGetDefaultClient(aClient);
}

bool TCefApplicationCore::Internal_GetLocalizedString(int aStringId, QString& aStringVal) {
  bool handled = false;
  aStringVal.clear();
  if (OnGetLocalizedString) OnGetLocalizedString(aStringId, aStringVal, handled);
  return handled;
}

bool TCefApplicationCore::Internal_GetDataResource(int aResourceId, void*& aData, std::size_t& aDataSize) {
  bool handled = false;
  if (OnGetDataResource) OnGetDataResource(aResourceId, aData, aDataSize, handled);
  return handled;
}

bool TCefApplicationCore::Internal_GetDataResourceForScale(int aResourceId, int aScaleFactor, void*& aData,
                                                           std::size_t& aDataSize) {
  bool handled = false;
  if (OnGetDataResourceForScale) OnGetDataResourceForScale(aResourceId, aScaleFactor, aData, aDataSize, handled);
  return handled;
}

void TCefApplicationCore::Internal_OnWebKitInitialized() {
  if (OnWebKitInitialized) OnWebKitInitialized();
}

void TCefApplicationCore::Internal_OnBrowserCreated(const TRefPtr<ICefBrowser>& aBrowser,
                                                    const TRefPtr<ICefDictionaryValue>& aExtraInfo) {
  if (OnBrowserCreated) OnBrowserCreated(aBrowser, aExtraInfo);
}

void TCefApplicationCore::Internal_OnBrowserDestroyed(const TRefPtr<ICefBrowser>& aBrowser) {
  if (OnBrowserDestroyed) OnBrowserDestroyed(aBrowser);
}

void TCefApplicationCore::Internal_OnContextCreated(const TRefPtr<ICefBrowser>& aBrowser,
                                                    const TRefPtr<ICefFrame>& aFrame,
                                                    const TRefPtr<ICefv8Context>& aContext) {
  if (OnContextCreated) OnContextCreated(aBrowser, aFrame, aContext);
}

void TCefApplicationCore::Internal_OnContextReleased(const TRefPtr<ICefBrowser>& aBrowser,
                                                     const TRefPtr<ICefFrame>& aFrame,
                                                     const TRefPtr<ICefv8Context>& aContext) {
  if (OnContextReleased) OnContextReleased(aBrowser, aFrame, aContext);
}

void TCefApplicationCore::Internal_OnUncaughtException(const TRefPtr<ICefBrowser>& aBrowser,
                                                       const TRefPtr<ICefFrame>& aFrame,
                                                       const TRefPtr<ICefv8Context>& aContext,
                                                       const TRefPtr<ICefV8Exception>& aException,
                                                       const TRefPtr<ICefV8StackTrace>& aStackTrace) {
  if (OnUncaughtException) OnUncaughtException(aBrowser, aFrame, aContext, aException, aStackTrace);
}

void TCefApplicationCore::Internal_OnFocusedNodeChanged(const TRefPtr<ICefBrowser>& aBrowser,
                                                        const TRefPtr<ICefFrame>& aFrame,
                                                        const TRefPtr<ICefDomNode>& aNode) {
  if (OnFocusedNodeChanged) OnFocusedNodeChanged(aBrowser, aFrame, aNode);
}

void TCefApplicationCore::Internal_OnProcessMessageReceived(const TRefPtr<ICefBrowser>& aBrowser,
                                                            const TRefPtr<ICefFrame>& aFrame,
                                                            TCefProcessId aSourceProcess,
                                                            const TRefPtr<ICefProcessMessage>& aMessage,
                                                            bool& aHandled) {
  if (OnProcessMessageReceived)
    OnProcessMessageReceived(aBrowser, aFrame, aSourceProcess, aMessage, aHandled);
  else
    aHandled = false;
}

void TCefApplicationCore::Internal_OnLoadingStateChange(const TRefPtr<ICefBrowser>& aBrowser, bool aIsLoading,
                                                        bool aCanGoBack, bool aCanGoForward) {
  if (OnLoadingStateChange) OnLoadingStateChange(aBrowser, aIsLoading, aCanGoBack, aCanGoForward);
}

void TCefApplicationCore::Internal_OnLoadStart(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                               cef_transition_type_t aTransitionType) {
  if (OnLoadStart) OnLoadStart(aBrowser, aFrame, aTransitionType);
}

void TCefApplicationCore::Internal_OnLoadEnd(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                             int aHttpStatusCode) {
  if (OnLoadEnd) OnLoadEnd(aBrowser, aFrame, aHttpStatusCode);
}

void TCefApplicationCore::Internal_OnLoadError(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                               cef_errorcode_t aErrorCode, const QString& aErrorText,
                                               const QString& aFailedUrl) {
  if (OnLoadError) OnLoadError(aBrowser, aFrame, aErrorCode, aErrorText, aFailedUrl);
}

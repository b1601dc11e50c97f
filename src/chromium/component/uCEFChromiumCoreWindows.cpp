// The runtime's windows of the selected browser, watched for the owner.
#include "chromium/component/uCEFChromiumCore.h"

void TChromiumCore::DoRenderViewReady(TCefBrowserArg browser) { Raise(OnRenderViewReady, browser); }

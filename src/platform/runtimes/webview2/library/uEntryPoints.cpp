/*
 * Checks a host's request for an environment, gathers it into a TEnvironmentSetup and posts the
 * finished environment to the calling thread's message loop; two further functions answer version
 * questions at once. CreateEnvironment reports in two ways: a bad argument, missing loop or
 * missing runtime comes back as the return value and the handler is not called, while success or a
 * failure from TakeFailure reaches the handler through the loop. S_OK from it therefore means that
 * the handler will be told, not that an environment exists.
 */
#include "platform/runtimes/webview2/library/uEntryPoints.h"

#include "platform/runtimes/com/uTaskAllocator.h"
#include "platform/runtimes/webview2/library/uBrowserArguments.h"
#include "platform/runtimes/webview2/library/uBrowserVersion.h"
#include "platform/runtimes/webview2/library/uCallbackNotes.h"
#include "platform/runtimes/webview2/library/uEnvironment.h"
#include "platform/runtimes/webview2/library/uFailureSteps.h"
#include "platform/runtimes/webview2/library/uPageEngine.h"
#include "platform/runtimes/webview2/library/uRuntimeHost.h"

#include <QDir>

namespace webview2::runtime {

using com::E_FAIL;
using com::E_INVALIDARG;
using com::E_POINTER;
using com::S_OK;

HRESULT CreateEnvironment(LPCWSTR aBrowserExecutableFolder, LPCWSTR aUserDataFolder,
                          ICoreWebView2EnvironmentOptions* aOptions,
                          ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* aHandler) {
  if (!aHandler) return E_POINTER;
  com::IMessageLoops* loops = MessageLoops();
  if (!loops) return E_FAIL;
  TEnvironmentSetup setup;
  // The calling thread becomes the owner and gets the handler's call. An id of 0 leaves no thread
  // to post to, so the call fails here.
  setup.ownerThread = loops->CurrentThread();
  if (setup.ownerThread == 0) return E_FAIL;
  setup.browserFolder = TextOf(aBrowserExecutableFolder);
  if (!RuntimeVersionIn(setup.browserFolder)) return com::kFileNotFound;
  const QString userDataFolder = TextOf(aUserDataFolder);
  setup.userDataFolder = userDataFolder.isEmpty() ? DefaultUserDataFolder() : QDir::cleanPath(userDataFolder);
  if (!ReadEnvironmentOptions(aOptions, setup.options)) return E_INVALIDARG;
  setup.options.additionalBrowserArguments = BrowserArgumentsForBackend(setup.options.additionalBrowserArguments);
  OfferBrowserSwitches(setup.options.additionalBrowserArguments);

  // Copied out because setup is moved into the environment before the last Post needs the thread.
  const std::uint64_t owner = setup.ownerThread;
  auto handler = com::TComPtr<ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler>::Retain(aHandler);
  // Asked after the checks above, so a call they refuse does not reach it.
  if (const auto failure = TakeFailure(TFailureSite::Environment))
    return loops->Post(owner, [handler, code = *failure] { (void)CallHandler(*handler, code, nullptr); }) ? S_OK
                                                                                                      : E_FAIL;
  auto environment = com::MakeComObject<TEnvironment>(std::move(setup));
  // The handler hears of the environment later, from the loop, never inside this call;
  // both references go when the task is done (or dropped unrun).
  const bool posted =
      loops->Post(owner, [handler, environment] { (void)CallHandler(*handler, S_OK, environment.Get()); });
  return posted ? S_OK : E_FAIL;
}

HRESULT AvailableBrowserVersion(LPCWSTR aBrowserExecutableFolder, LPWSTR* aVersionInfo) {
  if (!aVersionInfo) return E_POINTER;
  *aVersionInfo = nullptr;
  const auto version = RuntimeVersionIn(TextOf(aBrowserExecutableFolder));
  if (!version) return com::kFileNotFound;
  *aVersionInfo = com::TaskMemText(*version);
  return *aVersionInfo ? S_OK : com::E_OUTOFMEMORY;
}

HRESULT CompareVersions(LPCWSTR aVersion1, LPCWSTR aVersion2, std::int32_t* aResult) {
  if (!aResult) return E_POINTER;
  *aResult = 0;
  // Null is refused before TextOf, so a missing version is not compared as text. The result then
  // stays 0, the same value as for equal versions, so callers must look at the HRESULT first.
  if (!aVersion1 || !aVersion2) return E_INVALIDARG;
  const auto order = CompareVersionTexts(TextOf(aVersion1), TextOf(aVersion2));
  if (!order) return E_INVALIDARG;
  *aResult = *order;
  return S_OK;
}

}  // namespace webview2::runtime

#include "webview2/uWVCoreWebView2Delegates.h"

#include <algorithm>
#include <exception>

#include "webview2/uWVMiscFunctions.h"

namespace {

// Every call from the runtime enters here: the runtime must never see an exception,
// so one is reported and the call answers the failure.
template <typename Events>
com::HRESULT Guarded(const char* aClass, Events* aEvents, const std::function<com::HRESULT(Events&)>& aCall) noexcept {
  if (!aEvents) return com::E_FAIL;
  return Guard(QString::fromLatin1(aClass) + QStringLiteral(".Invoke"), com::HRESULT(com::E_FAIL),
               [&] { return aCall(*aEvents); });
}

}  // namespace

TWVDelegate::~TWVDelegate() { Detach(); }

void TWVDelegate::Detach() noexcept {
  FBrowserEvents = nullptr;
  FLoaderEvents = nullptr;
}

com::HRESULT TWVDelegate::ToBrowser(const char* aClass,
                                    const std::function<com::HRESULT(IWVBrowserEvents&)>& aCall) noexcept {
  return Guarded(aClass, FBrowserEvents, aCall);
}

com::HRESULT TWVDelegate::ToLoader(const char* aClass,
                                   const std::function<com::HRESULT(IWVLoaderEvents&)>& aCall) noexcept {
  return Guarded(aClass, FLoaderEvents, aCall);
}

TWVDelegateList::~TWVDelegateList() { DetachAll(); }

void TWVDelegateList::Add(TWVDelegate& aDelegate) {
  DropReleased();
  FEntries.push_back({com::TComPtr<com::IUnknown>::Retain(aDelegate.Unknown()), &aDelegate});
}

void TWVDelegateList::DetachAll() noexcept {
  for (TEntry& entry : FEntries) entry.delegate->Detach();
  FEntries.clear();
}

int TWVDelegateList::Outstanding() {
  DropReleased();
  return static_cast<int>(FEntries.size());
}

void TWVDelegateList::DropReleased() {
  // A count of one after our probe's release is our own reference alone: the runtime
  // let the delegate go and nothing can call it any more. Only the owner's thread adds
  // references to a delegate the runtime dropped, so the count cannot rise meanwhile.
  std::erase_if(FEntries, [](const TEntry& aEntry) {
    aEntry.reference->AddRef();
    return aEntry.reference->Release() == 1;
  });
}

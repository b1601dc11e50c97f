/*
 * Carries the result of a host name lookup from the runtime's C callback to the browser component.
 * The constructor installs a static function in the structure; that function finds the object
 * behind it and calls the virtual OnResolveCompleted. The custom class overrides this method and
 * forwards the result through its events link as DoResolvedHostAvailable.
 */
#include "chromium/component/uCEFResolveCallback.h"

#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFStringList.h"

namespace {

void CEF_CALLBACK cef_resolve_callback_on_resolve_completed(cef_resolve_callback_t* aSelf, cef_errorcode_t aResult,
                                                            cef_string_list_t aResolvedIps) {
  CefCallbackBoundary("cef_resolve_callback_on_resolve_completed", [&] {
    auto* object = TCefBaseRefCountedOwn::ObjectAs<TCefResolveCallbackOwn>(aSelf);
    if (object == nullptr) return;
    // The runtime frees its list when this returns: the addresses are copied first.
    QStringList addresses;
    // A null list still leads to the call below, with no addresses, so the result code is not
    // lost.
    if (aResolvedIps != nullptr) MakeCounted<TCefStringListRef>(aResolvedIps)->CopyToStrings(&addresses);
    object->OnResolveCompleted(aResult, addresses);
  });
}

}  // namespace

TCefResolveCallbackOwn::TCefResolveCallbackOwn() : TCefBaseRefCountedOwn(sizeof(cef_resolve_callback_t)) {
  // Installed in the base class, so a derived class only has to override OnResolveCompleted.
  Data<cef_resolve_callback_t>()->on_resolve_completed = cef_resolve_callback_on_resolve_completed;
}

TCefCustomResolveCallback::TCefCustomResolveCallback(TCefEventsCellRef aEvents)
    : FEvents(std::move(aEvents), TCefEventsLink::TCalls::Once) {}

TCefCustomResolveCallback::~TCefCustomResolveCallback() { FEvents.RemoveReferences(); }

void TCefCustomResolveCallback::OnResolveCompleted(cef_errorcode_t aResult, const QStringList& aResolvedIps) {
  CefGuarded("TCefCustomResolveCallback.OnResolveCompleted", [&] {
    FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoResolvedHostAvailable(aResult, aResolvedIps); });
  });
}

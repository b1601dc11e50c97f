#include "chromium/wrappers/uCEFCompletionCallback.h"

#include <QtGlobal>

#include "chromium/wrappers/uCEFExceptions.h"

namespace {

void CEF_CALLBACK cef_completion_callback_on_complete(cef_completion_callback_t* aSelf) {
  CefCallbackBoundary("cef_completion_callback_on_complete", [&] {
    if (auto* object = TCefBaseRefCountedOwn::ObjectAs<TCefCompletionCallbackOwn>(aSelf)) object->OnComplete();
  });
}

}  // namespace

TCefCompletionCallbackOwn::TCefCompletionCallbackOwn() : TCefBaseRefCountedOwn(sizeof(cef_completion_callback_t)) {
  Data<cef_completion_callback_t>()->on_complete = cef_completion_callback_on_complete;
}

void TCefCompletionCallbackOwn::OnComplete() {}

TCefFastCompletionCallback::TCefFastCompletionCallback(TCefCompletionCallbackProc aProc) : FProc(std::move(aProc)) {
  Q_ASSERT(FProc);
}

void TCefFastCompletionCallback::OnComplete() { FProc(); }

TCefCustomCompletionCallback::TCefCustomCompletionCallback(TCefEventsCellRef aEvents)
    : FEvents(std::move(aEvents), TCefEventsLink::TCalls::Once) {}

void TCefCustomCompletionCallback::Deliver(const char* aWhere, void (IChromiumEvents::*aEvent)()) {
  CefGuarded(aWhere, [&] { FEvents.Forward([&](IChromiumEvents& aEvents) { (aEvents.*aEvent)(); }); });
}

void TCefFlushStoreCompletionCallback::OnComplete() {
  Deliver("TCefFlushStoreCompletionCallback.OnComplete", &IChromiumEvents::DoCookiesFlushed);
}

void TCefClearCertificateExceptionsCompletionCallback::OnComplete() {
  Deliver("TCefClearCertificateExceptionsCompletionCallback.OnComplete",
          &IChromiumEvents::DoCertificateExceptionsCleared);
}

void TCefClearHttpAuthCredentialsCompletionCallback::OnComplete() {
  Deliver("TCefClearHttpAuthCredentialsCompletionCallback.OnComplete",
          &IChromiumEvents::DoHttpAuthCredentialsCleared);
}

void TCefCloseAllConnectionsCompletionCallback::OnComplete() {
  Deliver("TCefCloseAllConnectionsCompletionCallback.OnComplete", &IChromiumEvents::DoAllConnectionsClosed);
}

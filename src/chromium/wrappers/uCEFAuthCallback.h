#pragma once
// The runtime's callback of an authentication challenge. The component keeps it in
// the form the login queue holds (a shared ICefAuthCallback) and answers it later,
// from any thread.
#include <QString>
#include <memory>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "foundation/uChromiumTypes.h"
#include "platform/runtimes/chromium/capi/cef_callbacks.h"

class TCefAuthCallbackRef : public TCefBaseRefCountedRef, public ICefAuthCallback {
 public:
  explicit TCefAuthCallbackRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  void Cont(const QString& aUsername, const QString& aPassword) override;
  void Cancel() override;

  // Null for a null pointer.
  [[nodiscard]] static TRefPtr<TCefAuthCallbackRef> UnWrap(void* aData);

 private:
  [[nodiscard]] cef_auth_callback_t* S() const { return Data<cef_auth_callback_t>(); }
};

// A shared pointer over a counted object for holders that keep callbacks as shared
// pointers (the login queue, the certificate-error record): it holds one reference
// of aObject, which its last owner gives back. Null for null.
template <class TInterface, class TObject>
[[nodiscard]] std::shared_ptr<TInterface> CefSharedFromRef(TRefPtr<TObject> aObject) {
  TInterface* held = aObject.get();
  if (held == nullptr) return {};
  return std::shared_ptr<TInterface>(held, [reference = std::move(aObject)](TInterface*) mutable { reference.reset(); });
}

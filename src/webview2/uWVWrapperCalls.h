#pragma once
// How every wrapper of a runtime object calls the runtime, written once so that a
// wrapper member is one line naming its version field and the runtime method.
// - A read-out gives its default (false, 0, 0.0, the empty text, nullptr) when the
//   version is missing or the runtime answers a failure; a BOOL is true when it is not
//   0; a text handed over by the runtime is copied and its task-allocator block freed
//   exactly once, a nullptr text reads empty.
// - A write does nothing without its version and ignores the runtime's answer.
// - An operation is true only when its version exists and the runtime succeeded.
// - Booleans go to the runtime as 1 or 0, texts as the caller's own zero-terminated
//   UTF-16 (an empty text as "", never nullptr), values unchanged.
// Each call runs guarded: an exception from the runtime stops at the call, is
// reported under aWhere ("Class.Member") and counts as a failure.
// Also here: asking for the later versions of an object, and registering and
// removing one runtime event through a table of steps. Main thread only.
#include "platform/runtimes/com/uComObject.h"
#include "platform/runtimes/com/uTaskAllocator.h"
#include "platform/runtimes/webview2/api/uWebView2Types.h"
#include "webview2/uWVCoreWebView2Delegates.h"
#include "webview2/uWVInterfaces.h"
#include "webview2/uWVMiscFunctions.h"
#include "webview2/uWVTypes.h"

#include <span>
#include <type_traits>
#include <utility>

namespace wvcall {

using webview2::BOOL;
using webview2::HRESULT;

// Runs one call into the runtime; true when aBody answered true.
template <typename Body>
[[nodiscard]] bool Run(const char* aWhere, Body&& aBody) noexcept {
  return Guard(QString::fromLatin1(aWhere), false, std::forward<Body>(aBody));
}

// A text argument: the caller's own characters, valid while the call runs.
[[nodiscard]] inline webview2::LPCWSTR Text(const wvstring& aText) {
  return reinterpret_cast<webview2::LPCWSTR>(aText.utf16());
}
[[nodiscard]] constexpr BOOL Flag(bool aValue) { return aValue ? 1 : 0; }

template <typename Object, typename Owner>
[[nodiscard]] bool ReadBool(const char* aWhere, const com::TComPtr<Object>& aIntf, HRESULT (Owner::*aGet)(BOOL*)) {
  BOOL value = 0;
  return aIntf && Run(aWhere, [&] { return com::Succeeded((aIntf.Get()->*aGet)(&value)); }) && value != 0;
}

// An integer, enumeration, handle, floating-point or record read-out.
template <typename Value, typename Object, typename Owner>
[[nodiscard]] Value Read(const char* aWhere, const com::TComPtr<Object>& aIntf, HRESULT (Owner::*aGet)(Value*)) {
  Value value{};
  if (!aIntf || !Run(aWhere, [&] { return com::Succeeded((aIntf.Get()->*aGet)(&value)); })) return Value{};
  return value;
}

template <typename Object, typename Owner>
[[nodiscard]] wvstring ReadText(const char* aWhere, const com::TComPtr<Object>& aIntf,
                                HRESULT (Owner::*aGet)(webview2::LPWSTR*)) {
  webview2::LPWSTR value = nullptr;
  const bool read = aIntf && Run(aWhere, [&] { return com::Succeeded((aIntf.Get()->*aGet)(&value)); });
  // Whatever block the runtime handed over is ours to free, even with a failure.
  wvstring text = com::TakeTaskMemText(value);
  return read ? text : wvstring();
}

// The caller holds a reference of its own; nullptr unless the runtime gave one.
template <typename Result, typename Object, typename Owner>
[[nodiscard]] com::TComPtr<Result> ReadIntf(const char* aWhere, const com::TComPtr<Object>& aIntf,
                                            HRESULT (Owner::*aGet)(Result**)) {
  com::TComPtr<Result> result;
  if (aIntf && !Run(aWhere, [&] { return com::Succeeded((aIntf.Get()->*aGet)(result.Put())); })) result.Reset();
  return result;
}

template <typename Object, typename Owner, typename Value>
void Write(const char* aWhere, const com::TComPtr<Object>& aIntf, HRESULT (Owner::*aPut)(Value),
           std::type_identity_t<Value> aValue) {
  if (!aIntf) return;
  (void)Run(aWhere, [&] {
    (void)(aIntf.Get()->*aPut)(aValue);
    return true;
  });
}
template <typename Object, typename Owner>
void WriteBool(const char* aWhere, const com::TComPtr<Object>& aIntf, HRESULT (Owner::*aPut)(BOOL), bool aValue) {
  Write(aWhere, aIntf, aPut, Flag(aValue));
}
template <typename Object, typename Owner>
void WriteText(const char* aWhere, const com::TComPtr<Object>& aIntf, HRESULT (Owner::*aPut)(webview2::LPCWSTR),
               const wvstring& aValue) {
  Write(aWhere, aIntf, aPut, Text(aValue));
}

// An operation whose arguments are already in the runtime's form (Text, Flag, ...).
template <typename Object, typename Owner, typename... Params>
[[nodiscard]] bool Call(const char* aWhere, const com::TComPtr<Object>& aIntf, HRESULT (Owner::*aCall)(Params...),
                        std::type_identity_t<Params>... aArgs) {
  return aIntf && Run(aWhere, [&] { return com::Succeeded((aIntf.Get()->*aCall)(aArgs...)); });
}

// An operation finished later through aDelegate, handed to the runtime after aArgs.
// This call's reference to the delegate ends when it returns; once the runtime took
// it, aOutstanding (when given) keeps it so that its owner can detach it on going.
template <typename Delegate, typename Object, typename Owner, typename... Params, typename... Args>
[[nodiscard]] bool CallCompleted(const char* aWhere, const com::TComPtr<Object>& aIntf,
                                 const com::TComPtr<Delegate>& aDelegate, TWVDelegateList* aOutstanding,
                                 HRESULT (Owner::*aCall)(Params...), Args&&... aArgs) {
  if (!aIntf || !aDelegate) return false;
  if (!Run(aWhere, [&] { return com::Succeeded((aIntf.Get()->*aCall)(std::forward<Args>(aArgs)..., aDelegate.Get())); }))
    return false;
  if (aOutstanding) aOutstanding->Add(*aDelegate);
  return true;
}

// Asks aSource for version I into aField; a refusal is logged.
template <typename I>
[[nodiscard]] bool AskVersion(com::IUnknown* aSource, com::TComPtr<I>& aField) {
  void* raw = nullptr;
  if (!QueryInterfaceLogged(aSource, I::kIid, &raw)) return false;
  aField = com::TComPtr<I>::Attach(static_cast<I*>(raw));
  return true;
}
// The later versions of aBase in ascending order: the first one not offered ends the
// chain, and the fields after it stay nullptr even when the object would offer them.
template <typename Object, typename... Versions>
void AskVersions(const char* aWhere, const com::TComPtr<Object>& aBase, com::TComPtr<Versions>&... aFields) {
  if (!aBase) return;
  (void)Run(aWhere, [&] { return (AskVersion(aBase.Get(), aFields) && ...); });
}

// Registers a fresh Delegate for aEvents (the component's or the loader's events)
// with the runtime's add method: false, and
// nothing changed, when the version is missing, there is nobody to hear the event or
// the event is registered already (aToken not 0). The runtime writes aToken; a
// refused delegate is freed when this returns, an accepted one joins aDelegates.
// aExtra (a download's id, say) goes to the delegate after aEvents.
template <typename Delegate, typename Object, typename Events, typename Owner, typename Handler, typename... Extra>
[[nodiscard]] bool AddEvent(const char* aWhere, const com::TComPtr<Object>& aIntf, Events* aEvents,
                            EventRegistrationToken& aToken, TWVDelegateList& aDelegates,
                            HRESULT (Owner::*aAdd)(Handler*, EventRegistrationToken*), Extra... aExtra) {
  if (!aIntf || !aEvents || aToken.value != 0) return false;
  return Run(aWhere, [&] {
    auto delegate = com::MakeComObject<Delegate>(aEvents, aExtra...);
    if (com::Failed((aIntf.Get()->*aAdd)(delegate.Get(), &aToken))) {
      aToken = {};
      return false;
    }
    aDelegates.Add(*delegate);
    return true;
  });
}
// Removes a registration made through aIntf (when there is one); aToken ends 0.
template <typename Object, typename Owner>
void RemoveEvent(const char* aWhere, const com::TComPtr<Object>& aIntf, EventRegistrationToken& aToken,
                 HRESULT (Owner::*aRemove)(EventRegistrationToken)) {
  if (aIntf && aToken.value != 0) {
    (void)Run(aWhere, [&] {
      (void)(aIntf.Get()->*aRemove)(aToken);
      return true;
    });
  }
  aToken = {};
}

// One row of a wrapper's event table: how to register its event and how to remove it.
template <typename Wrapper>
struct TEventStep {
  bool (*add)(const char* aWhere, Wrapper& aWrapper, IWVBrowserEvents* aEvents, TWVDelegateList& aDelegates);
  void (*remove)(const char* aWhere, Wrapper& aWrapper);
};
// The row of the event that Delegate hears: Field is the wrapper's version field that
// carries it, Token the wrapper's token field, Add and Remove the runtime's methods.
template <typename Wrapper, typename Delegate, auto Field, auto Token, auto Add, auto Remove>
[[nodiscard]] constexpr TEventStep<Wrapper> EventStep() {
  return {[](const char* aWhere, Wrapper& aWrapper, IWVBrowserEvents* aEvents, TWVDelegateList& aDelegates) {
            return AddEvent<Delegate>(aWhere, aWrapper.*Field, aEvents, aWrapper.*Token, aDelegates, Add);
          },
          [](const char* aWhere, Wrapper& aWrapper) { RemoveEvent(aWhere, aWrapper.*Field, aWrapper.*Token, Remove); }};
}
// Registers the table's events in its order, stopping at the first that fails;
// true when all were registered.
template <typename Wrapper>
[[nodiscard]] bool AddEvents(const char* aWhere, Wrapper& aWrapper, std::span<const TEventStep<Wrapper>> aSteps,
                             IWVBrowserEvents* aEvents, TWVDelegateList& aDelegates) {
  for (const auto& step : aSteps) {
    if (!step.add(aWhere, aWrapper, aEvents, aDelegates)) return false;
  }
  return true;
}
// Removes every registration of the table; every token ends 0.
template <typename Wrapper>
void RemoveEvents(const char* aWhere, Wrapper& aWrapper, std::span<const TEventStep<Wrapper>> aSteps) {
  for (const auto& step : aSteps) step.remove(aWhere, aWrapper);
}

}  // namespace wvcall

#pragma once
// Notes each handler interface of the owner's the runtime calls, by the interface's
// name, in the engine's record of callbacks fired: the coverage table checks it
// against the header's full list.
#include "platform/runtimes/engine/uCallbackCoverage.h"
#include "platform/runtimes/webview2/api/uWebView2Types.h"

#include <QByteArray>
#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace webview2::runtime {

// The interface's own name, without its namespace.
[[nodiscard]] inline QByteArray InterfaceName(const std::type_info& aType) {
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(aType.name(), nullptr, nullptr, &status),
                                                        &std::free);
  const QByteArray full = status == 0 && name ? QByteArray(name.get()) : QByteArray(aType.name());
  return full.mid(full.lastIndexOf(':') + 1);
}

template <typename Handler>
void NoteInvoked() {
  static const QByteArray name = InterfaceName(typeid(Handler));
  engine::NoteCallbackFired(name.constData(), "Invoke");
}

// Calls a completion or event handler, noting its interface.
template <typename Handler, typename... Args>
HRESULT CallHandler(Handler& aHandler, Args... aArgs) {
  NoteInvoked<Handler>();
  return aHandler.Invoke(aArgs...);
}

}  // namespace webview2::runtime

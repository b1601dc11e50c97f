#pragma once
// The class factories behind the library's class ids: the control (made for the
// calling thread, whose message loop its events come from) and the URL history.
#include "platform/runtimes/webbrowser/api/uWebBrowserTypes.h"

namespace webbrowser::runtime {

// The factory of aClsid as aIid; CLASS_E_CLASSNOTAVAILABLE for a class id it does not make.
[[nodiscard]] HRESULT GetClassObject(const GUID& aClsid, REFIID aIid, void** aObject);

}  // namespace webbrowser::runtime

#pragma once
// How the runtime's objects hand values across the interface: out-parameters checked
// and filled, texts as task-allocator copies the caller frees, flags as BOOL; and the
// call log every scripted object writes to.
#include "platform/runtimes/com/uTaskAllocator.h"
#include "platform/runtimes/webview2/api/uWebView2Types.h"

#include <QJsonObject>
#include <QString>

namespace webview2::runtime {

// The text of a zero-terminated UTF-16 argument; empty for null.
[[nodiscard]] QString TextOf(LPCWSTR aText);

[[nodiscard]] inline HRESULT GiveText(const QString& aText, LPWSTR* aOut) {
  if (!aOut) return com::E_POINTER;
  *aOut = com::TaskMemText(aText);
  return *aOut ? com::S_OK : com::E_OUTOFMEMORY;
}

[[nodiscard]] inline HRESULT GiveFlag(bool aFlag, BOOL* aOut) {
  if (!aOut) return com::E_POINTER;
  *aOut = aFlag ? 1 : 0;
  return com::S_OK;
}

template <typename T>
[[nodiscard]] HRESULT GiveValue(const T& aValue, T* aOut) {
  if (!aOut) return com::E_POINTER;
  *aOut = aValue;
  return com::S_OK;
}

// Hands out an object with a reference for the caller (nullptr when there is none).
template <typename Interface, typename Object>
[[nodiscard]] HRESULT GiveObject(Object* aObject, Interface** aOut) {
  if (!aOut) return com::E_POINTER;
  *aOut = aObject;
  if (aObject) aObject->AddRef();
  return com::S_OK;
}

// Notes one call the owner made: the object's kind, the member and its arguments.
void RecordCall(const char* aObject, const char* aMember, const QJsonObject& aArguments = {});

// Keeps a flag the owner wrote, and notes the write.
inline HRESULT PutFlag(const char* aObject, const char* aMember, bool& aField, BOOL aValue) {
  aField = aValue != 0;
  RecordCall(aObject, aMember, {{QStringLiteral("value"), aField}});
  return com::S_OK;
}

}  // namespace webview2::runtime

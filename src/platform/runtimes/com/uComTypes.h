#pragma once
// The plain types and result codes that COM-style runtimes and their bindings share.
// Widths are fixed: the runtime and the binding are built apart and meet only here.
#include <cstdint>

namespace com {

using HRESULT = std::int32_t;
using BOOL = std::int32_t;
using ULONG = std::uint32_t;
using LPWSTR = char16_t*;
using LPCWSTR = const char16_t*;

// One signed 64-bit value names an event registration.
struct EventRegistrationToken {
  std::int64_t value = 0;
};

inline constexpr BOOL kFalse = 0;
inline constexpr BOOL kTrue = 1;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
inline constexpr HRESULT E_ABORT = static_cast<HRESULT>(0x80004004u);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
// System error codes seen as results: a file not found, an object in the wrong state.
inline constexpr std::int32_t kErrorFileNotFound = 2;
inline constexpr std::int32_t kErrorInvalidState = 5023;

[[nodiscard]] constexpr bool Succeeded(HRESULT aResult) { return aResult >= 0; }
[[nodiscard]] constexpr bool Failed(HRESULT aResult) { return aResult < 0; }

// The result made from a system error code: a negative code is already a result,
// any other keeps its low 16 bits under the system-error facility.
[[nodiscard]] constexpr HRESULT HResultFromSystemError(std::int32_t aError) {
  if (aError < 0) return aError;
  return static_cast<HRESULT>(0x80070000u | (static_cast<std::uint32_t>(aError) & 0xFFFFu));
}

inline constexpr HRESULT kFileNotFound = HResultFromSystemError(kErrorFileNotFound);   // 0x80070002
inline constexpr HRESULT kInvalidState = HResultFromSystemError(kErrorInvalidState);  // 0x8007139F

}  // namespace com

#pragma once
// The runtime and loader versions the binding is built for, and the result codes it
// names itself.
#include <array>

#include "platform/runtimes/com/uComTypes.h"

// The lowest runtime version the binding expects (the default target version).
inline constexpr std::array<int, 4> kExpectedRuntimeVersion{103, 0, 1264, 42};
// The lowest file version of the runtime's loader library that the loader accepts.
inline constexpr std::array<int, 4> kExpectedLoaderVersion{1, 0, 1264, 42};

inline constexpr com::HRESULT kWVResultFail = com::E_FAIL;
inline constexpr com::HRESULT kWVResultAbort = com::E_ABORT;
inline constexpr com::HRESULT kWVResultNoInterface = com::E_NOINTERFACE;

#pragma once
// The engine runtimes' enumerations that the start-up settings are converted to
// before any runtime is loaded. The values are the runtimes' own; the engine
// bindings use these types as they are.
#include <cstdint>

enum class TCefState : std::uint8_t { STATE_DEFAULT = 0, STATE_ENABLED = 1, STATE_DISABLED = 2 };

enum class TCefPdfPrintMarginType : std::uint8_t {
  PDF_PRINT_MARGIN_DEFAULT = 0,
  PDF_PRINT_MARGIN_NONE = 1,
  PDF_PRINT_MARGIN_MINIMUM = 2,
  PDF_PRINT_MARGIN_CUSTOM = 3
};

enum class TCefWebRTCHandlingPolicy : std::uint8_t {
  hpDefault = 0,
  hpDefaultPublicAndPrivateInterfaces = 1,
  hpDefaultPublicInterfaceOnly = 2,
  hpDisableNonProxiedUDP = 3
};

// The Chromium and WebView2 runtimes number their autoplay policies alike.
enum class TCefAutoplayPolicy : std::uint8_t {
  appDefault = 0,
  appDocumentUserActivationRequired = 1,
  appNoUserGestureRequired = 2,
  appUserGestureRequired = 3
};

enum class TWVAutoplayPolicy : std::uint8_t {
  appDefault = 0,
  appDocumentUserActivationRequired = 1,
  appNoUserGestureRequired = 2,
  appUserGestureRequired = 3
};

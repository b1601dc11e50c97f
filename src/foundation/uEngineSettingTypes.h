#pragma once
// The engine runtimes' enumerations that the start-up settings are converted to
// before any runtime is loaded, and those the service object's checks take from
// the engines. The values are the runtimes' own; the engine bindings use these
// types as they are.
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

// The context of a request a WebView2 browser asks about, in the runtime's
// numbering; the ad blocker tells images and media from the rest.
enum class TWVWebResourceContext : int {};
constexpr TWVWebResourceContext COREWEBVIEW2_WEB_RESOURCE_CONTEXT_IMAGE{3};
constexpr TWVWebResourceContext COREWEBVIEW2_WEB_RESOURCE_CONTEXT_MEDIA{4};

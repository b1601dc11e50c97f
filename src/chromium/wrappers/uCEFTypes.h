#pragma once
// The binding's own plain types beside the runtime's C records. The types that
// records of lower layers carry live in foundation/uChromiumTypes.h and
// foundation/uEngineSettingTypes.h; the binding uses those, never a copy.
#include <cstdint>

#include "foundation/uChromiumTypes.h"
#include "foundation/uEngineSettingTypes.h"
#include "foundation/uProcessType.h"
#include "platform/runtimes/chromium/capi/cef_capi.h"

// Where the runtime object stands; the error states say what went wrong.
enum class TCefAplicationStatus : std::uint8_t {
  asLoading = 0,
  asLoaded = 1,
  asInitialized = 2,
  asShuttingDown = 3,
  asUnloaded = 4,
  asErrorMissingFiles = 5,
  asErrorDLLVersion = 6,
  asErrorLoadingLibrary = 7,
  asErrorInitializingLibrary = 8,
  asErrorExecutingProcess = 9,
};

// A file's version: four 16-bit numbers.
struct TFileVersionInfo {
  std::uint16_t MajorVer = 0;
  std::uint16_t MinorVer = 0;
  std::uint16_t Release = 0;
  std::uint16_t Build = 0;
};

// The runtime's plain records, passed by address and unchanged.

using TCefRect = cef_rect_t;
using TCefPoint = cef_point_t;
using TCefSize = cef_size_t;
using TCefRange = cef_range_t;
using TCefScreenInfo = cef_screen_info_t;
using TCefAudioParameters = cef_audio_parameters_t;
using TCefDraggableRegion = cef_draggable_region_t;
using TCefCursorInfo = cef_cursor_info_t;
using TCefKeyEvent = cef_key_event_t;
using TCefWindowInfo = cef_window_info_t;
using TCefBrowserSettings = cef_browser_settings_t;
using TCefPopupFeatures = cef_popup_features_t;
using TCefSettings = cef_settings_t;
using TCefRequestContextSettings = cef_request_context_settings_t;
using TCefTime = cef_time_t;
using TCefStringUtf16 = cef_string_utf16_t;
using TCefBaseRefCounted = cef_base_ref_counted_t;

using TCefWindowHandle = cef_window_handle_t;
using TCefCursorHandle = cef_cursor_handle_t;
using TCefEventHandle = cef_event_handle_t;
using TCefCursorType = cef_cursor_type_t;
using TCefFocusSource = cef_focus_source_t;
using TCefWindowOpenDisposition = cef_window_open_disposition_t;
using TCefTerminationStatus = cef_termination_status_t;
using TCefReturnValue = cef_return_value_t;
using TCefUrlRequestStatus = cef_urlrequest_status_t;
using TCefPaintElementType = cef_paint_element_type_t;
using TCefTextInpuMode = cef_text_input_mode_t;
using TCefMediaRouteConnectionState = cef_media_route_connection_state_t;
using TCefProcessId = cef_process_id_t;
using TCefThreadId = cef_thread_id_t;

// What the owner of a closing browser decides.
enum class TCefCloseBrowserAction : std::uint8_t { cbaClose, cbaDelay, cbaCancel };

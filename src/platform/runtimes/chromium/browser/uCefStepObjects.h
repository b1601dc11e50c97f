#pragma once
// What a scenario step's JSON arguments become for the owner's members: plain records
// (key events, popup features, rectangles, ...) and the counted structures the runtime
// makes for a call (requests and responses, menus, context-menu parameters, download
// items, drag data, print settings, SSL information, process messages).
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <type_traits>

#include "platform/runtimes/chromium/capi/cef_capi.h"

namespace cef {

template <class TRecord>
struct TIsStepRecord
    : std::bool_constant<std::is_same_v<TRecord, cef_key_event_t> || std::is_same_v<TRecord, cef_popup_features_t> ||
                         std::is_same_v<TRecord, cef_rect_t> || std::is_same_v<TRecord, cef_size_t> ||
                         std::is_same_v<TRecord, cef_range_t> || std::is_same_v<TRecord, cef_draggable_region_t> ||
                         std::is_same_v<TRecord, cef_audio_parameters_t> ||
                         std::is_same_v<TRecord, cef_cursor_info_t> || std::is_same_v<TRecord, cef_screen_info_t> ||
                         std::is_same_v<TRecord, cef_window_info_t> ||
                         std::is_same_v<TRecord, cef_browser_settings_t>> {};

// A record from the step's JSON object, fields named as the header names them (those
// not given are zero; a window information's name and a cursor's image stay empty).
template <class TRecord>
[[nodiscard]] TRecord RecordFromJson(const QJsonObject& aJson);
// The fields the owner may have set, for the record.
template <class TRecord>
[[nodiscard]] QJsonObject RecordToJson(const TRecord& aRecord);

template <class TStruct>
struct TIsStepObject
    : std::bool_constant<std::is_same_v<TStruct, cef_request_t> || std::is_same_v<TStruct, cef_response_t> ||
                         std::is_same_v<TStruct, cef_menu_model_t> ||
                         std::is_same_v<TStruct, cef_context_menu_params_t> ||
                         std::is_same_v<TStruct, cef_download_item_t> || std::is_same_v<TStruct, cef_drag_data_t> ||
                         std::is_same_v<TStruct, cef_print_settings_t> || std::is_same_v<TStruct, cef_sslinfo_t> ||
                         std::is_same_v<TStruct, cef_process_message_t>> {};

// A new structure (one reference) from the step's JSON object:
// request {"url", "method", "flags", "headers": {name: value}, "post_data": the body
// in base64, one element of bytes};
// response {"status", "status_text", "mime_type", "url", "error", "headers"};
// menu {"items": [{"command_id", "label"}]}; context-menu parameters and download
// items: each getter's name without "get_" ({"xcoord", "link_url", "is_editable",
// "dictionary_suggestions": [...]}, {"id", "url", "total_bytes", "is_complete", ...});
// drag data {"link_url", "fragment_text", "fragment_html"}; print settings
// {"device_name", "copies"}; SSL information {"cert_status",
// "certificate": a certificate fixture's name};
// process message {"name", "arguments": [texts, numbers, flags]}.
template <class TStruct>
[[nodiscard]] TStruct* NewStepObject(const QJsonObject& aJson);
// What the owner left in a structure it may change (a menu's items, a request's
// address and headers, a response's status), under aName in aOut.
template <class TStruct>
void NoteStepObject(TStruct* aStruct, QJsonObject& aOut, const QString& aName);

// A list of the JSON array's texts (the caller frees it).
[[nodiscard]] cef_string_list_t NewStringList(const QJsonArray& aTexts);

}  // namespace cef

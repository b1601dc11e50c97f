#include "platform/runtimes/chromium/browser/uCefStepObjects.h"

#include <algorithm>
#include <cstddef>

#include "platform/runtimes/chromium/browser/uCefLater.h"
#include "platform/runtimes/chromium/data/uCefRefCounted.h"
#include "platform/runtimes/chromium/data/uCefStringContainers.h"
#include "platform/runtimes/chromium/data/uCefStrings.h"
#include "platform/runtimes/chromium/stores/uCefStores.h"

namespace cef {
namespace {

QString TakeUserFree(cef_string_userfree_t aText) {
  const QString text = ToQString(aText);
  if (aText != nullptr) cef_string_userfree_utf16_free(aText);
  return text;
}

int IntOf(const QJsonObject& aJson, const char* aName) {
  const QJsonValue value = aJson.value(QLatin1String(aName));
  return value.isBool() ? int(value.toBool()) : value.toInt();
}

cef_rect_t RectOf(const QJsonObject& aJson) {
  return {IntOf(aJson, "x"), IntOf(aJson, "y"), IntOf(aJson, "width"), IntOf(aJson, "height")};
}

QJsonObject JsonOf(const cef_rect_t& aRect) {
  return {{"x", aRect.x}, {"y", aRect.y}, {"width", aRect.width}, {"height", aRect.height}};
}

// A JSON key given as a template argument (a string literal).
template <size_t N>
struct TKey {
  char Text[N];
  constexpr TKey(const char (&aText)[N]) { std::copy_n(aText, N, Text); }  // NOLINT: a literal becomes a key
};

// A runtime object whose getters answer the step's JSON fields.
template <class TStruct, TLedgerType Type>
struct TJsonObject : TRefCounted<TJsonObject<TStruct, Type>, Type> {
  TStruct FStruct{};
  std::atomic<int> FRefs{1};
  const QJsonObject FJson;

  explicit TJsonObject(QJsonObject aJson) : FJson(std::move(aJson)) {}
  static const QJsonObject& Json(TStruct* aSelf) { return reinterpret_cast<TJsonObject*>(aSelf)->FJson; }

  template <TKey Key>
  static cef_string_userfree_t CEF_CALLBACK Text(TStruct* aSelf) {
    return NewUserFree(Json(aSelf).value(QLatin1String(Key.Text)).toString());
  }
  template <class TResult, TKey Key>
  static TResult CEF_CALLBACK Number(TStruct* aSelf) {
    const QJsonValue value = Json(aSelf).value(QLatin1String(Key.Text));
    return static_cast<TResult>(value.isBool() ? double(value.toBool()) : value.toDouble());
  }
  void InstallMembers();
};

using TContextMenuParams = TJsonObject<cef_context_menu_params_t, TLedgerType::ContextMenuParams>;
using TDownloadItem = TJsonObject<cef_download_item_t, TLedgerType::DownloadItem>;
using TSslInfo = TJsonObject<cef_sslinfo_t, TLedgerType::SslInfo>;

template <>
void TContextMenuParams::InstallMembers() {
  using T = TContextMenuParams;
  using TFlags = cef_context_menu_type_flags_t;
  FStruct.get_xcoord = &T::Number<int, "xcoord">;
  FStruct.get_ycoord = &T::Number<int, "ycoord">;
  FStruct.get_type_flags = &T::Number<TFlags, "type_flags">;
  FStruct.get_link_url = &T::Text<"link_url">;
  FStruct.get_unfiltered_link_url = &T::Text<"unfiltered_link_url">;
  FStruct.get_source_url = &T::Text<"source_url">;
  FStruct.has_image_contents = &T::Number<int, "has_image_contents">;
  FStruct.get_title_text = &T::Text<"title_text">;
  FStruct.get_page_url = &T::Text<"page_url">;
  FStruct.get_frame_url = &T::Text<"frame_url">;
  FStruct.get_frame_charset = &T::Text<"frame_charset">;
  FStruct.get_media_type = &T::Number<cef_context_menu_media_type_t, "media_type">;
  FStruct.get_media_state_flags = &T::Number<uint32_t, "media_state_flags">;
  FStruct.get_selection_text = &T::Text<"selection_text">;
  FStruct.get_misspelled_word = &T::Text<"misspelled_word">;
  FStruct.get_dictionary_suggestions = [](cef_context_menu_params_t* aSelf, cef_string_list_t aList) {
    const QJsonArray words = Json(aSelf).value(QLatin1String("dictionary_suggestions")).toArray();
    if (aList != nullptr)
      for (const QJsonValue& word : words) aList->FItems.append(word.toString());
    return words.isEmpty() ? 0 : 1;
  };
  FStruct.is_editable = &T::Number<int, "is_editable">;
  FStruct.is_spell_check_enabled = &T::Number<int, "is_spell_check_enabled">;
  FStruct.get_edit_state_flags = &T::Number<uint32_t, "edit_state_flags">;
  FStruct.is_custom_menu = &T::Number<int, "is_custom_menu">;
}

template <>
void TDownloadItem::InstallMembers() {
  using T = TDownloadItem;
  FStruct.is_valid = [](cef_download_item_t*) { return 1; };
  FStruct.is_in_progress = &T::Number<int, "is_in_progress">;
  FStruct.is_complete = &T::Number<int, "is_complete">;
  FStruct.is_canceled = &T::Number<int, "is_canceled">;
  FStruct.get_current_speed = &T::Number<int64_t, "current_speed">;
  FStruct.get_percent_complete = &T::Number<int, "percent_complete">;
  FStruct.get_total_bytes = &T::Number<int64_t, "total_bytes">;
  FStruct.get_received_bytes = &T::Number<int64_t, "received_bytes">;
  // The scenario's downloads have no times.
  SetLater(FStruct.get_start_time);
  SetLater(FStruct.get_end_time);
  FStruct.get_full_path = &T::Text<"full_path">;
  FStruct.get_id = &T::Number<uint32_t, "id">;
  FStruct.get_url = &T::Text<"url">;
  FStruct.get_original_url = &T::Text<"original_url">;
  FStruct.get_suggested_file_name = &T::Text<"suggested_file_name">;
  FStruct.get_content_disposition = &T::Text<"content_disposition">;
  FStruct.get_mime_type = &T::Text<"mime_type">;
}

template <>
void TSslInfo::InstallMembers() {
  FStruct.get_cert_status = &TSslInfo::Number<cef_cert_status_t, "cert_status">;
  // The chain the engine gave ("chain"), else the certificate fixture the step names
  // ("certificate"), or none.
  FStruct.get_x509certificate = [](cef_sslinfo_t* aSelf) {
    const QJsonObject& json = Json(aSelf);
    if (json.contains(QLatin1String("chain"))) return CertificateOfChain(json.value(QLatin1String("chain")).toArray());
    return CertificateFixture(json.value(QLatin1String("certificate")).toString());
  };
}

void SetHeaders(const QJsonObject& aHeaders, void (*aSet)(void*, cef_string_multimap_t), void* aTarget) {
  if (aHeaders.isEmpty()) return;
  cef_string_multimap_t map = cef_string_multimap_alloc();
  THeaderList items;
  for (auto it = aHeaders.constBegin(); it != aHeaders.constEnd(); ++it) items.append({it.key(), it->toString()});
  AppendToMultimap(map, items);
  aSet(aTarget, map);
  cef_string_multimap_free(map);
}

QJsonObject HeadersOf(void (*aGet)(void*, cef_string_multimap_t), void* aSource) {
  cef_string_multimap_t map = cef_string_multimap_alloc();
  aGet(aSource, map);
  QJsonObject headers;
  for (const auto& [name, value] : MultimapItems(map)) headers.insert(name, value);
  cef_string_multimap_free(map);
  return headers;
}

void SetText(const QJsonObject& aJson, const char* aName, auto* aStruct, auto aSetter) {
  const QJsonValue value = aJson.value(QLatin1String(aName));
  if (!value.isString()) return;
  const QString text = value.toString();
  const cef_string_t view = ViewOf(text);
  (aStruct->*aSetter)(aStruct, &view);
}

}  // namespace

template <>
cef_key_event_t RecordFromJson(const QJsonObject& aJson) {
  cef_key_event_t event{};
  event.type = static_cast<cef_key_event_type_t>(IntOf(aJson, "type"));
  event.modifiers = uint32_t(IntOf(aJson, "modifiers"));
  event.windows_key_code = IntOf(aJson, "windows_key_code");
  event.native_key_code = IntOf(aJson, "native_key_code");
  event.is_system_key = IntOf(aJson, "is_system_key");
  const QString character = aJson.value(QLatin1String("character")).toString();
  event.character = character.isEmpty() ? 0 : character.at(0).unicode();
  event.unmodified_character = event.character;
  event.focus_on_editable_field = IntOf(aJson, "focus_on_editable_field");
  return event;
}

template <>
QJsonObject RecordToJson(const cef_key_event_t& aEvent) {
  return {{"type", int(aEvent.type)}, {"windows_key_code", aEvent.windows_key_code}};
}

template <>
cef_popup_features_t RecordFromJson(const QJsonObject& aJson) {
  cef_popup_features_t features{};
  const auto set = [&](const char* aName, int& aValue, int& aSet) {
    aSet = aJson.contains(QLatin1String(aName)) ? 1 : 0;
    aValue = IntOf(aJson, aName);
  };
  set("x", features.x, features.xSet);
  set("y", features.y, features.ySet);
  set("width", features.width, features.widthSet);
  set("height", features.height, features.heightSet);
  features.menuBarVisible = IntOf(aJson, "menuBarVisible");
  features.statusBarVisible = IntOf(aJson, "statusBarVisible");
  features.toolBarVisible = IntOf(aJson, "toolBarVisible");
  features.scrollbarsVisible = IntOf(aJson, "scrollbarsVisible");
  return features;
}

template <>
QJsonObject RecordToJson(const cef_popup_features_t& aFeatures) {
  return {{"width", aFeatures.width}, {"height", aFeatures.height}};
}

template <>
cef_rect_t RecordFromJson(const QJsonObject& aJson) {
  return RectOf(aJson);
}

template <>
QJsonObject RecordToJson(const cef_rect_t& aRect) {
  return JsonOf(aRect);
}

template <>
cef_size_t RecordFromJson(const QJsonObject& aJson) {
  return {IntOf(aJson, "width"), IntOf(aJson, "height")};
}

template <>
QJsonObject RecordToJson(const cef_size_t& aSize) {
  return {{"width", aSize.width}, {"height", aSize.height}};
}

template <>
cef_range_t RecordFromJson(const QJsonObject& aJson) {
  return {uint32_t(IntOf(aJson, "from")), uint32_t(IntOf(aJson, "to"))};
}

template <>
QJsonObject RecordToJson(const cef_range_t& aRange) {
  return {{"from", int(aRange.from)}, {"to", int(aRange.to_)}};
}

template <>
cef_draggable_region_t RecordFromJson(const QJsonObject& aJson) {
  return {RectOf(aJson.value(QLatin1String("bounds")).toObject()), IntOf(aJson, "draggable")};
}

template <>
QJsonObject RecordToJson(const cef_draggable_region_t& aRegion) {
  return {{"bounds", JsonOf(aRegion.bounds)}, {"draggable", aRegion.draggable}};
}

template <>
cef_audio_parameters_t RecordFromJson(const QJsonObject& aJson) {
  return {static_cast<cef_channel_layout_t>(IntOf(aJson, "channel_layout")), IntOf(aJson, "sample_rate"),
          IntOf(aJson, "frames_per_buffer")};
}

template <>
QJsonObject RecordToJson(const cef_audio_parameters_t& aParameters) {
  return {{"channel_layout", int(aParameters.channel_layout)},
          {"sample_rate", aParameters.sample_rate},
          {"frames_per_buffer", aParameters.frames_per_buffer}};
}

template <>
cef_cursor_info_t RecordFromJson(const QJsonObject& aJson) {
  cef_cursor_info_t info{};
  info.hotspot = {IntOf(aJson, "x"), IntOf(aJson, "y")};
  info.image_scale_factor = float(aJson.value(QLatin1String("image_scale_factor")).toDouble(1.0));
  return info;
}

template <>
QJsonObject RecordToJson(const cef_cursor_info_t& aInfo) {
  return {{"x", aInfo.hotspot.x}, {"y", aInfo.hotspot.y}};
}

template <>
cef_screen_info_t RecordFromJson(const QJsonObject& aJson) {
  cef_screen_info_t info{};
  info.device_scale_factor = float(aJson.value(QLatin1String("device_scale_factor")).toDouble(1.0));
  info.depth = IntOf(aJson, "depth");
  info.rect = RectOf(aJson.value(QLatin1String("rect")).toObject());
  info.available_rect = RectOf(aJson.value(QLatin1String("available_rect")).toObject());
  return info;
}

template <>
QJsonObject RecordToJson(const cef_screen_info_t& aInfo) {
  return {{"device_scale_factor", double(aInfo.device_scale_factor)},
          {"depth", aInfo.depth},
          {"rect", JsonOf(aInfo.rect)},
          {"available_rect", JsonOf(aInfo.available_rect)}};
}

template <>
cef_window_info_t RecordFromJson(const QJsonObject& aJson) {
  cef_window_info_t info{};
  info.bounds = RectOf(aJson.value(QLatin1String("bounds")).toObject());
  info.windowless_rendering_enabled = IntOf(aJson, "windowless_rendering_enabled");
  return info;
}

template <>
QJsonObject RecordToJson(const cef_window_info_t& aInfo) {
  return {{"bounds", JsonOf(aInfo.bounds)},
          {"windowless_rendering_enabled", aInfo.windowless_rendering_enabled},
          {"ex_style", qint64(aInfo.ex_style)},
          {"style", qint64(aInfo.style)},
          {"window_name", ToQString(&aInfo.window_name)},
          {"parent_window", qint64(aInfo.parent_window)},
          {"shared_texture_enabled", aInfo.shared_texture_enabled},
          {"external_begin_frame_enabled", aInfo.external_begin_frame_enabled}};
}

template <>
cef_browser_settings_t RecordFromJson(const QJsonObject& aJson) {
  cef_browser_settings_t settings{};
  settings.size = sizeof settings;
  settings.default_font_size = IntOf(aJson, "default_font_size");
  return settings;
}

template <>
QJsonObject RecordToJson(const cef_browser_settings_t& aSettings) {
  const auto text = [](const cef_string_t& aText) { return ToQString(&aText); };
  return {{"size", qint64(aSettings.size)},
          {"windowless_frame_rate", aSettings.windowless_frame_rate},
          {"standard_font_family", text(aSettings.standard_font_family)},
          {"fixed_font_family", text(aSettings.fixed_font_family)},
          {"serif_font_family", text(aSettings.serif_font_family)},
          {"sans_serif_font_family", text(aSettings.sans_serif_font_family)},
          {"cursive_font_family", text(aSettings.cursive_font_family)},
          {"fantasy_font_family", text(aSettings.fantasy_font_family)},
          {"default_font_size", aSettings.default_font_size},
          {"default_fixed_font_size", aSettings.default_fixed_font_size},
          {"minimum_font_size", aSettings.minimum_font_size},
          {"minimum_logical_font_size", aSettings.minimum_logical_font_size},
          {"default_encoding", text(aSettings.default_encoding)},
          {"remote_fonts", int(aSettings.remote_fonts)},
          {"javascript", int(aSettings.javascript)},
          {"javascript_close_windows", int(aSettings.javascript_close_windows)},
          {"javascript_access_clipboard", int(aSettings.javascript_access_clipboard)},
          {"javascript_dom_paste", int(aSettings.javascript_dom_paste)},
          {"image_loading", int(aSettings.image_loading)},
          {"image_shrink_standalone_to_fit", int(aSettings.image_shrink_standalone_to_fit)},
          {"text_area_resize", int(aSettings.text_area_resize)},
          {"tab_to_links", int(aSettings.tab_to_links)},
          {"local_storage", int(aSettings.local_storage)},
          {"databases", int(aSettings.databases)},
          {"webgl", int(aSettings.webgl)},
          {"background_color", qint64(aSettings.background_color)},
          {"accept_language_list", text(aSettings.accept_language_list)},
          {"chrome_status_bubble", int(aSettings.chrome_status_bubble)}};
}

template <>
cef_request_t* NewStepObject(const QJsonObject& aJson) {
  cef_request_t* request = cef_request_create();
  SetText(aJson, "url", request, &cef_request_t::set_url);
  SetText(aJson, "method", request, &cef_request_t::set_method);
  // The body, base64: one element of bytes.
  if (const QByteArray body = QByteArray::fromBase64(aJson.value(QLatin1String("post_data")).toString().toLatin1());
      !body.isEmpty()) {
    cef_post_data_element_t* element = cef_post_data_element_create();
    element->set_to_bytes(element, static_cast<size_t>(body.size()), body.constData());
    cef_post_data_t* post = cef_post_data_create();
    (void)post->add_element(post, element);  // takes our reference
    request->set_post_data(request, post);   // takes our reference
  }
  if (aJson.contains(QLatin1String("flags"))) request->set_flags(request, IntOf(aJson, "flags"));
  if (aJson.contains(QLatin1String("referrer_url"))) {
    const QString referrer = aJson.value(QLatin1String("referrer_url")).toString();
    const cef_string_t view = ViewOf(referrer);
    request->set_referrer(request, &view, static_cast<cef_referrer_policy_t>(IntOf(aJson, "referrer_policy")));
  }
  SetHeaders(
      aJson.value(QLatin1String("headers")).toObject(),
      [](void* aRequest, cef_string_multimap_t aMap) {
        auto* target = static_cast<cef_request_t*>(aRequest);
        target->set_header_map(target, aMap);
      },
      request);
  return request;
}

template <>
void NoteStepObject(cef_request_t* aRequest, QJsonObject& aOut, const QString& aName) {
  const QJsonObject headers = HeadersOf(
      [](void* aSource, cef_string_multimap_t aMap) {
        auto* request = static_cast<cef_request_t*>(aSource);
        request->get_header_map(request, aMap);
      },
      aRequest);
  aOut.insert(aName, QJsonObject{{"url", TakeUserFree(aRequest->get_url(aRequest))},
                                 {"headers", headers},
                                 {"referrer_url", TakeUserFree(aRequest->get_referrer_url(aRequest))},
                                 {"referrer_policy", int(aRequest->get_referrer_policy(aRequest))}});
}

template <>
cef_response_t* NewStepObject(const QJsonObject& aJson) {
  cef_response_t* response = cef_response_create();
  if (aJson.contains(QLatin1String("status"))) response->set_status(response, IntOf(aJson, "status"));
  if (aJson.contains(QLatin1String("error")))
    response->set_error(response, static_cast<cef_errorcode_t>(IntOf(aJson, "error")));
  SetText(aJson, "status_text", response, &cef_response_t::set_status_text);
  SetText(aJson, "mime_type", response, &cef_response_t::set_mime_type);
  SetText(aJson, "url", response, &cef_response_t::set_url);
  SetHeaders(
      aJson.value(QLatin1String("headers")).toObject(),
      [](void* aResponse, cef_string_multimap_t aMap) {
        auto* target = static_cast<cef_response_t*>(aResponse);
        target->set_header_map(target, aMap);
      },
      response);
  return response;
}

template <>
void NoteStepObject(cef_response_t* aResponse, QJsonObject& aOut, const QString& aName) {
  aOut.insert(aName, QJsonObject{{"status", aResponse->get_status(aResponse)}});
}

namespace {

// The items of a menu step object into aMenu: a type (cef_menu_item_type_t, a command
// when none), a sub-menu's "items", and the states that differ from a new item's.
void AddMenuItems(cef_menu_model_t* aMenu, const QJsonArray& aItems) {
  for (const QJsonValue& each : aItems) {
    const QJsonObject item = each.toObject();
    const int command = IntOf(item, "command_id");
    const QString label = item.value(QLatin1String("label")).toString();
    const cef_string_t view = ViewOf(label);
    const size_t before = aMenu->get_count(aMenu);
    switch (item.value(QLatin1String("type")).toInt(MENUITEMTYPE_COMMAND)) {
      case MENUITEMTYPE_SEPARATOR: (void)aMenu->add_separator(aMenu); break;
      case MENUITEMTYPE_CHECK: (void)aMenu->add_check_item(aMenu, command, &view); break;
      case MENUITEMTYPE_RADIO: (void)aMenu->add_radio_item(aMenu, command, &view, IntOf(item, "group_id")); break;
      case MENUITEMTYPE_SUBMENU: {
        TAdopted sub(aMenu->add_sub_menu(aMenu, command, &view));
        if (sub.get() != nullptr) AddMenuItems(sub.get(), item.value(QLatin1String("items")).toArray());
        break;
      }
      default: (void)aMenu->add_item(aMenu, command, &view); break;
    }
    if (aMenu->get_count(aMenu) == before) continue;  // refused: a menu longer than real menus are
    const size_t at = before;
    if (item.contains(QLatin1String("checked"))) (void)aMenu->set_checked_at(aMenu, at, IntOf(item, "checked"));
    if (item.contains(QLatin1String("enabled"))) (void)aMenu->set_enabled_at(aMenu, at, IntOf(item, "enabled"));
    if (item.contains(QLatin1String("visible"))) (void)aMenu->set_visible_at(aMenu, at, IntOf(item, "visible"));
  }
}

QJsonArray MenuItems(cef_menu_model_t* aMenu) {
  QJsonArray items;
  const size_t count = aMenu->get_count(aMenu);
  for (size_t i = 0; i < count; ++i) {
    QJsonObject item{{"command_id", aMenu->get_command_id_at(aMenu, i)},
                     {"label", TakeUserFree(aMenu->get_label_at(aMenu, i))}};
    const cef_menu_item_type_t type = aMenu->get_type_at(aMenu, i);
    if (type != MENUITEMTYPE_COMMAND) item.insert(QStringLiteral("type"), int(type));
    if (type == MENUITEMTYPE_RADIO) item.insert(QStringLiteral("group_id"), aMenu->get_group_id_at(aMenu, i));
    if (type == MENUITEMTYPE_SUBMENU) {
      TAdopted sub(aMenu->get_sub_menu_at(aMenu, i));
      if (sub.get() != nullptr) item.insert(QStringLiteral("items"), MenuItems(sub.get()));
    }
    if (aMenu->is_checked_at(aMenu, i) != 0) item.insert(QStringLiteral("checked"), true);
    if (aMenu->is_enabled_at(aMenu, i) == 0) item.insert(QStringLiteral("enabled"), false);
    if (aMenu->is_visible_at(aMenu, i) == 0) item.insert(QStringLiteral("visible"), false);
    items.append(item);
  }
  return items;
}

}  // namespace

template <>
cef_menu_model_t* NewStepObject(const QJsonObject& aJson) {
  cef_menu_model_t* menu = cef_menu_model_create(nullptr);
  AddMenuItems(menu, aJson.value(QLatin1String("items")).toArray());
  return menu;
}

template <>
void NoteStepObject(cef_menu_model_t* aMenu, QJsonObject& aOut, const QString& aName) {
  // The owner may have changed the menu: its items as it left them.
  aOut.insert(aName, QJsonObject{{"items", MenuItems(aMenu)}});
}

template <>
cef_context_menu_params_t* NewStepObject(const QJsonObject& aJson) {
  return TContextMenuParams::Create(aJson);
}

template <>
void NoteStepObject(cef_context_menu_params_t*, QJsonObject&, const QString&) {}

template <>
cef_download_item_t* NewStepObject(const QJsonObject& aJson) {
  return TDownloadItem::Create(aJson);
}

template <>
void NoteStepObject(cef_download_item_t*, QJsonObject&, const QString&) {}

template <>
cef_sslinfo_t* NewStepObject(const QJsonObject& aJson) {
  return TSslInfo::Create(aJson);
}

template <>
void NoteStepObject(cef_sslinfo_t*, QJsonObject&, const QString&) {}

template <>
cef_drag_data_t* NewStepObject(const QJsonObject& aJson) {
  cef_drag_data_t* data = cef_drag_data_create();
  SetText(aJson, "link_url", data, &cef_drag_data_t::set_link_url);
  SetText(aJson, "fragment_text", data, &cef_drag_data_t::set_fragment_text);
  SetText(aJson, "fragment_html", data, &cef_drag_data_t::set_fragment_html);
  return data;
}

template <>
void NoteStepObject(cef_drag_data_t*, QJsonObject&, const QString&) {}

template <>
cef_print_settings_t* NewStepObject(const QJsonObject& aJson) {
  cef_print_settings_t* settings = cef_print_settings_create();
  SetText(aJson, "device_name", settings, &cef_print_settings_t::set_device_name);
  if (aJson.contains(QLatin1String("copies"))) settings->set_copies(settings, IntOf(aJson, "copies"));
  return settings;
}

template <>
void NoteStepObject(cef_print_settings_t* aSettings, QJsonObject& aOut, const QString& aName) {
  aOut.insert(aName, QJsonObject{{"copies", aSettings->get_copies(aSettings)}});
}

template <>
cef_process_message_t* NewStepObject(const QJsonObject& aJson) {
  const QString name = aJson.value(QLatin1String("name")).toString();
  const cef_string_t nameView = ViewOf(name);
  cef_process_message_t* message = cef_process_message_create(&nameView);
  cef_list_value_t* list = message->get_argument_list(message);
  const QJsonArray arguments = aJson.value(QLatin1String("arguments")).toArray();
  for (qsizetype i = 0; list != nullptr && i < arguments.size(); ++i) {
    const QJsonValue value = arguments.at(i);
    if (value.isBool()) {
      (void)list->set_bool(list, size_t(i), value.toBool() ? 1 : 0);
    } else if (value.isDouble()) {
      (void)list->set_int(list, size_t(i), value.toInt());
    } else {
      const QString text = value.toString();
      const cef_string_t view = ViewOf(text);
      (void)list->set_string(list, size_t(i), &view);
    }
  }
  if (list != nullptr) list->base.release(&list->base);
  return message;
}

template <>
void NoteStepObject(cef_process_message_t*, QJsonObject&, const QString&) {}

cef_string_list_t NewStringList(const QJsonArray& aTexts) {
  cef_string_list_t list = cef_string_list_alloc();
  for (const QJsonValue& text : aTexts) list->FItems.append(text.toString());
  return list;
}

}  // namespace cef

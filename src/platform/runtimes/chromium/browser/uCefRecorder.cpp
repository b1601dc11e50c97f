#include "platform/runtimes/chromium/browser/uCefRecorder.h"

namespace cef {

QJsonValue RecordJson(const cef_rect_t& aRect) {
  return QJsonObject{{"x", aRect.x}, {"y", aRect.y}, {"width", aRect.width}, {"height", aRect.height}};
}
QJsonValue RecordJson(const cef_size_t& aSize) { return QJsonObject{{"width", aSize.width}, {"height", aSize.height}}; }
QJsonValue RecordJson(const cef_point_t& aPoint) { return QJsonObject{{"x", aPoint.x}, {"y", aPoint.y}}; }
QJsonValue RecordJson(const cef_insets_t& aInsets) {
  return QJsonObject{
      {"top", aInsets.top}, {"left", aInsets.left}, {"bottom", aInsets.bottom}, {"right", aInsets.right}};
}
QJsonValue RecordJson(const cef_range_t& aRange) {
  return QJsonObject{{"from", qint64(aRange.from)}, {"to", qint64(aRange.to_)}};
}
QJsonValue RecordJson(const cef_mouse_event_t& aEvent) {
  return QJsonObject{{"x", aEvent.x}, {"y", aEvent.y}, {"modifiers", qint64(aEvent.modifiers)}};
}
QJsonValue RecordJson(const cef_key_event_t& aEvent) {
  return QJsonObject{{"type", int(aEvent.type)},
                     {"modifiers", qint64(aEvent.modifiers)},
                     {"windows_key_code", aEvent.windows_key_code},
                     {"native_key_code", aEvent.native_key_code},
                     {"is_system_key", aEvent.is_system_key},
                     {"character", int(aEvent.character)},
                     {"unmodified_character", int(aEvent.unmodified_character)},
                     {"focus_on_editable_field", aEvent.focus_on_editable_field}};
}
QJsonValue RecordJson(const cef_touch_event_t& aEvent) {
  return QJsonObject{{"id", aEvent.id},
                     {"x", double(aEvent.x)},
                     {"y", double(aEvent.y)},
                     {"radius_x", double(aEvent.radius_x)},
                     {"radius_y", double(aEvent.radius_y)},
                     {"rotation_angle", double(aEvent.rotation_angle)},
                     {"pressure", double(aEvent.pressure)},
                     {"type", int(aEvent.type)},
                     {"modifiers", qint64(aEvent.modifiers)},
                     {"pointer_type", int(aEvent.pointer_type)}};
}
QJsonValue RecordJson(const cef_composition_underline_t& aUnderline) {
  return QJsonObject{{"range", RecordJson(aUnderline.range)},
                     {"color", qint64(aUnderline.color)},
                     {"background_color", qint64(aUnderline.background_color)},
                     {"thick", aUnderline.thick},
                     {"style", int(aUnderline.style)}};
}
QJsonValue RecordJson(const cef_draggable_region_t& aRegion) {
  return QJsonObject{{"bounds", RecordJson(aRegion.bounds)}, {"draggable", aRegion.draggable}};
}
QJsonValue RecordJson(cef_drag_data_t& aData) {
  cef_string_userfree_t text = aData.get_fragment_text(&aData);
  const QJsonObject fields{{"fragment_text", ToQString(text)}};
  if (text != nullptr) cef_string_userfree_utf16_free(text);
  return fields;
}
QJsonValue RecordJson(const cef_pdf_print_settings_t& aSettings) {
  return QJsonObject{{"header_footer_title", ToQString(&aSettings.header_footer_title)},
                     {"header_footer_url", ToQString(&aSettings.header_footer_url)},
                     {"page_width", aSettings.page_width},
                     {"page_height", aSettings.page_height},
                     {"scale_factor", aSettings.scale_factor},
                     {"margin_type", int(aSettings.margin_type)},
                     {"header_footer_enabled", aSettings.header_footer_enabled},
                     {"selection_only", aSettings.selection_only},
                     {"landscape", aSettings.landscape},
                     {"backgrounds_enabled", aSettings.backgrounds_enabled}};
}

QJsonValue StringListJson(cef_string_list_t aList) {
  if (aList == nullptr) return {};
  QJsonArray texts;
  const size_t count = cef_string_list_size(aList);
  for (size_t i = 0; i < count; ++i) {
    cef_string_t text{};
    if (cef_string_list_value(aList, i, &text) != 0) texts.append(ToQString(&text));
    cef_string_utf16_clear(&text);
  }
  return texts;
}

namespace {
int Field(const QJsonValue& aValue, const char* aName) { return aValue.toObject().value(QLatin1String(aName)).toInt(); }
}  // namespace

cef_rect_t RectOf(const QJsonValue& aValue) {
  return {Field(aValue, "x"), Field(aValue, "y"), Field(aValue, "width"), Field(aValue, "height")};
}
cef_size_t SizeOf(const QJsonValue& aValue) { return {Field(aValue, "width"), Field(aValue, "height")}; }
cef_point_t PointOf(const QJsonValue& aValue) { return {Field(aValue, "x"), Field(aValue, "y")}; }
cef_insets_t InsetsOf(const QJsonValue& aValue) {
  return {Field(aValue, "top"), Field(aValue, "left"), Field(aValue, "bottom"), Field(aValue, "right")};
}
cef_range_t RangeOf(const QJsonValue& aValue) {
  return {static_cast<uint32_t>(Field(aValue, "from")), static_cast<uint32_t>(Field(aValue, "to"))};
}

QJsonArray ArgumentsJson(const QList<TArgument>& aArguments) {
  QJsonArray json;
  for (const TArgument& argument : aArguments) json.append(argument.Json);
  return json;
}

void GiveBackUnkept(QList<TArgument>& aArguments, TAnswer& aAnswer) {
  for (TArgument& argument : aArguments)
    if (cef_base_ref_counted_t* counted = argument.Keep()) counted->release(counted);
  if (cef_base_ref_counted_t* counted = std::exchange(aAnswer.Counted, nullptr)) counted->release(counted);
}

}  // namespace cef

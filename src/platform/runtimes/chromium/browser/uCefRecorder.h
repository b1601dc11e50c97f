#pragma once
// One recording member for any structure function: the C member turns its arguments
// into a list (each in JSON for the record, counted structures with the reference the
// call hands over, in/out records by address), lets a policy record the call and
// answer it, gives back every reference the policy did not keep, and turns the
// policy's answer into the member's return type. The member's name and its index in
// the structure (counted from the first member after the base) are template arguments,
// so one table line installs one member.
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <algorithm>
#include <cstddef>
#include <exception>
#include <type_traits>

#include "platform/runtimes/chromium/capi/cef_capi.h"
#include "platform/runtimes/chromium/capi/cef_views.h"
#include "platform/runtimes/chromium/data/uCefLog.h"
#include "platform/runtimes/chromium/data/uCefStrings.h"

namespace cef {

// A member's name as a template argument.
template <std::size_t N>
struct TMemberName {
  char Text[N]{};
  constexpr TMemberName(const char (&aText)[N]) { std::copy_n(aText, N, Text); }
};

// One argument of a recorded call.
struct TArgument {
  QJsonValue Json;
  cef_base_ref_counted_t* Counted = nullptr;  // the call's reference; null once kept
  void* InOut = nullptr;                      // a record the member may change in place

  // Keeps the reference the argument came with (the runtime stores the structure).
  cef_base_ref_counted_t* Keep() { return std::exchange(Counted, nullptr); }
};

// What the policy answers: a JSON value for plain results, or a counted structure
// carrying one reference for the caller.
struct TAnswer {
  QJsonValue Value;
  cef_base_ref_counted_t* Counted = nullptr;
};

QJsonValue RecordJson(const cef_rect_t& aRect);
QJsonValue RecordJson(const cef_size_t& aSize);
QJsonValue RecordJson(const cef_point_t& aPoint);
QJsonValue RecordJson(const cef_insets_t& aInsets);
QJsonValue RecordJson(const cef_range_t& aRange);
QJsonValue RecordJson(const cef_mouse_event_t& aEvent);
QJsonValue RecordJson(const cef_key_event_t& aEvent);
QJsonValue RecordJson(const cef_touch_event_t& aEvent);
QJsonValue RecordJson(const cef_composition_underline_t& aUnderline);
QJsonValue RecordJson(const cef_draggable_region_t& aRegion);
// A drag data by what the page would read first: {"fragment_text"}.
QJsonValue RecordJson(cef_drag_data_t& aData);
QJsonValue RecordJson(const cef_pdf_print_settings_t& aSettings);
QJsonValue StringListJson(cef_string_list_t aList);

cef_rect_t RectOf(const QJsonValue& aValue);
cef_size_t SizeOf(const QJsonValue& aValue);
cef_point_t PointOf(const QJsonValue& aValue);
cef_insets_t InsetsOf(const QJsonValue& aValue);
cef_range_t RangeOf(const QJsonValue& aValue);

template <class T>
constexpr bool CIsCounted = std::is_pointer_v<T> && std::is_class_v<std::remove_pointer_t<T>> &&
                            !std::is_const_v<std::remove_pointer_t<T>> &&
                            requires(T aValue) { aValue->base; };

template <class T>
TArgument ArgumentOf(T aValue) {
  using TPointee = std::remove_cv_t<std::remove_pointer_t<T>>;
  if constexpr (std::is_same_v<T, const cef_string_t*>) {
    return {aValue != nullptr ? QJsonValue(ToQString(aValue)) : QJsonValue()};
  } else if constexpr (std::is_same_v<T, cef_string_list_t>) {
    return {StringListJson(aValue)};
  } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
    return {QJsonValue(static_cast<qint64>(aValue))};
  } else if constexpr (std::is_floating_point_v<T>) {
    return {QJsonValue(static_cast<double>(aValue))};
  } else if constexpr (std::is_same_v<T, const void*>) {
    // Bytes whose size is the next argument: the record keeps only that they came.
    return {aValue != nullptr ? QJsonValue(QStringLiteral("bytes")) : QJsonValue()};
  } else if constexpr (std::is_same_v<TPointee, cef_box_layout_settings_t>) {
    return {aValue != nullptr ? QJsonValue(QStringLiteral("settings")) : QJsonValue()};
  } else if constexpr (std::is_same_v<T, cef_drag_data_t*>) {
    if (aValue == nullptr) return {};
    return {RecordJson(*aValue), reinterpret_cast<cef_base_ref_counted_t*>(aValue)};
  } else if constexpr (CIsCounted<T>) {
    if (aValue == nullptr) return {};
    // Every counted structure begins with the counted base (the Views' nested kinds
    // included), so its address is the base's.
    return {QJsonValue(QStringLiteral("counted")), reinterpret_cast<cef_base_ref_counted_t*>(aValue)};
  } else if constexpr (std::is_pointer_v<T> && !std::is_const_v<std::remove_pointer_t<T>>) {
    if (aValue == nullptr) return {};
    return {RecordJson(*aValue), nullptr, aValue};
  } else {
    static_assert(std::is_pointer_v<T>, "an argument type without its record form");
    return {aValue != nullptr ? RecordJson(*aValue) : QJsonValue()};
  }
}

template <class TResult>
TResult AnswerAs(TAnswer& aAnswer) {
  if constexpr (std::is_void_v<TResult>) {
    return;
  } else if constexpr (std::is_same_v<TResult, cef_string_userfree_t>) {
    return aAnswer.Value.isString() ? NewUserFree(aAnswer.Value.toString()) : nullptr;
  } else if constexpr (std::is_pointer_v<TResult>) {
    return reinterpret_cast<TResult>(std::exchange(aAnswer.Counted, nullptr));
  } else if constexpr (std::is_enum_v<TResult> || std::is_integral_v<TResult>) {
    return static_cast<TResult>(aAnswer.Value.toInteger());
  } else if constexpr (std::is_floating_point_v<TResult>) {
    return static_cast<TResult>(aAnswer.Value.toDouble());
  } else if constexpr (std::is_same_v<TResult, cef_rect_t>) {
    return RectOf(aAnswer.Value);
  } else if constexpr (std::is_same_v<TResult, cef_size_t>) {
    return SizeOf(aAnswer.Value);
  } else if constexpr (std::is_same_v<TResult, cef_point_t>) {
    return PointOf(aAnswer.Value);
  } else if constexpr (std::is_same_v<TResult, cef_insets_t>) {
    return InsetsOf(aAnswer.Value);
  } else {
    static_assert(std::is_same_v<TResult, cef_range_t>, "a result type without its record form");
    return RangeOf(aAnswer.Value);
  }
}

// The arguments' record forms, in order.
QJsonArray ArgumentsJson(const QList<TArgument>& aArguments);
// Gives back the references of arguments nobody kept, and any answer not handed out.
void GiveBackUnkept(QList<TArgument>& aArguments, TAnswer& aAnswer);

// The member a policy answers: TPolicy::Called(self, name, index, arguments).
template <class TPolicy, TMemberName Name, int Index, class TSelf, class TResult, class... TArguments>
TResult CEF_CALLBACK RecordedCallback(TSelf* aSelf, TArguments... aArguments) {
  QList<TArgument> arguments{ArgumentOf<TArguments>(aArguments)...};
  TAnswer answer;
  try {
    answer = TPolicy::Called(aSelf, Name.Text, Index, arguments);
  } catch (const std::exception& e) {
    qCWarning(lcRuntimeChromium) << "recorded member" << Name.Text << "failed:" << e.what();
  } catch (...) {
    qCWarning(lcRuntimeChromium) << "recorded member" << Name.Text << "failed";
  }
  if constexpr (std::is_void_v<TResult>) {
    GiveBackUnkept(arguments, answer);
  } else {
    TResult result = AnswerAs<TResult>(answer);
    GiveBackUnkept(arguments, answer);
    return result;
  }
}

template <class TPolicy, TMemberName Name, int Index, class TSelf, class TResult, class... TArguments>
void SetRecorded(TResult(CEF_CALLBACK*& aSlot)(TSelf*, TArguments...)) {
  aSlot = &RecordedCallback<TPolicy, Name, Index, TSelf, TResult, TArguments...>;
}

}  // namespace cef

// Installs the recording member aMember of structure aStruct (the kind that declares
// it) into the slot aSlot, answered by aPolicy.
#define QUILL_CEF_RECORDED(aPolicy, aStruct, aSlot, aMember)                                                   \
  ::cef::SetRecorded<aPolicy, #aMember,                                                                        \
                     int((offsetof(aStruct, aMember) - sizeof(cef_base_ref_counted_t)) / sizeof(void*))>( \
      aSlot.aMember)

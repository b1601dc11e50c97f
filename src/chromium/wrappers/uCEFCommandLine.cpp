/*
 * Reads and edits a runtime command line by calling the function pointers in its C structure,
 * converting text on the way in and out. Lists and switch maps take a longer path: a runtime
 * container is allocated, filled by the structure, copied into Qt strings and freed again. New,
 * Global and Copy obtain a structure from the runtime and pass it through UnWrap to become a
 * counted wrapper.
 */
#include "chromium/wrappers/uCEFCommandLine.h"

#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFStrings.h"

namespace {

// Copies a runtime string list into aList (appended) and frees it.
void TakeStringList(cef_string_list_t aRuntimeList, QStringList& aList) {
  const size_t count = GCefExports.cef_string_list_size(aRuntimeList);
  for (size_t i = 0; i < count; ++i) {
    // Starts zeroed on each round, so no text from the previous entry is carried over. An entry
    // the runtime can't read is skipped, so aList may grow by fewer than count.
    cef_string_t item{};
    if (GCefExports.cef_string_list_value(aRuntimeList, i, &item) != 0) aList.append(CefStringToTextAndClear(&item));
  }
  GCefExports.cef_string_list_free(aRuntimeList);
}

// Fills a runtime string list through aFill and copies it into aList.
template <class TFill>
void ReadStringList(QStringList* aList, TFill&& aFill) {
  // On a null list, an unloaded library or a failed allocation aFill is never called and aList
  // stays as it was.
  if (aList == nullptr || !CefLibLoaded()) return;
  cef_string_list_t runtimeList = GCefExports.cef_string_list_alloc();
  if (runtimeList == nullptr) return;
  aFill(runtimeList);
  // Also frees runtimeList, so it must not be used after this call.
  TakeStringList(runtimeList, *aList);
}

// Reads the switch map into (key, value) pairs; false when the map was empty.
template <class TEach>
bool ReadSwitchMap(cef_command_line_t* aLine, TEach&& aEach) {
  // False therefore also covers an unloaded library and a failed allocation, not just an empty
  // map.
  if (!CefLibLoaded()) return false;
  cef_string_map_t map = GCefExports.cef_string_map_alloc();
  if (map == nullptr) return false;
  aLine->get_switches(aLine, map);
  const size_t count = GCefExports.cef_string_map_size(map);
  for (size_t i = 0; i < count; ++i) {
    cef_string_t key{};
    cef_string_t value{};
    const bool haveKey = GCefExports.cef_string_map_key(map, i, &key) != 0;
    const bool haveValue = GCefExports.cef_string_map_value(map, i, &value) != 0;
    // A key or value that can't be read becomes an empty string instead of dropping the pair, so
    // aEach runs exactly count times.
    aEach(haveKey ? CefStringToTextAndClear(&key) : QString(), haveValue ? CefStringToTextAndClear(&value) : QString());
  }
  GCefExports.cef_string_map_free(map);
  // Uses the size taken earlier, because the map is already freed here.
  return count > 0;
}

}  // namespace

bool TCefCommandLineRef::IsValid() { return Line()->is_valid(Line()) != 0; }

bool TCefCommandLineRef::IsReadOnly() { return Line()->is_read_only(Line()) != 0; }

TRefPtr<ICefCommandLine> TCefCommandLineRef::Copy() { return UnWrap(Line()->copy(Line())); }

void TCefCommandLineRef::InitFromArgv(int aCount, const char* const* aArguments) {
  Line()->init_from_argv(Line(), aCount, aArguments);
}

void TCefCommandLineRef::InitFromString(const QString& aCommandLine) {
  const cef_string_t text = TextToCefString(aCommandLine);
  Line()->init_from_string(Line(), &text);
}

void TCefCommandLineRef::Reset() { Line()->reset(Line()); }

QString TCefCommandLineRef::GetCommandLineString() {
  // The runtime gives this string to the caller to free, hence the userfree conversion in place of
  // a plain read.
  return CefUserFreeStringToText(Line()->get_command_line_string(Line()));
}

void TCefCommandLineRef::GetArgv(QStringList* aList) {
  ReadStringList(aList, [this](cef_string_list_t aRuntimeList) { Line()->get_argv(Line(), aRuntimeList); });
}

QString TCefCommandLineRef::GetProgram() { return CefUserFreeStringToText(Line()->get_program(Line())); }

void TCefCommandLineRef::SetProgram(const QString& aProgram) {
  const cef_string_t text = TextToCefString(aProgram);
  Line()->set_program(Line(), &text);
}

bool TCefCommandLineRef::HasSwitches() { return Line()->has_switches(Line()) != 0; }

bool TCefCommandLineRef::HasSwitch(const QString& aName) {
  const cef_string_t name = TextToCefString(aName);
  return Line()->has_switch(Line(), &name) != 0;
}

QString TCefCommandLineRef::GetSwitchValue(const QString& aName) {
  const cef_string_t name = TextToCefString(aName);
  // A switch without a value and a switch that is absent both read as empty text; HasSwitch tells
  // them apart.
  return CefUserFreeStringToText(Line()->get_switch_value(Line(), &name));
}

bool TCefCommandLineRef::GetSwitches(QStringList* aList) {
  if (aList == nullptr) return false;
  return CefGuarded("TCefCommandLineRef.GetSwitches", false, [&] {
    return ReadSwitchMap(Line(), [aList](const QString& aKey, const QString& aValue) {
      // Key "lang" with value "en" gives "lang=en", and key "mute" without a value gives "mute". A
      // pair with both sides empty adds nothing, yet still counts towards a true result.
      if (!aKey.isEmpty() && !aValue.isEmpty())
        aList->append(aKey + QLatin1Char('=') + aValue);
      else if (!aKey.isEmpty())
        aList->append(aKey);
      else if (!aValue.isEmpty())
        aList->append(aValue);
    });
  });
}

bool TCefCommandLineRef::GetSwitches(QStringList* aKeys, QStringList* aValues) {
  // Both lists are required; if either is null, neither is touched.
  if (aKeys == nullptr || aValues == nullptr) return false;
  return CefGuarded("TCefCommandLineRef.GetSwitches", false, [&] {
    return ReadSwitchMap(Line(), [aKeys, aValues](const QString& aKey, const QString& aValue) {
      // Empty keys and values are appended too, so the lists grow in step. Entry i of one matches
      // entry i of the other only if both had the same length beforehand.
      aKeys->append(aKey);
      aValues->append(aValue);
    });
  });
}

void TCefCommandLineRef::AppendSwitch(const QString& aName) {
  const cef_string_t name = TextToCefString(aName);
  Line()->append_switch(Line(), &name);
}

void TCefCommandLineRef::AppendSwitchWithValue(const QString& aName, const QString& aValue) {
  const cef_string_t name = TextToCefString(aName);
  const cef_string_t value = TextToCefString(aValue);
  Line()->append_switch_with_value(Line(), &name, &value);
}

bool TCefCommandLineRef::HasArguments() { return Line()->has_arguments(Line()) != 0; }

void TCefCommandLineRef::GetArguments(QStringList* aList) {
  ReadStringList(aList, [this](cef_string_list_t aRuntimeList) { Line()->get_arguments(Line(), aRuntimeList); });
}

void TCefCommandLineRef::AppendArgument(const QString& aArgument) {
  const cef_string_t text = TextToCefString(aArgument);
  Line()->append_argument(Line(), &text);
}

void TCefCommandLineRef::PrependWrapper(const QString& aWrapper) {
  const cef_string_t text = TextToCefString(aWrapper);
  Line()->prepend_wrapper(Line(), &text);
}

TRefPtr<ICefCommandLine> TCefCommandLineRef::New() {
  // The exports are called only once the library is loaded; before that the caller gets a null
  // reference, as in Global.
  if (!CefLibLoaded()) return {};
  return UnWrap(GCefExports.cef_command_line_create());
}

TRefPtr<ICefCommandLine> TCefCommandLineRef::Global() {
  if (!CefLibLoaded()) return {};
  return UnWrap(GCefExports.cef_command_line_get_global());
}

TRefPtr<ICefCommandLine> TCefCommandLineRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefCommandLineRef, ICefCommandLine>(aData);
}

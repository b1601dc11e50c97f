#include "chromium/wrappers/CefValueStandIns.h"

namespace {

template <class T>
T& Self(const void* aStructure) {
  return *TCefBaseRefCountedOwn::ObjectAs<T>(aStructure);
}

}  // namespace

TScriptedDictionary::TScriptedDictionary() : TCefBaseRefCountedOwn(sizeof(cef_dictionary_value_t)) {
  cef_dictionary_value_t* s = Structure();
  s->get_keys = [](cef_dictionary_value_t* aSelf, cef_string_list_t) {
    ++Self<TScriptedDictionary>(aSelf).KeysCalls;
    return 1;
  };
  s->copy = [](cef_dictionary_value_t* aSelf, int aExclude) -> cef_dictionary_value_t* {
    Self<TScriptedDictionary>(aSelf).Passed.push_back(aExclude);
    return nullptr;
  };
  s->set_bool = [](cef_dictionary_value_t* aSelf, const cef_string_t*, int aValue) {
    Self<TScriptedDictionary>(aSelf).Passed.push_back(aValue);
    return 1;
  };
  s->get_bool = [](cef_dictionary_value_t* aSelf, const cef_string_t*) {
    return Self<TScriptedDictionary>(aSelf).BoolAnswer;
  };
  s->get_string = [](cef_dictionary_value_t*, const cef_string_t*) -> cef_string_userfree_t { return nullptr; };
  s->get_dictionary = [](cef_dictionary_value_t*, const cef_string_t*) -> cef_dictionary_value_t* {
    return nullptr;
  };
}

TScriptedList::TScriptedList() : TCefBaseRefCountedOwn(sizeof(cef_list_value_t)) {
  cef_list_value_t* s = Structure();
  // Entry i reports type code i.
  s->get_type = [](cef_list_value_t*, std::size_t aIndex) { return static_cast<cef_value_type_t>(aIndex); };
  s->set_bool = [](cef_list_value_t* aSelf, std::size_t, int aValue) {
    Self<TScriptedList>(aSelf).Passed.push_back(aValue);
    return 1;
  };
  s->get_bool = [](cef_list_value_t* aSelf, std::size_t) { return Self<TScriptedList>(aSelf).BoolAnswer; };
}

TScriptedMessage::TScriptedMessage() : TCefBaseRefCountedOwn(sizeof(cef_process_message_t)) {
  cef_process_message_t* s = Structure();
  s->get_name = [](cef_process_message_t*) -> cef_string_userfree_t { return nullptr; };
  s->copy = [](cef_process_message_t*) -> cef_process_message_t* { return nullptr; };
  s->get_argument_list = [](cef_process_message_t*) -> cef_list_value_t* { return nullptr; };
}

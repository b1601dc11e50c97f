#pragma once
// Structures of our own in the runtime's place, for what the runtime itself never
// answers: a dictionary, a list and a process message that record what the wrappers
// pass and answer what a test scripts (odd Booleans, no string, no container). Only
// the members the tests call are set.
#include <cstddef>
#include <vector>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "platform/runtimes/chromium/capi/cef_process_message.h"

class TScriptedDictionary : public TCefBaseRefCountedOwn {
 public:
  TScriptedDictionary();
  [[nodiscard]] cef_dictionary_value_t* Structure() const { return Data<cef_dictionary_value_t>(); }

  int KeysCalls = 0;
  // The integers the wrapper passed to set_bool and copy, in order.
  std::vector<int> Passed;
  int BoolAnswer = 2;
};

class TScriptedList : public TCefBaseRefCountedOwn {
 public:
  TScriptedList();
  [[nodiscard]] cef_list_value_t* Structure() const { return Data<cef_list_value_t>(); }

  std::vector<int> Passed;
  int BoolAnswer = 2;
};

// Puts aWith into one slot of the binding's export table while it lives, so that a
// test sees what the wrappers hand the runtime's functions.
template <class TFunction>
class TSwappedExport {
 public:
  TSwappedExport(TFunction& aSlot, TFunction aWith) : FSlot(aSlot), FSaved(aSlot) { aSlot = aWith; }
  ~TSwappedExport() { FSlot = FSaved; }
  TSwappedExport(const TSwappedExport&) = delete;
  TSwappedExport& operator=(const TSwappedExport&) = delete;
  [[nodiscard]] TFunction Original() const { return FSaved; }

 private:
  TFunction& FSlot;
  TFunction FSaved;
};

// get_name answers no string, copy and get_argument_list nothing.
class TScriptedMessage : public TCefBaseRefCountedOwn {
 public:
  TScriptedMessage();
  [[nodiscard]] cef_process_message_t* Structure() const { return Data<cef_process_message_t>(); }
};

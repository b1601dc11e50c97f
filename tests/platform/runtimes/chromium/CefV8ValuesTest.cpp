// Script values as data: kinds and conversions, objects and arrays, functions that
// call the program's handler, array buffers given back, and no current context
// outside a render host's thread.
#include <gtest/gtest.h>

#include <QStringList>

#include "CefTestObjects.h"
#include "CefTestStrings.h"
#include "support/CefLedgerFixture.h"

namespace {

// Drives script values purely through the C structs: a test creates a value, questions it through
// its own function pointers and compares the answers. A reference passed as an argument goes over
// to the callee, while the value a member is called on stays the caller's, so a test releases what
// it was returned and has not passed on. Handlers, accessors and callbacks made here count their
// references; their counts are read last, after the value holding them is released, and have to be
// back at 1.
class CefV8Values : public TCefLedgerFixture {};

// The kind checks of a value, as letters: undefined, null, bool, int, uint, double,
// date, string, object, array, array buffer, function.
QString Kinds(cef_v8value_t* aValue) {
  QString kinds;
  // The order of this table fixes the order of the letters in the result, so a value passing
  // several checks always spells the same text: 7 passes is_int, is_uint and is_double and gives
  // "iUd", a date gives "Do".
  const struct {
    int (*Test)(cef_v8value_t*);
    char Letter;
  } checks[] = {{aValue->is_undefined, 'u'}, {aValue->is_null, 'n'},   {aValue->is_bool, 'b'},
                {aValue->is_int, 'i'},       {aValue->is_uint, 'U'},   {aValue->is_double, 'd'},
                {aValue->is_date, 'D'},      {aValue->is_string, 's'}, {aValue->is_object, 'o'},
                {aValue->is_array, 'a'},     {aValue->is_array_buffer, 'B'}, {aValue->is_function, 'f'}};
  for (const auto& check : checks) {
    if (check.Test(aValue)) kinds += QLatin1Char(check.Letter);
  }
  // Uses up the caller's reference, which is what lets a freshly created value be passed straight
  // in.
  Release(aValue);
  return kinds;
}

TEST_F(CefV8Values, EachKindAnswersItsOwnChecks) {
  const QString text = "text";
  const cef_string_t vtext = View(text);
  cef_time_t date{};
  date.year = 2026;
  date.month = 12;
  date.day_of_month = 29;
  EXPECT_EQ(Kinds(cef_v8value_create_undefined()), "u");
  EXPECT_EQ(Kinds(cef_v8value_create_null()), "n");
  EXPECT_EQ(Kinds(cef_v8value_create_bool(1)), "b");
  // Numbers answer to every kind whose range holds them: -5 is no uint, 4000000000 is above
  // 2147483647 and so no int, and 7 fits all three.
  EXPECT_EQ(Kinds(cef_v8value_create_int(-5)), "id");
  EXPECT_EQ(Kinds(cef_v8value_create_uint(4000000000u)), "Ud");
  EXPECT_EQ(Kinds(cef_v8value_create_int(7)), "iUd");
  EXPECT_EQ(Kinds(cef_v8value_create_double(0.5)), "d");
  EXPECT_EQ(Kinds(cef_v8value_create_date(&date)), "Do");
  EXPECT_EQ(Kinds(cef_v8value_create_string(&vtext)), "s");
  EXPECT_EQ(Kinds(cef_v8value_create_object(nullptr, nullptr)), "o");
  EXPECT_EQ(Kinds(cef_v8value_create_array(2)), "oa");
  EXPECT_EQ(Kinds(cef_v8value_create_array_buffer(nullptr, 0, nullptr)), "oB");

  cef_v8value_t* number = cef_v8value_create_uint(4000000000u);
  EXPECT_EQ(number->get_uint_value(number), 4000000000u);
  // The signed read answers 0 instead of wrapping round to -294967296; the double read below holds
  // the number exactly.
  EXPECT_EQ(number->get_int_value(number), 0) << "beyond 32 bits signed";
  EXPECT_EQ(number->get_double_value(number), 4000000000.0);
  Release(number);
  cef_v8value_t* when = cef_v8value_create_date(&date);
  const cef_time_t back = when->get_date_value(when);
  EXPECT_EQ(back.year, 2026);
  EXPECT_EQ(back.day_of_month, 29);
  Release(when);
  cef_v8value_t* string = cef_v8value_create_string(&vtext);
  EXPECT_EQ(TakeText(string->get_string_value(string)), text);
  Release(string);
  // A negative length yields null, so there is nothing to release.
  EXPECT_EQ(cef_v8value_create_array(-1), nullptr);
}

TEST_F(CefV8Values, ObjectsAndArraysHoldValuesByKeyAndIndex) {
  cef_v8value_t* object = cef_v8value_create_object(nullptr, nullptr);
  const QString a = "a", b = "b";
  const cef_string_t va = View(a), vb = View(b);
  // The key is a view that stays with the test, but the new value's reference goes over with the
  // call and is not released here.
  ASSERT_TRUE(object->set_value_bykey(object, &va, cef_v8value_create_int(1), V8_PROPERTY_ATTRIBUTE_NONE));
  ASSERT_TRUE(object->set_value_bykey(object, &vb, cef_v8value_create_bool(1), V8_PROPERTY_ATTRIBUTE_NONE));
  EXPECT_TRUE(object->has_value_bykey(object, &va));
  // The caller allocates the list that get_keys fills, and TakeItems frees it after reading.
  cef_string_list_t keys = cef_string_list_alloc();
  ASSERT_TRUE(object->get_keys(object, keys));
  EXPECT_EQ(TakeItems(keys), QStringList({"a", "b"}));
  cef_v8value_t* read = object->get_value_bykey(object, &va);
  // A second read carries a second reference. is_same takes that one over, which is why only read
  // is released afterwards.
  cef_v8value_t* again = object->get_value_bykey(object, &va);
  EXPECT_EQ(read->get_int_value(read), 1);
  EXPECT_TRUE(read->is_same(read, again)) << "the same value, read twice";
  Release(read);
  EXPECT_TRUE(object->delete_value_bykey(object, &va));
  EXPECT_FALSE(object->has_value_bykey(object, &va));

  cef_v8value_t* array = cef_v8value_create_array(0);
  // Setting index 2 of an empty array stretches its length to 3; indexes 0 and 1 count towards the
  // length without being present.
  ASSERT_TRUE(array->set_value_byindex(array, 2, cef_v8value_create_double(2.5)));
  EXPECT_EQ(array->get_array_length(array), 3);
  EXPECT_FALSE(array->has_value_byindex(array, 0)) << "a hole";
  cef_v8value_t* element = array->get_value_byindex(array, 2);
  EXPECT_EQ(element->get_double_value(element), 2.5);
  Release(element);
  EXPECT_FALSE(array->set_value_byindex(array, -1, cef_v8value_create_null()));
  // Moves the test's only reference to the array into the object, so array is not released below.
  // The key is the one just deleted.
  ASSERT_TRUE(object->set_value_bykey(object, &va, array, V8_PROPERTY_ATTRIBUTE_NONE));

  struct TUserData {
    // Has to stay the first member: TOwnStruct casts a pointer to the base back to the whole
    // object.
    cef_base_ref_counted_t base;
  };
  TOwnStruct<TUserData> userData;
  // The count goes from 1 to 2 with Give, to 3 with get_user_data, back to 2 with got's release,
  // and to 1 once the object is gone.
  ASSERT_TRUE(object->set_user_data(object, &userData.Give()->base));
  cef_base_ref_counted_t* got = object->get_user_data(object);
  EXPECT_EQ(got, &userData.Struct.base);
  got->release(got);
  Release(object);
  EXPECT_EQ(userData.Refs.load(), 1) << "given back with the object";

  TOwnStruct<cef_v8accessor_t> accessor;
  TOwnStruct<cef_v8interceptor_t> interceptor;
  // The object is released as soon as it is made, so both counts must have returned to 1 by the
  // next line.
  Release(cef_v8value_create_object(accessor.Give(), interceptor.Give()));
  EXPECT_EQ(accessor.Refs.load(), 1);
  EXPECT_EQ(interceptor.Refs.load(), 1);
}

// Plays the program's side of a script function: it adds up its integer arguments and notes the
// call in Seen. The structure lies at the start of the object, which is what allows ObjectOf to
// turn aSelf back into the handler.
struct TTestHandler : TOwnStruct<cef_v8handler_t> {
  QString Seen;
  TTestHandler() {
    Struct.execute = [](cef_v8handler_t* aSelf, const cef_string_t* aName, cef_v8value_t* aObject, size_t aCount,
                        cef_v8value_t* const* aArguments, cef_v8value_t** aResult, cef_string_t* aException) {
      auto* self = ObjectOf<TTestHandler>(aSelf);
      int sum = 0;
      for (size_t i = 0; i < aCount; ++i) {
        sum += aArguments[i]->get_int_value(aArguments[i]);
        // Each argument, like aObject below, arrives with a reference that the handler has to give
        // back; aSelf does not.
        Release(aArguments[i]);
      }
      self->Seen = QString("%1(%2) on %3").arg(Text(*aName)).arg(aCount).arg(aObject != nullptr ? "object" : "none");
      Release(aObject);
      if (sum < 0) {
        const QString error = "negative";
        // The final 1 asks for a copy of the text, needed because error is destroyed when this
        // block ends. Returning 1 still means the call was handled; the filled aException is what
        // makes it a throw.
        cef_string_utf16_set(reinterpret_cast<const cef_char16_t*>(error.utf16()), error.size(), aException, 1);
        return 1;
      }
      *aResult = cef_v8value_create_int(sum);
      return 1;
    };
  }
};

TEST_F(CefV8Values, AFunctionCallsItsHandlerWithTheArgumentsAndReportsWhatItThrew) {
  TTestHandler handler;
  const QString name = "add";
  const cef_string_t vname = View(name);
  cef_v8value_t* function = cef_v8value_create_function(&vname, handler.Give());
  ASSERT_NE(function, nullptr);
  EXPECT_EQ(TakeText(function->get_function_name(function)), "add");
  cef_v8value_t* arguments[] = {cef_v8value_create_int(2), cef_v8value_create_int(3)};
  // The object and both arguments go over to the call, so only the result is left to release.
  cef_v8value_t* result = function->execute_function(function, cef_v8value_create_object(nullptr, nullptr), 2,
                                                     arguments);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->get_int_value(result), 5);
  EXPECT_EQ(handler.Seen, "add(2) on object");
  Release(result);
  EXPECT_FALSE(function->has_exception(function));

  // A sum of -9 takes the handler's error branch: the call returns null, and the exception stays
  // readable on the function until it is cleared.
  cef_v8value_t* negative[] = {cef_v8value_create_int(-9)};
  EXPECT_EQ(function->execute_function(function, nullptr, 1, negative), nullptr);
  ASSERT_TRUE(function->has_exception(function));
  cef_v8exception_t* exception = function->get_exception(function);
  EXPECT_EQ(TakeText(exception->get_message(exception)), "negative");
  Release(exception);
  EXPECT_TRUE(function->clear_exception(function));
  EXPECT_FALSE(function->has_exception(function));
  Release(function);
  EXPECT_EQ(handler.Refs.load(), 1);
  EXPECT_EQ(cef_v8value_create_function(&vname, nullptr), nullptr);
}

// Remembers which address was given back and frees nothing, since the buffers in the test live on
// the stack.
struct TTestBufferRelease : TOwnStruct<cef_v8array_buffer_release_callback_t> {
  void* Released = nullptr;
  TTestBufferRelease() {
    Struct.release_buffer = [](cef_v8array_buffer_release_callback_t* aSelf, void* aBuffer) {
      ObjectOf<TTestBufferRelease>(aSelf)->Released = aBuffer;
    };
  }
};

TEST_F(CefV8Values, AnArrayBufferGoesBackToTheProgramOnceNeuteredOrReleased) {
  char bytes[16] = {};
  TTestBufferRelease neutered, released;
  cef_v8value_t* first = cef_v8value_create_array_buffer(bytes, sizeof(bytes), neutered.Give());
  // Neutering calls release_buffer at once, while the value itself is still alive; a second try
  // answers 0.
  ASSERT_TRUE(first->neuter_array_buffer(first));
  EXPECT_EQ(neutered.Released, bytes);
  EXPECT_FALSE(first->neuter_array_buffer(first)) << "once";
  Release(first);
  // Starts one byte in, so the address expected back differs from the first buffer's. Here the
  // release of the value is what triggers the callback.
  cef_v8value_t* second = cef_v8value_create_array_buffer(bytes + 1, 4, released.Give());
  Release(second);
  EXPECT_EQ(released.Released, bytes + 1);
  EXPECT_EQ(neutered.Refs.load(), 1);
  EXPECT_EQ(released.Refs.load(), 1);
}

TEST_F(CefV8Values, OutsideARenderHostThereIsNoCurrentContext) {
  EXPECT_EQ(cef_v8context_get_current_context(), nullptr);
  EXPECT_EQ(cef_v8context_get_entered_context(), nullptr);
  EXPECT_FALSE(cef_v8context_in_context());
  // Without a context there is still a trace object, only with no frames, so it has to be released
  // like any other.
  cef_v8stack_trace_t* trace = cef_v8stack_trace_get_current(10);
  ASSERT_NE(trace, nullptr);
  EXPECT_EQ(trace->get_frame_count(trace), 0);
  EXPECT_EQ(trace->get_frame(trace, 0), nullptr);
  Release(trace);
}

}  // namespace

// The script-engine wrappers against the stand-in's values in this process: values
// of every kind read back, keys appended to a list, functions called with and
// without arguments (the runtime's side played where the test must see the block),
// and the program's accessors and interceptors in their Own and Fast forms.
#include <gtest/gtest.h>

#include <QStringList>
#include <stdexcept>

#include "chromium/wrappers/CefBindingFixture.h"
#include "chromium/wrappers/CefV8TestSupport.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFStringVisitor.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "chromium/wrappers/uCEFv8Accessor.h"
#include "chromium/wrappers/uCEFv8Context.h"
#include "chromium/wrappers/uCEFv8Exception.h"
#include "chromium/wrappers/uCEFv8Interceptor.h"
#include "chromium/wrappers/uCEFv8StackTrace.h"
#include "chromium/wrappers/uCEFv8Value.h"
#include "support/LogCapture.h"

namespace {

class CefV8Wrappers : public TCefBindingFixture {};

// A function value in the runtime's place: it records what each call brought and
// takes over the references, as the runtime does, answering the argument count.
class TRuntimeFunction : public TCefBaseRefCountedOwn {
 public:
  TRuntimeFunction() : TCefBaseRefCountedOwn(sizeof(cef_v8value_t)) {
    Data<cef_v8value_t>()->execute_function = [](cef_v8value_t* aSelf, cef_v8value_t* aObject, size_t aCount,
                                                 cef_v8value_t* const* aArguments) {
      return ObjectAs<TRuntimeFunction>(aSelf)->Called(nullptr, aObject, aCount, aArguments);
    };
    Data<cef_v8value_t>()->execute_function_with_context = [](cef_v8value_t* aSelf, cef_v8context_t* aContext,
                                                              cef_v8value_t* aObject, size_t aCount,
                                                              cef_v8value_t* const* aArguments) {
      return ObjectAs<TRuntimeFunction>(aSelf)->Called(aContext, aObject, aCount, aArguments);
    };
  }
  [[nodiscard]] TRefPtr<ICefv8Value> AsValue() { return TCefv8ValueRef::UnWrap(Wrap()); }

  size_t Count = 99;
  bool HadBlock = false;
  bool HadReceiver = false;
  bool HadContext = false;
  std::vector<cef_v8value_t*> Arguments;

 private:
  cef_v8value_t* Called(cef_v8context_t* aContext, cef_v8value_t* aObject, size_t aCount,
                        cef_v8value_t* const* aArguments) {
    Count = aCount;
    HadBlock = aArguments != nullptr;
    HadReceiver = aObject != nullptr;
    HadContext = aContext != nullptr;
    Arguments.assign(aArguments, aArguments + (aArguments != nullptr ? aCount : 0));
    for (cef_v8value_t* argument : Arguments) argument->base.release(&argument->base);
    if (aObject != nullptr) aObject->base.release(&aObject->base);
    if (aContext != nullptr) aContext->base.release(&aContext->base);
    return GCefExports.cef_v8value_create_int(static_cast<int>(aCount));
  }
};

// A value whose structure cannot be had: building the argument block fails on it.
class TUnwrappableValue : public TCefv8ValueRef {
 public:
  TUnwrappableValue() : TCefv8ValueRef(GCefExports.cef_v8value_create_null()) {}
  cef_base_ref_counted_t* Wrap() override { throw std::runtime_error("no structure to hand over"); }
};

TEST_F(CefV8Wrappers, ValuesOfEveryKindReadBackTheirTypeAndValue) {
  EXPECT_EQ(V8Lines(RunV8ValueChecks()), V8Lines(ExpectedV8ValueChecks()));
}

TEST_F(CefV8Wrappers, KeysAreAppendedToTheCallersListAndTheListsCountComesBack) {
  const TRefPtr<ICefv8Value> object = TCefv8ValueRef::NewObject(nullptr, nullptr);
  for (const char* key : {"one", "two", "three"})
    ASSERT_TRUE(
        object->SetValueByKey(QString::fromLatin1(key), TCefv8ValueRef::NewBool(true), V8_PROPERTY_ATTRIBUTE_READONLY));
  QStringList keys{QStringLiteral("kept"), QStringLiteral("also kept")};
  EXPECT_EQ(object->GetKeys(&keys), 5);
  EXPECT_EQ(keys, QStringList({"kept", "also kept", "one", "three", "two"}));
  EXPECT_EQ(object->GetKeys(nullptr), 0);
  QStringList none{QStringLiteral("untouched")};
  EXPECT_EQ(TCefv8ValueRef::NewInt(1)->GetKeys(&none), 0) << "the runtime gives no keys for a number";
  EXPECT_EQ(none, QStringList({"untouched"}));
}

TEST_F(CefV8Wrappers, AFunctionCalledWithoutArgumentsGetsCountZeroAndNoBlock) {
  const auto runtime = MakeCounted<TRuntimeFunction>();
  const TRefPtr<ICefv8Value> function = runtime->AsValue();
  const TRefPtr<ICefv8Value> result = function->ExecuteFunction(nullptr, {});
  ASSERT_TRUE(result);
  EXPECT_EQ(result->GetIntValue(), 0);
  EXPECT_EQ(runtime->Count, 0U);
  EXPECT_FALSE(runtime->HadBlock);
  EXPECT_FALSE(runtime->HadReceiver);

  const TRefPtr<ICefv8Value> first = TCefv8ValueRef::NewInt(1), second = TCefv8ValueRef::NewString("b");
  const TRefPtr<ICefv8Value> receiver = TCefv8ValueRef::NewObject(nullptr, nullptr);
  EXPECT_EQ(function->ExecuteFunction(receiver, {first, second})->GetIntValue(), 2);
  ASSERT_EQ(runtime->Arguments.size(), 2U);
  EXPECT_TRUE(first->SameAs(runtime->Arguments[0]));
  EXPECT_TRUE(second->SameAs(runtime->Arguments[1]));
  EXPECT_TRUE(runtime->HadReceiver);
  EXPECT_FALSE(runtime->HadContext);

  // The context goes with the call; the stand-in has one only in render processes,
  // so a null context here shows it passes as null.
  EXPECT_EQ(function->ExecuteFunctionWithContext(nullptr, nullptr, {first})->GetIntValue(), 1);
  EXPECT_FALSE(runtime->HadContext);
  EXPECT_FALSE(runtime->HadReceiver);
  EXPECT_EQ(function->ExecuteFunctionWithContext(nullptr, nullptr, {})->GetIntValue(), 0);
  EXPECT_FALSE(runtime->HadBlock);
}

TEST_F(CefV8Wrappers, AFunctionCallThatRaisesIsReportedUnderItsNameAndGivesNoResult) {
  const auto runtime = MakeCounted<TRuntimeFunction>();
  const TRefPtr<ICefv8Value> function = runtime->AsValue();
  const TRefPtr<ICefv8Value> broken = MakeCounted<TUnwrappableValue>();
  TLogCapture log;
  // The first argument's reference was taken before the second failed: it comes
  // back (the ledger shows it), and the runtime is never called.
  EXPECT_FALSE(function->ExecuteFunction(nullptr, {TCefv8ValueRef::NewInt(1), broken}));
  EXPECT_FALSE(function->ExecuteFunctionWithContext(nullptr, TCefv8ValueRef::NewNull(), {broken}));
  EXPECT_EQ(runtime->Count, 99U);
  EXPECT_EQ(log.WarningsOf("quill.chromium",
                           QStringLiteral("TCefv8ValueRef.ExecuteFunction error : no structure to hand over"))
                .size(),
            1);
  EXPECT_EQ(log.WarningsOf("quill.chromium", QStringLiteral("TCefv8ValueRef.ExecuteFunctionWithContext error : "
                                                            "no structure to hand over"))
                .size(),
            1);

  SetCefReRaiseExceptions(true);
  EXPECT_THROW((void)function->ExecuteFunction(nullptr, {broken}), std::runtime_error);
  SetCefReRaiseExceptions(false);
}

// The runtime's side of the interceptor's members, called with a fresh object
// reference each, as the runtime calls them.
struct TInterceptorCalls {
  explicit TInterceptorCalls(const TRefPtr<ICefV8Interceptor>& aInterceptor)
      : Structure(CefGetData<cef_v8interceptor_t>(aInterceptor)) {}
  ~TInterceptorCalls() { Structure->base.release(&Structure->base); }
  cef_v8value_t* Object() const { return GCefExports.cef_v8value_create_object(nullptr, nullptr); }
  cef_v8interceptor_t* Structure;
};

TEST_F(CefV8Wrappers, AFastInterceptorWithOnlyAGetterByNameAnswersEverythingElseFalse) {
  int calls = 0;
  const TRefPtr<ICefV8Interceptor> interceptor = MakeCounted<TCefFastV8Interceptor>(
      [&](const QString& aName, const TRefPtr<ICefv8Value>& aObject, TRefPtr<ICefv8Value>& aRetVal, QString&) {
        ++calls;
        aRetVal = TCefv8ValueRef::NewString(aName + QStringLiteral(" seen on ") +
                                            (aObject && aObject->IsObject() ? "an object" : "nothing"));
        return true;
      },
      nullptr, nullptr, nullptr);
  const TInterceptorCalls runtime(interceptor);
  const QString name = QStringLiteral("any");
  const cef_string_t vname = TextToCefString(name);
  cef_string_t exception{};
  cef_v8value_t* result = GCefExports.cef_v8value_create_null();
  cef_v8value_t* const sentinel = result;
  EXPECT_EQ(runtime.Structure->get_byindex(runtime.Structure, 3, runtime.Object(), &result, &exception), 0);
  EXPECT_EQ(result, nullptr) << "a getter's out-value is null before the interceptor is asked";
  sentinel->base.release(&sentinel->base);
  EXPECT_EQ(runtime.Structure->set_byname(runtime.Structure, &vname, runtime.Object(),
                                          GCefExports.cef_v8value_create_int(1), &exception),
            0);
  EXPECT_EQ(runtime.Structure->set_byindex(runtime.Structure, 0, runtime.Object(),
                                           GCefExports.cef_v8value_create_int(1), &exception),
            0);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(CefStringToTextAndClear(&exception), QString());

  // The getter by name answers through the runtime's own object.
  const TRefPtr<ICefv8Value> object = TCefv8ValueRef::NewObject(nullptr, interceptor);
  EXPECT_EQ(DescribeV8Value(object->GetValueByKey(QStringLiteral("title"))), "s \"title seen on an object\"");
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(object->SetValueByKey(QStringLiteral("title"), TCefv8ValueRef::NewInt(4), V8_PROPERTY_ATTRIBUTE_NONE))
      << "not intercepted: the runtime stores it";

  // The Own defaults answer false to all four.
  const TInterceptorCalls own(MakeCounted<TCefV8InterceptorOwn>());
  EXPECT_EQ(own.Structure->get_byname(own.Structure, &vname, own.Object(), &result, &exception), 0);
  EXPECT_EQ(result, nullptr);
  EXPECT_EQ(own.Structure->get_byindex(own.Structure, 0, own.Object(), &result, &exception), 0);
  EXPECT_EQ(
      own.Structure->set_byname(own.Structure, &vname, own.Object(), GCefExports.cef_v8value_create_null(), &exception),
      0);
  EXPECT_EQ(
      own.Structure->set_byindex(own.Structure, 1, own.Object(), GCefExports.cef_v8value_create_null(), &exception), 0);
}

TEST_F(CefV8Wrappers, StaticFunctionsWithoutALiveObjectOfTheirClassReturnZeroAndLeaveTheOutValueNull) {
  // Another class's structure in the runtime's hands: the members find no
  // accessor or interceptor behind it.
  const TRefPtr<ICefStringVisitor> stranger = MakeCounted<TCefStringVisitorOwn>();
  void* self = stranger->Wrap();
  const TRefPtr<ICefV8Accessor> accessor = MakeCounted<TCefV8AccessorOwn>();
  const TRefPtr<ICefV8Interceptor> interceptor = MakeCounted<TCefV8InterceptorOwn>();
  auto* accessorMembers = CefGetData<cef_v8accessor_t>(accessor);
  auto* interceptorMembers = CefGetData<cef_v8interceptor_t>(interceptor);
  const QString name = QStringLiteral("x");
  const cef_string_t vname = TextToCefString(name);
  const QString before = QStringLiteral("left alone");
  cef_string_t exception{};
  TextToNewCefString(exception, before);

  // The accessor's getter leaves the out-value as the runtime passed it; the
  // interceptor's getters set it to null first.
  cef_v8value_t* const passed = GCefExports.cef_v8value_create_undefined();
  cef_v8value_t* result = passed;
  EXPECT_EQ(accessorMembers->get(static_cast<cef_v8accessor_t*>(self), &vname,
                                 GCefExports.cef_v8value_create_object(nullptr, nullptr), &result, &exception),
            0);
  EXPECT_EQ(result, passed);
  EXPECT_EQ(accessorMembers->set(static_cast<cef_v8accessor_t*>(self), &vname,
                                 GCefExports.cef_v8value_create_object(nullptr, nullptr),
                                 GCefExports.cef_v8value_create_int(2), &exception),
            0);
  EXPECT_EQ(
      interceptorMembers->get_byname(static_cast<cef_v8interceptor_t*>(self), &vname,
                                     GCefExports.cef_v8value_create_object(nullptr, nullptr), &result, &exception),
      0);
  EXPECT_EQ(result, nullptr);
  result = passed;
  EXPECT_EQ(interceptorMembers->get_byindex(static_cast<cef_v8interceptor_t*>(self), 0,
                                            GCefExports.cef_v8value_create_array(1), &result, &exception),
            0);
  EXPECT_EQ(result, nullptr);
  passed->base.release(&passed->base);
  EXPECT_EQ(interceptorMembers->set_byname(static_cast<cef_v8interceptor_t*>(self), &vname,
                                           GCefExports.cef_v8value_create_object(nullptr, nullptr),
                                           GCefExports.cef_v8value_create_int(2), &exception),
            0);
  EXPECT_EQ(interceptorMembers->set_byindex(static_cast<cef_v8interceptor_t*>(self), 0,
                                            GCefExports.cef_v8value_create_array(1),
                                            GCefExports.cef_v8value_create_int(2), &exception),
            0);
  EXPECT_EQ(CefStringToTextAndClear(&exception), before) << "nothing else changes";

  static_cast<cef_base_ref_counted_t*>(self)->release(static_cast<cef_base_ref_counted_t*>(self));
  accessorMembers->base.release(&accessorMembers->base);
  interceptorMembers->base.release(&interceptorMembers->base);
}

TEST_F(CefV8Wrappers, AccessorsServeTheirKeysAndTheirErrorsReachTheObject) {
  QStringList written;
  const TRefPtr<ICefv8Value> object = TCefv8ValueRef::NewObject(
      MakeCounted<TCefFastV8Accessor>(
          [](const QString& aName, const TRefPtr<ICefv8Value>&, TRefPtr<ICefv8Value>& aRetVal, QString& aException) {
            if (aName == QLatin1String("secret")) {
              aException = QStringLiteral("not readable");
              return true;
            }
            aRetVal = TCefv8ValueRef::NewString(aName.toUpper());
            return true;
          },
          [&](const QString& aName, const TRefPtr<ICefv8Value>&, const TRefPtr<ICefv8Value>& aValue, QString&) {
            written << aName + QLatin1Char('=') + DescribeV8Value(aValue);
            return true;
          }),
      nullptr);
  ASSERT_TRUE(object->SetValueByAccessor(QStringLiteral("name"), V8_ACCESS_CONTROL_ALL_CAN_READ,
                                         V8_PROPERTY_ATTRIBUTE_DONTDELETE));
  ASSERT_TRUE(
      object->SetValueByAccessor(QStringLiteral("secret"), V8_ACCESS_CONTROL_DEFAULT, V8_PROPERTY_ATTRIBUTE_NONE));
  EXPECT_EQ(DescribeV8Value(object->GetValueByKey(QStringLiteral("name"))), "s \"NAME\"");
  EXPECT_TRUE(object->SetValueByKey(QStringLiteral("name"), TCefv8ValueRef::NewInt(-3), V8_PROPERTY_ATTRIBUTE_NONE));
  EXPECT_EQ(written, QStringList({"name=id -3"}));
  EXPECT_TRUE(object->HasValueByKey(QStringLiteral("secret")));
  EXPECT_FALSE(object->HasException());

  EXPECT_FALSE(object->GetValueByKey(QStringLiteral("secret")));
  ASSERT_TRUE(object->HasException());
  const TRefPtr<ICefV8Exception> exception = object->GetException();
  ASSERT_TRUE(exception);
  EXPECT_EQ(exception->GetMessage(), "not readable");
  EXPECT_TRUE(object->ClearException());
  EXPECT_FALSE(object->GetException());
}

TEST_F(CefV8Wrappers, AProcedureThatThrowsStopsAtTheRuntimesEdge) {
  TLogCapture log;
  const TRefPtr<ICefv8Value> object = TCefv8ValueRef::NewObjectProc(
      nullptr, nullptr,
      [](const QString&, const TRefPtr<ICefv8Value>&, TRefPtr<ICefv8Value>&, QString&) -> bool {
        throw std::runtime_error("getter broke");
      },
      nullptr, nullptr, nullptr);
  EXPECT_FALSE(object->GetValueByKey(QStringLiteral("p")));
  EXPECT_FALSE(object->HasException()) << "a failure of ours is no script error";
  EXPECT_EQ(
      log.WarningsOf("quill.chromium", QStringLiteral("cef_v8_interceptor_get_byname error : getter broke")).size(), 1);
}

TEST_F(CefV8Wrappers, NoContextOrValueOutsideARenderProcessOrWithoutTheRuntime) {
  EXPECT_FALSE(TCefv8ContextRef::Current());
  EXPECT_FALSE(TCefv8ContextRef::Entered());
  const TRefPtr<ICefV8StackTrace> stack = TCefV8StackTraceRef::Current(10);
  ASSERT_TRUE(stack);
  EXPECT_EQ(stack->GetFrameCount(), 0);
  EXPECT_FALSE(stack->GetFrame(0));
  EXPECT_FALSE(TCefv8ValueRef::UnWrap(nullptr));
  EXPECT_FALSE(TCefV8ExceptionRef::UnWrap(nullptr));

  SetCefLibLoaded(false);
  EXPECT_FALSE(TCefv8ValueRef::NewUndefined());
  EXPECT_FALSE(TCefv8ValueRef::NewString(QStringLiteral("s")));
  EXPECT_FALSE(TCefv8ValueRef::NewObjectProc(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
  EXPECT_FALSE(TCefv8ContextRef::Current());
  EXPECT_FALSE(TCefV8StackTraceRef::Current(1));
  SetCefLibLoaded(true);
}

}  // namespace

/*
 * Drives the V8 value wrappers through every kind of value and writes what they answer as labelled
 * lines of text, next to the list of lines that are expected. Two test objects stand behind CEF
 * callback structures: a C function receives the call, finds the C++ object and passes the call
 * on. They record what reached them, and the checks read those records afterwards. The checks need
 * a current V8 context and run in a fixed order, since call counts and released buffers build up
 * from one step to the next. The expected list has to match line for line.
 */
#include "chromium/wrappers/CefV8TestSupport.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <array>
#include <cmath>

#include "chromium/wrappers/uCEFStrings.h"
#include "chromium/wrappers/uCEFv8ArrayBufferReleaseCallback.h"
#include "chromium/wrappers/uCEFv8Exception.h"
#include "chromium/wrappers/uCEFv8Handler.h"
#include "chromium/wrappers/uCEFv8Value.h"

namespace {

// The C side of the test handler: wraps the receiver and the arguments, calls Execute, and carries
// the result and the exception text back through the out parameters.
int CEF_CALLBACK TestHandlerExecute(cef_v8handler_t* aSelf, const cef_string_t* aName, cef_v8value_t* aObject,
                                    size_t aCount, cef_v8value_t* const* aArguments, cef_v8value_t** aRetVal,
                                    cef_string_t* aException) {
  // The receiver and arguments come with references the callee must give back, so they are put
  // into wrappers before the early return below and not after it.
  const TRefPtr<ICefv8Value> object = TCefv8ValueRef::UnWrap(aObject);
  TCefv8ValueArray arguments;
  for (size_t i = 0; i < aCount; ++i) arguments.push_back(TCefv8ValueRef::UnWrap(aArguments[i]));
  auto* handler = TCefBaseRefCountedOwn::ObjectAs<TTestV8Handler>(aSelf);
  if (handler == nullptr) return 0;
  TRefPtr<ICefv8Value> result;
  QString exception;
  const bool handled = handler->Execute(CefStringToText(aName), object, arguments, result, exception);
  *aRetVal = CefGetData<cef_v8value_t>(result);
  // An empty text means nothing was thrown, so the engine's string is then left untouched.
  if (!exception.isEmpty()) CefStringSet(aException, exception);
  return handled ? 1 : 0;
}

void CEF_CALLBACK TestReleaseBuffer(cef_v8array_buffer_release_callback_t* aSelf, void* aBuffer) {
  if (auto* callback = TCefBaseRefCountedOwn::ObjectAs<TTestV8ReleaseCallback>(aSelf)) callback->ReleaseBuffer(aBuffer);
}

// 29 December 2026, 13:45:30, as days since 30 December 1899.
TDateTime TestDate() {
  // Both dates are in UTC, so neither the machine's time zone nor a change to summer time can
  // shift the difference.
  const QDateTime base(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
  const QDateTime when(QDate(2026, 12, 29), QTime(13, 45, 30), Qt::UTC);
  // The whole part counts days and the fraction is the time of day: 46385 days, and 13:45:30 is
  // 49530 of 86400 seconds, which gives about 46385.57326.
  return static_cast<double>(base.secsTo(when)) / 86400.0;
}

// The way back from TestDate. Rounding to the nearest millisecond matters because the fraction is
// not exact in binary: a value a hair under the full second would otherwise print as 13:45:29.
QString DateText(TDateTime aDate) {
  const QDateTime base(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
  return base.addMSecs(std::llround(aDate * 86400000.0)).toString(Qt::ISODate);
}

QString Bool(bool aValue) { return aValue ? QStringLiteral("true") : QStringLiteral("false"); }

}  // namespace

// Puts the C function into the structure's execute slot; it finds this object again through
// ObjectAs.
TTestV8Handler::TTestV8Handler() : TCefBaseRefCountedOwn(sizeof(cef_v8handler_t)) {
  Data<cef_v8handler_t>()->execute = TestHandlerExecute;
}

// The function's name picks the behaviour: "fail" throws by filling aException, "sum" adds its
// arguments, and another name returns false for not handled. A throw still returns true, as the
// call was handled.
bool TTestV8Handler::Execute(const QString& aName, const TRefPtr<ICefv8Value>& aObject,
                             const TCefv8ValueArray& aArguments, TRefPtr<ICefv8Value>& aRetVal, QString& aException) {
  // Counted before the name is looked at, so refused and failing calls are included.
  FCalls.fetch_add(1);
  FLastHadReceiver = static_cast<bool>(aObject);
  if (aName == QLatin1String("fail")) {
    aException = QStringLiteral("sum refused");
    return true;
  }
  if (aName != QLatin1String("sum")) return false;
  std::int32_t sum = 0;
  // A missing argument adds 0 and an empty list gives 0, so "sum" has an integer result even when
  // called with nothing.
  for (const TRefPtr<ICefv8Value>& argument : aArguments) sum += argument ? argument->GetIntValue() : 0;
  aRetVal = TCefv8ValueRef::NewInt(sum);
  return true;
}

TTestV8ReleaseCallback::TTestV8ReleaseCallback()
    : TCefBaseRefCountedOwn(sizeof(cef_v8array_buffer_release_callback_t)) {
  Data<cef_v8array_buffer_release_callback_t>()->release_buffer = TestReleaseBuffer;
}

// Writes one letter for each type test that holds, then the value itself. Several can hold at
// once, and the letters show exactly which: 7 gives "iUd 7", -5 gives "id -5" and 4000000000 gives
// "Ud 4000000000".
QString DescribeV8Value(const TRefPtr<ICefv8Value>& aValue) {
  // A missing wrapper is written "null", while a script null is a real value and gets the letter
  // "n".
  if (!aValue) return QStringLiteral("null");
  const std::array<std::pair<bool, char>, 12> checks{{{aValue->IsUndefined(), 'u'},
                                                      {aValue->IsNull(), 'n'},
                                                      {aValue->IsBool(), 'b'},
                                                      {aValue->IsInt(), 'i'},
                                                      {aValue->IsUInt(), 'U'},
                                                      {aValue->IsDouble(), 'd'},
                                                      {aValue->IsDate(), 'D'},
                                                      {aValue->IsString(), 's'},
                                                      {aValue->IsObject(), 'o'},
                                                      {aValue->IsArray(), 'a'},
                                                      {aValue->IsArrayBuffer(), 'B'},
                                                      {aValue->IsFunction(), 'f'}}};
  QString text;
  for (const auto& [holds, letter] : checks) {
    if (holds) text += QLatin1Char(letter);
  }
  if (!aValue->IsValid()) text += QStringLiteral(" invalid");
  // The first match decides how the value is read, so the order counts. Int comes before unsigned
  // and double because a small integer answers to all three. A plain object or an array buffer
  // matches none of these and shows its letters alone.
  if (aValue->IsBool())
    text += QLatin1Char(' ') + Bool(aValue->GetBoolValue());
  else if (aValue->IsInt())
    text += QLatin1Char(' ') + QString::number(aValue->GetIntValue());
  else if (aValue->IsUInt())
    text += QLatin1Char(' ') + QString::number(aValue->GetUIntValue());
  else if (aValue->IsDouble())
    text += QLatin1Char(' ') + QString::number(aValue->GetDoubleValue());
  else if (aValue->IsDate())
    text += QLatin1Char(' ') + DateText(aValue->GetDateValue());
  else if (aValue->IsString())
    text += QStringLiteral(" \"%1\"").arg(aValue->GetStringValue());
  else if (aValue->IsFunction())
    text += QLatin1Char(' ') + aValue->GetFunctionName();
  else if (aValue->IsArray())
    text += QStringLiteral(" length %1").arg(aValue->GetArrayLength());
  return text;
}

// Every wrapper made here is a local or a temporary, so all are dropped on return; the caller's
// count of values left relies on that. A line added here needs its partner in
// ExpectedV8ValueChecks.
QStringList RunV8ValueChecks() {
  QStringList lines;
  const auto line = [&](const QString& aLabel, const QString& aText) {
    lines << aLabel + QStringLiteral(": ") + aText;
  };

  line(QStringLiteral("undefined"), DescribeV8Value(TCefv8ValueRef::NewUndefined()));
  line(QStringLiteral("null"), DescribeV8Value(TCefv8ValueRef::NewNull()));
  line(QStringLiteral("bool"), DescribeV8Value(TCefv8ValueRef::NewBool(true)));
  line(QStringLiteral("int"), DescribeV8Value(TCefv8ValueRef::NewInt(-5)));
  line(QStringLiteral("small int"), DescribeV8Value(TCefv8ValueRef::NewInt(7)));
  // Above 2147483647, the largest signed 32-bit value, so the int test must fail while unsigned
  // and double hold.
  line(QStringLiteral("uint"), DescribeV8Value(TCefv8ValueRef::NewUInt(4000000000U)));
  line(QStringLiteral("double"), DescribeV8Value(TCefv8ValueRef::NewDouble(0.5)));
  line(QStringLiteral("date"), DescribeV8Value(TCefv8ValueRef::NewDate(TestDate())));
  line(QStringLiteral("string"), DescribeV8Value(TCefv8ValueRef::NewString(QString::fromUtf8("Grüße, 世界"))));
  // A null QString has to come back as an empty script string, not as a missing value.
  line(QStringLiteral("empty string"), DescribeV8Value(TCefv8ValueRef::NewString(QString())));
  line(QStringLiteral("object"), DescribeV8Value(TCefv8ValueRef::NewObject(nullptr, nullptr)));
  line(QStringLiteral("array"), DescribeV8Value(TCefv8ValueRef::NewArray(3)));
  // A negative length is refused, so there is no value and the line reads "null".
  line(QStringLiteral("no array"), DescribeV8Value(TCefv8ValueRef::NewArray(-1)));

  // An object's properties by key, and its keys appended to a list that holds two.
  const TRefPtr<ICefv8Value> object = TCefv8ValueRef::NewObject(nullptr, nullptr);
  // Each value is its key in capitals, so a lookup that returned the key in place of the value
  // would show.
  for (const char* key : {"a", "b", "c"})
    (void)object->SetValueByKey(QString::fromLatin1(key), TCefv8ValueRef::NewString(QString::fromLatin1(key).toUpper()),
                                V8_PROPERTY_ATTRIBUTE_NONE);
  QStringList keys{QStringLiteral("x"), QStringLiteral("y")};
  // The result is the length of the whole list after appending: two entries already there and
  // three keys make 5.
  const std::int32_t count = object->GetKeys(&keys);
  line(QStringLiteral("keys"), QStringLiteral("%1 %2").arg(count).arg(keys.join(QLatin1Char(','))));
  // A string has no keys to list, so the answer is 0 even though the list passed in already holds
  // entries.
  line(QStringLiteral("keys of a string"),
       QString::number(TCefv8ValueRef::NewString(QStringLiteral("s"))->GetKeys(&keys)));
  line(QStringLiteral("by key"), DescribeV8Value(object->GetValueByKey(QStringLiteral("b"))));
  // Two lookups of one key must count as the same value, while a newly made object must differ
  // from this one.
  line(QStringLiteral("same"),
       Bool(object->GetValueByKey(QStringLiteral("b"))->IsSame(object->GetValueByKey(QStringLiteral("b")))) +
           QLatin1Char(' ') + Bool(object->IsSame(TCefv8ValueRef::NewObject(nullptr, nullptr))));
  // Deleted in its own statement so that the two questions below are certain to come after it.
  const bool deleted = object->DeleteValueByKey(QStringLiteral("b"));
  line(QStringLiteral("deleted key"), Bool(deleted) + QLatin1Char(' ') +
                                          Bool(object->HasValueByKey(QStringLiteral("b"))) + QLatin1Char(' ') +
                                          Bool(object->HasValueByKey(QStringLiteral("a"))));

  // An array's elements by index.
  const TRefPtr<ICefv8Value> array = TCefv8ValueRef::NewArray(0);
  // The array starts with length 0 and grows to 3 as the elements 0.25, 1.25 and 2.25 are set.
  for (std::int32_t i = 0; i < 3; ++i) (void)array->SetValueByIndex(i, TCefv8ValueRef::NewDouble(i + 0.25));
  line(QStringLiteral("by index"),
       DescribeV8Value(array) + QStringLiteral(", ") + DescribeV8Value(array->GetValueByIndex(2)));
  const bool removed = array->DeleteValueByIndex(1);
  line(QStringLiteral("deleted index"), Bool(removed) + QLatin1Char(' ') + Bool(array->HasValueByIndex(1)) +
                                            QLatin1Char(' ') + Bool(array->HasValueByIndex(0)));

  // A native function: called through the value, and its handler called directly.
  const auto handler = MakeCounted<TTestV8Handler>();
  const TRefPtr<ICefv8Value> sum = TCefv8ValueRef::NewFunction(QStringLiteral("sum"), TRefPtr<ICefv8Handler>(handler));
  line(QStringLiteral("function"), DescribeV8Value(sum));
  const QString withArguments =
      DescribeV8Value(sum->ExecuteFunction(nullptr, {TCefv8ValueRef::NewInt(2), TCefv8ValueRef::NewInt(3)}));
  // The second call has a receiver and no arguments, so it gives 0, and it is the one
  // LastHadReceiver reports. Both calls are finished before the line is put together.
  const QString withReceiver = DescribeV8Value(sum->ExecuteFunction(object, {}));
  line(QStringLiteral("called"), withArguments + QStringLiteral(", ") + withReceiver + QStringLiteral(", receiver ") +
                                     Bool(handler->LastHadReceiver()));
  TRefPtr<ICefv8Value> direct;
  QString thrown;
  // Goes to the handler taken back from the function value, without a script call; 40 alone must
  // come back as 40 with no exception text.
  const bool handled =
      sum->GetFunctionHandler()->Execute(QStringLiteral("sum"), nullptr, {TCefv8ValueRef::NewInt(40)}, direct, thrown);
  line(QStringLiteral("handler"),
       Bool(handled) + QLatin1Char(' ') + DescribeV8Value(direct) + QStringLiteral(" \"") + thrown + QLatin1Char('"'));
  const TRefPtr<ICefv8Value> fail =
      TCefv8ValueRef::NewFunction(QStringLiteral("fail"), TRefPtr<ICefv8Handler>(handler));
  const QString failed = DescribeV8Value(fail->ExecuteFunction(nullptr, {}));
  // The exception is fetched and its presence noted before it is cleared. The wrapper is kept
  // because its message is read after the clearing.
  const TRefPtr<ICefV8Exception> exception = fail->GetException();
  const bool hadException = fail->HasException();
  const bool cleared = fail->ClearException() && !fail->HasException();
  line(QStringLiteral("thrown"), failed + QLatin1Char(' ') + Bool(hadException) + QStringLiteral(" \"") +
                                     (exception ? exception->GetMessage() : QString()) + QStringLiteral("\" ") +
                                     Bool(cleared));
  // Expects 4: two calls of "sum" through the value, one on the handler directly, and one of
  // "fail".
  line(QStringLiteral("handler calls"), QString::number(handler->Calls()));

  // An array buffer lent to the engine and taken back.
  static char buffer[4] = {'a', 'b', 'c', 'd'};
  const auto release = MakeCounted<TTestV8ReleaseCallback>();
  {
    // The inner scope ends the value's life before the final count of releases. That count stays
    // at 2, so dropping a value already neutered must not release the buffer again.
    const TRefPtr<ICefv8Value> bytes =
        TCefv8ValueRef::NewArrayBuffer(buffer, sizeof buffer, TRefPtr<ICefv8ArrayBufferReleaseCallback>(release));
    line(QStringLiteral("array buffer"), DescribeV8Value(bytes));
    const TRefPtr<ICefv8ArrayBufferReleaseCallback> callback = bytes->GetArrayBufferReleaseCallback();
    // Asks for the very object that was passed in, not merely one that behaves like it.
    line(QStringLiteral("release callback"), Bool(callback && callback->SameAs(release.get())));
    const bool neutered = bytes->NeuterArrayBuffer();
    // Neutering has to release the buffer right away: one release, with the address that was lent.
    line(QStringLiteral("neutered"), Bool(neutered) + QLatin1Char(' ') + QString::number(release->Released().size()) +
                                         QLatin1Char(' ') +
                                         Bool(!release->Released().empty() && release->Released().front() == buffer));
    // One byte further on, so this direct call can be told from the engine's own release by its
    // address.
    callback->ReleaseBuffer(buffer + 1);
  }
  line(QStringLiteral("released"),
       QString::number(release->Released().size()) + QLatin1Char(' ') + Bool(release->Released().back() == buffer + 1));

  // What the program keeps on an object.
  const TRefPtr<ICefv8Value> holder = TCefv8ValueRef::NewObject(nullptr, nullptr);
  (void)holder->SetUserData(TCefv8ValueRef::NewString(QStringLiteral("tag")));
  (void)holder->SetRethrowExceptions(true);
  // Returns the new total, here 100 from a start of 0, and the getter in the line below must agree
  // with it.
  const std::int32_t adjusted = holder->AdjustExternallyAllocatedMemory(100);
  line(QStringLiteral("kept"),
       DescribeV8Value(holder->GetUserData()) + QLatin1Char(' ') + Bool(holder->WillRethrowExceptions()) +
           QLatin1Char(' ') + QString::number(adjusted) + QLatin1Char(' ') +
           QString::number(holder->GetExternallyAllocatedMemory()) + QLatin1Char(' ') + Bool(holder->IsUserCreated()));

  // An object whose properties the program's procedures serve.
  const TRefPtr<ICefv8Value> served = TCefv8ValueRef::NewObjectProc(
      [](const QString& aName, const TRefPtr<ICefv8Value>&, TRefPtr<ICefv8Value>& aRetVal, QString&) {
        // Only this first procedure, the getter, is supplied. It builds its answer from the key's
        // name, so the text also shows that the right name arrived.
        aRetVal = TCefv8ValueRef::NewString(aName + QStringLiteral(" by accessor"));
        return true;
      },
      nullptr, nullptr, nullptr, nullptr, nullptr);
  (void)served->SetValueByAccessor(QStringLiteral("title"), V8_ACCESS_CONTROL_DEFAULT, V8_PROPERTY_ATTRIBUTE_NONE);
  // Nothing was stored under "title"; reading the key has to run the getter.
  line(QStringLiteral("accessor"), DescribeV8Value(served->GetValueByKey(QStringLiteral("title"))));
  return lines;
}

// Keeps the order of RunV8ValueChecks, one entry for each line it writes. The letters before a
// value are those of DescribeV8Value, in the order of its table.
QStringList ExpectedV8ValueChecks() {
  return {
      QStringLiteral("undefined: u"),
      QStringLiteral("null: n"),
      QStringLiteral("bool: b true"),
      QStringLiteral("int: id -5"),
      QStringLiteral("small int: iUd 7"),
      QStringLiteral("uint: Ud 4000000000"),
      QStringLiteral("double: d 0.5"),
      QStringLiteral("date: Do 2026-12-29T13:45:30Z"),
      QString::fromUtf8("string: s \"Grüße, 世界\""),
      QStringLiteral("empty string: s \"\""),
      QStringLiteral("object: o"),
      QStringLiteral("array: oa length 3"),
      QStringLiteral("no array: null"),
      QStringLiteral("keys: 5 x,y,a,b,c"),
      QStringLiteral("keys of a string: 0"),
      QStringLiteral("by key: s \"B\""),
      QStringLiteral("same: true false"),
      QStringLiteral("deleted key: true false true"),
      QStringLiteral("by index: oa length 3, d 2.25"),
      QStringLiteral("deleted index: true false true"),
      QStringLiteral("function: of sum"),
      QStringLiteral("called: iUd 5, iUd 0, receiver true"),
      QStringLiteral("handler: true iUd 40 \"\""),
      QStringLiteral("thrown: null true \"sum refused\" true"),
      QStringLiteral("handler calls: 4"),
      QStringLiteral("array buffer: oB"),
      QStringLiteral("release callback: true"),
      QStringLiteral("neutered: true 1 true"),
      QStringLiteral("released: 2 true"),
      QStringLiteral("kept: s \"tag\" true 100 100 true"),
      QStringLiteral("accessor: s \"title by accessor\""),
  };
}

// Joins the lines into one string so that a failed comparison shows the differing lines as text.
// An empty list, such as after a wait that ran out, becomes an empty string.
std::string V8Lines(const QStringList& aLines) { return aLines.join(QLatin1Char('\n')).toStdString(); }

/*
 * Tests the wvcall helpers through which wrappers read, write and call runtime members and ask for
 * later interface versions. TProbe plays the runtime object: a test sets the values, result code,
 * exception or version refusal it should give, then compares what the helpers return with the
 * expected defaults or values. Writes and operations are checked through the probe's own call
 * list, references through its count, and refused versions through the fake loader's error log.
 */
#include "webview2/uWVWrapperCalls.h"

#include "webview2/WVFakeLoader.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using webview2::BOOL;
using webview2::HRESULT;
using webview2::LPCWSTR;
using webview2::LPWSTR;
using webview2test::TFakeGlobalLoader;

// A runtime object with one member of each kind, answering what the test sets: the
// runtime's own objects never fail their read-outs, this one does on request.
class IProbe : public com::IUnknown {
 public:
  // The three probe versions need distinct IDs, since QueryInterface tells them apart by nothing
  // else.
  static constexpr com::IID kIid = webview2::InterfaceId(0xFFF0);
  virtual HRESULT get_Flag(BOOL* aValue) = 0;
  virtual HRESULT get_Count(std::int32_t* aValue) = 0;
  virtual HRESULT get_Scale(double* aValue) = 0;
  virtual HRESULT get_Text(LPWSTR* aValue) = 0;
  virtual HRESULT get_Other(IProbe** aValue) = 0;
  virtual HRESULT put_Flag(BOOL aValue) = 0;
  virtual HRESULT put_Text(LPCWSTR aValue) = 0;
  virtual HRESULT Open(LPCWSTR aName, BOOL aNew) = 0;

 protected:
  // Protected and not virtual: nobody can delete the object through the interface, so its life is
  // ended by Release.
  ~IProbe() = default;
};
// Adds an ID and no members, which is enough to test how versions are asked for.
class IProbe2 : public IProbe {
 public:
  static constexpr com::IID kIid = webview2::InterfaceId(0xFFF1);
};
class IProbe3 : public IProbe2 {
 public:
  static constexpr com::IID kIid = webview2::InterfaceId(0xFFF2);
};

class TProbe final : public com::TComObject<TProbe, IProbe3> {
 public:
  // Returned by every member, while the out values are filled in regardless. A failing read thus
  // carries real data that the helper must throw away.
  HRESULT answer = com::S_OK;
  BOOL flag = 0;
  std::int32_t count = 0;
  double scale = 0.0;
  const char16_t* text = nullptr;  // handed over as a task-allocator copy, also with a failure
  bool throws = false;
  // Turns off the second version alone; the third stays on offer, so a test can tell a chain that
  // stops from one that skips.
  bool offerSecond = true;
  // Filled by the writes and by Open, not by the read-outs.
  QStringList calls;

  HRESULT QueryInterface(webview2::REFIID aIid, void** aObject) override {
    // Each version is one object, as the runtime's are.
    if (aIid == IProbe2::kIid || aIid == IProbe::kIid) {
      if (!offerSecond && aIid == IProbe2::kIid) {
        *aObject = nullptr;
        return com::E_NOINTERFACE;
      }
      // COM requires that a pointer handed out by QueryInterface carries a reference for the
      // caller.
      AddRef();
      *aObject = static_cast<IProbe3*>(this);
      return com::S_OK;
    }
    return TComObject::QueryInterface(aIid, aObject);
  }
  HRESULT get_Flag(BOOL* aValue) override { return Give(flag, aValue); }
  HRESULT get_Count(std::int32_t* aValue) override { return Give(count, aValue); }
  HRESULT get_Scale(double* aValue) override { return Give(scale, aValue); }
  // The text is allocated anew for each call and belongs to the caller; an unset text gives a null
  // pointer.
  HRESULT get_Text(LPWSTR* aValue) override {
    *aValue = text ? com::TaskMemText(QString::fromUtf16(text)) : nullptr;
    return Answer();
  }
  HRESULT get_Other(IProbe** aValue) override {
    // The reference is taken before the result is known, so even a failing answer hands one over
    // that the helper must release.
    AddRef();
    *aValue = this;
    return Answer();
  }
  HRESULT put_Flag(BOOL aValue) override {
    // Records the BOOL as a number, so the tests see that true went out as exactly 1.
    calls << QStringLiteral("put_Flag %1").arg(aValue);
    return Answer();
  }
  HRESULT put_Text(LPCWSTR aValue) override {
    calls << QStringLiteral("put_Text \"%1\"").arg(QString::fromUtf16(reinterpret_cast<const char16_t*>(aValue)));
    return Answer();
  }
  HRESULT Open(LPCWSTR aName, BOOL aNew) override {
    calls << QStringLiteral("Open \"%1\" %2").arg(QString::fromUtf16(reinterpret_cast<const char16_t*>(aName))).arg(aNew);
    return Answer();
  }

 private:
  HRESULT Answer() const {
    // Throwing takes precedence over the set code. Callers log or fill their out values first, so
    // those effects remain in both cases.
    if (throws) throw std::runtime_error("probe");
    return answer;
  }
  template <typename T>
  HRESULT Give(T aValue, T* aOut) {
    *aOut = aValue;
    return Answer();
  }
};

struct TReadOuts {
  bool flag;
  std::int32_t count;
  double scale;
  QString text;
  bool other;
};

// Runs each kind of read-out once. For the interface just its presence is kept: the temporary
// pointer gives its reference back before the function returns, which the reference count check
// depends on.
TReadOuts ReadAll(const com::TComPtr<IProbe>& aProbe) {
  return {wvcall::ReadBool("T.Flag", aProbe, &IProbe::get_Flag), wvcall::Read("T.Count", aProbe, &IProbe::get_Count),
          wvcall::Read("T.Scale", aProbe, &IProbe::get_Scale), wvcall::ReadText("T.Text", aProbe, &IProbe::get_Text),
          static_cast<bool>(wvcall::ReadIntf("T.Other", aProbe, &IProbe::get_Other))};
}

TEST(WVWrapperCalls, ReadOutsFollowTheValueConventions) {
  struct TCase {
    const char* name;
    // Success is judged by the sign, so 1 (S_FALSE) passes while 0x80070005, negative as a signed
    // 32-bit value, fails.
    HRESULT answer;
    BOOL flag;
    const char16_t* text;
    TReadOuts expected;
  } const cases[] = {
      {"success", com::S_OK, 1, u"Title", {true, 7, 1.5, QStringLiteral("Title"), true}},
      {"any non-zero BOOL is true", com::S_OK, 42, u"", {true, 7, 1.5, QString(), true}},
      {"a negative BOOL too", com::S_OK, -1, nullptr, {true, 7, 1.5, QString(), true}},
      {"zero is false, a nullptr text empty", com::S_OK, 0, nullptr, {false, 7, 1.5, QString(), true}},
      {"S_FALSE is a success", 1, 1, u"x", {true, 7, 1.5, QStringLiteral("x"), true}},
      {"failure", com::E_FAIL, 1, u"Title", {false, 0, 0.0, QString(), false}},
      {"another failure", static_cast<HRESULT>(0x80070005), 1, u"Title", {false, 0, 0.0, QString(), false}},
  };
  for (const TCase& test : cases) {
    auto probe = com::MakeComObject<TProbe>();
    probe->answer = test.answer;
    probe->flag = test.flag;
    // Count and scale are the same non-zero values in all rows, so the zeros expected on failure
    // must come from the helper and not from the probe.
    probe->count = 7;
    probe->scale = 1.5;
    probe->text = test.text;
    const com::TComPtr<IProbe> intf = com::TComPtr<IProbe>::Retain(probe.Get());
    const TReadOuts read = ReadAll(intf);
    EXPECT_EQ(read.flag, test.expected.flag) << test.name;
    EXPECT_EQ(read.count, test.expected.count) << test.name;
    EXPECT_EQ(read.scale, test.expected.scale) << test.name;
    EXPECT_EQ(read.text, test.expected.text) << test.name;
    EXPECT_EQ(read.other, test.expected.other) << test.name;
    // Every reference the read-outs took is gone again (the handed-over texts are
    // freed once: the sanitizer build tells a leak or a second free).
    probe->AddRef();
    // The references left are those of probe and intf. The extra AddRef makes three and Release
    // returns two; one unreleased reference from get_Other would make it three.
    EXPECT_EQ(probe->Release(), 2U) << test.name;
  }
}

TEST(WVWrapperCalls, NothingIsCalledWithoutTheInterface) {
  const com::TComPtr<IProbe> none;
  const TReadOuts read = ReadAll(none);
  EXPECT_FALSE(read.flag);
  EXPECT_EQ(read.count, 0);
  EXPECT_EQ(read.scale, 0.0);
  EXPECT_TRUE(read.text.isEmpty());
  EXPECT_FALSE(read.other);
  // The writes return nothing to check: the point is that they come back without touching the null
  // pointer.
  wvcall::WriteBool("T.Flag", none, &IProbe::put_Flag, true);
  wvcall::WriteText("T.Text", none, &IProbe::put_Text, QStringLiteral("a"));
  EXPECT_FALSE(wvcall::Call("T.Open", none, &IProbe::Open, wvcall::Text(QStringLiteral("a")), wvcall::Flag(true)));
}

TEST(WVWrapperCalls, WritesAndOperationsPassTheRuntimesForms) {
  auto probe = com::MakeComObject<TProbe>();
  const com::TComPtr<IProbe> intf = com::TComPtr<IProbe>::Retain(probe.Get());
  wvcall::WriteBool("T.Flag", intf, &IProbe::put_Flag, true);
  wvcall::WriteBool("T.Flag", intf, &IProbe::put_Flag, false);
  // A null QString is expected to arrive as an empty text, recorded as put_Text "".
  wvcall::WriteText("T.Text", intf, &IProbe::put_Text, QString());
  wvcall::WriteText("T.Text", intf, &IProbe::put_Text, QStringLiteral("Agent/1.0"));
  EXPECT_TRUE(wvcall::Call("T.Open", intf, &IProbe::Open, wvcall::Text(QStringLiteral("a")), wvcall::Flag(true)));
  probe->answer = com::E_FAIL;
  // A failed write is ignored; a failed operation is false.
  wvcall::WriteBool("T.Flag", intf, &IProbe::put_Flag, true);
  EXPECT_FALSE(wvcall::Call("T.Open", intf, &IProbe::Open, wvcall::Text(QString()), wvcall::Flag(false)));
  // The last two entries come from the failing calls: the probe logs before it answers, so they
  // prove that the calls were made and only their results were failures.
  EXPECT_EQ(probe->calls, QStringList({QStringLiteral("put_Flag 1"), QStringLiteral("put_Flag 0"),
                                       QStringLiteral("put_Text \"\""), QStringLiteral("put_Text \"Agent/1.0\""),
                                       QStringLiteral("Open \"a\" 1"), QStringLiteral("put_Flag 1"),
                                       QStringLiteral("Open \"\" 0")}));
}

// An exception must end in the same defaults as a failure code. Flag and text are set beforehand,
// so false and empty cannot be the probe's own values.
TEST(WVWrapperCalls, ARuntimeExceptionIsAFailure) {
  auto probe = com::MakeComObject<TProbe>();
  probe->flag = 1;
  probe->text = u"Title";
  probe->throws = true;
  const com::TComPtr<IProbe> intf = com::TComPtr<IProbe>::Retain(probe.Get());
  const TReadOuts read = ReadAll(intf);
  EXPECT_FALSE(read.flag);
  EXPECT_TRUE(read.text.isEmpty());
  EXPECT_FALSE(read.other);
  EXPECT_FALSE(wvcall::Call("T.Open", intf, &IProbe::Open, wvcall::Text(QStringLiteral("a")), wvcall::Flag(true)));
  // No expectation follows because none is needed: an exception that escaped here would make
  // GoogleTest fail the test.
  wvcall::WriteBool("T.Flag", intf, &IProbe::put_Flag, true);
}

TEST(WVWrapperCalls, TheVersionChainStopsAtTheFirstRefusal) {
  // Created before the first ask, because its error log is where a refused version is reported.
  TFakeGlobalLoader loader;
  auto probe = com::MakeComObject<TProbe>();
  const com::TComPtr<IProbe> intf = com::TComPtr<IProbe>::Retain(probe.Get());
  com::TComPtr<IProbe2> second;
  com::TComPtr<IProbe3> third;
  wvcall::AskVersions("T.Create", intf, second, third);
  EXPECT_TRUE(second);
  EXPECT_TRUE(third);
  EXPECT_TRUE(loader.errorLog.isEmpty());
  // Both pointers are emptied so that the checks below speak of the second ask, not of what the
  // first one left.
  second.Reset();
  third.Reset();
  probe->offerSecond = false;
  wvcall::AskVersions("T.Create", intf, second, third);
  EXPECT_FALSE(second);
  // The object would offer the third, but the chain never asked.
  EXPECT_FALSE(third);
  ASSERT_EQ(loader.errorLog.size(), 1);
  // Two versions are missing but one line is logged, and it names the second: the refusal is
  // reported where the chain stopped.
  EXPECT_TRUE(loader.errorLog.first().contains(com::GuidToString(IProbe2::kIid)));
}

}  // namespace

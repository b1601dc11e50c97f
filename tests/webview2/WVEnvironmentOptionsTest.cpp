/*
 * Checks the options object that hands the runtime its browser arguments, language, version and
 * two flags. The first tests call its getters and setters directly, looking at text ownership,
 * flag values and interface identity. The last one puts TReadingSpy in front of the options and
 * creates an environment with it, so that the values read, their order and the references left
 * over can be compared. That test needs the runtime bound and its message loops set before the
 * creation call.
 */
#include "webview2/uWVCoreWebView2EnvironmentOptions.h"

#include "platform/runtimes/com/uTaskAllocator.h"
#include "platform/runtimes/webview2/WebView2TestObjects.h"
#include "platform/win/Messages.h"
#include "support/comhost/ComTestLoops.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using webview2::BOOL;
using webview2::LPWSTR;
using webview2test::Runtime;
using webview2test::Wide;

// Turns a getter's text into a QString and hands the buffer over, so the pointer must not be used
// afterwards.
QString TakeText(LPWSTR aText) { return com::TakeTaskMemText(aText); }

// Stands between the runtime and the options: notes each value the runtime read.
class TReadingSpy final : public com::TComObject<TReadingSpy, webview2::ICoreWebView2EnvironmentOptions,
                                                 webview2::ICoreWebView2EnvironmentOptions2> {
 public:
  // Keeps its own reference to the options, which the reference counts in the last test take into
  // account.
  explicit TReadingSpy(com::TComPtr<TCoreWebView2EnvironmentOptions> aOptions) : fOptions(std::move(aOptions)) {}

  QStringList read;

  webview2::HRESULT get_AdditionalBrowserArguments(LPWSTR* aValue) override {
    return Note(u"arguments", fOptions->get_AdditionalBrowserArguments(aValue), aValue);
  }
  // The spy refuses this and the other setters, as it exists to be read and must not alter the
  // options behind it.
  webview2::HRESULT put_AdditionalBrowserArguments(webview2::LPCWSTR) override { return com::E_NOTIMPL; }
  webview2::HRESULT get_Language(LPWSTR* aValue) override {
    return Note(u"language", fOptions->get_Language(aValue), aValue);
  }
  webview2::HRESULT put_Language(webview2::LPCWSTR) override { return com::E_NOTIMPL; }
  webview2::HRESULT get_TargetCompatibleBrowserVersion(LPWSTR* aValue) override {
    return Note(u"version", fOptions->get_TargetCompatibleBrowserVersion(aValue), aValue);
  }
  webview2::HRESULT put_TargetCompatibleBrowserVersion(webview2::LPCWSTR) override { return com::E_NOTIMPL; }
  webview2::HRESULT get_AllowSingleSignOnUsingOSPrimaryAccount(BOOL* aAllow) override {
    const webview2::HRESULT result = fOptions->get_AllowSingleSignOnUsingOSPrimaryAccount(aAllow);
    // Noted after forwarding, so the logged number is what the options answered and not what the
    // caller's variable held before.
    read << QStringLiteral("sso=%1").arg(*aAllow);
    return result;
  }
  webview2::HRESULT put_AllowSingleSignOnUsingOSPrimaryAccount(BOOL) override { return com::E_NOTIMPL; }
  webview2::HRESULT get_ExclusiveUserDataFolderAccess(BOOL* aValue) override {
    const webview2::HRESULT result = fOptions->get_ExclusiveUserDataFolderAccess(aValue);
    read << QStringLiteral("exclusive=%1").arg(*aValue);
    return result;
  }
  webview2::HRESULT put_ExclusiveUserDataFolderAccess(BOOL) override { return com::E_NOTIMPL; }

 private:
  // Dereferences aValue inside the body, by which time the getter passed as aResult has run,
  // whatever order the arguments were evaluated in. The text is copied into the log and the buffer
  // stays with the caller, who still has to free it.
  webview2::HRESULT Note(const char16_t* aName, webview2::HRESULT aResult, LPWSTR* aValue) {
    read << QString::fromUtf16(aName) + u'=' + (*aValue ? QString::fromUtf16(*aValue) : QStringLiteral("(nil)"));
    return aResult;
  }

  com::TComPtr<TCoreWebView2EnvironmentOptions> fOptions;
};

TEST(WVEnvironmentOptions, GettersGiveFreshCopiesAndSettersCopy) {
  auto options = com::MakeComObject<TCoreWebView2EnvironmentOptions>(
      QStringLiteral("--disable-gpu"), QString(), QStringLiteral("103.0.1264.42"), true, false);
  // Starts as a non-null value, so the nullptr found below must have been written by the getter.
  LPWSTR text = reinterpret_cast<LPWSTR>(1);
  // An empty text is given as nullptr, and still S_OK.
  EXPECT_EQ(options->get_Language(&text), com::S_OK);
  EXPECT_EQ(text, nullptr);

  LPWSTR first = nullptr;
  LPWSTR second = nullptr;
  EXPECT_EQ(options->get_AdditionalBrowserArguments(&first), com::S_OK);
  EXPECT_EQ(options->get_AdditionalBrowserArguments(&second), com::S_OK);
  // Both buffers are still held here, so different addresses prove two separate allocations and
  // not one that was freed and reused.
  EXPECT_NE(first, second);
  EXPECT_EQ(TakeText(first), QStringLiteral("--disable-gpu"));
  EXPECT_EQ(TakeText(second), QStringLiteral("--disable-gpu"));
  EXPECT_EQ(options->get_TargetCompatibleBrowserVersion(&text), com::S_OK);
  EXPECT_EQ(TakeText(text), QStringLiteral("103.0.1264.42"));

  // The setter's text stays the caller's: changing it afterwards changes nothing.
  QString given = QStringLiteral("de-DE");
  EXPECT_EQ(options->put_Language(Wide(given)), com::S_OK);
  given[0] = u'x';
  EXPECT_EQ(options->get_Language(&text), com::S_OK);
  EXPECT_EQ(TakeText(text), QStringLiteral("de-DE"));
  // A null text is accepted and clears the value: "de-DE" is replaced by empty, which the getter
  // reports as nullptr.
  EXPECT_EQ(options->put_Language(nullptr), com::S_OK);
  EXPECT_EQ(options->get_Language(&text), com::S_OK);
  EXPECT_EQ(text, nullptr);
  EXPECT_EQ(options->put_AdditionalBrowserArguments(nullptr), com::S_OK);
  EXPECT_EQ(options->get_AdditionalBrowserArguments(&text), com::S_OK);
  EXPECT_EQ(text, nullptr);
}

TEST(WVEnvironmentOptions, BooleansAreOneOrZero) {
  auto options = com::MakeComObject<TCoreWebView2EnvironmentOptions>(QString(), QString(), QString(), true, false);
  // 7 is neither answer, so a getter that left the variable alone would be noticed.
  BOOL value = 7;
  EXPECT_EQ(options->get_AllowSingleSignOnUsingOSPrimaryAccount(&value), com::S_OK);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(options->get_ExclusiveUserDataFolderAccess(&value), com::S_OK);
  EXPECT_EQ(value, 0);
  // Any non-zero value is true.
  EXPECT_EQ(options->put_ExclusiveUserDataFolderAccess(42), com::S_OK);
  EXPECT_EQ(options->get_ExclusiveUserDataFolderAccess(&value), com::S_OK);
  // 42 went in and 1 comes out: callers get a plain 1 for true, not the number they passed.
  EXPECT_EQ(value, 1);
  EXPECT_EQ(options->put_AllowSingleSignOnUsingOSPrimaryAccount(0), com::S_OK);
  EXPECT_EQ(options->get_AllowSingleSignOnUsingOSPrimaryAccount(&value), com::S_OK);
  EXPECT_EQ(value, 0);
}

TEST(WVEnvironmentOptions, BothInterfacesAreOneObject) {
  auto options = com::MakeComObject<TCoreWebView2EnvironmentOptions>(QString(), QString(), QString(), false, true);
  auto first = com::TComPtr<webview2::ICoreWebView2EnvironmentOptions>::Retain(options.Get());
  const auto second = first.As<webview2::ICoreWebView2EnvironmentOptions2>();
  ASSERT_TRUE(second);
  BOOL value = 0;
  // The flag was given to the constructor as its last argument and is read here through the second
  // interface, so both interfaces share one state.
  EXPECT_EQ(second->get_ExclusiveUserDataFolderAccess(&value), com::S_OK);
  EXPECT_EQ(value, 1);
  // Asking for an interface the object does not implement gives an empty pointer.
  EXPECT_FALSE(first.As<webview2::ICoreWebView2Environment>());
}

TEST(WVEnvironmentOptions, TheRuntimeReadsTheValuesAndKeepsNoReference) {
  ASSERT_TRUE(Runtime().Bound()) << Runtime().error.toStdString();
  TComTestLoops loops;
  // loops is a local, so the runtime's pointer to it has to be withdrawn before the test returns.
  // The checks from here on are EXPECT and not ASSERT, so a failed one still reaches that last
  // line.
  Runtime().setMessageLoops(&loops);
  auto options = com::MakeComObject<TCoreWebView2EnvironmentOptions>(
      QStringLiteral("--disable-gpu"), QStringLiteral("de-DE"), QStringLiteral("103.0.1264.42"), true, true);
  com::TComPtr<webview2::ICoreWebView2Environment> environment;
  auto handler = com::MakeComObject<webview2test::TEnvironmentCompleted>(
      [&](webview2::HRESULT, webview2::ICoreWebView2Environment* aMade) {
        // The lambda's pointer is a plain one, so a reference is taken to keep the environment
        // past the callback.
        environment = com::TComPtr<webview2::ICoreWebView2Environment>::Retain(aMade);
        return com::S_OK;
      });
  auto spy = com::MakeComObject<TReadingSpy>(options);
  EXPECT_EQ(Runtime().createWithOptions(nullptr, nullptr, spy.Get(), handler.Get()), com::S_OK);
  // Compared before any waiting: the five values have been read, once each and in this order, by
  // the time the creation call returns.
  EXPECT_EQ(spy->read, QStringList({QStringLiteral("arguments=--disable-gpu"), QStringLiteral("language=de-DE"),
                                    QStringLiteral("version=103.0.1264.42"), QStringLiteral("sso=1"),
                                    QStringLiteral("exclusive=1")}));
  // The one reference is the local variable's, so the runtime kept none after reading.
  EXPECT_EQ(spy->References(), 1u);
  // Two references: the local variable and the spy's fOptions.
  EXPECT_EQ(options->References(), 2u);
  EXPECT_TRUE(win::RunUntil([&] { return handler->Calls() > 0; }, 5000));
  EXPECT_TRUE(environment);
  // Released, with the pending messages then processed, while the loops are still set.
  environment.Reset();
  (void)win::ProcessMessages();
  Runtime().setMessageLoops(nullptr);
}

}  // namespace

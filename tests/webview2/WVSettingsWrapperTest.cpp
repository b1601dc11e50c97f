/*
 * Checks that the settings wrapper passes reads and writes on to the runtime's versioned settings
 * interfaces and falls back to false, zero or empty where a version is missing. A table pairs each
 * Boolean setting with a reader, a writer and the interface version that brings it, so one loop
 * covers them all; the user agent and the PDF toolbar items are tested by hand. The fixture makes
 * a real settings object from a browser, and the tests judge results by reading back, by the
 * runtime's call log and by the loader's error log.
 */
#include "webview2/uWVCoreWebView2Settings.h"

#include "webview2/WVWrapperBrowsers.h"

#include <functional>

namespace {

using webview2::TVersionedKind;
using webview2test::As;
using webview2test::Runtime;

// The object name to look for in the call log. Members of later versions are expected under this
// base name too, for example put_AreBrowserAcceleratorKeysEnabled of version 3.
constexpr QLatin1StringView kSettings("ICoreWebView2Settings");

class WVSettingsWrapper : public webview2test::WVWrapperBrowsers {
 protected:
  // The settings of a new browser, as its core web view's second version gives them.
  com::TComPtr<webview2::ICoreWebView2Settings> Settings() {
    com::TComPtr<webview2::ICoreWebView2Settings> settings;
    // Kept in the fixture so that the browser lives on after this function returns and the
    // settings are used.
    fBrowser = Browser();
    // Without the second version the pointer stays empty, which is why callers assert on the
    // result before they wrap it.
    if (const auto view = As<webview2::ICoreWebView2_2>(fBrowser.webView)) {
      EXPECT_EQ(view->get_Settings(settings.Put()), com::S_OK);
    }
    return settings;
  }

  webview2test::TBrowser fBrowser;
};

struct TFlag {
  const char* name;
  // The settings interface version that introduced the flag; the test with a refused version
  // compares against it.
  int version;
  std::function<bool(const TCoreWebView2Settings&)> read;
  std::function<void(TCoreWebView2Settings&, bool)> write;
};

// QUILL_FLAG(IsScriptEnabled, 1) becomes a row named "IsScriptEnabled" whose reader calls
// IsScriptEnabled() and whose writer calls SetIsScriptEnabled(value).
#define QUILL_FLAG(Name, Version)                                           \
  TFlag {                                                                  \
    #Name, Version, [](const TCoreWebView2Settings& aSettings) { return aSettings.Name(); }, \
        [](TCoreWebView2Settings& aSettings, bool aValue) { aSettings.Set##Name(aValue); }   \
  }

// Versions 2 and 7 have no rows: their settings, the user agent and the hidden PDF toolbar items,
// are not Boolean.
const TFlag kFlags[] = {
    QUILL_FLAG(IsBuiltInErrorPageEnabled, 1),      QUILL_FLAG(AreDefaultContextMenusEnabled, 1),
    QUILL_FLAG(AreDefaultScriptDialogsEnabled, 1), QUILL_FLAG(AreDevToolsEnabled, 1),
    QUILL_FLAG(IsScriptEnabled, 1),                QUILL_FLAG(IsStatusBarEnabled, 1),
    QUILL_FLAG(IsWebMessageEnabled, 1),            QUILL_FLAG(IsZoomControlEnabled, 1),
    QUILL_FLAG(AreHostObjectsAllowed, 1),          QUILL_FLAG(AreBrowserAcceleratorKeysEnabled, 3),
    QUILL_FLAG(IsPasswordAutosaveEnabled, 4),      QUILL_FLAG(IsGeneralAutofillEnabled, 4),
    QUILL_FLAG(IsPinchZoomEnabled, 5),             QUILL_FLAG(IsSwipeNavigationEnabled, 6),
};

#undef QUILL_FLAG

TEST_F(WVSettingsWrapper, AWrapperOverNothingReadsFalseAndEmptyAndCallsNothing) {
  TCoreWebView2Settings settings(nullptr);
  EXPECT_FALSE(settings.Initialized());
  EXPECT_EQ(settings.BaseIntf(), nullptr);
  for (const auto& flag : kFlags) {
    // Written before the read, so a wrapper that merely remembered the value would read true and
    // fail.
    flag.write(settings, true);
    EXPECT_FALSE(flag.read(settings)) << flag.name;
  }
  settings.SetUserAgent(QStringLiteral("Agent"));
  EXPECT_TRUE(settings.UserAgent().isEmpty());
  settings.SetHiddenPdfToolbarItems(3);
  EXPECT_EQ(settings.HiddenPdfToolbarItems(), 0u);
  EXPECT_TRUE(CallLog().isEmpty());
  // A missing base is not reported as a refused version.
  EXPECT_TRUE(fLoader.errorLog.isEmpty());
}

TEST_F(WVSettingsWrapper, EverySettingOfAFullRuntimeRoundTrips) {
  const auto base = Settings();
  ASSERT_TRUE(base);
  TCoreWebView2Settings settings(base.Get());
  EXPECT_TRUE(settings.Initialized());
  EXPECT_EQ(settings.BaseIntf(), base.Get());
  EXPECT_TRUE(fLoader.errorLog.isEmpty());
  // A flag may start out true, and then the first write proves nothing. Going on to false and back
  // to true makes each flag change both ways.
  for (const bool value : {true, false, true}) {
    for (const auto& flag : kFlags) {
      flag.write(settings, value);
      EXPECT_EQ(flag.read(settings), value) << flag.name;
    }
  }
  settings.SetUserAgent(QStringLiteral("Quillmere/1.0"));
  EXPECT_EQ(settings.UserAgent(), QStringLiteral("Quillmere/1.0"));
  // 0x41 has two separate bits set, so a value cut down to a single flag would not come back
  // equal.
  settings.SetHiddenPdfToolbarItems(0x41);
  EXPECT_EQ(settings.HiddenPdfToolbarItems(), 0x41u);
}

TEST_F(WVSettingsWrapper, WithoutTheFourthVersionItsSettingsReadFalseAndTheirWritesAreDropped) {
  OfferVersions(TVersionedKind::Settings, 7, 4);
  const auto base = Settings();
  ASSERT_TRUE(base);
  TCoreWebView2Settings settings(base.Get());
  // The chain stops at the refused version 4: 5 to 7 stay unasked.
  ASSERT_EQ(fLoader.errorLog.size(), 1);
  // Calling first() needs a non-empty list, which the assertion on the size has ensured.
  EXPECT_TRUE(fLoader.errorLog.first().contains(com::GuidToString(webview2::ICoreWebView2Settings4::kIid)));
  // Drops the calls made while the browser and wrapper were set up, so the checks below see just
  // the reads and writes of this test.
  Runtime().clearCallLog();
  for (const auto& flag : kFlags) {
    flag.write(settings, true);
    // Version 3 gives true, since 3 < 4. Versions 4, 5 and 6 give false, although the runtime
    // would still offer 5 and 6.
    EXPECT_EQ(flag.read(settings), flag.version < 4) << flag.name;
  }
  settings.SetHiddenPdfToolbarItems(1);
  EXPECT_EQ(settings.HiddenPdfToolbarItems(), 0u);
  settings.SetUserAgent(QStringLiteral("Agent/2"));
  EXPECT_EQ(settings.UserAgent(), QStringLiteral("Agent/2"));
  // Reading false could also come from the read side alone; the log shows that the write itself
  // never reached the runtime.
  const QStringList calls = Calls(kSettings);
  for (const char* dropped : {"put_IsPasswordAutosaveEnabled", "put_IsGeneralAutofillEnabled", "put_IsPinchZoomEnabled",
                              "put_IsSwipeNavigationEnabled", "put_HiddenPdfToolbarItems"})
    EXPECT_FALSE(calls.contains(QLatin1String(dropped))) << dropped;
  // These two show that the log does record writes, so the absences above mean something.
  EXPECT_TRUE(calls.contains(QStringLiteral("put_AreBrowserAcceleratorKeysEnabled")));
  EXPECT_TRUE(calls.contains(QStringLiteral("put_UserAgent")));
}

TEST_F(WVSettingsWrapper, AnEmptyUserAgentReachesTheRuntimeAsAnEmptyText) {
  const auto base = Settings();
  ASSERT_TRUE(base);
  TCoreWebView2Settings settings(base.Get());
  // The user agent must start non-empty, or the empty reading at the end would not prove that the
  // write took effect.
  ASSERT_FALSE(settings.UserAgent().isEmpty());
  Runtime().clearCallLog();
  settings.SetUserAgent(QString());
  // The stand-in refuses a missing text: the write is logged only for a real "".
  EXPECT_EQ(Calls(kSettings), QStringList{QStringLiteral("put_UserAgent")});
  // LastArguments also gives an empty text when no call was logged, so this check relies on the
  // one before it.
  EXPECT_EQ(LastArguments(kSettings, QStringLiteral("put_UserAgent")).value(u"value").toString(),
            QString());
  EXPECT_TRUE(settings.UserAgent().isEmpty());
}

}  // namespace

/*
 * Drives the print settings, controller options and profile wrappers against a runtime whose call
 * log the tests can read. The fixture makes the real interface objects and each test puts a
 * wrapper around one, then checks both what the wrapper answers and which calls reached the
 * runtime. That log and the loader's error log are shared state, so a test that counts calls
 * clears the call log just before the step it measures. Wrappers are also built over nullptr,
 * where reads must give defaults and writes must leave the log empty.
 */
#include "webview2/uWVCoreWebView2ControllerOptions.h"
#include "webview2/uWVCoreWebView2PrintSettings.h"
#include "webview2/uWVCoreWebView2Profile.h"

#include "webview2/WVWrapperBrowsers.h"

namespace {

using webview2::TVersionedKind;
using webview2test::As;
using webview2test::Runtime;

// These interface names are the filter handed to Calls and LastArguments, so they must match the
// names under which the runtime logs its calls.
constexpr QLatin1StringView kPrintSettings("ICoreWebView2PrintSettings");
constexpr QLatin1StringView kOptions("ICoreWebView2ControllerOptions");
constexpr QLatin1StringView kProfile("ICoreWebView2Profile");
// 1970-01-01 and 1970-01-02 as days since 1899-12-30.
constexpr double kUnixDay = 25569.0;

class WVProfileWrappers : public webview2test::WVWrapperBrowsers {
 protected:
  // Gives an empty pointer when the environment does not offer its sixth version, so callers
  // assert on the result before wrapping it. The check inside is an EXPECT because a gtest ASSERT
  // cannot be used in a function that returns a value.
  com::TComPtr<webview2::ICoreWebView2PrintSettings> PrintSettings() {
    com::TComPtr<webview2::ICoreWebView2PrintSettings> settings;
    if (const auto environment = As<webview2::ICoreWebView2Environment6>(Environment())) {
      EXPECT_EQ(environment->CreatePrintSettings(settings.Put()), com::S_OK);
    }
    return settings;
  }
  // Each call creates a separate options object, which the test that swaps one base for another
  // relies on. Without the tenth environment version the result is empty.
  com::TComPtr<webview2::ICoreWebView2ControllerOptions> Options() {
    com::TComPtr<webview2::ICoreWebView2ControllerOptions> options;
    if (const auto environment = As<webview2::ICoreWebView2Environment10>(Environment())) {
      EXPECT_EQ(environment->CreateCoreWebView2ControllerOptions(options.Put()), com::S_OK);
    }
    return options;
  }
  // The profile of a new browser, as its core web view's thirteenth version gives it.
  com::TComPtr<webview2::ICoreWebView2Profile> Profile() {
    com::TComPtr<webview2::ICoreWebView2Profile> profile;
    // The browser is stored in the fixture before its view is asked for, so it outlives this call
    // and the returned profile still has its browser. A second call replaces the earlier one.
    fBrowser = Browser();
    if (const auto view = As<webview2::ICoreWebView2_13>(fBrowser.webView)) {
      EXPECT_EQ(view->get_Profile(profile.Put()), com::S_OK);
    }
    return profile;
  }

  webview2test::TBrowser fBrowser;
};

// No browser or environment is made here, so the whole call log must stay empty, not only the
// entries of one interface.
TEST_F(WVProfileWrappers, PrintSettingsOverNothingReadZeroAndEmptyAndDropWrites) {
  TCoreWebView2PrintSettings settings(nullptr);
  EXPECT_FALSE(settings.Initialized());
  // These writes have no object to land on. The reads below would show 8.5, 1.0 or 1 if the
  // wrapper kept a copy of its own.
  settings.SetPageWidth(8.5);
  settings.SetMarginTop(1.0);
  settings.SetOrientation(1);
  settings.SetHeaderTitle(QStringLiteral("Title"));
  settings.SetShouldPrintBackgrounds(true);
  for (const double value : {settings.ScaleFactor(), settings.PageWidth(), settings.PageHeight(), settings.MarginTop(),
                             settings.MarginBottom(), settings.MarginLeft(), settings.MarginRight()})
    EXPECT_EQ(value, 0.0);
  EXPECT_EQ(settings.Orientation(), 0);
  EXPECT_TRUE(settings.HeaderTitle().isEmpty());
  EXPECT_TRUE(settings.FooterUri().isEmpty());
  EXPECT_FALSE(settings.ShouldPrintBackgrounds());
  EXPECT_FALSE(settings.ShouldPrintSelectionOnly());
  EXPECT_FALSE(settings.ShouldPrintHeaderAndFooter());
  EXPECT_TRUE(CallLog().isEmpty());
}

TEST_F(WVProfileWrappers, AllThirteenPrintSettingsRoundTrip) {
  const auto base = PrintSettings();
  ASSERT_TRUE(base);
  TCoreWebView2PrintSettings settings(base.Get());
  EXPECT_TRUE(settings.Initialized());
  EXPECT_EQ(settings.BaseIntf(), base.Get());
  // Empties the log so that the count of 13 below covers the setters alone.
  Runtime().clearCallLog();
  settings.SetOrientation(1);
  settings.SetScaleFactor(0.75);
  settings.SetPageWidth(11.0);
  settings.SetPageHeight(8.5);
  // The four margins differ, so a setter or getter wired to the wrong side would show. They are
  // powers of two, which a double holds exactly, so plain equality is enough.
  settings.SetMarginTop(0.5);
  settings.SetMarginBottom(0.25);
  settings.SetMarginLeft(0.125);
  settings.SetMarginRight(0.0625);
  settings.SetShouldPrintBackgrounds(true);
  settings.SetShouldPrintSelectionOnly(true);
  settings.SetShouldPrintHeaderAndFooter(true);
  settings.SetHeaderTitle(QStringLiteral("Quarterly — résumé"));
  settings.SetFooterUri(QStringLiteral("https://example.test/page"));
  // One runtime call for each of the thirteen setters. The count is taken before the getters run,
  // so reads cannot add to it.
  EXPECT_EQ(Calls(kPrintSettings).size(), 13);
  EXPECT_EQ(settings.Orientation(), 1);
  EXPECT_EQ(settings.ScaleFactor(), 0.75);
  EXPECT_EQ(settings.PageWidth(), 11.0);
  EXPECT_EQ(settings.PageHeight(), 8.5);
  EXPECT_EQ(settings.MarginTop(), 0.5);
  EXPECT_EQ(settings.MarginBottom(), 0.25);
  EXPECT_EQ(settings.MarginLeft(), 0.125);
  EXPECT_EQ(settings.MarginRight(), 0.0625);
  EXPECT_TRUE(settings.ShouldPrintBackgrounds());
  EXPECT_TRUE(settings.ShouldPrintSelectionOnly());
  EXPECT_TRUE(settings.ShouldPrintHeaderAndFooter());
  EXPECT_EQ(settings.HeaderTitle(), QStringLiteral("Quarterly — résumé"));
  EXPECT_EQ(settings.FooterUri(), QStringLiteral("https://example.test/page"));
  // Clearing a text hands the runtime "" and reads back empty.
  settings.SetHeaderTitle(QString());
  EXPECT_TRUE(settings.HeaderTitle().isEmpty());
  EXPECT_EQ(LastArguments(kPrintSettings, QStringLiteral("put_HeaderTitle")).value(u"value").toString(), QString());
}

TEST_F(WVProfileWrappers, ControllerOptionsCarryTheProfileNameAndPrivateFlagAndTakeANewObject) {
  const auto first = Options();
  const auto second = Options();
  // Two live objects are needed: one takes values and the other stays untouched until the swap.
  ASSERT_TRUE(first && second);
  TCoreWebView2ControllerOptions options(first.Get());
  EXPECT_TRUE(options.Initialized());
  options.SetProfileName(QStringLiteral("Work_2"));
  options.SetIsInPrivateModeEnabled(true);
  EXPECT_EQ(options.ProfileName(), QStringLiteral("Work_2"));
  EXPECT_TRUE(options.IsInPrivateModeEnabled());

  options.SetBaseIntf(second.Get());
  EXPECT_EQ(options.BaseIntf(), second.Get());
  // The second object was never written to, so empty and false prove that the wrapper reads from
  // its current base and carries nothing over from the first.
  EXPECT_TRUE(options.ProfileName().isEmpty());
  EXPECT_FALSE(options.IsInPrivateModeEnabled());
  options.SetProfileName(QStringLiteral("Home"));
  // The first object keeps what it was given.
  TCoreWebView2ControllerOptions earlier(first.Get());
  EXPECT_EQ(earlier.ProfileName(), QStringLiteral("Work_2"));
  EXPECT_EQ(options.ProfileName(), QStringLiteral("Home"));

  options.SetBaseIntf(nullptr);
  EXPECT_FALSE(options.Initialized());
  EXPECT_TRUE(options.ProfileName().isEmpty());
  // Cleared after the base is taken away, so an entry found afterwards could only come from the
  // write that should be dropped.
  Runtime().clearCallLog();
  options.SetIsInPrivateModeEnabled(true);
  EXPECT_TRUE(Calls(kOptions).isEmpty());
}

TEST_F(WVProfileWrappers, AProfileReadsItsValuesAndClearsItsData) {
  const auto base = Profile();
  ASSERT_TRUE(base);
  TCoreWebView2Profile profile(base.Get());
  EXPECT_TRUE(profile.Initialized());
  // With the second profile version on offer nothing is logged. The test that limits the profile
  // to version one expects exactly one entry here.
  EXPECT_TRUE(fLoader.errorLog.isEmpty());
  EXPECT_FALSE(profile.ProfileName().isEmpty());
  EXPECT_FALSE(profile.ProfilePath().isEmpty());
  EXPECT_FALSE(profile.IsInPrivateModeEnabled());
  const QString folder = fFolder.filePath(QStringLiteral("downloads"));
  profile.SetDefaultDownloadFolderPath(folder);
  EXPECT_EQ(profile.DefaultDownloadFolderPath(), folder);
  profile.SetPreferredColorScheme(2);
  EXPECT_EQ(profile.PreferredColorScheme(), 2);

  // The handler counts through a reference to this local, so the test has to wait for the
  // completions before it leaves the scope.
  int completions = 0;
  const auto handler = com::MakeComObject<webview2test::TClearBrowsingDataCompleted>([&](webview2::HRESULT aResult) {
    EXPECT_EQ(aResult, com::S_OK);
    ++completions;
    return com::S_OK;
  });
  Runtime().clearCallLog();
  EXPECT_TRUE(profile.ClearBrowsingData(0x1, handler.Get()));
  EXPECT_TRUE(profile.ClearBrowsingDataInTimeRange(0x1, kUnixDay, kUnixDay + 1.0, handler.Get()));
  EXPECT_TRUE(profile.ClearBrowsingDataAll(handler.Get()));
  // The times went in as days and come out as seconds: day 25569 becomes 0 and day 25570 becomes
  // 86400.
  const QJsonObject range = LastArguments(kProfile, QStringLiteral("ClearBrowsingDataInTimeRange"));
  EXPECT_EQ(range.value(u"startTime").toDouble(), 0.0);
  EXPECT_EQ(range.value(u"endTime").toDouble(), 86400.0);
  // One handler serves three requests, so the count must reach 3. The pump runs until then or
  // until its time limit, which makes the expectation fail.
  EXPECT_TRUE(win::RunUntil([&] { return completions == 3; }, webview2test::kPumpMs));

  // A nil handler, or a time that is no date-time, is refused before the runtime.
  Runtime().clearCallLog();
  EXPECT_FALSE(profile.ClearBrowsingData(0x1, nullptr));
  EXPECT_FALSE(profile.ClearBrowsingDataInTimeRange(0x1, kUnixDay, kUnixDay + 1.0, nullptr));
  EXPECT_FALSE(profile.ClearBrowsingDataAll(nullptr));
  // Each bad time is paired with a valid one, NaN as the start and 1e300 as the end, so both
  // arguments are shown to be checked on their own.
  EXPECT_FALSE(profile.ClearBrowsingDataInTimeRange(0x1, std::nan(""), kUnixDay, handler.Get()));
  EXPECT_FALSE(profile.ClearBrowsingDataInTimeRange(0x1, kUnixDay, 1e300, handler.Get()));
  EXPECT_TRUE(Calls(kProfile).isEmpty());
}

TEST_F(WVProfileWrappers, TimesBecomeWholeUtcSecondsSince1970) {
  const auto base = Profile();
  ASSERT_TRUE(base);
  TCoreWebView2Profile profile(base.Get());
  const auto handler = com::MakeComObject<webview2test::TClearBrowsingDataCompleted>(
      [](webview2::HRESULT) { return com::S_OK; });
  struct TCase {
    double dateTime;
    double seconds;
  };
  // Noon of 1970-01-01; 2000-01-01 00:00:00 (36526); one second into 1970 plus a
  // fraction; 1899-12-29 06:00 (the day counts back, its time forward).
  const TCase cases[] = {{kUnixDay + 0.5, 43200.0},
                         {36526.0, 946684800.0},
                         {kUnixDay + 1.4 / 86400.0, 1.0},
                         {-1.25, (-1.0 + 0.25 - kUnixDay) * 86400.0}};
  for (const auto& item : cases) {
    // An ASSERT, because after a refused call LastArguments could not show this case's times. The
    // same value serves as start and end, and the start is compared: 36526 - 25569 = 10957 days,
    // times 86400 is 946684800.
    ASSERT_TRUE(profile.ClearBrowsingDataInTimeRange(0x1, item.dateTime, item.dateTime, handler.Get()))
        << item.dateTime;
    const QJsonObject range = LastArguments(kProfile, QStringLiteral("ClearBrowsingDataInTimeRange"));
    EXPECT_EQ(range.value(u"startTime").toDouble(), item.seconds) << item.dateTime;
  }
}

TEST_F(WVProfileWrappers, WithoutTheSecondVersionAProfileReadsButClearsNothing) {
  // The limit has to be set before the profile is made and wrapped, since the wrapper looks for
  // the second version when it is constructed.
  OfferVersions(TVersionedKind::Profile, 1);
  const auto base = Profile();
  ASSERT_TRUE(base);
  TCoreWebView2Profile profile(base.Get());
  // Stops the test if the log is empty, because first() needs an entry to read.
  ASSERT_EQ(fLoader.errorLog.size(), 1);
  EXPECT_TRUE(fLoader.errorLog.first().contains(com::GuidToString(webview2::ICoreWebView2Profile2::kIid)));
  const auto handler = com::MakeComObject<webview2test::TClearBrowsingDataCompleted>(
      [](webview2::HRESULT) { return com::S_OK; });
  Runtime().clearCallLog();
  EXPECT_FALSE(profile.ClearBrowsingData(0x1, handler.Get()));
  EXPECT_FALSE(profile.ClearBrowsingDataInTimeRange(0x1, kUnixDay, kUnixDay + 1.0, handler.Get()));
  EXPECT_FALSE(profile.ClearBrowsingDataAll(handler.Get()));
  EXPECT_TRUE(Calls(kProfile).isEmpty());
  // Names, paths and the colour scheme still work, so the missing second version costs the wrapper
  // only its clearing methods.
  EXPECT_FALSE(profile.ProfileName().isEmpty());
  EXPECT_FALSE(profile.ProfilePath().isEmpty());
  profile.SetPreferredColorScheme(1);
  EXPECT_EQ(profile.PreferredColorScheme(), 1);
}

TEST_F(WVProfileWrappers, AProfileWrapperOverNothingReadsEmptyAndClearsNothing) {
  TCoreWebView2Profile profile(nullptr);
  const auto handler = com::MakeComObject<webview2test::TClearBrowsingDataCompleted>(
      [](webview2::HRESULT) { return com::S_OK; });
  EXPECT_FALSE(profile.Initialized());
  EXPECT_TRUE(profile.ProfileName().isEmpty());
  EXPECT_TRUE(profile.ProfilePath().isEmpty());
  EXPECT_TRUE(profile.DefaultDownloadFolderPath().isEmpty());
  EXPECT_FALSE(profile.IsInPrivateModeEnabled());
  EXPECT_EQ(profile.PreferredColorScheme(), 0);
  profile.SetPreferredColorScheme(1);
  // The handler is valid here, so the refusal comes from the missing profile and not from the
  // handler check.
  EXPECT_FALSE(profile.ClearBrowsingDataAll(handler.Get()));
  EXPECT_TRUE(CallLog().isEmpty());
}

}  // namespace

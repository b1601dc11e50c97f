// The settings handed to the browser components, on recording fakes of the two
// components: what each setting becomes, in which order, and when the Chromium
// preferences are pushed to a live browser.
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>

#include "FetchManagerHarness.h"
#include "foundation/uCharSetList.h"
#include "foundation/uGlobalVarInitialization.h"
#include "service/manager/uBrowserEngineLinks.h"
#include "service/manager/uDownloadManager.h"

namespace {

QString Num(int aValue) { return QString::number(aValue); }
QString Flag(bool aValue) { return aValue ? QStringLiteral("true") : QStringLiteral("false"); }

// Writes each setter call as "Name=value" into one list, so a test can check both the order of the
// calls and their values. Enumerations are logged as their numbers and booleans as true or false.
class TRecordingChromium final : public IChromiumBrowserConfig {
 public:
  void SetDefaultEncoding(const QString& aValue) override { Log("DefaultEncoding", aValue); }
  void SetJavascript(TCefState aValue) override { Log("Javascript", Num(int(aValue))); }
  void SetImageLoading(TCefState aValue) override { Log("ImageLoading", Num(int(aValue))); }
  void SetWebgl(TCefState aValue) override { Log("Webgl", Num(int(aValue))); }
  void SetOptionsAcceptLanguageList(const QString& aValue) override { Log("Options.AcceptLanguageList", aValue); }
  // Logged in hexadecimal without a prefix, so 0xFFFFFFFF reads "ffffffff".
  void SetBackgroundColor(quint32 aValue) override { Log("BackgroundColor", QString::number(aValue, 16)); }
  void SetStandardFontFamily(const QString& aValue) override { Log("StandardFontFamily", aValue); }
  void SetCursiveFontFamily(const QString& aValue) override { Log("CursiveFontFamily", aValue); }
  void SetSansSerifFontFamily(const QString& aValue) override { Log("SansSerifFontFamily", aValue); }
  void SetMinimumLogicalFontSize(int aValue) override { Log("MinimumLogicalFontSize", Num(aValue)); }
  void SetFantasyFontFamily(const QString& aValue) override { Log("FantasyFontFamily", aValue); }
  void SetSerifFontFamily(const QString& aValue) override { Log("SerifFontFamily", aValue); }
  void SetDefaultFixedFontSize(int aValue) override { Log("DefaultFixedFontSize", Num(aValue)); }
  void SetDefaultFontSize(int aValue) override { Log("DefaultFontSize", Num(aValue)); }
  void SetRemoteFonts(TCefState aValue) override { Log("RemoteFonts", Num(int(aValue))); }
  void SetFixedFontFamily(const QString& aValue) override { Log("FixedFontFamily", aValue); }
  void SetMinimumFontSize(int aValue) override { Log("MinimumFontSize", Num(aValue)); }
  void SetPDFPrintOptions(const TCefPdfPrintSettings& aValue) override {
    // The whole record is kept because the log line holds just the page size; the margin checks
    // read it from here.
    Print = aValue;
    Log("PDFPrintOptions", Num(aValue.page_width) + QLatin1Char('x') + Num(aValue.page_height));
  }
  void SetProxy(const TCefProxySettings& aValue) override {
    Proxy = aValue;
    // The order is type, scheme, server:port, then user name and password in quotes, so that empty
    // ones still show as ''. Those last two go into one arg call, which replaces both at once; a
    // user name containing %6 would not be taken for the password's place.
    Log("Proxy", QStringLiteral("%1 %2 %3:%4 '%5' '%6'")
                     .arg(aValue.ProxyType)
                     .arg(int(aValue.ProxyScheme))
                     .arg(aValue.ProxyServer)
                     .arg(aValue.ProxyPort)
                     .arg(aValue.ProxyUsername, aValue.ProxyPassword));
  }
  void SetBlock3rdPartyCookies(bool aValue) override { Log("Block3rdPartyCookies", Flag(aValue)); }
  void SetSendReferrer(bool aValue) override { Log("SendReferrer", Flag(aValue)); }
  void SetHyperlinkAuditing(bool aValue) override { Log("HyperlinkAuditing", Flag(aValue)); }
  // An empty name with an empty value is logged as ":", which is how the test recognises a cleared
  // header.
  void SetCustomHeader(const QString& aName, const QString& aValue) override {
    Log("CustomHeader", aName + QLatin1Char(':') + aValue);
  }
  void SetDoNotTrack(bool aValue) override { Log("DoNotTrack", Flag(aValue)); }
  void SetWebRTCIPHandlingPolicy(TCefWebRTCHandlingPolicy aValue) override {
    Log("WebRTCIPHandlingPolicy", Num(int(aValue)));
  }
  void SetWebRTCMultipleRoutes(TCefState aValue) override { Log("WebRTCMultipleRoutes", Num(int(aValue))); }
  void SetWebRTCNonproxiedUDP(TCefState aValue) override { Log("WebRTCNonproxiedUDP", Num(int(aValue))); }
  void SetSpellChecking(bool aValue) override { Log("SpellChecking", Flag(aValue)); }
  void SetSpellCheckerDicts(const QString& aValue) override { Log("SpellCheckerDicts", aValue); }
  void SetAcceptLanguageList(const QString& aValue) override { Log("AcceptLanguageList", aValue); }
  void SetQuicAllowed(bool aValue) override { Log("QuicAllowed", Flag(aValue)); }
  void SetNetworkPredictions(TCefNetworkPredictionOptions aValue) override {
    Log("NetworkPredictions", Num(int(aValue)));
  }
  // The value is empty, so the entry reads "UpdatePreferences=" with nothing after the sign.
  void UpdatePreferences() override { Log("UpdatePreferences", QString()); }

  // The last value set of a property; "-" when it was never set.
  QString Value(const char* aName) const {
    // Searches backwards so that the latest call wins when a browser is configured more than once.
    // The '=' in the prefix keeps a name from matching a longer one that begins with it, and
    // section returns everything after the first '=', even if the value contains another. A
    // property set to an empty string gives an empty string, not "-".
    for (qsizetype I = Calls.size() - 1; I >= 0; --I)
      if (Calls[I].startsWith(QLatin1String(aName) + QLatin1Char('='))) return Calls[I].section(QLatin1Char('='), 1);
    return QStringLiteral("-");
  }

  // Grows with every configuration run on the same object, so a test clears it or takes a new
  // recorder when it needs a single run.
  QStringList Calls;
  TCefPdfPrintSettings Print;
  TCefProxySettings Proxy;

 private:
  void Log(const char* aName, const QString& aValue) {
    Calls.append(QLatin1String(aName) + QLatin1Char('=') + aValue);
  }
};

// Keeps the last value of each setting and not the order of the calls.
class TRecordingWebView2 final : public IWebView2BrowserConfig {
 public:
  void SetScriptEnabled(bool aValue) override { Script = Flag(aValue); }
  void SetIsPasswordAutosaveEnabled(bool aValue) override { PasswordAutosave = aValue; }
  void SetIsGeneralAutofillEnabled(bool aValue) override { GeneralAutofill = aValue; }
  void SetUserAgent(const QString& aValue) override { UserAgent = aValue; }

  // A text instead of a bool, so that a setter never called can be told from one called with
  // false.
  QString Script = QStringLiteral("untouched");
  // Starts as false, so the test's expectation of true is met only if the setter was called.
  bool PasswordAutosave = false;
  bool GeneralAutofill = false;
  QString UserAgent;
};

// Googletest builds a new fixture for each test, so settings made in one test do not reach the
// next through this object.
class BrowserEngineConfig : public testing::Test {
 protected:
  // Started: the setters refuse while the service object starts up.
  void SetUp() override { ASSERT_EQ(Manager.Status(), 0); }
  // Googletest runs this even when the assertion in SetUp fails, so the harness is stopped in that
  // case too.
  void TearDown() override { FHarness.Stop(); }
  // Must stay declared above Manager: members are initialised in declaration order, and Manager's
  // initialiser calls Start() on this one.
  TFetchManagerHarness FHarness;
  TDownloadManager& Manager = FHarness.Start();
};

TEST_F(BrowserEngineConfig, ChromiumGetsEverySettingInItsOrderAndThePushOnlyOnUpdate) {
  TRecordingChromium Browser;
  Manager.CopyCEFWebBrowserConfig(&Browser, false);
  // Keeps the part before the '=', so the order can be compared without depending on the values.
  const QStringList Names = [&] {
    QStringList List;
    for (const QString& Call : Browser.Calls) List.append(Call.section(QLatin1Char('='), 0, 0));
    return List;
  }();
  // Comparing the complete list also catches a missing, repeated or additional setter.
  // UpdatePreferences is absent from it, which shows that passing false pushes nothing.
  EXPECT_EQ(Names, QStringList({"DefaultEncoding", "Javascript", "ImageLoading", "Webgl",
                                "Options.AcceptLanguageList", "BackgroundColor", "StandardFontFamily",
                                "CursiveFontFamily", "SansSerifFontFamily", "MinimumLogicalFontSize",
                                "FantasyFontFamily", "SerifFontFamily", "DefaultFixedFontSize", "DefaultFontSize",
                                "RemoteFonts", "FixedFontFamily", "MinimumFontSize", "PDFPrintOptions", "Proxy",
                                "Block3rdPartyCookies", "SendReferrer", "HyperlinkAuditing", "CustomHeader",
                                "DoNotTrack", "WebRTCIPHandlingPolicy", "WebRTCMultipleRoutes",
                                "WebRTCNonproxiedUDP", "SpellChecking", "SpellCheckerDicts", "AcceptLanguageList",
                                "QuicAllowed", "NetworkPredictions"}));
  // No setter has run yet in this test, so this is the colour of a freshly started manager.
  EXPECT_EQ(Browser.Value("BackgroundColor"), QStringLiteral("ffffffff"));
  // Emptied so that the last entry below can come only from the second run.
  Browser.Calls.clear();
  Manager.CopyCEFWebBrowserConfig(&Browser, true);
  // The push has to be the last call, as a setting made after it would not be part of it.
  EXPECT_EQ(Browser.Calls.last(), QStringLiteral("UpdatePreferences="));
  // A null browser must be accepted; the check is simply that the call returns.
  Manager.CopyCEFWebBrowserConfig(nullptr, true);
}

// Runs each conversion through the same manager, so a setting made by one case is still in force
// in the later ones. A case has to set again whatever an earlier one changed and its result
// depends on.
TEST_F(BrowserEngineConfig, ChromiumConversions) {
  struct TCase {
    const char* Name;
    // Receives the manager as a parameter, so the functions in the table need no captures.
    std::function<void(TDownloadManager&)> Set;
    const char* Property;
    // Compared with the recorder's text, so numbers and enumerations are written as strings here.
    QString Expected;
  };
  // Most rows probe the edges of a setting. The encoding index counts from one, with 0 for an
  // empty name, so 1 gives row 0 of the character set list. Values out of range fall back: script
  // 3 becomes 0 and WebRTC policy 4 becomes 0, while policy 3 is kept. Paper 5 is A4, 210 by 297
  // mm given in thousandths of a millimetre, and the unknown paper 99 gives a size of zero.
  const TCase Cases[] = {
      {"encoding 0 is the runtime's", [](TDownloadManager& M) { M.SetCEFWBdefault_encoding(0); }, "DefaultEncoding",
       QString()},
      {"encoding 1 is the first row", [](TDownloadManager& M) { M.SetCEFWBdefault_encoding(1); }, "DefaultEncoding",
       GlobalCharSetList->GetNameByCharSet(0)},
      {"script 0 is the default", [](TDownloadManager& M) { M.SetCEFWBJavascript(0); }, "Javascript", "0"},
      {"script 3 is the default", [](TDownloadManager& M) { M.SetCEFWBJavascript(3); }, "Javascript", "0"},
      {"script 2 is disabled", [](TDownloadManager& M) { M.SetCEFWBJavascript(2); }, "Javascript", "2"},
      {"A4", [](TDownloadManager& M) { M.SetCEFWBpage_size(5); }, "PDFPrintOptions", "210000x297000"},
      {"no such paper", [](TDownloadManager& M) { M.SetCEFWBpage_size(99); }, "PDFPrintOptions", "0x0"},
      {"WebRTC policy 4 is the default", [](TDownloadManager& M) { M.SetCEFWBWebRTCIPHandlingPolicy(4); },
       "WebRTCIPHandlingPolicy", "0"},
      {"WebRTC policy 3 stays", [](TDownloadManager& M) { M.SetCEFWBWebRTCIPHandlingPolicy(3); },
       "WebRTCIPHandlingPolicy", "3"},
      {"prediction on is Wi-Fi only", [](TDownloadManager& M) { M.SetCEFWBNetworkPrediction(true); },
       "NetworkPredictions", "1"},
      {"prediction off is never", [](TDownloadManager& M) { M.SetCEFWBNetworkPrediction(false); },
       "NetworkPredictions", "2"},
      {"Do Not Track on", [](TDownloadManager& M) { M.SetCEFWBDoNotTrack(true); }, "CustomHeader", "DNT:1"},
      {"Do Not Track off clears the header", [](TDownloadManager& M) { M.SetCEFWBDoNotTrack(false); },
       "CustomHeader", ":"},
      {"Tor proxy", [](TDownloadManager& M) {
         // Type 100 is expected to come out as type 3 with scheme 2 at localhost:9050. The server,
         // port and user name are filled in to show that they do not leak into the result, and the
         // 9999 does not appear there either.
         M.SetCEFWBProxyType(100);
         M.SetCEFWBProxyServer(QStringLiteral("proxy.test"));
         M.SetCEFWBProxyPort(3128);
         M.SetCEFWBProxyUsername(QStringLiteral("me"));
         M.SetTORProxyPort(9999);
       }, "Proxy", "3 2 localhost:9050 '' ''"},
      {"scheme 7 is http", [](TDownloadManager& M) {
         // The unknown scheme 7 falls back to 0, while the server and port are passed on as set.
         M.SetCEFWBProxyType(3);
         M.SetCEFWBProxyScheme(7);
         M.SetCEFWBProxyServer(QStringLiteral("proxy.test"));
         M.SetCEFWBProxyPort(3128);
         // Resets the "me" left in the manager by the case before, as this case expects an empty
         // user name.
         M.SetCEFWBProxyUsername(QString());
       }, "Proxy", "3 0 proxy.test:3128 '' ''"},
  };
  for (const TCase& Case : Cases) {
    Case.Set(Manager);
    // A new recorder for each case keeps Value from finding an entry of an earlier one.
    TRecordingChromium Browser;
    Manager.CopyCEFWebBrowserConfig(&Browser, false);
    EXPECT_EQ(Browser.Value(Case.Property), Case.Expected) << Case.Name;
  }
  // Margins are tested outside the table because the logged text does not contain them. The
  // unknown type 9 falls back to the default margin.
  Manager.SetCEFWBmargin_type(9);
  TRecordingChromium Browser;
  Manager.CopyCEFWebBrowserConfig(&Browser, false);
  EXPECT_EQ(Browser.Print.margin_type, TCefPdfPrintMarginType::PDF_PRINT_MARGIN_DEFAULT);
  // A known type is kept. The same recorder can be used again, because Print is overwritten by
  // each run.
  Manager.SetCEFWBmargin_type(2);
  Manager.CopyCEFWebBrowserConfig(&Browser, false);
  EXPECT_EQ(Browser.Print.margin_type, TCefPdfPrintMarginType::PDF_PRINT_MARGIN_MINIMUM);
}

TEST_F(BrowserEngineConfig, WebView2ScriptAutofillAndUserAgent) {
  // Stored first because two of the cases fall back to it.
  Manager.SetWV2WBOrigUserAgent(QStringLiteral("engine's own"));
  struct TCase {
    const char* Name;
    int Script;
    int UserAgentIdx;
    QString UserAgent;
    QString ExpectedScript;
    QString ExpectedUserAgent;
  };
  // With index 1 the custom agent is used, unless it is empty as in the second row, where the
  // engine's own takes its place. With index 5 the engine's own is used although "mine" is set.
  // Script 0 must not call the setter at all, so the recorder still says "untouched".
  const TCase Cases[] = {
      {"script 0 leaves it", 0, 1, QStringLiteral("mine"), QStringLiteral("untouched"), QStringLiteral("mine")},
      {"script 1 enables", 1, 1, QString(), QStringLiteral("true"), QStringLiteral("engine's own")},
      {"script 2 disables; the engine's entry wins", 2, 5, QStringLiteral("mine"), QStringLiteral("false"),
       QStringLiteral("engine's own")},
  };
  for (const TCase& Case : Cases) {
    Manager.SetWV2WBJavascript(Case.Script);
    Manager.SetWV2WBUserAgentIdx(Case.UserAgentIdx);
    Manager.SetWV2WBUserAgent(Case.UserAgent);
    // The two autofill switches get opposite values, so mixing them up would fail both
    // expectations below.
    Manager.SetWV2WBLoginInfoAutoFill(true);
    Manager.SetWV2WBGenericInfoAutoFill(false);
    // Created anew for each case, so that "untouched" is the starting text every time.
    TRecordingWebView2 Browser;
    Manager.CopyWV2WebBrowserConfig(&Browser);
    EXPECT_EQ(Browser.Script, Case.ExpectedScript) << Case.Name;
    EXPECT_EQ(Browser.UserAgent, Case.ExpectedUserAgent) << Case.Name;
    EXPECT_TRUE(Browser.PasswordAutosave);
    EXPECT_FALSE(Browser.GeneralAutofill);
  }
  // As with Chromium, a null browser must simply be accepted.
  Manager.CopyWV2WebBrowserConfig(nullptr);
}

}  // namespace

#include <gtest/gtest.h>

#include "ConfigRecordsFixture.h"

using namespace Qt::StringLiterals;
using config_records_test::ConfigRecords;

TEST_F(ConfigRecords, WebView2Defaults) {
  using R = TWV2BrowserCfg;
  R Config;
  recordtest::ExpectFieldsAfter<R>(
      Config,
      {FIELD(R, OrigUserAgent, QString()),
       FIELD(R, JavaScript, 0),
       FIELD(R, AutoplayPolicy, 0),
       FIELD(R, EnableGPU, true),
       FIELD(R, SmartScreenProtection, true),
       FIELD(R, DarkMode, false),
       FIELD(R, GPURasterizer, false),
       FIELD(R, LazyImageLoading, false),
       FIELD(R, OverlayScrollBars, false),
       FIELD(R, ProxyType, 2),
       FIELD(R, ProxyPort, 80),
       FIELD(R, ProxyScheme, 0),
       FIELD(R, ProxyServer, QString()),
       FIELD(R, UserAgentIdx, 5),
       FIELD(R, UserAgent, QString()),
       FIELD(R, LoginInfoAutoFill, true),
       FIELD(R, GenericInfoAutoFill, true),
       FIELD(R, landscape, false),
       FIELD(R, page_size, 0),
       FIELD(R, margin_top, 0),
       FIELD(R, margin_right, 0),
       FIELD(R, margin_bottom, 0),
       FIELD(R, margin_left, 0),
       FIELD(R, backgrounds_enabled, false),
       FIELD(R, header_footer_enabled, false),
       FIELD(R, print_selection, false),
       FIELD(R, scale_factor, 100),
       FIELD(R, FilterCookies, 0),
       FIELD(R, DeleteCacheFreq, 0),
       FIELD(R, LastDeleteCache, 0.0),
       FIELD(R, LastDeleteCookies, 0.0),
       FIELD(R, ProcessFailedAction, TBrowserErrorAction::beShowWarning)},
      InitWV2BrowserCfg);
}

TEST_F(ConfigRecords, InternetExplorerAndTorDefaults) {
  {
    using R = TIEWebBrowserCfg;
    R Config;
    recordtest::ExpectFieldsAfter<R>(
        Config,
        {FIELD(R, UserAgentIdx, 0), FIELD(R, UserAgent, QString()), FIELD(R, ImprovedResponsiveness, true),
         FIELD(R, DoNotTrack, true), FIELD(R, UseProxy, false), FIELD(R, ProxyPort, 80),
         FIELD(R, ProxyServer, QString()), FIELD(R, ProxyUsername, QString()), FIELD(R, ProxyPassword, QString())},
        InitIEWebBrowserCfg);
  }
  {
    using R = TTorControllerCfg;
    R Config;
    recordtest::ExpectFieldsAfter<R>(
        Config,
        {FIELD(R, ProxyPort, 80), FIELD(R, ProxyScheme, 0), FIELD(R, ProxyServer, QString()),
         FIELD(R, ProxyUsername, QString()), FIELD(R, ProxyPassword, QString()), FIELD(R, Bridges, QString()),
         FIELD(R, AllowedPorts, QString())},
        InitTorControllerCfg);
  }
}

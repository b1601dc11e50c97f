#pragma once
// The settings properties of the central service object, one line each:
//   X(type, property, storage, getter, fallback, setter)
// getter:  Plain   reads the storage without the configuration lock;
//          Locked  reads it under the lock, giving the fallback when the lock refuses;
//          Custom  is written out by hand.
// setter:  Guarded        refused while the service object is starting up;
//          Plain          no start-up guard;
//          Bounded        a plain setter that drops values below 50;
//          Unconditional  stores without comparing, so it always marks the change;
//          Custom         written out by hand; None: read-only.
// Only names that are settings of the stores or computed from them stand here.
// The getters that the settings database thread calls through ISettingsValues
// (UILangID, LastTLDCheck, LastVersionCheck, UsePhishTank) take the lock. The
// setters it calls have no start-up guard: the start-up completion asks it for its
// jobs while the status is still 1, and a date dropped then would make the public
// suffix list and version checks run at every start.

#define QUILL_DM_SETTING_PROPERTIES(X)                                                                           \
  /* downloads, history, spelling, language */                                                                 \
  X(QString, DownloadsDir, FConfig.DownloadsDir, Locked, QString(), Guarded)                                    \
  X(bool, AskForDownloadDir, FConfig.AskForDownloadDir, Locked, false, Guarded)                                 \
  X(bool, ShowDownloadForm, FConfig.ShowDownloadForm, Locked, true, Guarded)                                    \
  X(bool, LoadExternalLinks, FConfig.LoadExternalLinks, Locked, false, Plain)                                   \
  X(bool, ConfigModified, FConfig.Modified, Locked, false, Custom)                                              \
  X(bool, SendReferer, FConfig.HTTP_cfg.SendReferer, Locked, false, None)                                       \
  X(bool, Allow3rdPtyCookies, FConfig.HTTP_cfg.Allow3rdPtyCookies, Locked, false, None)                         \
  X(int, MaxCookieLifetime, FConfig.HTTP_cfg.MaxCookieLifetime, Locked, 30, None)                               \
  X(int, UserAgentIdx, FConfig.HTTP_cfg.UserAgentIdx, Locked, 3, None)                                          \
  X(int, HistoryDepth, FConfig.HistoryDepth, Locked, 3, None)                                                   \
  X(int, UILangID, FConfig.UILangID, Locked, INT_MIN, Plain)                                                    \
  X(qint64, MaxDatabaseSize, FMaxDatabaseSize, Plain, 0, Custom)                                                \
  X(int, MaxHistoryLongevity, FMaxHistoryLongevity, Plain, 0, Custom)                                           \
  X(QString, SpellCheckLang, FSpellCheckLang, Plain, QString(), Plain)                                          \
  X(bool, MustCheckSpelling, FMustCheckSpelling, Plain, false, Plain)                                           \
  X(TFeedConfig, FeedConfig, FFeedConfig, Locked, TFeedConfig(), Unconditional)                                 \
  X(TNNTPConfig, NNTPConfig, FNNTPConfig, Locked, TNNTPConfig(), Unconditional)                                 \
  X(bool, QuillmereUseProxy, FConfig.ProxyConfig.UseProxySettings, Plain, false, None)                          \
  /* general, window, tab row and navigation bar */                                                            \
  X(TDWMRoundedCorners, RoundedCorners, FRoundedCorners, Plain, TDWMRoundedCorners::rcDefault, Guarded)         \
  X(bool, KeepTrayBarIconRunning, FKeepTrayBarIconRunning, Plain, false, Guarded)                               \
  X(QString, VisualStyleName, FVisualStyleName, Plain, QString(), Guarded)                                      \
  X(QString, NextVisualStyleName, FNextVisualStyleName, Plain, QString(), Guarded)                              \
  X(QString, ImageStyleName, FImageStyleName, Plain, QString(), Custom)                                         \
  X(QString, NextImageStyleName, FNextImageStyleName, Plain, QString(), Custom)                                 \
  X(bool, AskCloseSeveralTabs, FAskCloseSeveralTabs, Plain, false, Guarded)                                     \
  X(int, TabPosition, FTabPosition, Plain, 0, Guarded)                                                          \
  X(int, TabHeight, FTabHeight, Plain, 0, Guarded)                                                              \
  X(int, TabWidth, FTabWidth, Plain, 0, Guarded)                                                                \
  X(int, WindowState, FWindowState, Plain, 0, Guarded)                                                          \
  X(TRect, WindowRect, FWindowRect, Plain, TRect(), Guarded)                                                    \
  X(int, SearchBoxWidth, FSearchBoxWidth, Plain, 0, Guarded)                                                    \
  X(bool, ShowBack, FShowBack, Plain, false, Guarded)                                                           \
  X(bool, ShowForward, FShowForward, Plain, false, Guarded)                                                     \
  X(bool, ShowReload, FShowReload, Plain, false, Guarded)                                                       \
  X(bool, ShowHome, FShowHome, Plain, false, Guarded)                                                           \
  X(bool, ShowDownloads, FShowDownloads, Plain, false, Guarded)                                                 \
  X(bool, ShowSearch, FShowSearch, Plain, false, Guarded)                                                       \
  /* start-up, search, default engine, downloads */                                                            \
  X(QString, HomePage, FHomePage, Plain, QString(), Guarded)                                                    \
  X(int, DefaultSearchEngine, FDefaultSearchEngine, Plain, 0, Custom)                                           \
  X(int, SelectedSearchEngine, FSelectedSearchEngine, Plain, 0, Plain)                                          \
  X(int, DefaultWebBrowserEngine, FDefaultWebBrowserEngine, Plain, 0, Guarded)                                  \
  X(int, BrowserStartupTask, FBrowserStartupTask, Plain, 0, Guarded)                                            \
  X(bool, UseSearchSuggestionService, FUseSearchSuggestionService, Plain, false, Guarded)                       \
  X(QString, EDMExecutable, FEDMExecutable, Plain, QString(), Guarded)                                          \
  X(QString, EDMParameters, FEDMParameters, Plain, QString(), Guarded)                                          \
  X(bool, UseEDM, FUseEDM, Plain, false, Guarded)                                                               \
  /* web client of the own engine */                                                                           \
  X(int, ConnectionsPerHost, FConnectionsPerHost, Plain, 0, None)                                               \
  X(int, MaxResourceTasks, FMaxResourceTasks, Plain, 0, None)                                                   \
  X(bool, RefreshDocs, FRefreshDocs, Locked, true, Unconditional)                                               \
  X(bool, ClosePageOnNewTab, FClosePageOnNewTab, Plain, false, None)                                            \
  X(int, AutomaticCacheClearInterval, FAutomaticCacheClearInterval, Plain, 0, Plain)                            \
  X(double, AutomaticCacheClearDate, FAutomaticCacheClearDate, Plain, 0.0, Plain)                               \
  /* fonts, rendering and printing of the own engine */                                                        \
  X(QString, DefaultFont, FDefaultFont, Plain, QString(), None)                                                 \
  X(QString, DefaultViewerFont, FDefaultViewerFont, Plain, QString(), None)                                     \
  X(QString, SerifFamilyFont, FSerifFamilyFont, Plain, QString(), None)                                         \
  X(QString, SansserifFamilyFont, FSansserifFamilyFont, Plain, QString(), None)                                 \
  X(QString, CursiveFamilyFont, FCursiveFamilyFont, Plain, QString(), None)                                     \
  X(QString, FantasyFamilyFont, FFantasyFamilyFont, Plain, QString(), None)                                     \
  X(QString, MonospaceFamilyFont, FMonospaceFamilyFont, Plain, QString(), None)                                 \
  X(QString, ShelldlgFont, FShelldlgFont, Plain, QString(), None)                                               \
  X(QString, Shelldlg2Font, FShelldlg2Font, Plain, QString(), None)                                             \
  X(QString, SimbolFont, FSimbolFont, Plain, QString(), None)                                                   \
  X(int, MinimumFontHeight, FMinimumFontHeight, Plain, 0, None)                                                 \
  X(bool, UseMinimumFontHeight, FUseMinimumFontHeight, Plain, false, None)                                      \
  X(bool, UseGDIPlus, FUseGDIPlus, Plain, false, None)                                                          \
  X(bool, UseCustomPPI, FUseCustomPPI, Plain, false, None)                                                      \
  X(int, CustomPPI, FCustomPPI, Plain, 0, None)                                                                 \
  X(bool, PrintBackground, FPrintBackground, Plain, false, None)                                                \
  X(TRect, PrinterMargins, FPrinterMargins, Plain, TRect(), None)                                               \
  X(TRect, DocumentMargins, FDocumentMargins, Plain, TRect(), None)                                             \
  X(int, PrinterTitle, FPrinterTitle, Plain, 0, None)                                                           \
  X(int, PrinterTime, FPrinterTime, Plain, 0, None)                                                             \
  X(int, PrinterPageNumber, FPrinterPageNumber, Plain, 0, None)                                                 \
  /* mail, news and feed readers */                                                                            \
  X(bool, AskOpenLink, FAskOpenLink, Plain, false, Plain)                                                       \
  X(int, EmailPanelArrangement, FEmailPanelArrangement, Plain, 0, Plain)                                        \
  X(int, EmailReplyOptions, FEmailReplyOptions, Plain, 0, Plain)                                                \
  X(int, EmailForwardOptions, FEmailForwardOptions, Plain, 0, Plain)                                            \
  X(int, EmailAccountsWidth, FEmailAccountsWidth, Plain, 0, Plain)                                              \
  X(int, EmailEnumeratorWidth, FEmailEnumeratorWidth, Plain, 0, Bounded)                                        \
  X(int, EmailEnumeratorHeight, FEmailEnumeratorHeight, Plain, 0, Bounded)                                      \
  X(int, EmailEnumeratorDateWidth, FEmailEnumeratorDateWidth, Plain, 0, Plain)                                  \
  X(int, NNTPPanelArrangement, FNNTPPanelArrangement, Plain, 0, Plain)                                          \
  X(int, NNTPReplyOptions, FNNTPReplyOptions, Plain, 0, Plain)                                                  \
  X(int, NNTPNewsgroupsWidth, FNNTPNewsgroupsWidth, Plain, 0, Plain)                                            \
  X(int, NNTPEnumeratorWidth, FNNTPEnumeratorWidth, Plain, 0, Bounded)                                          \
  X(int, NNTPEnumeratorHeight, FNNTPEnumeratorHeight, Plain, 0, Bounded)                                        \
  X(int, NNTPEnumeratorDateWidth, FNNTPEnumeratorDateWidth, Plain, 0, Plain)                                    \
  X(int, FeedPanelArrangement, FFeedPanelArrangement, Plain, 0, Plain)                                          \
  X(int, FeedSelectorWidth, FFeedSelectorWidth, Plain, 0, Plain)                                                \
  X(int, FeedEnumeratorWidth, FFeedEnumeratorWidth, Plain, 0, Bounded)                                          \
  X(int, FeedEnumeratorHeight, FFeedEnumeratorHeight, Plain, 0, Bounded)                                        \
  X(int, FeedEnumeratorDateWidth, FFeedEnumeratorDateWidth, Plain, 0, Plain)                                    \
  X(bool, HQImageViewer, FHQImageViewer, Plain, false, Guarded)                                                 \
  /* chat, terminal, file transfer, media player */                                                            \
  X(int, LastPlaylistWidth, FLastPlaylistWidth, Plain, 0, Guarded)                                              \
  X(int, MultimediaAudioViewer, FMultimediaAudioViewer, Plain, 0, Plain)                                        \
  X(int, MultimediaVideoRenderer, FMultimediaVideoRenderer, Plain, 0, Plain)                                    \
  X(QString, TelnetFontName, FTelnetFontName, Plain, QString(), Plain)                                          \
  X(int, TelnetFontSize, FTelnetFontSize, Plain, 0, Plain)                                                      \
  X(int, TelnetFontStyle, FTelnetFontStyle, Plain, 0, Plain)                                                    \
  X(int, TelnetFontColor, FTelnetFontColor, Plain, 0, Plain)                                                    \
  X(int, TelnetBackgroundColor, FTelnetBackgroundColor, Plain, 0, Plain)                                        \
  X(int, TelnetCacheSize, FTelnetCacheSize, Plain, 0, Plain)                                                    \
  X(QString, IRCAwayMessage, IRCConfig.AwayMessage, Locked, QString(), Plain)                                   \
  X(int, FTPLayout, FFTPLayout, Plain, 0, Guarded)                                                              \
  /* tabs, pop-ups, bookmarks, speed dial */                                                                   \
  X(bool, DockedBookmarks, FDockedBookmarks, Plain, false, Guarded)                                             \
  X(int, DockedBookmarksWidth, FDockedBookmarksWidth, Plain, 0, Guarded)                                        \
  X(bool, VisibleWebBookmarks, FVisibleWebBookmarks, Plain, false, Guarded)                                     \
  X(int, BookmarkAnimSpeed, FBookmarkAnimSpeed, Plain, 0, Guarded)                                              \
  X(int, BookmarkAutoNavSpeed, FBookmarkAutoNavSpeed, Plain, 0, Guarded)                                        \
  X(int, PopUpBlocker, FPopUpBlocker, Locked, 2, Guarded)                                                       \
  X(bool, PopUpsAsTabs, FPopUpsAsTabs, Plain, false, Guarded)                                                   \
  X(int, OpenLinksAsTabs, FOpenLinksAsTabs, Plain, 0, Guarded)                                                  \
  X(bool, OpenNewInstanceInTab, FOpenNewInstanceInTab, Plain, false, Guarded)                                   \
  X(int, NewBrowserTab, FNewBrowserTab, Locked, 0, Guarded)                                                     \
  X(int, SpeedDialCols, FSpeedDialCols, Plain, 0, Guarded)                                                      \
  X(int, SpeedDialRows, FSpeedDialRows, Plain, 0, Guarded)                                                      \
  X(int, SpeedDialItemColor, FSpeedDialItemColor, Plain, 0, Guarded)                                            \
  X(int, SpeedDialItemAlfa, FSpeedDialItemAlfa, Plain, 0, Guarded)                                              \
  X(int, SpeedDialItemSize, FSpeedDialItemSize, Plain, 0, Guarded)                                              \
  X(bool, SpeedDialItemShowFavIcon, FSpeedDialItemShowFavIcon, Plain, false, Guarded)                           \
  X(int, SpeedDialImgQuality, FSpeedDialImgQuality, Plain, 0, Guarded)                                          \
  X(int, SpeedDialBkgType, FSpeedDialBkgType, Plain, 0, Guarded)                                                \
  X(int, SpeedDialBkgColor, FSpeedDialBkgColor, Plain, 0, Guarded)                                              \
  X(QString, SpeedDialBkgImage, FSpeedDialBkgImage, Plain, QString(), Guarded)                                  \
  X(bool, SpeedDialBkgStretch, FSpeedDialBkgStretch, Plain, false, Guarded)                                     \
  X(bool, SpeedDialBkgProportional, FSpeedDialBkgProportional, Plain, false, Guarded)                           \
  X(bool, SpeedDialBkgCenter, FSpeedDialBkgCenter, Plain, false, Guarded)                                       \
  /* gestures, ad blocking, phishing, one-time warnings, dates of the last checks */                           \
  X(bool, UseGestures, FUseGestures, Plain, false, Guarded)                                                     \
  X(int, GestureKey, FGestureKey, Plain, 0, Guarded)                                                            \
  X(int, GestureSensitivity, FGestureSensitivity, Plain, 0, Custom)                                             \
  X(bool, UsePhishTank, FUsePhishTank, Locked, true, Guarded)                                                   \
  X(TAdBlockerType, AdBlockerType, FAdBlockerType, Plain, TAdBlockerType::Disabled, None)                       \
  X(bool, Block3rdPartyCookies, FBlock3rdPartyCookies, Plain, false, None)                                      \
  X(bool, UseDynamicUA, FUseDynamicUA, Plain, false, None)                                                      \
  X(bool, SkipInstallFiltersWarning, FSkipInstallFiltersWarning, Custom, false, Guarded)                        \
  X(bool, SkipImportBookmarksWarning, FSkipImportBookmarksWarning, Custom, false, Guarded)                      \
  X(double, LastVersionCheck, FLastVersionCheck, Locked, 0.0, Plain)                                            \
  X(double, LastPhishTankUpdate, FLastPhishTankUpdate, Plain, 0.0, Guarded)                                     \
  X(double, LastSafeBrowsingUpdate, FLastSafeBrowsingUpdate, Plain, 0.0, Guarded)                               \
  X(double, LastSafeBrowsingMalwareChecksum, FLastSafeBrowsingMalwareChecksum, Plain, 0.0, Guarded)             \
  X(double, LastSafeBrowsingSocEngChecksum, FLastSafeBrowsingSocEngChecksum, Plain, 0.0, Guarded)               \
  X(QString, MalwareListState, FMalwareListState, Plain, QString(), Guarded)                                    \
  X(QString, SocEngListState, FSocEngListState, Plain, QString(), Guarded)                                      \
  X(double, LastTLDCheck, FLastTLDCheck, Locked, 0.0, Plain)                                                    \
  X(double, LastCRLCheck, FLastCRLCheck, Plain, 0.0, Guarded)                                                   \
  /* Chromium engine */                                                                                        \
  X(int, CEFWBUserAgentIdx, FCEFWebBrowserCfg.UserAgentIdx, Plain, 0, Guarded)                                  \
  X(QString, CEFWBUserAgent, FCEFWebBrowserCfg.UserAgent, Plain, QString(), Guarded)                            \
  X(bool, CEFWBDoNotTrack, FCEFWebBrowserCfg.DoNotTrack, Plain, false, Guarded)                                 \
  X(bool, CEFWBSendReferrer, FCEFWebBrowserCfg.SendReferrer, Plain, false, Guarded)                             \
  X(bool, CEFWBHyperlinkAuditing, FCEFWebBrowserCfg.HyperlinkAuditing, Plain, false, Guarded)                   \
  X(QString, CEFWBstandard_font_family, FCEFWebBrowserCfg.standard_font_family, Plain, QString(), Guarded)      \
  X(QString, CEFWBfixed_font_family, FCEFWebBrowserCfg.fixed_font_family, Plain, QString(), Guarded)            \
  X(QString, CEFWBserif_font_family, FCEFWebBrowserCfg.serif_font_family, Plain, QString(), Guarded)            \
  X(QString, CEFWBsans_serif_font_family, FCEFWebBrowserCfg.sans_serif_font_family, Plain, QString(), Guarded)  \
  X(QString, CEFWBcursive_font_family, FCEFWebBrowserCfg.cursive_font_family, Plain, QString(), Guarded)        \
  X(QString, CEFWBfantasy_font_family, FCEFWebBrowserCfg.fantasy_font_family, Plain, QString(), Guarded)        \
  X(int, CEFWBdefault_font_size, FCEFWebBrowserCfg.default_font_size, Plain, 0, Guarded)                        \
  X(int, CEFWBdefault_fixed_font_size, FCEFWebBrowserCfg.default_fixed_font_size, Plain, 0, Guarded)            \
  X(int, CEFWBminimum_font_size, FCEFWebBrowserCfg.minimum_font_size, Plain, 0, Guarded)                        \
  X(int, CEFWBminimum_logical_font_size, FCEFWebBrowserCfg.minimum_logical_font_size, Plain, 0, Guarded)        \
  X(int, CEFWBdefault_encoding, FCEFWebBrowserCfg.default_encoding, Plain, 0, Guarded)                          \
  X(int, CEFWBremote_fonts, FCEFWebBrowserCfg.remote_fonts, Plain, 0, Guarded)                                  \
  X(int, CEFWBJavascript, FCEFWebBrowserCfg.javascript, Plain, 0, Guarded)                                      \
  X(int, CEFWBWebgl, FCEFWebBrowserCfg.webgl, Plain, 0, Guarded)                                                \
  X(int, CEFWBImageLoading, FCEFWebBrowserCfg.ImageLoading, Plain, 0, Guarded)                                  \
  X(QString, CEFWBAcceptLanguageList, FCEFWebBrowserCfg.accept_language_list, Plain, QString(), Guarded)        \
  X(int, CEFWBpage_size, FCEFWebBrowserCfg.page_size, Plain, 0, Guarded)                                        \
  X(int, CEFWBmargin_top, FCEFWebBrowserCfg.margin_top, Plain, 0, Guarded)                                      \
  X(int, CEFWBmargin_right, FCEFWebBrowserCfg.margin_right, Plain, 0, Guarded)                                  \
  X(int, CEFWBmargin_bottom, FCEFWebBrowserCfg.margin_bottom, Plain, 0, Guarded)                                \
  X(int, CEFWBmargin_left, FCEFWebBrowserCfg.margin_left, Plain, 0, Guarded)                                    \
  X(int, CEFWBmargin_type, FCEFWebBrowserCfg.margin_type, Plain, 0, Guarded)                                    \
  X(int, CEFWBScaleFactor, FCEFWebBrowserCfg.scale_factor, Plain, 0, Guarded)                                   \
  X(bool, CEFWBheader_footer_enabled, FCEFWebBrowserCfg.header_footer_enabled, Plain, false, Guarded)           \
  X(bool, CEFWBlandscape, FCEFWebBrowserCfg.landscape, Plain, false, Guarded)                                   \
  X(bool, CEFWBbackgrounds_enabled, FCEFWebBrowserCfg.backgrounds_enabled, Plain, false, Guarded)               \
  X(bool, CEFWBDeleteCache, FCEFWebBrowserCfg.DeleteCache, Plain, false, Guarded)                               \
  X(bool, CEFWBDeleteCookies, FCEFWebBrowserCfg.DeleteCookies, Plain, false, Guarded)                           \
  X(bool, CEFWBSitePerProcess, FCEFWebBrowserCfg.SitePerProcess, Plain, false, Guarded)                         \
  X(bool, CEFWBReadingFromHTML5Canvas, FCEFWebBrowserCfg.ReadingFromHTML5Canvas, Plain, false, Guarded)         \
  X(bool, CEFWBNetworkPrediction, FCEFWebBrowserCfg.NetworkPrediction, Plain, false, Guarded)                   \
  X(bool, CEFWBQuicAllowed, FCEFWebBrowserCfg.QuicAllowed, Plain, false, Guarded)                               \
  X(double, CEFWBLastDeleteCache, FCEFWebBrowserCfg.LastDeleteCache, Plain, 0.0, Guarded)                       \
  X(double, CEFWBLastDeleteCookies, FCEFWebBrowserCfg.LastDeleteCookies, Plain, 0.0, Guarded)                   \
  X(int, CEFWBProxyType, FCEFWebBrowserCfg.ProxyType, Plain, 0, Guarded)                                        \
  X(int, CEFWBProxyScheme, FCEFWebBrowserCfg.ProxyScheme, Plain, 0, Guarded)                                    \
  X(int, CEFWBProxyPort, FCEFWebBrowserCfg.ProxyPort, Plain, 0, Guarded)                                        \
  X(QString, CEFWBProxyServer, FCEFWebBrowserCfg.ProxyServer, Plain, QString(), Guarded)                        \
  X(QString, CEFWBProxyUsername, FCEFWebBrowserCfg.ProxyUsername, Plain, QString(), Guarded)                    \
  X(QString, CEFWBProxyPassword, FCEFWebBrowserCfg.ProxyPassword, Plain, QString(), Guarded)                    \
  X(int, CEFWBDeleteCacheFreq, FCEFWebBrowserCfg.DeleteCacheFreq, Plain, 0, Guarded)                            \
  X(int, CEFWBFilterCookies, FCEFWebBrowserCfg.FilterCookies, Plain, 0, Guarded)                                \
  X(bool, CEFWBBlockUnknownProtocols, FCEFWebBrowserCfg.BlockUnknownProtocols, Plain, false, Guarded)           \
  X(bool, CEFWBEnableMediaStreaming, FCEFWebBrowserCfg.EnableMediaStreaming, Plain, false, Guarded)             \
  X(bool, CEFWBUseFakeUIForMediaStream, FCEFWebBrowserCfg.UseFakeUIForMediaStream, Plain, false, Guarded)       \
  X(bool, CEFWBEnableGPU, FCEFWebBrowserCfg.EnableGPU, Plain, false, Guarded)                                   \
  X(int, CEFWBSmoothScrolling, FCEFWebBrowserCfg.SmoothScrolling, Plain, 0, Guarded)                            \
  X(bool, CEFWBSpellChecking, FCEFWebBrowserCfg.SpellChecking, Plain, false, Guarded)                           \
  X(QString, CEFWBSpellCheckerDicts, FCEFWebBrowserCfg.SpellCheckerDicts, Plain, QString(), Guarded)            \
  X(int, CEFWBWebRTCIPHandlingPolicy, FCEFWebBrowserCfg.WebRTCIPHandlingPolicy, Plain, 0, Guarded)              \
  X(int, CEFWBWebRTCMultipleRoutes, FCEFWebBrowserCfg.WebRTCMultipleRoutes, Plain, 0, Guarded)                  \
  X(int, CEFWBWebRTCNonproxiedUDP, FCEFWebBrowserCfg.WebRTCNonproxiedUDP, Plain, 0, Guarded)                    \
  X(int, CEFWBAutoplayPolicy, FCEFWebBrowserCfg.AutoplayPolicy, Plain, 0, Guarded)                              \
  X(int, CEFWBAutoFill, FCEFWebBrowserCfg.Autofill, Plain, 0, Guarded)                                          \
  X(bool, CEFWBIgnoreAutocompleteOFF, FCEFWebBrowserCfg.IgnoreAutocompleteOFF, Plain, false, Guarded)           \
  X(int, CEFWBSearchBarLayout, FCEFWebBrowserCfg.SearchBarLayout, Plain, 0, Guarded)                            \
  X(bool, CEFWBDarkMode, FCEFWebBrowserCfg.DarkMode, Plain, false, Guarded)                                     \
  X(bool, CEFWBLazyImageLoading, FCEFWebBrowserCfg.LazyImageLoading, Plain, false, Guarded)                     \
  X(bool, CEFWBGPURasterizer, FCEFWebBrowserCfg.GPURasterizer, Plain, false, Guarded)                           \
  X(bool, CEFWBParallelDownloading, FCEFWebBrowserCfg.ParallelDownloading, Plain, false, Guarded)               \
  X(bool, CEFWBOverlayScrollBars, FCEFWebBrowserCfg.OverlayScrollBars, Plain, false, Guarded)                   \
  X(TBrowserErrorAction, CEFWBRenderProcErrorAction, FCEFWebBrowserCfg.RenderProcErrorAction, Plain,            \
    TBrowserErrorAction::beIgnore, Guarded)                                                                    \
  X(TBrowserErrorAction, CEFWBJSUncaughtExceptionAction, FCEFWebBrowserCfg.JSUncaughtExceptionAction, Plain,    \
    TBrowserErrorAction::beIgnore, Guarded)                                                                    \
  X(bool, CEFWBChromeRuntime, FCEFWebBrowserCfg.ChromeRuntime, Plain, false, Guarded)                           \
  /* WebView2 engine */                                                                                        \
  X(QString, WV2WBOrigUserAgent, FWV2WebBrowserCfg.OrigUserAgent, Plain, QString(), Guarded)                    \
  X(int, WV2WBJavascript, FWV2WebBrowserCfg.JavaScript, Plain, 0, Guarded)                                      \
  X(int, WV2WBAutoplayPolicy, FWV2WebBrowserCfg.AutoplayPolicy, Plain, 0, Guarded)                              \
  X(bool, WV2WBEnableGPU, FWV2WebBrowserCfg.EnableGPU, Plain, false, Guarded)                                   \
  X(bool, WV2WBSmartScreenProtection, FWV2WebBrowserCfg.SmartScreenProtection, Plain, false, Guarded)           \
  X(bool, WV2WBDarkMode, FWV2WebBrowserCfg.DarkMode, Plain, false, Guarded)                                     \
  X(bool, WV2WBGPURasterizer, FWV2WebBrowserCfg.GPURasterizer, Plain, false, Guarded)                           \
  X(bool, WV2WBLazyImageLoading, FWV2WebBrowserCfg.LazyImageLoading, Plain, false, Guarded)                     \
  X(bool, WV2WBOverlayScrollBars, FWV2WebBrowserCfg.OverlayScrollBars, Plain, false, Guarded)                   \
  X(int, WV2WBProxyType, FWV2WebBrowserCfg.ProxyType, Plain, 0, Guarded)                                        \
  X(int, WV2WBProxyPort, FWV2WebBrowserCfg.ProxyPort, Plain, 0, Guarded)                                        \
  X(int, WV2WBProxyScheme, FWV2WebBrowserCfg.ProxyScheme, Plain, 0, Guarded)                                    \
  X(QString, WV2WBProxyServer, FWV2WebBrowserCfg.ProxyServer, Plain, QString(), Guarded)                        \
  X(int, WV2WBUserAgentIdx, FWV2WebBrowserCfg.UserAgentIdx, Plain, 0, Guarded)                                  \
  X(QString, WV2WBUserAgent, FWV2WebBrowserCfg.UserAgent, Plain, QString(), Guarded)                            \
  X(bool, WV2WBLoginInfoAutoFill, FWV2WebBrowserCfg.LoginInfoAutoFill, Plain, false, Guarded)                   \
  X(bool, WV2WBGenericInfoAutoFill, FWV2WebBrowserCfg.GenericInfoAutoFill, Plain, false, Guarded)               \
  X(int, WV2WBmargin_left, FWV2WebBrowserCfg.margin_left, Plain, 0, Guarded)                                    \
  X(int, WV2WBmargin_top, FWV2WebBrowserCfg.margin_top, Plain, 0, Guarded)                                      \
  X(int, WV2WBmargin_right, FWV2WebBrowserCfg.margin_right, Plain, 0, Guarded)                                  \
  X(int, WV2WBmargin_bottom, FWV2WebBrowserCfg.margin_bottom, Plain, 0, Guarded)                                \
  X(bool, WV2WBlandscape, FWV2WebBrowserCfg.landscape, Plain, false, Guarded)                                   \
  X(int, WV2WBpage_size, FWV2WebBrowserCfg.page_size, Plain, 0, Guarded)                                        \
  X(bool, WV2WBbackgrounds_enabled, FWV2WebBrowserCfg.backgrounds_enabled, Plain, false, Guarded)               \
  X(bool, WV2WBheader_footer_enabled, FWV2WebBrowserCfg.header_footer_enabled, Plain, false, Guarded)           \
  X(bool, WV2WBPrintSelectionOnly, FWV2WebBrowserCfg.print_selection, Plain, false, Guarded)                    \
  X(int, WV2WBScaleFactor, FWV2WebBrowserCfg.scale_factor, Plain, 0, Guarded)                                   \
  X(int, WV2WBDeleteCacheFreq, FWV2WebBrowserCfg.DeleteCacheFreq, Plain, 0, Guarded)                            \
  X(int, WV2WBFilterCookies, FWV2WebBrowserCfg.FilterCookies, Plain, 0, Guarded)                                \
  X(double, WV2WBLastDeleteCache, FWV2WebBrowserCfg.LastDeleteCache, Plain, 0.0, Guarded)                       \
  X(double, WV2WBLastDeleteCookies, FWV2WebBrowserCfg.LastDeleteCookies, Plain, 0.0, Guarded)                   \
  X(TBrowserErrorAction, WV2WBProcessFailedAction, FWV2WebBrowserCfg.ProcessFailedAction, Plain,                \
    TBrowserErrorAction::beIgnore, Guarded)                                                                    \
  /* Internet Explorer engine */                                                                               \
  X(int, IEWBUserAgentIdx, FIEWebBrowserCfg.UserAgentIdx, Plain, 0, Guarded)                                    \
  X(QString, IEWBUserAgent, FIEWebBrowserCfg.UserAgent, Plain, QString(), Guarded)                              \
  X(bool, IEWBImpResp, FIEWebBrowserCfg.ImprovedResponsiveness, Plain, false, Guarded)                          \
  X(bool, IEWBDoNotTrack, FIEWebBrowserCfg.DoNotTrack, Plain, false, Guarded)                                   \
  X(bool, IEWBUseProxy, FIEWebBrowserCfg.UseProxy, Plain, false, Guarded)                                       \
  X(int, IEWBProxyPort, FIEWebBrowserCfg.ProxyPort, Plain, 0, Guarded)                                          \
  X(QString, IEWBProxyServer, FIEWebBrowserCfg.ProxyServer, Plain, QString(), Guarded)                          \
  X(QString, IEWBProxyUsername, FIEWebBrowserCfg.ProxyUsername, Plain, QString(), Guarded)                      \
  X(QString, IEWBProxyPassword, FIEWebBrowserCfg.ProxyPassword, Plain, QString(), Guarded)                      \
  /* Tor proxy */                                                                                              \
  X(int, TORProxyScheme, FTorControllerCfg.ProxyScheme, Plain, 0, Guarded)                                      \
  X(int, TORProxyPort, FTorControllerCfg.ProxyPort, Plain, 0, Guarded)                                          \
  X(QString, TORProxyServer, FTorControllerCfg.ProxyServer, Plain, QString(), Guarded)                          \
  X(QString, TORProxyUsername, FTorControllerCfg.ProxyUsername, Plain, QString(), Guarded)                      \
  X(QString, TORProxyPassword, FTorControllerCfg.ProxyPassword, Plain, QString(), Guarded)                      \
  X(QString, TORBridges, FTorControllerCfg.Bridges, Plain, QString(), Guarded)                                  \
  X(QString, TORAllowedPorts, FTorControllerCfg.AllowedPorts, Plain, QString(), Guarded)

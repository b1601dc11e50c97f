#pragma once
// The page-type numbers: one vocabulary for the tab factory, the command line,
// the address dispatch, the saved and closed tab lists (stored in settings.db)
// and every page class. The numbers never change.
enum : int {
  kPageTypePlain = 0,
  kPageTypeOwnEngineWeb = 1,
  kPageTypeEmail = 2,
  kPageTypeNNTP = 3,
  kPageTypeFeed = 4,
  kPageTypeWhois = 5,
  kPageTypeDNS = 6,
  kPageTypeTelnet = 7,
  kPageTypeChat = 8,
  kPageTypeNNTPMsgEditor = 9,
  kPageTypeEmailMsgEditor = 10,
  kPageTypeMessageViewer = 11,
  kPageTypeImageViewer = 12,
  kPageTypeVCardViewer = 13,
  kPageTypeTextAtt = 14,
  kPageTypeMediaPlayer = 15,
  kPageTypeFTP = 16,
  kPageTypeSelector = 17,
  kPageTypeChatServer = 18,
  kPageTypeChatChannel = 19,
  kPageTypeChatPrivChannel = 20,
  kPageTypeText = 21,
  kPageTypeIEWeb = 22,
  kPageTypeIEWebPrivate = 23,
  kPageTypeChromiumWeb = 24,
  kPageTypeChromiumWebPrivate = 25,
  kPageTypeWebView2Web = 26,
  kPageTypeWebView2WebPrivate = 27,
};

// The kinds recorded in the closed-tab list and that can be duplicated.
constexpr bool IsReopenablePageType(int aType) {
  return (aType >= 1 && aType <= 8) || aType == 15 || aType == 16 || aType == 18 || (aType >= 22 && aType <= 27);
}
// The kinds the main window's tab body makes itself.
constexpr bool IsMainHostPageType(int aType) {
  return (aType >= 1 && aType <= 11) || (aType >= 14 && aType <= 17) || (aType >= 21 && aType <= 27);
}
constexpr bool IsWebPageType(int aType) { return aType == 1 || (aType >= 22 && aType <= 27); }
// The private variants are the odd web types above 22.
constexpr bool IsPrivateWebPageType(int aType) { return aType == 23 || aType == 25 || aType == 27; }
// The kinds whose contents panel opens the kept command-line parameters.
constexpr bool IsParameterPageType(int aType) {
  return aType == 1 || aType == 3 || aType == 7 || aType == 8 || aType == 10 || aType == 11 || aType == 15 ||
         aType == 16 || (aType >= 22 && aType <= 27);
}
// The Chromium kind of the same privacy that a WebView2 kind falls back to
// where WebView2 cannot be used; any other kind stays.
constexpr int ChromiumFallbackPageType(int aType) {
  return aType == kPageTypeWebView2Web ? kPageTypeChromiumWeb
         : aType == kPageTypeWebView2WebPrivate ? kPageTypeChromiumWebPrivate
                                               : aType;
}

// The dialog's texts, from the translation table; every refilled list keeps its
// selection.
#include "ui/tabs/uGenericTabHeader.h"
#include "web/webview2/uWV2ConfigDlg.h"

using namespace configdlg;

namespace {

// The shared first entry of the JavaScript and autoplay lists, so position 0 means the same in
// both.
constexpr int kSlotDefault = 873;
// "These tabs go through the proxy of the Chromium tabs: ..."
constexpr int kSlotProxyOfChromiumTabs = 2048;

}  // namespace

// Needs every page to be built first, since it uses the controls without checking them. The ad
// blocker, downloads, tabs and speed dial parts translate their own controls; only the captions of
// their tabs are set here.
void TWV2ConfigDlg::UpdateTranslation() {
  SetCaption(T(1024));
  OKBtn->SetCaption(T(187));
  CancelBtn->SetCaption(T(186));
  TranslateGeneralPage();
  TranslateNetworkPage();
  DataBaseTp->SetTabCaption(T(782));
  BookmarksCheckBtn->SetCaption(T(948));
  PhishtankCheckBtn->SetCaption(T(1370));
  TranslateSecurityPage();
  AdBlockerTp->SetTabCaption(T(1597));
  AdBlocker.Translate();
  DownloadsTp->SetTabCaption(T(869));
  Downloads.Translate();
  TranslatePDFPrintingPage();
  TabsTp->SetTabCaption(T(1640));
  Tabs.Translate();
  SpeedDialTp->SetTabCaption(T(1630));
  SpeedDial.Translate();
}

void TWV2ConfigDlg::TranslateGeneralPage() {
  GeneralTp->SetTabCaption(T(780));
  Choices.Translate();
  PopupBlockerLbl->SetCaption(T(1575));
  // The order of the entries is part of the stored setting: SaveGeneralPage keeps the selected
  // position, and WV2NewWindowTarget takes 1 as letting every window through and 2 as letting
  // through those a user opened.
  FillSlots(*PopupBlockerCb, {1576, 1577, 1578});
  JavascriptLbl->SetCaption(T(1410));
  FillSlots(*JavascriptCb, {kSlotDefault, 1397, 1398});
  AutoplayPolicyLbl->SetCaption(T(1667));
  FillSlots(*AutoplayPolicyCb, {kSlotDefault, 1668, 1669, 1670, 1671});
  ProcessErrorsLbl->SetCaption(T(2036));
  // These positions are cast to and from TBrowserErrorAction when the page is loaded and saved, so
  // entries and enumerators must keep the same order.
  FillSlots(*ProcessErrorsCb, {2038, 2039, 2040});
  OverlayScrollBarsChk->SetCaption(T(1990));
  LazyImageLoadingChk->SetCaption(T(1986));
  DarkModeChk->SetCaption(T(1983));
  GPURasterizerChk->SetCaption(T(1987));
  EnableHardwareAccelerationChk->SetCaption(T(1590));
  KeepTrayBarIconRunningChk->SetCaption(T(2019));
  EnableSearchSuggestionServiceChk->SetCaption(T(1587));
  DefaultProgramsBtn->SetCaption(T(1255));
  SPADBtn->SetCaption(T(1254));
}

void TWV2ConfigDlg::TranslateNetworkPage() {
  NetworkTp->SetTabCaption(T(865));
  ProxyGbx->SetCaption(Padded(855));
  ProxyTypeLbl->SetCaption(T(1413));
  FillSlots(*ProxyTypeCb, {1414, 1415, 1416, 1417});
  ProxyEngineLbl->SetCaption(T(kSlotProxyOfChromiumTabs));
  ProxyServerLbl->SetCaption(T(90));
  ProxyPortLbl->SetCaption(T(793));
  UseragentGbx->SetCaption(Padded(892));
  UserAgentLbl->SetCaption(T(1932));
  // FillCombo takes finished texts where FillSlots takes slot numbers, which suits browser names
  // that are not translated. The one translated entry must stay at position 1: LoadNetworkPage
  // makes the user agent text editable for that position alone.
  FillCombo(*UserAgentCmb, {QStringLiteral("Quillmere"), T(1046), QStringLiteral("Chromium"),
                            QStringLiteral("FireFox"), QStringLiteral("Safari"), QStringLiteral("Edge"),
                            QStringLiteral("Internet Explorer")});
}

void TWV2ConfigDlg::TranslateSecurityPage() {
  SecurityTp->SetTabCaption(T(1346));
  PhishingGbx->SetCaption(T(1347));
  PhishTankChk->SetCaption(T(1348));
  SmartScreenChk->SetCaption(T(2024));
  AutofillGbx->SetCaption(Padded(1682));
  RememberLoginChk->SetCaption(T(1683));
  RememberGenericInfoChk->SetCaption(T(2025));
  CookiesGb->SetCaption(Padded(773));
  AllowedDomainsBtn->SetCaption(T(1878));
  DeleteCookiesLbl->SetCaption(T(1426));
  // Position counts here, not the slot number: the third entry, slot 1864, is stored as 2.
  FillSlots(*DeleteCookiesCb, {912, 1879, 1864});
  MaxHistoryLongevityLbl->SetCaption(T(897));
  // Twelve entries, stored as 0 to 11. A new one belongs at the end, or the stored numbers would
  // point to other texts.
  FillSlots(*MaxHistoryLongevityCb, {111, 901, 902, 903, 904, 905, 906, 907, 908, 909, 910, 911});
  // This button gets its text as a hint, not as a caption.
  ClearBrowsingHistoryBtn->SetHint(T(900));
  DeleteCacheLbl->SetCaption(T(1425));
  FillSlots(*DeleteCacheCb, {1456, 1457, 1458, 1459, 1460, 1461, 1462, 1463});
}

void TWV2ConfigDlg::TranslatePDFPrintingPage() {
  PDFPrintingTp->SetTabCaption(T(1399));
  OrientationLbl->SetCaption(T(1404));
  // The landscape text has to come first, because loading and saving treat position 0 as
  // landscape.
  FillSlots(*OrientationCb, {1406, 1407});
  PageSizeLbl->SetCaption(T(1405));
  FillCombo(*PageSizeCb, PageSizeItems());
  // This call is given the group and the edits but not the labels, so the four label captions are
  // set one by one below.
  TranslateMargins(*MarginsGrb, FMargins.Edits);
  LeftMarginLbl->SetCaption(T(933));
  TopMarginLbl->SetCaption(T(934));
  RightMarginLbl->SetCaption(T(935));
  BottomMarginLbl->SetCaption(T(936));
  PrintBackgroundChk->SetCaption(T(1402));
  PrintHeadFootChk->SetCaption(T(1403));
  PrintSelectionChk->SetCaption(T(2026));
  ScaleFactorLbl->SetCaption(T(1573));
}

// The dialog's texts, from the translation table; every refilled list keeps its
// selection.
#include <QFontDatabase>
#include <initializer_list>

#include "foundation/uCharSetList.h"
#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uLocaleInfo.h"
#include "i18n/uTranslations.h"
#include "ui/tabs/uGenericTabHeader.h"
#include "web/chromium/uCEFConfigDlg.h"
#include "web/chromium/uConfigDlgParts.h"

using namespace configdlg;

namespace {

constexpr int kSlotDefault = 873, kSlotEnabled = 1397, kSlotDisabled = 1398;
// "A changed proxy takes effect when the program starts again: ..."
constexpr int kSlotProxyAtNextStart = 2047;
// "A changed QUIC choice takes effect ...", "Multiple routes and non proxied UDP count
// only ...", "The changed WebRTC policies take effect ..."
constexpr int kSlotQuicAtNextStart = 2049, kSlotWebRTCPolicyRule = 2050, kSlotWebRTCAtNextStart = 2051;
// "Media streaming is always on in this engine: ..."
constexpr int kSlotMediaStreamingAlways = 2052;

// The positions are the stored values, 0 for default, 1 for enabled and 2 for disabled, since the
// pages load and save the list's index directly. The order of the slots is therefore fixed.
void FillTriState(TComboBox& aCombo) { FillSlots(aCombo, {kSlotDefault, kSlotEnabled, kSlotDisabled}); }

}  // namespace

// Needs the controls, so it runs after the pages are built, and it has to run before LoadValues,
// which selects entries in the lists filled here. Eleven pages have their own method; for the ad
// blocker, the tabs and the speed dial just the tab caption is set here and the part translates
// the rest. A page left out of this sequence would come up without texts.
void TCEFConfigDlg::UpdateTranslation() {
  SetCaption(T(1024));
  OKBtn->SetCaption(T(187));
  CancelBtn->SetCaption(T(186));
  TranslateGeneralPage();
  TranslateNetworkPage();
  TranslateDataBasePage();
  TranslateSecurityPage();
  TranslateFontsPage();
  TranslatePDFPrintingPage();
  TranslateDownloadsPage();
  TranslateLanguagesPage();
  AdBlockerTp->SetTabCaption(T(1597));
  AdBlocker.Translate();
  TabsTp->SetTabCaption(T(1640));
  Tabs.Translate();
  SpeedDialTp->SetTabCaption(T(1630));
  SpeedDial.Translate();
  TranslateWebRTCPage();
  TranslateGesturesPage();
  TranslateLinksPage();
}

void TCEFConfigDlg::TranslateGeneralPage() {
  GeneralTp->SetTabCaption(T(780));
  Choices.Translate();
  WebGLLbl->SetCaption(T(1409));
  FillTriState(*WebGLCb);
  JavascriptLbl->SetCaption(T(1410));
  FillTriState(*JavascriptCb);
  LoadImagesLbl->SetCaption(T(1411));
  FillTriState(*LoadImagesCb);
  DefaultEncodingLbl->SetCaption(T(1412));
  QStringList Encodings{T(kSlotDefault)};
  if (GlobalCharSetList != nullptr)
    for (int I = 0; I < kCharSetCount; ++I) Encodings.append(GlobalCharSetList->GetNameByCharSet(I));
  FillCombo(*DefaultEncodingCb, Encodings);
  PopupBlockerLbl->SetCaption(T(1575));
  FillSlots(*PopupBlockerCb, {1576, 1577, 1578});
  SmoothScrollLbl->SetCaption(T(1661));
  FillTriState(*SmoothScrollCb);
  AutoplayPolicyLbl->SetCaption(T(1667));
  FillSlots(*AutoplayPolicyCb, {kSlotDefault, 1668, 1669, 1670, 1671});
  EnableSearchSuggestionServiceChk->SetCaption(T(1587));
  EnableHardwareAccelerationChk->SetCaption(T(1590));
  GPURasterizerChk->SetCaption(T(1987));
  DarkModeChk->SetCaption(T(1983));
  LazyImageLoadingChk->SetCaption(T(1986));
  OverlayScrollBarsChk->SetCaption(T(1990));
  KeepTrayBarIconRunningChk->SetCaption(T(2019));
  EnhancedCompatChk->SetCaption(T(2043));
  BrowserErrorsGb->SetCaption(Padded(2041));
  ProcessErrorsLbl->SetCaption(T(2042));
  // The position is cast to TBrowserErrorAction on saving, so the three slots have to follow the
  // order of that enum. The JavaScript list below uses the same three for the same reason.
  FillSlots(*ProcessErrorsCb, {2038, 2039, 2040});
  JavaScriptErrorsLbl->SetCaption(T(2037));
  FillSlots(*JavaScriptErrorsCb, {2038, 2039, 2040});
  DefaultProgramsBtn->SetCaption(T(1255));
  SPADBtn->SetCaption(T(1254));
}

void TCEFConfigDlg::TranslateNetworkPage() {
  NetworkTp->SetTabCaption(T(865));
  HTTPGbx->SetCaption(Padded(642));
  SendRefererChk->SetCaption(T(890));
  SendDoNotTrackChk->SetCaption(T(891));
  UseragentGbx->SetCaption(Padded(892));
  UserAgentLbl->SetCaption(T(1932));
  // Apart from the second entry these are names that need no translation. The order matters twice:
  // SaveNetworkPage stores the position, and LoadNetworkPage lets the text be edited at position
  // 1, the translated entry.
  FillCombo(*UserAgentCmb, {QStringLiteral("Quillmere"), T(1046), QStringLiteral("Chromium"),
                            QStringLiteral("FireFox"), QStringLiteral("Safari"), QStringLiteral("Edge"),
                            QStringLiteral("Internet Explorer")});
  DynamicUAChk->SetCaption(T(1933));
  DynamicUABtn->SetCaption(T(1940));
  ProxyGbx->SetCaption(Padded(855));
  ProxyTypeLbl->SetCaption(T(1413));
  // The last entry, at position 4, has the same slot as the caption of TorGbx. It is the one that
  // is not stored by its position: LoadNetworkPage knows it as kTorProxyItem, and SaveNetworkPage
  // writes 100 for it.
  FillSlots(*ProxyTypeCb, {1414, 1415, 1416, 1417, 1772});
  ProxyServerLbl->SetCaption(T(90));
  ProxyPortLbl->SetCaption(T(793));
  ProxyUsernameLbl->SetCaption(T(802));
  ProxyPasswordLbl->SetCaption(T(803));
  ProxyNextStartLbl->SetCaption(T(kSlotProxyAtNextStart));
  TorGbx->SetCaption(Padded(1772));
  BridgesLbl->SetCaption(T(1780));
  BridgesMem->SetHint(T(1782));
  AllowedPortsLbl->SetCaption(T(1781));
  AllowedPortsEdt->SetHint(T(1783));
  TorProxyGbx->SetCaption(Padded(855));
  TorProxyServerLbl->SetCaption(T(90));
  TorProxyPortLbl->SetCaption(T(793));
  TorProxyUsernameLbl->SetCaption(T(802));
  TorProxyPasswordLbl->SetCaption(T(803));
  QuicAllowedChk->SetCaption(T(1973));
  QuicNextStartLbl->SetCaption(T(kSlotQuicAtNextStart));
  BlockProtocolsChk->SetCaption(T(1455));
}

void TCEFConfigDlg::TranslateDataBasePage() {
  DataBaseTp->SetTabCaption(T(782));
  BookmarksCheckBtn->SetCaption(T(948));
  PhishtankCheckBtn->SetCaption(T(1370));
}

void TCEFConfigDlg::TranslateSecurityPage() {
  SecurityTp->SetTabCaption(T(1346));
  PhishingGbx->SetCaption(T(1347));
  PhishTankChk->SetCaption(T(1348));
  AutofillGbx->SetCaption(Padded(1682));
  IgnoreAutocompleteChk->SetCaption(T(1684));
  HostConfigurationBtn->SetCaption(T(1692));
  RememberLoginLbl->SetCaption(T(1683));
  FillSlots(*RememberLoginCb, {912, 1686, 1687});
  CookiesGb->SetCaption(Padded(773));
  AllowedDomainsBtn->SetCaption(T(1878));
  DeleteCookiesLbl->SetCaption(T(1426));
  FillSlots(*DeleteCookiesCb, {912, 1879, 1864});
  CookieViewerBtn->SetCaption(T(1876));
  Allow3rdPartyCookiesChk->SetCaption(T(917));
  ClearBrowsingHistoryBtn->SetHint(T(900));
  DeleteCacheLbl->SetCaption(T(1425));
  // The eight entries are stored by position, as are the twelve of the history list below, so a
  // new choice in the middle would change what existing settings mean.
  FillSlots(*DeleteCacheCb, {1456, 1457, 1458, 1459, 1460, 1461, 1462, 1463});
  MaxHistoryLongevityLbl->SetCaption(T(897));
  FillSlots(*MaxHistoryLongevityCb, {111, 901, 902, 903, 904, 905, 906, 907, 908, 909, 910, 911});
  NetworkPredictionChk->SetCaption(T(1974));
  ReadingFromHTML5CanvasChk->SetCaption(T(1855));
}

void TCEFConfigDlg::TranslateFontsPage() {
  FontsTp->SetTabCaption(T(867));
  // The slots do not run on in the order of the page, so each label is paired with its own number.
  const std::pair<TLabel*, int> Labels[] = {
      {DefaultFontLbl, 874},     {SerifFamilyLbl, 875},    {SansserifFamilyLbl, 876},
      {CursiveFamilyLbl, 877},   {FantasyFamilyLbl, 878},  {MonospaceFamilyLbl, 879},
      {MinimumFontSizeLbl, 883}, {MinimumLogicalFontSizeLbl, 1393}, {DefaultFontSizeLbl, 1395},
      {DefaultFixedFontSizeLbl, 1394}, {RemoteFontsLbl, 1396}};
  for (const auto& [Label, Slot] : Labels) Label->SetCaption(T(Slot));
  QStringList Families{T(kSlotDefault)};
  QStringList Installed = QFontDatabase::families();
  // Sorted before it is added, so that the default entry stays at position 0, which
  // SavedFontFamily reads as no font chosen. The choice is stored by name because the positions
  // shift with the fonts installed.
  Installed.sort(Qt::CaseInsensitive);
  Installed.removeDuplicates();
  Families.append(Installed);
  for (TComboBox* Combo : {DefaultFontCmb, SerifFamilyCmb, SansserifFamilyCmb, CursiveFamilyCmb, FantasyFamilyCmb,
                           MonospaceFamilyCmb})
    FillCombo(*Combo, Families);
  QStringList Sizes{T(kSlotDefault)};
  // Position 1 is size 7 and position 14 is size 20, a distance of 6 that kFontSizeOffset repeats
  // on loading and saving. A list that starts at another size needs that constant changed with it.
  for (int Size = 7; Size <= 20; ++Size) Sizes.append(QString::number(Size));
  for (TComboBox* Combo : {MinimumFontSizeCmb, MinimumLogicalFontSizeCmb, DefaultFontSizeCmb, DefaultFixedFontSizeCmb})
    FillCombo(*Combo, Sizes);
  FillTriState(*RemoteFontsCb);
}

void TCEFConfigDlg::TranslatePDFPrintingPage() {
  PDFPrintingTp->SetTabCaption(T(1399));
  OrientationLbl->SetCaption(T(1404));
  // Landscape has to be first: LoadPDFPrintingPage selects 0 for it and 1 otherwise.
  FillSlots(*OrientationCb, {1406, 1407});
  PageSizeLbl->SetCaption(T(1405));
  FillCombo(*PageSizeCb, PageSizeItems());
  MarginTypeLbl->SetCaption(T(1400));
  // Position 3, the last, is the one that enables the margins group on loading.
  FillSlots(*MarginTypeCb, {kSlotDefault, 111, 1401, 1046});
  TranslateMargins(*MarginsGrb, {LeftMarginEdt, TopMarginEdt, RightMarginEdt, BottomMarginEdt});
  LeftMarginLbl->SetCaption(T(933));
  TopMarginLbl->SetCaption(T(934));
  RightMarginLbl->SetCaption(T(935));
  BottomMarginLbl->SetCaption(T(936));
  PrintBackgroundChk->SetCaption(T(1402));
  PrintHeadFootChk->SetCaption(T(1403));
  ScaleFactorLbl->SetCaption(T(1573));
}

void TCEFConfigDlg::TranslateDownloadsPage() {
  DownloadsTp->SetTabCaption(T(869));
  Downloads.Translate();
  ShowDownloadFormChk->SetCaption(T(915));
  ParallelDownloadingChk->SetCaption(T(1988));
}

void TCEFConfigDlg::TranslateLanguagesPage() {
  LanguagesTp->SetTabCaption(T(863));
  AcceptLangGbx->SetCaption(Padded(1665));
  AddLanguageBtn->SetHint(T(1207));
  RemoveLanguageBtn->SetHint(T(1208));
  UpLanguageBtn->SetHint(T(1183));
  DownLanguageBtn->SetHint(T(1184));
  SpellCheckingGbx->SetCaption(Padded(1666));
  SpellCheckingChk->SetCaption(T(1397));
}

void TCEFConfigDlg::TranslateWebRTCPage() {
  WebRTCTp->SetTabCaption(T(1658));
  WebRTCQuickSettingsRg->SetCaption(Padded(1650));
  FillRadios(*WebRTCQuickSettingsRg, {kSlotDefault, 1046, 1654});
  IPHandlingPolicyLbl->SetCaption(T(1651));
  FillSlots(*IPHandlingPolicyCb, {kSlotDefault, 1655, 1656, 1657});
  MultipleRoutesLbl->SetCaption(T(1652));
  FillTriState(*MultipleRoutesCb);
  NonProxiedUDPLbl->SetCaption(T(1653));
  FillTriState(*NonProxiedUDPCb);
  EnableMediaStreamingChk->SetCaption(T(1589));
  MediaStreamingAlwaysLbl->SetCaption(T(kSlotMediaStreamingAlways));
  GrantPermissionsChk->SetCaption(T(1807));
  WebRTCPolicyRuleLbl->SetCaption(T(kSlotWebRTCPolicyRule));
  WebRTCNextStartLbl->SetCaption(T(kSlotWebRTCAtNextStart));
}

void TCEFConfigDlg::TranslateGesturesPage() {
  GesturesTp->SetTabCaption(T(1925));
  AllowGesturesChk->SetCaption(T(1919));
  ActivationKeyLbl->SetCaption(T(1920));
  FillSlots(*ActivationKeyCb, {1921, 1922});
  SensitivityLbl->SetCaption(T(1923));
  ActionsGbx->SetCaption(Padded(1924));
  PreviewGbx->SetCaption(Padded(1929));
  QStringList Actions;
  // The position is the number that SaveGesturesPage stores for a gesture, so new actions belong
  // at the end. The list is put together once and then used for the combo box of each row.
  for (int Slot : {111, 1142, 1143, 1144, 1145, 871, 1928, 118, 91, 1926, 1927, 1645}) Actions.append(T(Slot));
  // The rows are recognised by the start of their component name, whatever follows it. A label's
  // Tag picks its slot: a Tag of 5 gives 1884 + 5 = 1889. Other components fail both tests and are
  // left alone.
  for (int I = 0; I < ComponentCount(); ++I) {
    TComponent* Item = Components(I);
    if (auto* Combo = dynamic_cast<TComboBox*>(Item); Combo && Combo->Name().startsWith(QLatin1String("ActionTaskCb")))
      FillCombo(*Combo, Actions);
    else if (auto* Label = dynamic_cast<TLabel*>(Item);
             Label && Label->Name().startsWith(QLatin1String("ActionNameLbl")))
      Label->SetCaption(T(1884 + static_cast<int>(Label->Tag())));
  }
}

void TCEFConfigDlg::TranslateLinksPage() {
  LinksTp->SetTabCaption(T(1981));
  AddProtocolBtn->SetHint(T(1209));
  RemoveProtocolBtn->SetHint(T(1210));
  EditProtocolBtn->SetHint(T(1211));
}

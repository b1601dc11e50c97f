// The single settings of the dialog: read from the settings record and the
// central object's properties when the dialog shows, written back on OK.
#include <algorithm>
#include <climits>

#include "foundation/uLocaleFormats.h"
#include "foundation/uLocaleInfo.h"
#include "foundation/uStartUpFlags.h"
#include "foundation/uUnitConversions.h"
#include "service/manager/uHTTPConfigDlgCalls.h"
#include "service/manager/uManagerSettings.h"
#include "service/settings/uHTTPConfigInfo.h"
#include "ui/controls/uColorComboBox.h"
#include "ui/controls/uMaskEditEx.h"
#include "web/common/uHTTPConfigDlg.h"

namespace {

// Item n of the cookie lifetime list stands for entry n, so the table and the list's texts must
// change together. A lifetime of 30 is item 4.
constexpr int kCookieLifetimes[] = {0, 1, 7, 15, 30, 45, 60, 90, 120, 150, 180, 365};
constexpr int kDefaultCookieLifetime = INT_MAX;
constexpr int kPixelsPerInch[] = {48, 72, 96, 150, 192, 300, 600, 1200, 2400};
// HistoryDepthItem is the reverse of this table written out by hand, so a new entry has to go into
// both. Item 6 stands for a depth of 10.
constexpr int kHistoryDepths[] = {0, 1, 2, 3, 4, 5, 10, 15, 20};
constexpr int kMiB = 1048576;

int Clamped(int aValue, int aTop) { return std::clamp(aValue, 0, aTop); }

// The item equal to the text, case ignored; item 0 when there is none.
void SelectComboText(TComboBox& aBox, const QString& aText) {
  const QStringList& Items = aBox.Items();
  for (int I = 0; I < Items.size(); ++I)
    if (Items[I].compare(aText, Qt::CaseInsensitive) == 0) return aBox.SetItemIndex(I);
  aBox.SetItemIndex(0);
}

// The index when it lies inside the list; item 0 otherwise.
void SelectComboIndex(TComboBox& aBox, int aIndex) {
  aBox.SetItemIndex(aIndex >= 0 && aIndex < aBox.ItemCount() ? aIndex : 0);
}

// Returns -1 for a value that is not in the table, so callers can tell it from index 0. The length
// comes from the array type, so a longer table needs no change here.
template <std::size_t N>
int IndexIn(const int (&aTable)[N], int aValue) {
  const auto* Found = std::find(std::begin(aTable), std::end(aTable), aValue);
  return Found == std::end(aTable) ? -1 : static_cast<int>(Found - std::begin(aTable));
}

// Codes and list items are numbered differently: 0 and 1 agree, code 4 is item 3, and any other
// code shows item 2.
int EngineItem(int aEngine) {
  switch (aEngine) {
    case 0:
      return 0;
    case 1:
      return 1;
    case 4:
      return 3;
    default:
      return 2;
  }
}

// The way back from EngineItem. No selection, -1, also gives 2. In portable mode item 1 is saved
// as 2, so the dialog shows item 2 the next time.
int EngineCode(int aItem) {
  switch (aItem) {
    case 0:
      return 0;
    case 1:
      // The old engine cannot run from a portable folder.
      return PortableMode() ? 2 : 1;
    case 3:
      return 4;
    default:
      return 2;
  }
}

// Items 1 to 7 stand for 8 to 512 MiB, each double the one before, and item 0 for a stored 0. The
// loop needs an exact match: 64 MiB equals 1 << 6 and is item 4. Smaller sizes than 8 MiB show
// item 1, and one in between, such as 100 MiB, shows item 7.
int CacheSizeItem(qint32 aBytes) {
  if (aBytes == 0) return 0;
  const int MiB = aBytes / kMiB;
  if (MiB <= 8) return 1;
  for (int Item = 2; Item <= 6; ++Item)
    if (MiB == (1 << (Item + 2))) return Item;
  return 7;
}

int HistoryDepthItem(int aDepth) {
  if (aDepth >= 0 && aDepth <= 5) return aDepth;
  if (aDepth == 10) return 6;
  if (aDepth == 15) return 7;
  return 8;
}

// Speed dial's new-tab items in the group's order (start page, blank, speed
// dial) against the setting's (0 home, 1 speed dial, 2 blank).
int NewTabItem(int aNewBrowserTab) { return aNewBrowserTab == 1 ? 2 : (aNewBrowserTab == 2 ? 1 : 0); }
int NewTabSetting(int aItem) { return aItem == 1 ? 2 : (aItem == 2 ? 1 : 0); }

// A value outside 0 to 6 leaves the selection as it was. On the way back PositionOf turns an empty
// selection into 0.
void SelectPosition(TComboBox& aBox, int aValue) {
  if (aValue >= 0 && aValue <= 6) aBox.SetItemIndex(aValue);
}

int PositionOf(const TComboBox& aBox) { return aBox.ItemIndex() >= 0 ? aBox.ItemIndex() : 0; }

}  // namespace

// Fills the controls from two sources: the record R, which comes with the Mime type lists, and the
// settings object M. FUpdatingValues marks the whole load and is lowered at the end, so a return
// added in between would have to lower it too.
void THTTPConfigDlg::LoadValues() {
  if (!FCalls) return;
  FUpdatingValues = true;
  TDMSettings& M = *ManagerSettings(DownloadManager());
  THTTPConfigInfo R;
  QStringList ContentTypes;
  QStringList Actions;
  FCalls->HTTP_GetConfigInfo(R, ContentTypes, Actions);

  HomePageEdt->SetText(R.HomePage);
  SearchEngineCmb->SetItemIndex(M.DefaultSearchEngine());
  RenderingEngCb->SetItemIndex(EngineItem(M.DefaultWebBrowserEngine()));
  EnableSearchSuggestionServiceChk->SetChecked(M.UseSearchSuggestionService());
  KeepTrayBarIconRunningChk->SetChecked(M.KeepTrayBarIconRunning());

  const QString Fonts[] = {R.DefaultFont,         R.SerifFamilyFont, R.SansserifFamilyFont,
                           R.CursiveFamilyFont,   R.FantasyFamilyFont, R.MonospaceFamilyFont,
                           R.ShelldlgFont,        R.Shelldlg2Font,   R.SimbolFont};
  TComboBox* FontBoxes[] = {DefaultFontCmb,   SerifFamilyCmb,     SansserifFamilyCmb,
                            CursiveFamilyCmb, FantasyFamilyCmb,   MonospaceFamilyCmb,
                            ShelldlgFontCmb,  Shelldlg2FontCmb,   SimbolFontCmb};
  for (int I = 0; I < 9; ++I) SelectComboText(*FontBoxes[I], Fonts[I]);
  // Item n stands for a height of 6 + n, so a stored 10 shows item 4. A height outside the list
  // shows item 0, which SaveValues writes back as 6.
  const int MinimumFont = R.MinimumFontHeight - 6;
  MinimumFontSizeCmb->SetItemIndex(MinimumFont >= 1 && MinimumFont < MinimumFontSizeCmb->ItemCount() ? MinimumFont
                                                                                                       : 0);

  UseGDIRbt->SetChecked(R.UseGDIPlus);
  UseInternalRbt->SetChecked(!R.UseGDIPlus);
  PrintBackgroundChk->SetChecked(R.PrintBackground);
  // Item 0 means no custom value, so the table index is moved up by one. A stored 96 has index 2
  // and shows item 3; a value missing from the table gives -1 and so item 0.
  const int Ppi = R.UseCustomPPI ? IndexIn(kPixelsPerInch, R.CustomPPI) : -1;
  PPICb->SetItemIndex(Ppi + 1);

  SendRefererChk->SetChecked(R.SendReferer);
  SendDoNotTrackChk->SetChecked(R.DoNotTrack);
  ConnectionsPerHostSpn->SetValue(R.ConnectionsPerHost);
  // The division drops the rest: 2500 shows as 2 and is saved back as 2000.
  TimeoutSpn->SetValue(R.ReadTimeOut / 1000);
  SelectComboIndex(*UserAgentCmb, R.UserAgentIdx);
  UserAgentEdt->SetText(R.UserAgent);
  UpdateUserAgentEdit();
  UseProxySettingsChk->SetChecked(R.UseProxySettings);
  ProxyBasicAuthChk->SetChecked(R.HTTP_BasicAuth);
  ProxyServerEdt->SetText(R.Server);
  ProxyUsernameEdt->SetText(R.Username);
  ProxyPasswordEdt->SetText(R.Password);
  ProxyPortSpn->SetValue(R.Port);
  ProxyTypeCmb->SetItemIndex(R.FTP_ProxyType);

  CacheSizeCmb->SetItemIndex(CacheSizeItem(R.MaxDatabaseSize));
  MaxHistoryLongevityCmb->SetItemIndex(M.MaxHistoryLongevity());
  AutomaticCacheClearCmb->SetItemIndex(M.AutomaticCacheClearInterval());
  HistoryDepthCmb->SetItemIndex(HistoryDepthItem(R.HistoryDepth));

  DownloadsDirEdt->SetText(R.DownloadsDir);
  AskForDownloadDirChk->SetChecked(R.AskForDownloadDir);
  ShowDownloadFormChk->SetChecked(R.ShowDownloadForm);
  UseEDMChk->SetChecked(M.UseEDM());
  EDMEdt->SetText(M.EDMExecutable());
  ParametersEdt->SetText(M.EDMParameters());
  UpdateEDMControls();

  AllowCookiesChk->SetChecked(R.AllowCookies);
  Allow3rdPtyCookiesChk->SetChecked(R.Allow3rdPtyCookies);
  const int Lifetime = IndexIn(kCookieLifetimes, R.MaxCookieLifetime);
  // A lifetime outside the table shows the last item. SaveValues turns that item into
  // kDefaultCookieLifetime only if it lies past the twelve table entries.
  CookieLifetimeCmb->SetItemIndex(Lifetime >= 0 ? Lifetime : CookieLifetimeCmb->ItemCount() - 1);

  LoadMargins(R);
  SelectPosition(*TitleCmb, R.PrinterTitle);
  SelectPosition(*TimeCmb, R.PrinterTime);
  SelectPosition(*PageNumberCmb, R.PrinterPageNumber);

  PhishTankChk->SetChecked(M.UsePhishTank());

  SetNewTabItemIndex(NewTabItem(M.NewBrowserTab()));
  const int Task = M.BrowserStartupTask();
  // The tests are written so that an unexpected number still checks the first button. The
  // background buttons below work the same way.
  NewTabRbtn->SetChecked(Task != 1 && Task != 2);
  LeftOffRbtn->SetChecked(Task == 1);
  SetOfPagesRbtn->SetChecked(Task == 2);
  CloseAppWithoutQuestionsChk->SetChecked(!M.AskCloseSeveralTabs());

  const int Background = M.SpeedDialBkgType();
  DefaultBkgRbtn->SetChecked(Background != 1 && Background != 2);
  ColorBkgRbt->SetChecked(Background == 1);
  ImageBkgRbtn->SetChecked(Background == 2);
  ColorBkgCbx->SetSelected(static_cast<TColor>(M.SpeedDialBkgColor()));
  ImageBkgEdt->SetText(M.SpeedDialBkgImage());
  StretchBkgImgChk->SetChecked(M.SpeedDialBkgStretch());
  ProportionalBkgImgChk->SetChecked(M.SpeedDialBkgProportional());
  CenterBkgImgChk->SetChecked(M.SpeedDialBkgCenter());
  EntriesColorCbx->SetSelected(static_cast<TColor>(M.SpeedDialItemColor()));
  // The list starts at 1, so 3 rows is index 2. The limits turn a stored 0 into the first item and
  // a stored 12 into the last.
  EntriesRowsCbx->SetItemIndex(Clamped(M.SpeedDialRows() - 1, 9));
  EntriesColumnsCbx->SetItemIndex(Clamped(M.SpeedDialCols() - 1, 9));
  TransparencyEdt->SetValue(Clamped(M.SpeedDialItemAlfa(), 255));
  ImgQualityCbx->SetItemIndex(Clamped(M.SpeedDialImgQuality(), 3));
  SizeCbx->SetItemIndex(Clamped(M.SpeedDialItemSize(), 2));

  FillMimeTypeGrid(ContentTypes, Actions);
  LoadLanguages(R.AcceptLanguage);
  LoadStartupPages();
  FUpdatingValues = false;
}

void THTTPConfigDlg::LoadMargins(const THTTPConfigInfo& aInfo) {
  const bool Metric = IsMetricSystem();
  // In the mask a 9 allows an optional digit, the 1 keeps literal characters in Text, and the last
  // part makes the blank a space. Text therefore contains the decimal separator, and SaveMargins
  // has to trim the spaces.
  const QString Mask =
      Metric ? QStringLiteral("!99;1; ") : QStringLiteral("!9") + UserDecimalSeparator() + QStringLiteral("99;1; ");
  const std::pair<TMaskEditEx*, qint32> Margins[] = {{LeftMarginEdt, aInfo.PrinterMarginsLeft},
                                                     {TopMarginEdt, aInfo.PrinterMarginsTop},
                                                     {RightMarginEdt, aInfo.PrinterMarginsRight},
                                                     {BottomMarginEdt, aInfo.PrinterMarginsBottom}};
  for (const auto& [Edit, Pixels] : Margins) {
    Edit->SetEditMask(Mask);
    Edit->SetText(Metric ? QString::number(PixelsToMillimeters(Pixels)) : FloatToLocaleStr(PixelsToInches(Pixels)));
  }
}

void THTTPConfigDlg::SaveMargins(THTTPConfigInfo& aInfo) const {
  const bool Metric = IsMetricSystem();
  // Reads one edit in the unit LoadMargins wrote it in, so both have to ask for the measuring
  // system in the same way. An empty metric field fails toInt and counts as 0 millimeters.
  const auto Stored = [Metric](const TMaskEditEx& aEdit) {
    const QString Text = aEdit.Text().trimmed();
    if (Metric) {
      bool Ok = false;
      const int Millimeters = Text.toInt(&Ok);
      return MillimetersToPixels(Ok ? Millimeters : 0);
    }
    return InchesToPixels(static_cast<float>(SafeStrToFloat(Text)));
  };
  aInfo.PrinterMarginsLeft = Stored(*LeftMarginEdt);
  aInfo.PrinterMarginsTop = Stored(*TopMarginEdt);
  aInfo.PrinterMarginsRight = Stored(*RightMarginEdt);
  aInfo.PrinterMarginsBottom = Stored(*BottomMarginEdt);
}

void THTTPConfigDlg::SaveValues() {
  // This is a new record, not the loaded one: a field that gets no value below goes to
  // HTTP_SetConfigInfo as it was created. A setting added to the record needs a line here as well.
  THTTPConfigInfo R;
  R.HomePage = HomePageEdt->Text();
  R.DefaultFont = DefaultFontCmb->Text();
  R.SerifFamilyFont = SerifFamilyCmb->Text();
  R.SansserifFamilyFont = SansserifFamilyCmb->Text();
  R.CursiveFamilyFont = CursiveFamilyCmb->Text();
  R.FantasyFamilyFont = FantasyFamilyCmb->Text();
  R.MonospaceFamilyFont = MonospaceFamilyCmb->Text();
  R.ShelldlgFont = ShelldlgFontCmb->Text();
  R.Shelldlg2Font = Shelldlg2FontCmb->Text();
  R.SimbolFont = SimbolFontCmb->Text();
  R.MinimumFontHeight = std::max(0, MinimumFontSizeCmb->ItemIndex()) + 6;
  R.UseGDIPlus = UseGDIRbt->Checked();
  R.PrintBackground = PrintBackgroundChk->Checked();
  const int Ppi = PPICb->ItemIndex();
  R.UseCustomPPI = Ppi > 0;
  // Undoes the shift made in LoadValues: item 3 reads entry 2, which is 96. Item 0 and an empty
  // selection switch the custom value off.
  R.CustomPPI = Ppi > 0 ? kPixelsPerInch[Ppi - 1] : 0;
  R.SendReferer = SendRefererChk->Checked();
  R.DoNotTrack = SendDoNotTrackChk->Checked();
  R.ConnectionsPerHost = ConnectionsPerHostSpn->Value();
  R.ReadTimeOut = TimeoutSpn->Value() * 1000;
  R.UserAgentIdx = UserAgentCmb->ItemIndex();
  R.UserAgent = UserAgentEdt->Text();
  R.UseProxySettings = UseProxySettingsChk->Checked();
  R.HTTP_BasicAuth = ProxyBasicAuthChk->Checked();
  R.Server = ProxyServerEdt->Text();
  R.Username = ProxyUsernameEdt->Text();
  R.Password = ProxyPasswordEdt->Text();
  R.Port = ProxyPortSpn->Value();
  R.FTP_ProxyType = ProxyTypeCmb->ItemIndex();
  const int CacheItem = CacheSizeCmb->ItemIndex();
  // The reverse of CacheSizeItem: item 1 gives 1 << 23, which is 8 MiB, and item 7 gives 1 << 29,
  // which is 512 MiB. An item 9 would overflow the int.
  R.MaxDatabaseSize = CacheItem > 0 ? (1 << (CacheItem + 22)) : 0;
  const int Depth = HistoryDepthCmb->ItemIndex();
  R.HistoryDepth = Depth >= 0 && Depth < static_cast<int>(std::size(kHistoryDepths)) ? kHistoryDepths[Depth] : 0;
  R.DownloadsDir = DownloadsDirEdt->Text();
  R.AskForDownloadDir = AskForDownloadDirChk->Checked();
  R.ShowDownloadForm = ShowDownloadFormChk->Checked();
  R.AllowCookies = AllowCookiesChk->Checked();
  R.Allow3rdPtyCookies = Allow3rdPtyCookiesChk->Checked();
  const int Lifetime = CookieLifetimeCmb->ItemIndex();
  R.MaxCookieLifetime = Lifetime >= 0 && Lifetime < static_cast<int>(std::size(kCookieLifetimes))
                            ? kCookieLifetimes[Lifetime]
                            : kDefaultCookieLifetime;
  SaveMargins(R);
  R.PrinterTitle = PositionOf(*TitleCmb);
  R.PrinterTime = PositionOf(*TimeCmb);
  R.PrinterPageNumber = PositionOf(*PageNumberCmb);
  R.AcceptLanguage = SavedLanguages();
  if (!FCalls) return;

  TDMSettings& M = *ManagerSettings(DownloadManager());
  // Has to be worked out before SetUsePhishTank below replaces the old value; after that the two
  // would agree and AddSafeBrowsingJobs would not run.
  const bool PhishTankChanged = PhishTankChk->Checked() != M.UsePhishTank();
  M.SetMaxHistoryLongevity(MaxHistoryLongevityCmb->ItemIndex());
  M.SetAutomaticCacheClearInterval(AutomaticCacheClearCmb->ItemIndex());
  M.SetDefaultSearchEngine(SearchEngineCmb->ItemIndex());
  M.SetUsePhishTank(PhishTankChk->Checked());
  M.SetUseSearchSuggestionService(EnableSearchSuggestionServiceChk->Checked());
  M.SetUseEDM(UseEDMChk->Checked());
  M.SetEDMExecutable(EDMEdt->Text());
  M.SetEDMParameters(ParametersEdt->Text());
  M.SetAskCloseSeveralTabs(!CloseAppWithoutQuestionsChk->Checked());
  M.SetKeepTrayBarIconRunning(KeepTrayBarIconRunningChk->Checked());
  M.SetDefaultWebBrowserEngine(EngineCode(RenderingEngCb->ItemIndex()));
  FCalls->HTTP_SetConfigInfo(R);
  if (PhishTankChanged) FCalls->AddSafeBrowsingJobs();
  M.SetSpeedDialBkgType(ColorBkgRbt->Checked() ? 1 : (ImageBkgRbtn->Checked() ? 2 : 0));
  M.SetSpeedDialBkgColor(static_cast<int>(ColorBkgCbx->Selected()));
  M.SetSpeedDialBkgImage(ImageBkgEdt->Text());
  M.SetSpeedDialBkgStretch(StretchBkgImgChk->Checked());
  M.SetSpeedDialBkgProportional(ProportionalBkgImgChk->Checked());
  M.SetSpeedDialBkgCenter(CenterBkgImgChk->Checked());
  M.SetSpeedDialItemColor(static_cast<int>(EntriesColorCbx->Selected()));
  M.SetSpeedDialRows(EntriesRowsCbx->ItemIndex() + 1);
  M.SetSpeedDialCols(EntriesColumnsCbx->ItemIndex() + 1);
  M.SetSpeedDialItemAlfa(TransparencyEdt->Value());
  M.SetSpeedDialImgQuality(ImgQualityCbx->ItemIndex());
  M.SetSpeedDialItemSize(SizeCbx->ItemIndex());
  SaveProtocols();
  M.SetNewBrowserTab(NewTabSetting(NewTabItemIndex()));
  // The set of pages is what remains when neither of the first two buttons is checked, so 2 is
  // also stored if none is.
  M.SetBrowserStartupTask(NewTabRbtn->Checked() ? 0 : (LeftOffRbtn->Checked() ? 1 : 2));
  // An unmodified list is not copied at all, and the pages are saved only when the copy returns
  // true.
  if (FModifiedStartupPages && FCalls->CopyStartupPagesFromList(StartupPagesLb->Items())) FCalls->SaveStartupPages();
}

/*
 * Creates, translates, loads and saves the groups of controls on a configuration dialog's pages.
 * Make has to come first, since the other methods use the controls it creates; Translate then sets
 * the texts and can run again for another language. Load copies settings into the controls and
 * Save reads them back, while the speed dial page hands its controls out through Controls instead.
 * The ad blocker's hosts and the startup pages don't come from the settings object but through
 * service calls, and the methods that move them return false when the calls are missing or fail.
 */
#include "web/chromium/uConfigDlgCommonPages.h"

#include <initializer_list>
#include <type_traits>

#include "foundation/uStartUpFlags.h"
#include "service/manager/uBrowserConfigCalls.h"
#include "service/settings/uDMSettings.h"
#include "ui/tabs/uGenericTabHeader.h"
#include "web/chromium/uCEFConfigControls.h"
#include "web/chromium/uCEFConfigValues.h"
#include "web/chromium/uConfigDlgParts.h"

namespace configdlg {

namespace {

constexpr int kSlotDefault = 873;
// The engine numbers of the default-engine items.
constexpr int kEngineOwn = 0, kEngineIE = 1, kEngineChromium = 2, kEngineWebView2 = 4;

}  // namespace

// aTop is taken by reference and moved down as rows are added, so the caller can go on placing
// controls beneath them.
void TBrowserChoices::Make(TCustomForm& aForm, TWinControl* aParent, int& aTop) {
  HomePageLbl = MakeLabel(aForm, aParent, kLeft, aTop);
  HomePageEdt = MakeEdit(aForm, aParent, kFieldLeft, aTop, kFieldWidth);
  aTop += kRow;
  LabelledList(aForm, aParent, aTop, SearchEngineLbl, SearchEngineCmb);
  // The position in this list is what the search engine setting is matched against in Load and
  // Save, so reordering the names would change what a stored number selects.
  for (const char* Name : {"Quillmere web search", "Google", "Bing", "Yandex", "Baidu", "Yahoo", "DuckDuckGo",
                           "StartPage", "Qwant"})
    SearchEngineCmb->AddItem(QString::fromLatin1(Name));
  LabelledList(aForm, aParent, aTop, RenderingEngLbl, RenderingEngCb);
  // These positions are not the stored numbers: items 0, 1, 2 and 3 stand for the engines 0, 1, 2
  // and 4, and Load and Save translate between them. A new item needs a case in both.
  for (const char* Name : {"Quillmere", "Trident (IE)", "Blink (Chromium Embedded Framework)",
                           "Blink (WebView2 Runtime)"})
    RenderingEngCb->AddItem(QString::fromLatin1(Name));
}

void TBrowserChoices::Translate() {
  HomePageLbl->SetCaption(T(871));
  SearchEngineLbl->SetCaption(T(1343));
  RenderingEngLbl->SetCaption(T(1491));
}

void TBrowserChoices::Load(TDMSettings& aSettings) {
  HomePageEdt->SetText(aSettings.HomePage());
  SetPlainIndex(*SearchEngineCmb, aSettings.DefaultSearchEngine());
  // A number that has no item is shown as Chromium. A stored 3, for example, selects item 2, and
  // the next Save then writes 2.
  switch (aSettings.DefaultWebBrowserEngine()) {
    case kEngineOwn: RenderingEngCb->SetItemIndex(0); break;
    case kEngineIE: RenderingEngCb->SetItemIndex(1); break;
    case kEngineWebView2: RenderingEngCb->SetItemIndex(3); break;
    default: RenderingEngCb->SetItemIndex(2); break;
  }
}

void TBrowserChoices::Save(TDMSettings& aSettings) {
  aSettings.SetHomePage(HomePageEdt->Text());
  // The stored engine is passed along as the fallback for a list without a usable selection.
  aSettings.SetDefaultSearchEngine(PlainIndexOr(*SearchEngineCmb, aSettings.DefaultSearchEngine()));
  switch (RenderingEngCb->ItemIndex()) {
    case 0: aSettings.SetDefaultWebBrowserEngine(kEngineOwn); break;
    // The portable program has no Internet Explorer tabs to offer.
    case 1: aSettings.SetDefaultWebBrowserEngine(PortableMode() ? kEngineChromium : kEngineIE); break;
    case 3: aSettings.SetDefaultWebBrowserEngine(kEngineWebView2); break;
    // Both the Chromium item and a list with nothing selected end here.
    default: aSettings.SetDefaultWebBrowserEngine(kEngineChromium); break;
  }
}

// The folder row has a fixed place at the top, while the caller positions the checkbox and the
// group through aAskTop and aGroupTop.
void TDownloadsControls::Make(TCustomForm& aForm, TWinControl* aParent, int aAskTop, int aGroupTop) {
  DownloadsDirLbl = MakeLabel(aForm, aParent, kLeft, 12);
  DownloadsDirEdt = MakeEdit(aForm, aParent, kLeft, 34, kInnerWidth - 30);
  // The edit ends 30 pixels before the inner width does and the button starts 24 before it, which
  // leaves a gap of 6.
  SelectDirBtn = MakeTool(aForm, aParent, kLeft + kInnerWidth - 24, 34);
  AskForDownloadDirChk = MakeCheck(aForm, aParent, kLeft, aAskTop, kInnerWidth);
  EDMGb = MakeGroup(aForm, aParent, aGroupTop, 176);
  UseEDMChk = MakeCheck(aForm, EDMGb, 10, 20, 400);
  UseEDMChk->OnClick = [this](TObject*) { UpdateEDMControls(); };
  EDMLbl = MakeLabel(aForm, EDMGb, 10, 46);
  EDMEdt = MakeEdit(aForm, EDMGb, 10, 68, 380);
  SelectEDMBtn = MakeTool(aForm, EDMGb, 398, 68);
  ParametersLbl = MakeLabel(aForm, EDMGb, 10, 100);
  ParametersEdt = MakeEdit(aForm, EDMGb, 10, 122, 380);
  // A starting value that shows the placeholder explained by the label below; Load replaces it
  // with the stored parameters, even if those are empty.
  ParametersEdt->SetText(QStringLiteral("%s"));
  URLParamLbl = MakeLabel(aForm, EDMGb, 10, 148);
  URLParamLbl->SetCaption(QStringLiteral("(%s = URL)"));
}

void TDownloadsControls::Translate() {
  DownloadsDirLbl->SetCaption(T(913));
  SelectDirBtn->SetHint(T(0));
  AskForDownloadDirChk->SetCaption(T(914));
  EDMGb->SetCaption(Padded(1753));
  UseEDMChk->SetCaption(T(1752));
  EDMLbl->SetCaption(T(1755));
  SelectEDMBtn->SetHint(T(1754));
  ParametersLbl->SetCaption(T(1756));
}

// The checkbox itself is left out of the list, so it can be switched on again. Disabled fields
// keep their text and Save still stores it, so switching the option off loses nothing.
void TDownloadsControls::UpdateEDMControls() {
  const bool Use = UseEDMChk->Checked();
  for (TWinControl* Control : std::initializer_list<TWinControl*>{EDMLbl, EDMEdt, SelectEDMBtn, ParametersLbl,
                                                                  ParametersEdt, URLParamLbl})
    Control->SetEnabled(Use);
}

void TDownloadsControls::Load(TDMSettings& aSettings) {
  DownloadsDirEdt->SetText(aSettings.DownloadsDir());
  AskForDownloadDirChk->SetChecked(aSettings.AskForDownloadDir());
  UseEDMChk->SetChecked(aSettings.UseEDM());
  EDMEdt->SetText(aSettings.EDMExecutable());
  ParametersEdt->SetText(aSettings.EDMParameters());
  // Called directly, so that the enabled state matches the loaded checkbox without relying on
  // SetChecked to raise OnClick.
  UpdateEDMControls();
}

void TDownloadsControls::Save(TDMSettings& aSettings) {
  aSettings.SetDownloadsDir(DownloadsDirEdt->Text());
  aSettings.SetAskForDownloadDir(AskForDownloadDirChk->Checked());
  aSettings.SetUseEDM(UseEDMChk->Checked());
  aSettings.SetEDMExecutable(EDMEdt->Text());
  aSettings.SetEDMParameters(ParametersEdt->Text());
}

void TAdBlockerPage::Make(TCustomForm& aForm, TGenericTabPage* aPage) {
  TPanel* P = PageBody(aForm, aPage);
  int Left = kLeft;
  // The list holds the addresses of the members, so the loop can assign each new button to its
  // field. Its order is the order on screen, one button every 26 pixels.
  for (TSpeedButton** Button : {&AddHostBtn, &RemoveHostBtn, &EditHostBtn, &ImportHostFileBtn, &SaveHostBtn,
                                &ClearHostBtn}) {
    *Button = MakeTool(aForm, P, Left, 10);
    Left += 26;
  }
  HostsLb = configdlg::Make<TListBox>(aForm, P);
  HostsLb->SetBounds(kLeft, 38, kInnerWidth, 520);
  HostsLb->SetMultiSelect(true);
}

void TAdBlockerPage::Translate() {
  AddHostBtn->SetHint(T(1598));
  RemoveHostBtn->SetHint(T(1599));
  EditHostBtn->SetHint(T(1600));
  ImportHostFileBtn->SetHint(T(1603));
  SaveHostBtn->SetHint(T(1604));
  ClearHostBtn->SetHint(T(1387));
}

bool TAdBlockerPage::Load(IBrowserConfigCalls* aCalls) {
  QStringList Hosts;
  // The hosts are fetched into a local list first, so a failed call leaves the list box as it was.
  if (aCalls == nullptr || !aCalls->CopyAdBlockHostsToList(Hosts)) return false;
  // Hidden while its items are replaced, so that a long list isn't repainted as it fills.
  HostsLb->SetVisible(false);
  HostsLb->SetItems(SortedHosts(Hosts));
  HostsLb->SetVisible(true);
  return true;
}

// An unedited list succeeds before aCalls is looked at, so missing service calls matter only after
// a change. The hosts have to be taken over before they are saved, and a refused copy skips the
// saving.
bool TAdBlockerPage::Save(IBrowserConfigCalls* aCalls, bool aChanged) {
  if (!aChanged) return true;
  if (aCalls == nullptr || !aCalls->CopyAdBlockHostsFromList(HostsLb->Items())) return false;
  aCalls->SaveAdBlockHosts();
  return true;
}

void TSpeedDialPage::Make(TCustomForm& aForm, TGenericTabPage* aPage) {
  TPanel* P = PageBody(aForm, aPage);
  BackgroundGbx = MakeGroup(aForm, P, 8, 170);
  DefaultBkgRbtn = configdlg::Make<TRadioButton>(aForm, BackgroundGbx);
  DefaultBkgRbtn->SetBounds(10, 20, 200, 20);
  DefaultBkgRbtn->SetChecked(true);
  ColorBkgPnl = configdlg::Make<TPanel>(aForm, BackgroundGbx);
  ColorBkgPnl->SetShowCaption(false);
  ColorBkgPnl->SetBounds(10, 44, 412, 26);
  ColorBkgRbt = configdlg::Make<TRadioButton>(aForm, ColorBkgPnl);
  ColorBkgRbt->SetBounds(0, 3, 120, 20);
  ColorBkgCbx = configdlg::Make<TColorComboBox>(aForm, ColorBkgPnl);
  ColorBkgCbx->SetBounds(130, 2, 180, 22);
  ImageBkgPnl = configdlg::Make<TPanel>(aForm, BackgroundGbx);
  ImageBkgPnl->SetShowCaption(false);
  ImageBkgPnl->SetBounds(10, 74, 412, 86);
  ImageBkgRbtn = configdlg::Make<TRadioButton>(aForm, ImageBkgPnl);
  ImageBkgRbtn->SetBounds(0, 3, 120, 20);
  ImageBkgEdt = MakeEdit(aForm, ImageBkgPnl, 130, 2, 250);
  ImageBkgBtn = MakeTool(aForm, ImageBkgPnl, 386, 2);
  StretchBkgImgChk = MakeCheck(aForm, ImageBkgPnl, 130, 30, 250);
  ProportionalBkgImgChk = MakeCheck(aForm, ImageBkgPnl, 130, 48, 250);
  CenterBkgImgChk = MakeCheck(aForm, ImageBkgPnl, 130, 66, 250);
  // Radio buttons exclude one another only within the same parent, and these three sit on the
  // group box and on two panels, so the exclusion is done by hand. Each handler captures the array
  // by value because it is local to Make.
  TRadioButton* const Choices[3] = {DefaultBkgRbtn, ColorBkgRbt, ImageBkgRbtn};
  for (TRadioButton* Choice : Choices)
    Choice->OnClick = [Choice, Choices](TObject*) {
      // Clearing another button may raise that button's OnClick too; returning here keeps it from
      // clearing the one just chosen.
      if (!Choice->Checked()) return;
      for (TRadioButton* Other : Choices)
        if (Other != Choice) Other->SetChecked(false);
    };
  EntryGbx = MakeGroup(aForm, P, 186, 196);
  int Top = 20;
  // Creates one label and control per row and moves Top down by kRow. The control's class is
  // deduced from the member pointer passed in, and both pointers are references because the lambda
  // assigns them.
  const auto Row = [&](TLabel*& aLabel, auto*& aControl) {
    aLabel = MakeLabel(aForm, EntryGbx, 10, Top);
    using TControl = std::remove_reference_t<decltype(*aControl)>;
    aControl = configdlg::Make<TControl>(aForm, EntryGbx);
    aControl->SetBounds(kFieldLeft - 8, Top, kFieldWidth - 20, 22);
    Top += kRow;
  };
  Row(EntriesColorLbl, EntriesColorCbx);
  Row(EntriesColumnsLbl, EntriesColumnsCbx);
  Row(EntriesRowsLbl, EntriesRowsCbx);
  for (int N = 1; N <= 10; ++N) {
    EntriesColumnsCbx->AddItem(QString::number(N));
    EntriesRowsCbx->AddItem(QString::number(N));
  }
  EntriesColumnsCbx->SetStyle(csDropDownList);
  EntriesRowsCbx->SetStyle(csDropDownList);
  // The items start at 1, so index 5 preselects 6 columns and index 2 below preselects 3 rows.
  EntriesColumnsCbx->SetItemIndex(5);
  EntriesRowsCbx->SetItemIndex(2);
  Row(TransparencyLbl, TransparencyEdt);
  // The range is that of one byte, and the starting value of 120 lies a little under its middle.
  TransparencyEdt->SetMinValue(0);
  TransparencyEdt->SetMaxValue(255);
  TransparencyEdt->SetValue(120);
  Row(SizeLbl, SizeCbx);
  SizeCbx->SetStyle(csDropDownList);
  Row(ImgQualityLbl, ImgQualityCbx);
  ImgQualityCbx->SetStyle(csDropDownList);
}

void TSpeedDialPage::Translate() {
  BackgroundGbx->SetCaption(Padded(1802));
  DefaultBkgRbtn->SetCaption(T(kSlotDefault));
  ColorBkgRbt->SetCaption(T(786));
  ImageBkgRbtn->SetCaption(T(954));
  StretchBkgImgChk->SetCaption(T(1803));
  ProportionalBkgImgChk->SetCaption(T(1804));
  CenterBkgImgChk->SetCaption(T(1805));
  EntryGbx->SetCaption(Padded(1633));
  EntriesColorLbl->SetCaption(T(786));
  EntriesColumnsLbl->SetCaption(T(1800));
  EntriesRowsLbl->SetCaption(T(1801));
  TransparencyLbl->SetCaption(T(1806));
  SizeLbl->SetCaption(T(123));
  // The size and quality entries are filled here and not in Make, so they follow the language.
  // Slot 1803 also captions the stretch checkbox, and kSlotDefault is shared with the default
  // background button, so changing either text shows in both places.
  FillSlots(*SizeCbx, {1814, 1815, 1816, 1803});
  ImgQualityLbl->SetCaption(T(1810));
  FillSlots(*ImgQualityCbx, {1811, kSlotDefault, 1812, 1813});
}

// The values are matched to the struct's fields by position alone. Neighbours of the same type,
// such as the three radio buttons, would swap without a compile error if the order here or in the
// struct changed. Call it after Make, which creates the controls.
TSpeedDialSettingsControls TSpeedDialPage::Controls() const {
  return {DefaultBkgRbtn, ColorBkgRbt, ImageBkgRbtn, ColorBkgCbx, ImageBkgEdt, StretchBkgImgChk,
          ProportionalBkgImgChk, CenterBkgImgChk, EntriesColorCbx, EntriesColumnsCbx, EntriesRowsCbx,
          TransparencyEdt, SizeCbx, ImgQualityCbx};
}

void TTabsPage::Make(TCustomForm& aForm, TGenericTabPage* aPage) {
  TPanel* P = PageBody(aForm, aPage);
  NewTabGrp = configdlg::Make<TRadioGroup>(aForm, P);
  NewTabGrp->SetBounds(kLeft - 8, 8, kPageWidth - 2 * (kLeft - 8) - 20, 86);
  // Three empty items reserve the radio buttons; their texts come from Translate.
  NewTabGrp->SetItems({QString(), QString(), QString()});
  OnStartupGrp = MakeGroup(aForm, P, 102, 250);
  NewTabRbtn = configdlg::Make<TRadioButton>(aForm, OnStartupGrp);
  NewTabRbtn->SetBounds(10, 20, 400, 20);
  NewTabRbtn->SetChecked(true);
  LeftOffRbtn = configdlg::Make<TRadioButton>(aForm, OnStartupGrp);
  LeftOffRbtn->SetBounds(10, 42, 400, 20);
  SetOfPagesRbtn = configdlg::Make<TRadioButton>(aForm, OnStartupGrp);
  SetOfPagesRbtn->SetBounds(10, 64, 400, 20);
  AddStartupBtn = MakeTool(aForm, OnStartupGrp, 10, 90);
  RemoveStartupBtn = MakeTool(aForm, OnStartupGrp, 36, 90);
  EditStartupBtn = MakeTool(aForm, OnStartupGrp, 62, 90);
  StartupPagesLb = configdlg::Make<TListBox>(aForm, OnStartupGrp);
  StartupPagesLb->SetBounds(10, 116, 412, 122);
  StartupPagesLb->SetMultiSelect(true);
  // The group above starts at 102 and is 250 high, so it ends at 352 and this row follows 10
  // pixels below.
  int Top = 362;
  LabelledList(aForm, P, Top, OpenAllLinksLbl, OpenAllLinksCb);
  PopUpsAsTabsChk = MakeCheck(aForm, P, kLeft, Top, kInnerWidth);
  CloseAppWithoutQuestionsChk = MakeCheck(aForm, P, kLeft, Top + 24, kInnerWidth);
  OpenNewInstanceInTabChk = MakeCheck(aForm, P, kLeft, Top + 48, kInnerWidth);
}

void TTabsPage::Translate() {
  NewTabGrp->SetCaption(Padded(1631));
  FillRadios(*NewTabGrp, {871, 1629, 1630});
  OnStartupGrp->SetCaption(Padded(1636));
  NewTabRbtn->SetCaption(T(1631));
  LeftOffRbtn->SetCaption(T(1637));
  SetOfPagesRbtn->SetCaption(T(1638));
  AddStartupBtn->SetHint(T(1641));
  RemoveStartupBtn->SetHint(T(1642));
  EditStartupBtn->SetHint(T(1643));
  OpenAllLinksLbl->SetCaption(T(1620));
  FillSlots(*OpenAllLinksCb, {2015, 2016, 2017});
  PopUpsAsTabsChk->SetCaption(T(1391));
  CloseAppWithoutQuestionsChk->SetCaption(T(1792));
  OpenNewInstanceInTabChk->SetCaption(T(1951));
}

bool TTabsPage::Load(TDMSettings& aSettings, IBrowserSettingsCalls* aCalls) {
  const int NewTab = aSettings.NewBrowserTab();
  // The setting and the radio positions number the last two choices the other way round: setting 1
  // selects item 2, setting 2 selects item 1, and other values select item 0. Save applies the
  // same swap, so a value of 0, 1 or 2 survives a round trip.
  NewTabGrp->SetItemIndex(NewTab == 1 ? 2 : NewTab == 2 ? 1 : 0);
  const int Task = aSettings.BrowserStartupTask();
  NewTabRbtn->SetChecked(Task == 0);
  LeftOffRbtn->SetChecked(Task == 1);
  SetOfPagesRbtn->SetChecked(Task == 2);
  SetPlainIndex(*OpenAllLinksCb, aSettings.OpenLinksAsTabs());
  PopUpsAsTabsChk->SetChecked(aSettings.PopUpsAsTabs());
  // The checkbox is worded as the opposite of the setting, so the value is inverted here and again
  // in Save.
  CloseAppWithoutQuestionsChk->SetChecked(!aSettings.AskCloseSeveralTabs());
  OpenNewInstanceInTabChk->SetChecked(aSettings.OpenNewInstanceInTab());
  QStringList Pages;
  // The plain settings are already in the controls by now, so false means only that the startup
  // pages couldn't be read.
  if (aCalls == nullptr || !aCalls->CopyStartupPagesToList(Pages)) return false;
  StartupPagesLb->SetVisible(false);
  StartupPagesLb->SetItems(SortedHosts(Pages));
  StartupPagesLb->SetVisible(true);
  return true;
}

// The plain settings are written before the startup pages are looked at, so they stay changed even
// when this returns false. The pages are handed over and saved only if aPagesChanged says they
// were edited.
bool TTabsPage::Save(TDMSettings& aSettings, IBrowserSettingsCalls* aCalls, bool aPagesChanged) {
  const int NewTab = NewTabGrp->ItemIndex();
  aSettings.SetNewBrowserTab(NewTab == 1 ? 2 : NewTab == 2 ? 1 : 0);
  // With neither of the first two buttons checked, the task is stored as 2, the set of pages.
  aSettings.SetBrowserStartupTask(NewTabRbtn->Checked() ? 0 : LeftOffRbtn->Checked() ? 1 : 2);
  aSettings.SetOpenLinksAsTabs(PlainIndexOr(*OpenAllLinksCb, aSettings.OpenLinksAsTabs()));
  aSettings.SetPopUpsAsTabs(PopUpsAsTabsChk->Checked());
  aSettings.SetAskCloseSeveralTabs(!CloseAppWithoutQuestionsChk->Checked());
  aSettings.SetOpenNewInstanceInTab(OpenNewInstanceInTabChk->Checked());
  if (!aPagesChanged) return true;
  if (aCalls == nullptr || !aCalls->CopyStartupPagesFromList(StartupPagesLb->Items())) return false;
  aCalls->SaveStartupPages();
  return true;
}

}  // namespace configdlg

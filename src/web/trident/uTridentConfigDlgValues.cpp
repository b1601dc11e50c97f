// Filling the controls from the central object's settings and writing them
// back on OK, in the order the settings expect.
#include <algorithm>

#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uStartUpFlags.h"
#include "service/manager/uBrowserSettingsCalls.h"
#include "service/manager/uManagerSettings.h"
#include "storage/settings/uProtocolList.h"
#include "web/common/uSpeedDialSettingsControls.h"
#include "web/trident/uTridentConfigDlg.h"

namespace {

// These numbers are stored in the settings, so they cannot be renumbered. A stored 3 has no
// constant and is shown as item 2, like other unlisted values.
constexpr int kEngineOwn = 0, kEngineIE = 1, kEngineChromium = 2, kEngineWebView2 = 4;

// A stored value the items cannot show leaves no selection, and saving then
// keeps the stored value instead of writing -1.
void SetPlainIndex(TComboBox& aCombo, int aValue) {
  aCombo.SetItemIndex(aValue >= 0 && aValue < aCombo.ItemCount() ? aValue : -1);
}
int PlainIndexOr(const TComboBox& aCombo, int aStored) {
  return aCombo.ItemIndex() >= 0 ? aCombo.ItemIndex() : aStored;
}

}  // namespace

// Engine to list item: 0 gives 0, 1 gives 1, 2 gives 2 and 4 gives 3. In portable mode engine 1
// gives 2, the Chromium item.
int TridentEngineItem(int aEngine, bool aPortable) {
  switch (aEngine) {
    case kEngineOwn: return 0;
    case kEngineIE: return aPortable ? 2 : 1;
    case kEngineWebView2: return 3;
    default: return 2;
  }
}

// The way back from item to engine. No selection, index -1, falls to Chromium, and in portable
// mode item 1 does too, so kEngineIE is not written there.
int TridentEngineSetting(int aItem, bool aPortable) {
  switch (aItem) {
    case 0: return kEngineOwn;
    case 1: return aPortable ? kEngineChromium : kEngineIE;
    case 3: return kEngineWebView2;
    default: return kEngineChromium;
  }
}

// Gives -1 when no button is checked; SaveValues then stores 0.
int TTridentConfigDlg::NewTabItemIndex() const {
  for (int I = 0; I < 3; ++I)
    if (NewTabItemRbtns[I]->Checked()) return I;
  return -1;
}

void TTridentConfigDlg::SetNewTabItemIndex(int aIndex) {
  for (int I = 0; I < 3; ++I) NewTabItemRbtns[I]->SetChecked(I == aIndex);
}

// Passed by position, so the order has to follow the struct's. LoadValues and SaveValues both use
// this set, which keeps them on the same controls.
TSpeedDialSettingsControls TTridentConfigDlg::SpeedDialControls() const {
  return {DefaultBkgRbtn, ColorBkgRbt, ImageBkgRbtn, ColorBkgCbx, ImageBkgEdt, StretchBkgImgChk,
          ProportionalBkgImgChk, CenterBkgImgChk, EntriesColorCbx, EntriesColumnsCbx, EntriesRowsCbx,
          TransparencyEdt, SizeCbx, ImgQualityCbx};
}

void TTridentConfigDlg::LoadValues() {
  TDMSettings* S = ManagerSettings(DownloadManager());
  if (S == nullptr) return;
  // Stays up while the controls are filled. A return added before the reset below would leave it
  // set.
  FUpdatingValues = true;
  HomePageEdt->SetText(S->HomePage());
  SetPlainIndex(*SearchEngineCmb, S->DefaultSearchEngine());
  RenderingEngCb->SetItemIndex(TridentEngineItem(S->DefaultWebBrowserEngine(), PortableMode()));
  SetPlainIndex(*PopupBlockerCb, S->PopUpBlocker());
  EnableSearchSuggestionServiceChk->SetChecked(S->UseSearchSuggestionService());
  KeepTrayBarIconRunningChk->SetChecked(S->KeepTrayBarIconRunning());

  SetPlainIndex(*UserAgentCmb, S->IEWBUserAgentIdx());
  UserAgentEdt->SetText(S->IEWBUserAgent());
  UpdateUserAgentEdit();
  SendDoNotTrackChk->SetChecked(S->IEWBDoNotTrack());
  UseProxySettingsChk->SetChecked(S->IEWBUseProxy());
  ProxyServerEdt->SetText(S->IEWBProxyServer());
  // A stored port of 70000 shows as 65535 and -1 as 0, and OK writes the shown number back.
  ProxyPortSpn->SetValue(std::clamp(S->IEWBProxyPort(), 0, 65535));
  ProxyUsernameEdt->SetText(S->IEWBProxyUsername());
  ProxyPasswordEdt->SetText(S->IEWBProxyPassword());

  SetPlainIndex(*MaxHistoryLongevityCb, S->MaxHistoryLongevity());
  PhishTankChk->SetChecked(S->UsePhishTank());

  const int Task = S->BrowserStartupTask();
  NewTabRbtn->SetChecked(Task == 0);
  LeftOffRbtn->SetChecked(Task == 1);
  SetOfPagesRbtn->SetChecked(Task == 2);
  const int NewTab = S->NewBrowserTab();
  // Settings 1 and 2 are swapped against the buttons: 1 checks button 2, 2 checks button 1,
  // anything else button 0. SaveValues uses the same swap, which undoes itself.
  SetNewTabItemIndex(NewTab == 1 ? 2 : NewTab == 2 ? 1 : 0);
  CloseAppWithoutQuestionsChk->SetChecked(!S->AskCloseSeveralTabs());

  SpeedDialControls().Load(*S);
  FUpdatingValues = false;
  LoadStartupPages();
}

void TTridentConfigDlg::LoadStartupPages() {
  IBrowserSettingsCalls* Manager = Calls();
  QStringList Pages;
  // Without a manager, or when the copy fails, the list box keeps what it had.
  if (Manager == nullptr || !Manager->CopyStartupPagesToList(Pages)) return;
  std::sort(Pages.begin(), Pages.end(),
            [](const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) < 0; });
  StartupPagesLb->SetVisible(false);
  StartupPagesLb->SetItems(Pages);
  StartupPagesLb->SetVisible(true);
}

void TTridentConfigDlg::SaveValues() {
  TDMSettings* S = ManagerSettings(DownloadManager());
  IBrowserSettingsCalls* Manager = Calls();
  // Without settings nothing is saved, the page and protocol lists included. Without a manager the
  // settings are still written, but the lists and the safe browsing jobs are skipped.
  if (S == nullptr) return;
  S->SetHomePage(HomePageEdt->Text());
  S->SetDefaultSearchEngine(PlainIndexOr(*SearchEngineCmb, S->DefaultSearchEngine()));
  S->SetIEWBUserAgentIdx(PlainIndexOr(*UserAgentCmb, S->IEWBUserAgentIdx()));
  S->SetIEWBUserAgent(UserAgentEdt->Text());
  S->SetIEWBDoNotTrack(SendDoNotTrackChk->Checked());
  S->SetIEWBUseProxy(UseProxySettingsChk->Checked());
  S->SetIEWBProxyServer(ProxyServerEdt->Text());
  S->SetIEWBProxyPort(ProxyPortSpn->Value());
  S->SetIEWBProxyUsername(ProxyUsernameEdt->Text());
  S->SetIEWBProxyPassword(ProxyPasswordEdt->Text());
  // Compared before the setter runs; afterwards both sides would be equal and the jobs below would
  // not be added.
  const bool PhishTankChanged = PhishTankChk->Checked() != S->UsePhishTank();
  S->SetUsePhishTank(PhishTankChk->Checked());
  S->SetPopUpBlocker(PlainIndexOr(*PopupBlockerCb, S->PopUpBlocker()));
  S->SetMaxHistoryLongevity(PlainIndexOr(*MaxHistoryLongevityCb, S->MaxHistoryLongevity()));
  S->SetUseSearchSuggestionService(EnableSearchSuggestionServiceChk->Checked());
  S->SetKeepTrayBarIconRunning(KeepTrayBarIconRunningChk->Checked());
  S->SetDefaultWebBrowserEngine(TridentEngineSetting(RenderingEngCb->ItemIndex(), PortableMode()));
  if (PhishTankChanged && Manager != nullptr) Manager->AddSafeBrowsingJobs();

  SpeedDialControls().Save(*S);

  const int NewTab = NewTabItemIndex();
  S->SetNewBrowserTab(NewTab == 1 ? 2 : NewTab == 2 ? 1 : 0);
  // Neither of the first two checked means 2.
  S->SetBrowserStartupTask(NewTabRbtn->Checked() ? 0 : LeftOffRbtn->Checked() ? 1 : 2);
  // The pages are saved only once the manager has accepted the copy, and an unmodified list is
  // left alone.
  if (FModifiedStartupPages && Manager != nullptr && Manager->CopyStartupPagesFromList(StartupPagesLb->Items()))
    Manager->SaveStartupPages();
  S->SetAskCloseSeveralTabs(!CloseAppWithoutQuestionsChk->Checked());
  // Enter comes last in the condition, so Leave is reached only after a successful Enter; if it
  // fails, the protocol list is not saved.
  if (FModifiedProtList && Manager != nullptr && ProtocolListCS && ProtocolListCS->Enter()) {
    if (FProtocolList) (void)Manager->SaveProtocolList(FProtocolList.get());
    ProtocolListCS->Leave();
  }
}

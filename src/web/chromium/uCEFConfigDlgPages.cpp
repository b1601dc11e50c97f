// The controls of the fourteen pages, built in code; their texts come with the
// translation.
#include <QDate>

#include "platform/vcl/Forms.h"
#include "ui/dialogs/uDialogControls.h"
#include "ui/tabs/uGenericTabHeader.h"
#include "web/chromium/uCEFConfigDlg.h"
#include "web/chromium/uConfigDlgParts.h"
#include "web/common/uWebDialogLook.h"

using namespace configdlg;

namespace {

// A line across the page, hidden until what it says holds.
TLabel* MakeNote(TCustomForm& aForm, TWinControl* aParent, int aTop) {
  TLabel* Note = MakeLabel(aForm, aParent, kLeft, aTop);
  // An auto-sized label would follow the length of its caption, which is not known until the
  // translation is in. With sizing off, the box below holds: the text wraps at kInnerWidth and has
  // 32 pixels of height, so a control under a note has to start at least that far down.
  Note->SetAutoSize(false);
  Note->SetWordWrap(true);
  Note->SetBounds(kLeft, aTop, kInnerWidth, 32);
  Note->SetVisible(false);
  return Note;
}

}  // namespace

// Builds from top to bottom with Top as the running position inside the scroll box. The list rows
// follow one another with no step written between them, so LabelledList moves Top itself, and the
// order of the calls is the order on the page. The lists stay empty here; TranslateGeneralPage
// fills them, and that has to happen before LoadGeneralPage can select anything.
void TCEFConfigDlg::CreateGeneralPage() {
  TPanel* Body = PageBody(*this, GeneralTp);
  GeneralSb = Make<TScrollBox>(*this, Body);
  GeneralSb->SetAlign(alClient);
  GeneralSb->SetColor(clWhite);
  TWinControl* P = GeneralSb;
  int Top = 12;
  Choices.Make(*this, P, Top);
  LabelledList(*this, P, Top, WebGLLbl, WebGLCb);
  LabelledList(*this, P, Top, JavascriptLbl, JavascriptCb);
  LabelledList(*this, P, Top, LoadImagesLbl, LoadImagesCb);
  LabelledList(*this, P, Top, DefaultEncodingLbl, DefaultEncodingCb);
  LabelledList(*this, P, Top, PopupBlockerLbl, PopupBlockerCb);
  LabelledList(*this, P, Top, SmoothScrollLbl, SmoothScrollCb);
  LabelledList(*this, P, Top, AutoplayPolicyLbl, AutoplayPolicyCb);
  // Takes the member pointer by reference, so the new check box lands in the dialog's field, and
  // moves Top by 24 for the next one.
  const auto Check = [&](TCheckBox*& aCheck) {
    aCheck = MakeCheck(*this, P, kLeft, Top, kInnerWidth);
    Top += 24;
  };
  Check(EnableSearchSuggestionServiceChk);
  Check(EnableHardwareAccelerationChk);
  Check(GPURasterizerChk);
  Check(DarkModeChk);
  Check(LazyImageLoadingChk);
  Check(OverlayScrollBarsChk);
  Check(KeepTrayBarIconRunningChk);
  // Made without the Check helper, so Top does not move and the hidden box leaves no gap. It still
  // has to exist, because LoadGeneralPage and SaveGeneralPage carry its setting through it.
  EnhancedCompatChk = MakeCheck(*this, P, kLeft, Top, kInnerWidth);
  // Loaded and saved, never offered.
  EnhancedCompatChk->SetHeight(0);
  EnhancedCompatChk->SetVisible(false);
  EnhancedCompatChk->SetEnabled(false);
  Top += 8;
  BrowserErrorsGb = MakeGroup(*this, P, Top, 80);
  // Positions inside a group start again at the group's own edge, hence a second counter. The
  // first row is at 20 and the second at 20 + kRow, and both must fit the group's height of 80;
  // the 90 added to Top afterwards leaves a gap of 10 under the group.
  int GroupTop = 20;
  ProcessErrorsLbl = MakeLabel(*this, BrowserErrorsGb, 8, GroupTop);
  ProcessErrorsCb = MakeList(*this, BrowserErrorsGb, kFieldLeft - 8, GroupTop, kFieldWidth - 20);
  GroupTop += kRow;
  JavaScriptErrorsLbl = MakeLabel(*this, BrowserErrorsGb, 8, GroupTop);
  JavaScriptErrorsCb = MakeList(*this, BrowserErrorsGb, kFieldLeft - 8, GroupTop, kFieldWidth - 20);
  Top += 90;
  DefaultProgramsBtn = MakeButton(*this, P, kLeft, Top, 300);
  SPADBtn = MakeButton(*this, P, kLeft, Top + 32, 300);
  // Both open windows of another desktop system.
  DefaultProgramsBtn->SetVisible(false);
  SPADBtn->SetVisible(false);
}

// Positions within the groups are fixed numbers, and Top moves by a group's height plus 8. The
// groups start at 8, 86, 224 and 424, and the check boxes under them at 732 and 756. A group that
// grows therefore needs the step after it raised by the same amount, or the next one overlaps it.
void TCEFConfigDlg::CreateNetworkPage() {
  TPanel* Body = PageBody(*this, NetworkTp);
  NetworkSb = Make<TScrollBox>(*this, Body);
  NetworkSb->SetAlign(alClient);
  NetworkSb->SetColor(clWhite);
  TWinControl* P = NetworkSb;
  int Top = 8;
  HTTPGbx = MakeGroup(*this, P, Top, 70);
  SendRefererChk = MakeCheck(*this, HTTPGbx, 10, 20, 400);
  SendDoNotTrackChk = MakeCheck(*this, HTTPGbx, 10, 44, 400);
  Top += 78;
  UseragentGbx = MakeGroup(*this, P, Top, 130);
  UserAgentLbl = MakeLabel(*this, UseragentGbx, 10, 20);
  UserAgentCmb = MakeList(*this, UseragentGbx, kFieldLeft - 8, 20, kFieldWidth - 20);
  UserAgentEdt = MakeEdit(*this, UseragentGbx, 10, 48, 412);
  DynamicUAChk = MakeCheck(*this, UseragentGbx, 10, 76, 250);
  DynamicUABtn = MakeButton(*this, UseragentGbx, 10, 98, 180);
  Top += 138;
  ProxyGbx = MakeGroup(*this, P, Top, 192);
  ProxyTypeLbl = MakeLabel(*this, ProxyGbx, 10, 20);
  ProxyTypeCb = MakeList(*this, ProxyGbx, kFieldLeft - 8, 20, kFieldWidth - 20);
  ProxySchemeCb = MakeList(*this, ProxyGbx, 10, 48, 100);
  // Protocol names need no translation, so they are filled in here and TranslateNetworkPage leaves
  // this list alone. SaveNetworkPage stores the position, with SOCKS v5 as 2, so a new name has to
  // go at the end.
  for (const char* Name : {"HTTP", "SOCKS v4", "SOCKS v5"}) ProxySchemeCb->AddItem(QString::fromLatin1(Name));
  ProxyServerLbl = MakeLabel(*this, ProxyGbx, 120, 48);
  ProxyServerEdt = MakeEdit(*this, ProxyGbx, 180, 48, 140);
  ProxyPortLbl = MakeLabel(*this, ProxyGbx, 330, 48);
  ProxyPortSpn = MakeSpin(*this, ProxyGbx, 370, 48, 62, 65535);
  // 65535 is the highest port number there is and has five digits, so the limit on typing still
  // admits it.
  ProxyPortSpn->SetMaxLength(5);
  ProxyUsernameLbl = MakeLabel(*this, ProxyGbx, 10, 80);
  ProxyUsernameEdt = MakeEdit(*this, ProxyGbx, 180, 80, 200);
  ProxyPasswordLbl = MakeLabel(*this, ProxyGbx, 10, 110);
  ProxyPasswordEdt = MakeEdit(*this, ProxyGbx, 180, 110, 200);
  ProxyPasswordEdt->SetPasswordChar(QChar(u'*'));
  // The web engine takes its proxy as it starts: the dialog says so beside the fields.
  ProxyNextStartLbl = MakeLabel(*this, ProxyGbx, 10, 140);
  ProxyNextStartLbl->SetAutoSize(false);
  ProxyNextStartLbl->SetWordWrap(true);
  ProxyNextStartLbl->SetBounds(10, 140, 412, 48);
  Top += 200;
  TorGbx = MakeGroup(*this, P, Top, 300);
  BridgesLbl = MakeLabel(*this, TorGbx, 10, 20);
  BridgesMem = Make<TMemo>(*this, TorGbx);
  BridgesMem->SetBounds(10, 42, 412, 70);
  BridgesMem->SetScrollBars(ssBoth);
  BridgesMem->SetWordWrap(false);
  BridgesMem->SetShowHint(true);
  AllowedPortsLbl = MakeLabel(*this, TorGbx, 10, 120);
  AllowedPortsEdt = MakeEdit(*this, TorGbx, 180, 120, 242);
  AllowedPortsEdt->SetShowHint(true);
  TorProxyGbx = Make<TGroupBox>(*this, TorGbx);
  TorProxyGbx->SetBounds(10, 152, 412, 136);
  TorProxySchemeCb = MakeList(*this, TorProxyGbx, 10, 20, 100);
  for (const char* Name : {"HTTPS", "SOCKS v4", "SOCKS v5"}) TorProxySchemeCb->AddItem(QString::fromLatin1(Name));
  TorProxyServerLbl = MakeLabel(*this, TorProxyGbx, 120, 20);
  TorProxyServerEdt = MakeEdit(*this, TorProxyGbx, 170, 20, 120);
  TorProxyPortLbl = MakeLabel(*this, TorProxyGbx, 300, 20);
  TorProxyPortSpn = MakeSpin(*this, TorProxyGbx, 340, 20, 62, 65535);
  TorProxyPortSpn->SetMaxLength(5);
  TorProxyUsernameLbl = MakeLabel(*this, TorProxyGbx, 10, 54);
  TorProxyUsernameEdt = MakeEdit(*this, TorProxyGbx, 170, 54, 200);
  TorProxyPasswordLbl = MakeLabel(*this, TorProxyGbx, 10, 86);
  TorProxyPasswordEdt = MakeEdit(*this, TorProxyGbx, 170, 86, 200);
  TorProxyPasswordEdt->SetPasswordChar(QChar(u'*'));
  Top += 308;
  QuicAllowedChk = MakeCheck(*this, P, kLeft, Top, kInnerWidth);
  BlockProtocolsChk = MakeCheck(*this, P, kLeft, Top + 24, kInnerWidth);
  QuicNextStartLbl = MakeNote(*this, P, Top + 50);
}

// The page has two actions and no settings, so LoadValues and SaveValues have no step for it.
void TCEFConfigDlg::CreateDataBasePage() {
  TPanel* Body = PageBody(*this, DataBaseTp);
  BookmarksCheckBtn = MakeButton(*this, Body, kLeft, 16, 220);
  PhishtankCheckBtn = MakeButton(*this, Body, kLeft, 48, 220);
}

void TCEFConfigDlg::CreateSecurityPage() {
  TPanel* P = PageBody(*this, SecurityTp);
  int Top = 8;
  PhishingGbx = MakeGroup(*this, P, Top, 48);
  PhishTankChk = MakeCheck(*this, PhishingGbx, 10, 20, 300);
  Top += 56;
  AutofillGbx = MakeGroup(*this, P, Top, 84);
  IgnoreAutocompleteChk = MakeCheck(*this, AutofillGbx, 10, 20, 240);
  HostConfigurationBtn = MakeButton(*this, AutofillGbx, 262, 18, 160);
  RememberLoginLbl = MakeLabel(*this, AutofillGbx, 10, 50);
  RememberLoginCb = MakeList(*this, AutofillGbx, kFieldLeft - 8, 50, kFieldWidth - 20);
  Top += 92;
  CookiesGb = MakeGroup(*this, P, Top, 112);
  AllowedDomainsBtn = MakeButton(*this, CookiesGb, 10, 18, 200);
  CookieViewerBtn = MakeButton(*this, CookiesGb, 222, 18, 200);
  DeleteCookiesLbl = MakeLabel(*this, CookiesGb, 10, 50);
  DeleteCookiesCb = MakeList(*this, CookiesGb, kFieldLeft - 8, 50, kFieldWidth - 20);
  Allow3rdPartyCookiesChk = MakeCheck(*this, CookiesGb, 10, 82, 300);
  Top += 122;
  LabelledList(*this, P, Top, DeleteCacheLbl, DeleteCacheCb);
  MaxHistoryLongevityLbl = MakeLabel(*this, P, kLeft, Top);
  // The list is 28 narrower than a full field to make room for the button beside it, which starts
  // 23 before the field's right edge; that leaves 5 between the two.
  MaxHistoryLongevityCb = MakeList(*this, P, kFieldLeft, Top, kFieldWidth - 28);
  ClearBrowsingHistoryBtn = MakeTool(*this, P, kFieldLeft + kFieldWidth - 23, Top);
  Top += kRow + 4;
  NetworkPredictionChk = MakeCheck(*this, P, kLeft, Top, kInnerWidth);
  ReadingFromHTML5CanvasChk = MakeCheck(*this, P, kLeft, Top + 24, kInnerWidth);
}

void TCEFConfigDlg::CreateFontsPage() {
  TPanel* P = PageBody(*this, FontsTp);
  int Top = 12;
  LabelledList(*this, P, Top, DefaultFontLbl, DefaultFontCmb);
  LabelledList(*this, P, Top, SerifFamilyLbl, SerifFamilyCmb);
  LabelledList(*this, P, Top, SansserifFamilyLbl, SansserifFamilyCmb);
  LabelledList(*this, P, Top, CursiveFamilyLbl, CursiveFamilyCmb);
  LabelledList(*this, P, Top, FantasyFamilyLbl, FantasyFamilyCmb);
  LabelledList(*this, P, Top, MonospaceFamilyLbl, MonospaceFamilyCmb);
  Top += 12;
  LabelledList(*this, P, Top, MinimumFontSizeLbl, MinimumFontSizeCmb);
  LabelledList(*this, P, Top, MinimumLogicalFontSizeLbl, MinimumLogicalFontSizeCmb);
  LabelledList(*this, P, Top, DefaultFontSizeLbl, DefaultFontSizeCmb);
  LabelledList(*this, P, Top, DefaultFixedFontSizeLbl, DefaultFixedFontSizeCmb);
  Top += 12;
  LabelledList(*this, P, Top, RemoteFontsLbl, RemoteFontsCb);
}

void TCEFConfigDlg::CreateLanguagesPage() {
  TPanel* P = PageBody(*this, LanguagesTp);
  AcceptLangGbx = MakeGroup(*this, P, 8, 250);
  AddLanguageBtn = MakeTool(*this, AcceptLangGbx, 10, 20);
  RemoveLanguageBtn = MakeTool(*this, AcceptLangGbx, 36, 20);
  UpLanguageBtn = MakeTool(*this, AcceptLangGbx, 62, 20);
  DownLanguageBtn = MakeTool(*this, AcceptLangGbx, 88, 20);
  LanguageNameCmb = MakeList(*this, AcceptLangGbx, 120, 20, 302);
  // The order of the entries counts: the up and down buttons are there to change it, and
  // SaveLanguagesPage stores the list from top to bottom as comma text.
  LanguageLbx = Make<TListBox>(*this, AcceptLangGbx);
  LanguageLbx->SetBounds(10, 50, 412, 188);
  SpellCheckingGbx = MakeGroup(*this, P, 268, 290);
  SpellCheckingChk = MakeCheck(*this, SpellCheckingGbx, 10, 20, 300);
  SpellCheckingLbx = Make<TCheckListBox>(*this, SpellCheckingGbx);
  SpellCheckingLbx->SetBounds(10, 46, 412, 232);
}

void TCEFConfigDlg::CreateDownloadsPage() {
  TPanel* P = PageBody(*this, DownloadsTp);
  // The shared part is handed 90 and 146, and the two check boxes below take 66 and 114, so the
  // four numbers fit together and have to be moved together. Make also has to come first, since
  // the two edits set read-only below must exist by then.
  Downloads.Make(*this, P, 90, 146);
  // Both are chosen with their buttons.
  Downloads.DownloadsDirEdt->SetReadOnly(true);
  Downloads.EDMEdt->SetReadOnly(true);
  ShowDownloadFormChk = MakeCheck(*this, P, kLeft, 66, kInnerWidth);
  ParallelDownloadingChk = MakeCheck(*this, P, kLeft, 114, kInnerWidth);
}

void TCEFConfigDlg::CreatePDFPrintingPage() {
  TPanel* P = PageBody(*this, PDFPrintingTp);
  int Top = 12;
  LabelledList(*this, P, Top, OrientationLbl, OrientationCb);
  LabelledList(*this, P, Top, PageSizeLbl, PageSizeCb);
  LabelledList(*this, P, Top, MarginTypeLbl, MarginTypeCb);
  MarginsGrb = MakeGroup(*this, P, Top + 4, 110);
  // Starts disabled; LoadPDFPrintingPage turns the group on when the margin type is at position 3.
  MarginsGrb->SetEnabled(false);
  TLabel* Labels[4];
  TMaskEdit* Edits[4];
  // Both arrays come back in the order left, top, right, bottom. A label and its edit share an
  // index, so the caption given to LeftMarginLbl stands beside LeftMarginEdt.
  MakeMarginEdits(*this, MarginsGrb, Labels, Edits);
  LeftMarginLbl = Labels[0];
  TopMarginLbl = Labels[1];
  RightMarginLbl = Labels[2];
  BottomMarginLbl = Labels[3];
  LeftMarginEdt = Edits[0];
  TopMarginEdt = Edits[1];
  RightMarginEdt = Edits[2];
  BottomMarginEdt = Edits[3];
  Top += 124;
  PrintBackgroundChk = MakeCheck(*this, P, kLeft, Top, kInnerWidth);
  PrintHeadFootChk = MakeCheck(*this, P, kLeft, Top + 24, kInnerWidth);
  Top += 56;
  ScaleFactorLbl = MakeLabel(*this, P, kLeft, Top);
  ScaleFactorEdt = MakeSpin(*this, P, kFieldLeft, Top, 80, 1000);
  ScaleFactorEdt->SetValue(100);
}

void TCEFConfigDlg::CreateWebRTCPage() {
  TPanel* P = PageBody(*this, WebRTCTp);
  WebRTCQuickSettingsRg = Make<TRadioGroup>(*this, P);
  WebRTCQuickSettingsRg->SetBounds(kLeft - 8, 8, kPageWidth - 2 * (kLeft - 8) - 20, 86);
  // Three empty captions make the three buttons exist from the start; FillRadios in
  // TranslateWebRTCPage supplies three texts for them, so the two counts belong together.
  WebRTCQuickSettingsRg->SetItems({QString(), QString(), QString()});
  int Top = 106;
  LabelledList(*this, P, Top, IPHandlingPolicyLbl, IPHandlingPolicyCb);
  LabelledList(*this, P, Top, MultipleRoutesLbl, MultipleRoutesCb);
  LabelledList(*this, P, Top, NonProxiedUDPLbl, NonProxiedUDPCb);
  // The engine has no way to turn media streaming off: the choice shows it on, with
  // the reason, and is never stored.
  EnableMediaStreamingChk = MakeCheck(*this, P, kLeft, Top + 8, kInnerWidth);
  EnableMediaStreamingChk->SetEnabled(false);
  MediaStreamingAlwaysLbl = MakeNote(*this, P, Top + 30);
  MediaStreamingAlwaysLbl->SetVisible(true);
  GrantPermissionsChk = MakeCheck(*this, P, kLeft, Top + 64, kInnerWidth);
  // The engine reads the older two only under the default policy.
  WebRTCPolicyRuleLbl = MakeNote(*this, P, Top + 94);
  WebRTCNextStartLbl = MakeNote(*this, P, Top + 128);
}

void TCEFConfigDlg::CreateGesturesPage() {
  TPanel* P = PageBody(*this, GesturesTp);
  AllowGesturesChk = MakeCheck(*this, P, kLeft, 10, 200);
  ActivationKeyLbl = MakeLabel(*this, P, kLeft, 36);
  ActivationKeyCb = MakeList(*this, P, 150, 36, 120);
  SensitivityLbl = MakeLabel(*this, P, kLeft, 66);
  SensitivityTrk = Make<TTrackBar>(*this, P);
  SensitivityTrk->SetBounds(150, 62, 200, 28);
  // The range comes before the position, because a track bar forces its position into the range it
  // has at that moment; 80 set first could be cut to the old maximum.
  SensitivityTrk->SetMin(1);
  SensitivityTrk->SetMax(100);
  SensitivityTrk->SetPosition(80);
  SensitivityValueLbl = MakeLabel(*this, P, 360, 66);
  ActionsGbx = MakeGroup(*this, P, 98, 300);
  // The width is set before the scroll box is made, since the box takes its own width from
  // ActionsGbx->Width(), less 6 on either side.
  ActionsGbx->SetWidth(kPageWidth - 2 * (kLeft - 8) - 20);
  // The action rows inside are later found by name, ActionTaskCb and ActionNameLbl, among the
  // components of the dialog. Making a row a child of this box is not enough: the dialog must own
  // it as well, or it is neither translated, loaded nor saved.
  ActionsSbx = Make<TScrollBox>(*this, ActionsGbx);
  ActionsSbx->SetBounds(6, 18, ActionsGbx->Width() - 12, 274);
  PreviewGbx = MakeGroup(*this, P, 404, 160);
  PreviewGbx->SetWidth(155);
  GesturePreview1 = Make<TGesturePreview>(*this, PreviewGbx);
  GesturePreview1->SetBounds(10, 18, 135, 135);
}

void TCEFConfigDlg::CreateLinksPage() {
  TPanel* P = PageBody(*this, LinksTp);
  AddProtocolBtn = MakeTool(*this, P, kLeft, 10);
  RemoveProtocolBtn = MakeTool(*this, P, kLeft + 26, 10);
  EditProtocolBtn = MakeTool(*this, P, kLeft + 52, 10);
  ProtocolsLb = Make<TListBoxEx>(*this, P);
  ProtocolsLb->SetBounds(kLeft, 38, kInnerWidth, 520);
  // A virtual list keeps no strings, just a count that RefreshProtocolsLb sets. The rows are drawn
  // by DrawProtocolItem, which asks the working copy of the rules for the text, so a change to a
  // rule needs a refresh and no second copy in the list.
  ProtocolsLb->SetStyle(lbVirtualOwnerDraw);
  ProtocolsLb->SetItemHeight(19);
  ProtocolsLb->SetCustomDrawItem(true);
}

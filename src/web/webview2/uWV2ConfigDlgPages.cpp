// The controls of the nine pages, built in code; their texts come with the
// translation.
#include "ui/tabs/uGenericTabHeader.h"
#include "web/webview2/uWV2ConfigDlg.h"

using namespace configdlg;

// Top runs down the page and is handed on from helper to helper, so the order of the calls is the
// order of the rows. A control added between two of them moves everything below it.
void TWV2ConfigDlg::CreateGeneralPage() {
  TPanel* P = PageBody(*this, GeneralTp);
  int Top = 12;
  Choices.Make(*this, P, Top);
  LabelledList(*this, P, Top, PopupBlockerLbl, PopupBlockerCb);
  LabelledList(*this, P, Top, JavascriptLbl, JavascriptCb);
  LabelledList(*this, P, Top, AutoplayPolicyLbl, AutoplayPolicyCb);
  LabelledList(*this, P, Top, ProcessErrorsLbl, ProcessErrorsCb);
  Top += 4;
  // The list holds the addresses of the member pointers, so each new check box lands in its own
  // field. Its order is the order on the page, one box every 24 pixels.
  for (TCheckBox** Check : {&OverlayScrollBarsChk, &LazyImageLoadingChk, &DarkModeChk, &GPURasterizerChk,
                            &EnableHardwareAccelerationChk, &KeepTrayBarIconRunningChk,
                            &EnableSearchSuggestionServiceChk}) {
    *Check = MakeCheck(*this, P, kLeft, Top, kInnerWidth);
    Top += 24;
  }
  // Both buttons are built although they stay hidden, because TranslateGeneralPage sets their
  // captions without a null check.
  DefaultProgramsBtn = MakeButton(*this, P, kLeft, Top + 8, 300);
  SPADBtn = MakeButton(*this, P, kLeft, Top + 40, 300);
  // Both open windows of another desktop system.
  DefaultProgramsBtn->SetVisible(false);
  SPADBtn->SetVisible(false);
}

void TWV2ConfigDlg::CreateNetworkPage() {
  TPanel* P = PageBody(*this, NetworkTp);
  ProxyGbx = MakeGroup(*this, P, 8, 118);
  ProxyTypeLbl = MakeLabel(*this, ProxyGbx, 10, 20);
  ProxyTypeCb = MakeList(*this, ProxyGbx, kFieldLeft - 8, 20, kFieldWidth - 20);
  ProxySchemeCb = MakeList(*this, ProxyGbx, 10, 52, 100);
  // These names are filled in here and not with the translation. SaveNetworkPage stores the
  // selected position, so HTTP is 0 and HTTPS is 3, and a new order would change what a stored
  // number means.
  for (const char* Name : {"HTTP", "SOCKS v4", "SOCKS v5", "HTTPS"}) ProxySchemeCb->AddItem(QString::fromLatin1(Name));
  ProxyServerLbl = MakeLabel(*this, ProxyGbx, 120, 52);
  ProxyServerEdt = MakeEdit(*this, ProxyGbx, 180, 52, 140);
  ProxyPortLbl = MakeLabel(*this, ProxyGbx, 330, 52);
  // 65535 is the highest port number, and five characters are just enough to type it. The 80
  // stands until LoadNetworkPage puts in the stored port.
  ProxyPortSpn = MakeSpin(*this, ProxyGbx, 370, 52, 62, 65535);
  ProxyPortSpn->SetMaxLength(5);
  ProxyPortSpn->SetValue(80);
  // One web engine serves every tab kind: the Chromium tabs' proxy is this tab's too,
  // so its own is kept but cannot be changed here.
  ProxyEngineLbl = MakeLabel(*this, ProxyGbx, 10, 84);
  // Automatic sizing goes off before the bounds are set, so that the box stays 412 by 30 and a
  // long translation wraps inside it. It ends at 114, within the group's height of 118.
  ProxyEngineLbl->SetAutoSize(false);
  ProxyEngineLbl->SetWordWrap(true);
  ProxyEngineLbl->SetBounds(10, 84, 412, 30);
  UseragentGbx = MakeGroup(*this, P, 134, 84);
  UserAgentLbl = MakeLabel(*this, UseragentGbx, 10, 20);
  UserAgentCmb = MakeList(*this, UseragentGbx, kFieldLeft - 8, 20, kFieldWidth - 20);
  UserAgentEdt = MakeEdit(*this, UseragentGbx, 10, 52, 412);
  UserAgentEdt->SetReadOnly(true);
}

// This page has only actions, so LoadValues and SaveValues have no step for it.
void TWV2ConfigDlg::CreateDataBasePage() {
  TPanel* Body = PageBody(*this, DataBaseTp);
  BookmarksCheckBtn = MakeButton(*this, Body, kLeft, 16, 220);
  PhishtankCheckBtn = MakeButton(*this, Body, kLeft, 48, 220);
}

// Top is moved by hand past each group by its height and a gap: 8, then 88 and 168 after the two
// groups of 72, then 262 after the cookies group of 84. A group that changes height needs its step
// changed too.
void TWV2ConfigDlg::CreateSecurityPage() {
  TPanel* P = PageBody(*this, SecurityTp);
  int Top = 8;
  PhishingGbx = MakeGroup(*this, P, Top, 72);
  PhishTankChk = MakeCheck(*this, PhishingGbx, 10, 20, 300);
  SmartScreenChk = MakeCheck(*this, PhishingGbx, 10, 44, 300);
  Top += 80;
  AutofillGbx = MakeGroup(*this, P, Top, 72);
  RememberLoginChk = MakeCheck(*this, AutofillGbx, 10, 20, 400);
  RememberGenericInfoChk = MakeCheck(*this, AutofillGbx, 10, 44, 400);
  Top += 80;
  CookiesGb = MakeGroup(*this, P, Top, 84);
  AllowedDomainsBtn = MakeButton(*this, CookiesGb, 10, 18, 200);
  DeleteCookiesLbl = MakeLabel(*this, CookiesGb, 10, 52);
  DeleteCookiesCb = MakeList(*this, CookiesGb, kFieldLeft - 8, 52, kFieldWidth - 20);
  Top += 94;
  MaxHistoryLongevityLbl = MakeLabel(*this, P, kLeft, Top);
  // The list is 28 narrower than a full field, which leaves a gap of 5 before the tool button that
  // starts 23 from the field's right edge.
  MaxHistoryLongevityCb = MakeList(*this, P, kFieldLeft, Top, kFieldWidth - 28);
  ClearBrowsingHistoryBtn = MakeTool(*this, P, kFieldLeft + kFieldWidth - 23, Top);
  Top += kRow + 4;
  LabelledList(*this, P, Top, DeleteCacheLbl, DeleteCacheCb);
}

void TWV2ConfigDlg::CreatePDFPrintingPage() {
  TPanel* P = PageBody(*this, PDFPrintingTp);
  int Top = 12;
  LabelledList(*this, P, Top, OrientationLbl, OrientationCb);
  LabelledList(*this, P, Top, PageSizeLbl, PageSizeCb);
  MarginsGrb = MakeGroup(*this, P, Top + 4, 110);
  TLabel* Labels[4];
  // Labels and edits come in the order left, top, right, bottom. The named fields below point to
  // the same edits as FMargins.Edits, and loading and storing rely on that order.
  MakeMarginEdits(*this, MarginsGrb, Labels, FMargins.Edits);
  LeftMarginLbl = Labels[0];
  TopMarginLbl = Labels[1];
  RightMarginLbl = Labels[2];
  BottomMarginLbl = Labels[3];
  LeftMarginEdt = FMargins.Edits[0];
  TopMarginEdt = FMargins.Edits[1];
  RightMarginEdt = FMargins.Edits[2];
  BottomMarginEdt = FMargins.Edits[3];
  // 124 is the group's offset of 4, its height of 110 and a gap of 10.
  Top += 124;
  for (TCheckBox** Check : {&PrintBackgroundChk, &PrintHeadFootChk, &PrintSelectionChk}) {
    *Check = MakeCheck(*this, P, kLeft, Top, kInnerWidth);
    Top += 24;
  }
  Top += 8;
  ScaleFactorLbl = MakeLabel(*this, P, kLeft, Top);
  ScaleFactorEdt = MakeSpin(*this, P, kFieldLeft, Top, 80, 200);
  // With the 200 given above, the scale factor runs from 10 to 200 and starts at 100 until the
  // stored value is loaded.
  ScaleFactorEdt->SetMinValue(10);
  ScaleFactorEdt->SetValue(100);
}

#pragma once
// The WebView2 web tab's settings dialog: nine pages down a side strip that
// edit the engine's own settings (the central object's WV2WB ones) with the
// browser settings no engine owns. Every control is loaded from the central
// object when the dialog shows and every page stored on OK, page by page, each
// ending at its first failed call while the others go on; Cancel stores
// nothing. The database actions act at once. The tab calls the launcher.
#include <QString>

#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/MaskEdit.h"
#include "platform/vcl/RadioButton.h"
#include "platform/vcl/SpinEdit.h"
#include "platform/vcl/StdCtrls.h"
#include "web/chromium/uCEFConfigControls.h"
#include "web/chromium/uBrowserConfigDlg.h"

class TDMSettings;
class TGenericTabPage;

class TWV2ConfigDlg;
using TWV2ConfigDlgLauncher = configdlg::TDialogLauncher<TWV2ConfigDlg>;

class TWV2ConfigDlg : public TBrowserConfigDlg {
 public:
  TWV2ConfigDlg(TComponent* AOwner, bool aDefaultPage, int aTabIdx);

  TWV2ConfigDlgLauncher* ConfigDlgViewer() const { return dynamic_cast<TWV2ConfigDlgLauncher*>(Viewer()); }

  void UpdateTranslation() override;

  // Handlers.
  void ProxyTypeCbChange(TObject* Sender);
  void UserAgentCmbChange(TObject* Sender);

  // The pages.
  TGenericTabPage* GeneralTp = nullptr;
  TGenericTabPage* NetworkTp = nullptr;
  TGenericTabPage* DataBaseTp = nullptr;
  TGenericTabPage* SecurityTp = nullptr;
  TGenericTabPage* AdBlockerTp = nullptr;
  TGenericTabPage* DownloadsTp = nullptr;
  TGenericTabPage* PDFPrintingTp = nullptr;
  TGenericTabPage* TabsTp = nullptr;
  TGenericTabPage* SpeedDialTp = nullptr;

  // General.
  TLabel* PopupBlockerLbl = nullptr;
  TComboBox* PopupBlockerCb = nullptr;
  TLabel* JavascriptLbl = nullptr;
  TComboBox* JavascriptCb = nullptr;
  TLabel* AutoplayPolicyLbl = nullptr;
  TComboBox* AutoplayPolicyCb = nullptr;
  TLabel* ProcessErrorsLbl = nullptr;
  TComboBox* ProcessErrorsCb = nullptr;
  TCheckBox* OverlayScrollBarsChk = nullptr;
  TCheckBox* LazyImageLoadingChk = nullptr;
  TCheckBox* DarkModeChk = nullptr;
  TCheckBox* GPURasterizerChk = nullptr;
  TCheckBox* EnableHardwareAccelerationChk = nullptr;
  TCheckBox* KeepTrayBarIconRunningChk = nullptr;
  TCheckBox* EnableSearchSuggestionServiceChk = nullptr;
  TButton* DefaultProgramsBtn = nullptr;
  TButton* SPADBtn = nullptr;

  // Network.
  TGroupBox* ProxyGbx = nullptr;
  TLabel* ProxyTypeLbl = nullptr;
  TComboBox* ProxyTypeCb = nullptr;
  TComboBox* ProxySchemeCb = nullptr;
  TLabel* ProxyServerLbl = nullptr;
  TEdit* ProxyServerEdt = nullptr;
  TLabel* ProxyPortLbl = nullptr;
  TSpinEdit* ProxyPortSpn = nullptr;
  TLabel* ProxyEngineLbl = nullptr;
  TGroupBox* UseragentGbx = nullptr;
  TLabel* UserAgentLbl = nullptr;
  TComboBox* UserAgentCmb = nullptr;
  TEdit* UserAgentEdt = nullptr;

  // Data base.
  TButton* BookmarksCheckBtn = nullptr;
  TButton* PhishtankCheckBtn = nullptr;

  // Security and privacy.
  TGroupBox* PhishingGbx = nullptr;
  TCheckBox* PhishTankChk = nullptr;
  TCheckBox* SmartScreenChk = nullptr;
  TGroupBox* AutofillGbx = nullptr;
  TCheckBox* RememberLoginChk = nullptr;
  TCheckBox* RememberGenericInfoChk = nullptr;
  TGroupBox* CookiesGb = nullptr;
  TLabel* DeleteCookiesLbl = nullptr;
  TComboBox* DeleteCookiesCb = nullptr;
  TButton* AllowedDomainsBtn = nullptr;
  TLabel* MaxHistoryLongevityLbl = nullptr;
  TComboBox* MaxHistoryLongevityCb = nullptr;
  TSpeedButton* ClearBrowsingHistoryBtn = nullptr;
  TLabel* DeleteCacheLbl = nullptr;
  TComboBox* DeleteCacheCb = nullptr;

  // PDF printing.
  TLabel* OrientationLbl = nullptr;
  TComboBox* OrientationCb = nullptr;
  TLabel* PageSizeLbl = nullptr;
  TComboBox* PageSizeCb = nullptr;
  TGroupBox* MarginsGrb = nullptr;
  TLabel* LeftMarginLbl = nullptr;
  TLabel* TopMarginLbl = nullptr;
  TLabel* RightMarginLbl = nullptr;
  TLabel* BottomMarginLbl = nullptr;
  TMaskEdit* LeftMarginEdt = nullptr;
  TMaskEdit* TopMarginEdt = nullptr;
  TMaskEdit* RightMarginEdt = nullptr;
  TMaskEdit* BottomMarginEdt = nullptr;
  TCheckBox* PrintBackgroundChk = nullptr;
  TCheckBox* PrintHeadFootChk = nullptr;
  TCheckBox* PrintSelectionChk = nullptr;
  TLabel* ScaleFactorLbl = nullptr;
  // The digits-only edit and its up-down in one: the value is the up-down's position.
  TSpinEdit* ScaleFactorEdt = nullptr;

 private:
  // Construction of each page's controls (uWV2ConfigDlgPages.cpp).
  void CreateGeneralPage();
  void CreateNetworkPage();
  void CreateDataBasePage();
  void CreateSecurityPage();
  void CreatePDFPrintingPage();
  void WireHandlers();
  void LoadButtonImages() override;

  // The texts (uWV2ConfigDlgTexts.cpp).
  void TranslateGeneralPage();
  void TranslateNetworkPage();
  void TranslateSecurityPage();
  void TranslatePDFPrintingPage();

  // Loading and storing (uWV2ConfigDlgValues.cpp); a page's steps end at its
  // first failed call.
  void LoadValues() override;
  void SaveValues() override;
  void LoadGeneralPage(TDMSettings& S);
  void LoadNetworkPage(TDMSettings& S);
  void LoadSecurityPage(TDMSettings& S);
  void LoadPDFPrintingPage(TDMSettings& S);
  void SaveGeneralPage(TDMSettings& S);
  void SaveNetworkPage(TDMSettings& S);
  void SaveSecurityPage(TDMSettings& S);
  void SavePDFPrintingPage(TDMSettings& S);
  // The controls that follow others.
  void UpdateProxyControls();

  configdlg::TMarginEdits FMargins;
};

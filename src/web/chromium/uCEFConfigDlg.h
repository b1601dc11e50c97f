/*
 * Declares a dialog whose controls are plain public pointers, null until the page builders run in
 * the constructor. Loaders, savers and translators are split by page, while the list editors and
 * the controls that follow others share the handlers declared between them. Scheme rules live in a
 * working copy behind a lock, addressed by list row, with a flag recording that it was edited.
 * Languages go through one table owned by the dialog, which appears in AfterConstruction together
 * with the lock.
 */
#pragma once
// The Chromium web tab's settings dialog: fourteen pages down a side strip that
// edit the central object's browser settings. Every value is read when the
// dialog shows and written back through the object's setters only on OK; the
// list editors, the database actions and a few viewers act at once. The
// dialog's launcher is what the tab calls.
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/MaskEdit.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/RadioButton.h"
#include "platform/vcl/ScrollBox.h"
#include "platform/vcl/SpinEdit.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/controls/uColorComboBox.h"
#include "ui/controls/uListBoxEx.h"
#include "web/chromium/uCEFConfigControls.h"
#include "web/chromium/uBrowserConfigDlg.h"

// Forward declarations are enough for the pointers and signatures below; a source file that uses
// the contents of these types includes their headers itself.
class IBrowserConfigCalls;
class TCriticalSectionWrapper;
class TGenericTabPage;
class TLanguageCodeList;
class TProtocolItem;
class TProtocolList;
struct TProtocolListCopy;

// Named ahead of its definition so that the launcher alias can be formed and then used inside the
// class.
class TCEFConfigDlg;
using TCEFConfigDlgLauncher = configdlg::TDialogLauncher<TCEFConfigDlg>;

class TCEFConfigDlg : public TBrowserConfigDlg {
 public:
  TCEFConfigDlg(TComponent* AOwner, bool aDefaultPage, int aTabIdx);
  // Has to be defined in a source file: the unique_ptr members hold types that are merely declared
  // here, and deleting them needs the full definitions.
  ~TCEFConfigDlg() override;

  // Gives null when the viewer is missing or is some other kind of launcher, so the result must be
  // tested before use.
  TCEFConfigDlgLauncher* ConfigDlgViewer() const { return dynamic_cast<TCEFConfigDlgLauncher*>(Viewer()); }

  // Creates the language table and the rule lock, then the controls that depend on the table and
  // the gesture rows. Methods that need any of these have to wait for it.
  void AfterConstruction() override;
  void UpdateTranslation() override;

  // Loading and saving.
  void LoadValues() override;
  void SaveValues() override;
  // The working copy of the URL-scheme rules; every call under ProtocolListCS.
  void ClearProtocolList();
  [[nodiscard]] bool CopyProtocolList();
  int GetProtocolCount();
  // The list's OnData passes its text buffer as aScheme, so the scheme is what a row shows. On
  // false the caller clears that buffer.
  [[nodiscard]] bool GetProtocolInfo(int aIndex, QString& aScheme, QString& aPath, QString& aAction);
  // EditProtocolBtnClick hands over the selected row unchecked, which is -1 with no selection, and
  // relies on false to stop there.
  [[nodiscard]] bool GetProtocolItem(int aIndex, TProtocolItem& aItem);
  // The caller reports false to the user as a duplicate scheme, so another kind of failure would
  // appear under that same message.
  [[nodiscard]] bool AddProtocol(const TProtocolItem& aItem);
  // Takes the row that was being edited along with the new contents; as with AddProtocol, false is
  // shown as a duplicate scheme.
  [[nodiscard]] bool UpdateProtocol(int aIndex, const TProtocolItem& aItem);
  void DeleteProtocol(int aIndex);
  // Serves the list's OnDataFind, which passes the result back as the row that was found.
  int SearchProtocol(const QString& aScheme);
  void RefreshProtocolsLb();
  bool ModifiedProtList() const { return FModifiedProtList; }

  // The gesture rows.
  void CreateGestureActionRows();
  void LoadGestureButtonGlyph(TSpeedButton& aButton, int aGesture);
  // The target must already have its size and a 32-bit pixel format, because the picture is copied
  // in as 32-bit pixels. On false the target has not been written to.
  [[nodiscard]] bool DrawGestureBitmap(TBitmap& aTarget, int aGesture);
  void GestureBtnClick(TObject* Sender);

  // The lists' helpers.
  void LoadAcceptLanguages(const QString& aValue);
  // Takes comma-separated language codes. Unknown codes and languages without a dictionary are
  // skipped.
  void LoadSpellCheckerDicts(const QString& aValue);
  // Returns the ticked codes joined by commas in table order, not in the order they were loaded.
  // With "en" before "es" in the table, a loaded "es,en" comes back as "en,es".
  QString GetSpellCheckerDicts() const;
  // Takes an index into the language table, not a row of LanguageLbx; an index outside the table
  // selects entry 0.
  void AddLanguage(int aTableIndex);
  // Negative when no row is selected, so callers check it before touching the items.
  int GetSelectedLanguageIndex() const;
  // Works from the combos to the preset group, the reverse of WebRTCQuickSettingsRgClick;
  // FUpdatingWebRTC stops the two from answering each other.
  void UpdateWebRTCQuickSettings();
  // The engine takes its WebRTC policy and QUIC only as it starts: the lines that say a
  // choice waits for the next start, and the WebRTC choices that count only under the
  // default policy shown disabled with the reason.
  void UpdateWebRTCControls();
  void UpdateQuicNote();
  // Sets enabled states from the row of ProxyTypeCb and leaves the values in the fields alone.
  void UpdateProxyControls();

  // Handlers.
  void SensitivityTrkChange(TObject* Sender);
  void EnableHardwareAccelerationChkClick(TObject* Sender);
  void UserAgentCmbChange(TObject* Sender);
  void WebRTCQuickSettingsRgClick(TObject* Sender);
  void DefaultProgramsBtnClick(TObject* Sender);
  void CookieViewerBtnClick(TObject* Sender);
  void DynamicUABtnClick(TObject* Sender);
  void HostConfigurationBtnClick(TObject* Sender);
  void ImageBkgBtnClick(TObject* Sender);
  void AddLanguageBtnClick(TObject* Sender);
  void RemoveLanguageBtnClick(TObject* Sender);
  void UpLanguageBtnClick(TObject* Sender);
  void DownLanguageBtnClick(TObject* Sender);
  void AddProtocolBtnClick(TObject* Sender);
  // Also runs on a double click in the rule list, so it can be called with no row selected.
  void EditProtocolBtnClick(TObject* Sender);
  void RemoveProtocolBtnClick(TObject* Sender);
  void ProxyTypeCbChange(TObject* Sender);
  // Bound to three events of the margin, orientation and page size combos alike, yet it looks at
  // MarginTypeCb alone.
  void MarginTypeCbChange(TObject* Sender);

  // The pages.
  TGenericTabPage* GeneralTp = nullptr;
  TGenericTabPage* NetworkTp = nullptr;
  TGenericTabPage* DataBaseTp = nullptr;
  TGenericTabPage* SecurityTp = nullptr;
  TGenericTabPage* FontsTp = nullptr;
  TGenericTabPage* LanguagesTp = nullptr;
  TGenericTabPage* DownloadsTp = nullptr;
  TGenericTabPage* PDFPrintingTp = nullptr;
  TGenericTabPage* AdBlockerTp = nullptr;
  TGenericTabPage* TabsTp = nullptr;
  TGenericTabPage* WebRTCTp = nullptr;
  TGenericTabPage* SpeedDialTp = nullptr;
  TGenericTabPage* GesturesTp = nullptr;
  TGenericTabPage* LinksTp = nullptr;

  // General.
  TScrollBox* GeneralSb = nullptr;
  TLabel* WebGLLbl = nullptr;
  TComboBox* WebGLCb = nullptr;
  TLabel* JavascriptLbl = nullptr;
  TComboBox* JavascriptCb = nullptr;
  TLabel* LoadImagesLbl = nullptr;
  TComboBox* LoadImagesCb = nullptr;
  TLabel* DefaultEncodingLbl = nullptr;
  TComboBox* DefaultEncodingCb = nullptr;
  TLabel* PopupBlockerLbl = nullptr;
  TComboBox* PopupBlockerCb = nullptr;
  TLabel* SmoothScrollLbl = nullptr;
  TComboBox* SmoothScrollCb = nullptr;
  TLabel* AutoplayPolicyLbl = nullptr;
  TComboBox* AutoplayPolicyCb = nullptr;
  TCheckBox* EnableSearchSuggestionServiceChk = nullptr;
  TCheckBox* EnableHardwareAccelerationChk = nullptr;
  // Can be changed only while EnableHardwareAccelerationChk is ticked; its own tick survives being
  // disabled.
  TCheckBox* GPURasterizerChk = nullptr;
  TCheckBox* DarkModeChk = nullptr;
  TCheckBox* LazyImageLoadingChk = nullptr;
  TCheckBox* OverlayScrollBarsChk = nullptr;
  TCheckBox* KeepTrayBarIconRunningChk = nullptr;
  TCheckBox* EnhancedCompatChk = nullptr;
  TGroupBox* BrowserErrorsGb = nullptr;
  TLabel* ProcessErrorsLbl = nullptr;
  TComboBox* ProcessErrorsCb = nullptr;
  TLabel* JavaScriptErrorsLbl = nullptr;
  TComboBox* JavaScriptErrorsCb = nullptr;
  TButton* DefaultProgramsBtn = nullptr;
  TButton* SPADBtn = nullptr;

  // Network.
  TScrollBox* NetworkSb = nullptr;
  TGroupBox* HTTPGbx = nullptr;
  TCheckBox* SendRefererChk = nullptr;
  TCheckBox* SendDoNotTrackChk = nullptr;
  TGroupBox* UseragentGbx = nullptr;
  TLabel* UserAgentLbl = nullptr;
  TComboBox* UserAgentCmb = nullptr;
  // Follows UserAgentCmb through FollowUserAgentChoice.
  TEdit* UserAgentEdt = nullptr;
  TCheckBox* DynamicUAChk = nullptr;
  TButton* DynamicUABtn = nullptr;
  TGroupBox* ProxyGbx = nullptr;
  TLabel* ProxyTypeLbl = nullptr;
  // Rows are tested by number: row 3 opens the server, port and login fields, row 2 just the login
  // fields. Reordering the items would change which fields open.
  TComboBox* ProxyTypeCb = nullptr;
  TComboBox* ProxySchemeCb = nullptr;
  TLabel* ProxyServerLbl = nullptr;
  TEdit* ProxyServerEdt = nullptr;
  TLabel* ProxyPortLbl = nullptr;
  TSpinEdit* ProxyPortSpn = nullptr;
  TLabel* ProxyUsernameLbl = nullptr;
  TEdit* ProxyUsernameEdt = nullptr;
  TLabel* ProxyPasswordLbl = nullptr;
  TEdit* ProxyPasswordEdt = nullptr;
  TLabel* ProxyNextStartLbl = nullptr;
  TGroupBox* TorGbx = nullptr;
  TLabel* BridgesLbl = nullptr;
  TMemo* BridgesMem = nullptr;
  TLabel* AllowedPortsLbl = nullptr;
  TEdit* AllowedPortsEdt = nullptr;
  TGroupBox* TorProxyGbx = nullptr;
  TComboBox* TorProxySchemeCb = nullptr;
  TLabel* TorProxyServerLbl = nullptr;
  TEdit* TorProxyServerEdt = nullptr;
  TLabel* TorProxyPortLbl = nullptr;
  TSpinEdit* TorProxyPortSpn = nullptr;
  TLabel* TorProxyUsernameLbl = nullptr;
  TEdit* TorProxyUsernameEdt = nullptr;
  TLabel* TorProxyPasswordLbl = nullptr;
  TEdit* TorProxyPasswordEdt = nullptr;
  TCheckBox* QuicAllowedChk = nullptr;
  TCheckBox* BlockProtocolsChk = nullptr;
  // Visible when the engine's start-up state differs from the tick in QuicAllowedChk enough to
  // need a restart, as EngineQuicNeedsRestart decides.
  TLabel* QuicNextStartLbl = nullptr;

  // Data base.
  TButton* BookmarksCheckBtn = nullptr;
  TButton* PhishtankCheckBtn = nullptr;

  // Security and privacy.
  TGroupBox* PhishingGbx = nullptr;
  TCheckBox* PhishTankChk = nullptr;
  TGroupBox* AutofillGbx = nullptr;
  TCheckBox* IgnoreAutocompleteChk = nullptr;
  TButton* HostConfigurationBtn = nullptr;
  TLabel* RememberLoginLbl = nullptr;
  TComboBox* RememberLoginCb = nullptr;
  TGroupBox* CookiesGb = nullptr;
  TButton* AllowedDomainsBtn = nullptr;
  TLabel* DeleteCookiesLbl = nullptr;
  TComboBox* DeleteCookiesCb = nullptr;
  TButton* CookieViewerBtn = nullptr;
  TCheckBox* Allow3rdPartyCookiesChk = nullptr;
  TSpeedButton* ClearBrowsingHistoryBtn = nullptr;
  TLabel* DeleteCacheLbl = nullptr;
  TComboBox* DeleteCacheCb = nullptr;
  TLabel* MaxHistoryLongevityLbl = nullptr;
  TComboBox* MaxHistoryLongevityCb = nullptr;
  TCheckBox* NetworkPredictionChk = nullptr;
  TCheckBox* ReadingFromHTML5CanvasChk = nullptr;

  // Fonts.
  TLabel* DefaultFontLbl = nullptr;
  TComboBox* DefaultFontCmb = nullptr;
  TLabel* SerifFamilyLbl = nullptr;
  TComboBox* SerifFamilyCmb = nullptr;
  TLabel* SansserifFamilyLbl = nullptr;
  TComboBox* SansserifFamilyCmb = nullptr;
  TLabel* CursiveFamilyLbl = nullptr;
  TComboBox* CursiveFamilyCmb = nullptr;
  TLabel* FantasyFamilyLbl = nullptr;
  TComboBox* FantasyFamilyCmb = nullptr;
  TLabel* MonospaceFamilyLbl = nullptr;
  TComboBox* MonospaceFamilyCmb = nullptr;
  TLabel* MinimumFontSizeLbl = nullptr;
  TComboBox* MinimumFontSizeCmb = nullptr;
  TLabel* MinimumLogicalFontSizeLbl = nullptr;
  TComboBox* MinimumLogicalFontSizeCmb = nullptr;
  TLabel* DefaultFontSizeLbl = nullptr;
  TComboBox* DefaultFontSizeCmb = nullptr;
  TLabel* DefaultFixedFontSizeLbl = nullptr;
  TComboBox* DefaultFixedFontSizeCmb = nullptr;
  TLabel* RemoteFontsLbl = nullptr;
  TComboBox* RemoteFontsCb = nullptr;

  // Languages.
  TGroupBox* AcceptLangGbx = nullptr;
  TSpeedButton* AddLanguageBtn = nullptr;
  TSpeedButton* RemoveLanguageBtn = nullptr;
  TSpeedButton* UpLanguageBtn = nullptr;
  TSpeedButton* DownLanguageBtn = nullptr;
  // Its rows run parallel to the language table, so ItemIndex doubles as a table index and the
  // list must not be sorted.
  TComboBox* LanguageNameCmb = nullptr;
  // Holds language codes rather than descriptions, in an order the user sets with the up and down
  // buttons. AddLanguage keeps out duplicates, ignoring case.
  TListBox* LanguageLbx = nullptr;
  TGroupBox* SpellCheckingGbx = nullptr;
  TCheckBox* SpellCheckingChk = nullptr;
  // Has rows just for languages with a dictionary, so its row numbers lag behind table indexes
  // after the first language without one.
  TCheckListBox* SpellCheckingLbx = nullptr;

  // Downloads.
  TCheckBox* ShowDownloadFormChk = nullptr;
  TCheckBox* ParallelDownloadingChk = nullptr;

  // PDF printing.
  TLabel* OrientationLbl = nullptr;
  TComboBox* OrientationCb = nullptr;
  TLabel* PageSizeLbl = nullptr;
  TComboBox* PageSizeCb = nullptr;
  TLabel* MarginTypeLbl = nullptr;
  // Row 3 is the one that enables the margin edits.
  TComboBox* MarginTypeCb = nullptr;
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
  TLabel* ScaleFactorLbl = nullptr;
  // The numbers-only edit and its up-down in one: the spin edit's value is the
  // up-down's position.
  TSpinEdit* ScaleFactorEdt = nullptr;

  // WebRTC.
  TRadioGroup* WebRTCQuickSettingsRg = nullptr;
  TLabel* IPHandlingPolicyLbl = nullptr;
  // Row 0, or no selection, means the default policy, under which the other two combos count; any
  // other row decides alone.
  TComboBox* IPHandlingPolicyCb = nullptr;
  TLabel* MultipleRoutesLbl = nullptr;
  // Keeps its value while disabled, and that value still takes part in the preset match and the
  // restart check.
  TComboBox* MultipleRoutesCb = nullptr;
  TLabel* NonProxiedUDPLbl = nullptr;
  TComboBox* NonProxiedUDPCb = nullptr;
  TCheckBox* EnableMediaStreamingChk = nullptr;
  TLabel* MediaStreamingAlwaysLbl = nullptr;
  TCheckBox* GrantPermissionsChk = nullptr;
  // Shown exactly when the two older choices are disabled, to give the reason.
  TLabel* WebRTCPolicyRuleLbl = nullptr;
  TLabel* WebRTCNextStartLbl = nullptr;

  // Gestures.
  TCheckBox* AllowGesturesChk = nullptr;
  TLabel* ActivationKeyLbl = nullptr;
  TComboBox* ActivationKeyCb = nullptr;
  TLabel* SensitivityLbl = nullptr;
  TTrackBar* SensitivityTrk = nullptr;
  TLabel* SensitivityValueLbl = nullptr;
  TGroupBox* ActionsGbx = nullptr;
  // Parent of the gesture rows, which are added in AfterConstruction and not with the rest of the
  // page.
  TScrollBox* ActionsSbx = nullptr;
  TGroupBox* PreviewGbx = nullptr;
  // Plays the gesture whose button was clicked; GestureBtnClick hands it the gesture's points
  // before starting the animation.
  TGesturePreview* GesturePreview1 = nullptr;

  // Links.
  TListBoxEx* ProtocolsLb = nullptr;
  TSpeedButton* AddProtocolBtn = nullptr;
  TSpeedButton* RemoveProtocolBtn = nullptr;
  TSpeedButton* EditProtocolBtn = nullptr;

 private:
  // Construction of each page's controls.
  void CreateGeneralPage();
  void CreateNetworkPage();
  void CreateDataBasePage();
  void CreateSecurityPage();
  void CreateFontsPage();
  void CreateLanguagesPage();
  void CreateDownloadsPage();
  void CreatePDFPrintingPage();
  void CreateWebRTCPage();
  void CreateGesturesPage();
  void CreateLinksPage();
  // Must follow the page builders, as it binds events on the controls they create.
  void WireHandlers();
  void LoadButtonImages() override;
  void FormShow(TObject* Sender) override;

  // One translator per page.
  void TranslateGeneralPage();
  void TranslateNetworkPage();
  void TranslateDataBasePage();
  void TranslateSecurityPage();
  void TranslateFontsPage();
  void TranslatePDFPrintingPage();
  void TranslateDownloadsPage();
  void TranslateLanguagesPage();
  void TranslateWebRTCPage();
  void TranslateGesturesPage();
  void TranslateLinksPage();

  // One loader and one saver per page.
  void LoadGeneralPage();
  void LoadNetworkPage();
  void LoadSecurityPage();
  void LoadFontsPage();
  void LoadPDFPrintingPage();
  void LoadDownloadsPage();
  void LoadLanguagesPage();
  void LoadWebRTCPage();
  void LoadGesturesPage();
  void LoadLinksPage();
  void SaveGeneralPage();
  void SaveNetworkPage();
  void SaveSecurityPage();
  void SaveFontsPage();
  void SavePDFPrintingPage();
  void SaveDownloadsPage();
  void SaveLanguagesPage();
  void SaveWebRTCPage();
  void SaveGesturesPage();
  void SaveLinksPage();

  // Reached from both of the list's drawing events, which differ in the aAction they supply.
  void DrawProtocolItem(int aIndex, const TRect& aRect, TOwnerDrawState aState, unsigned aAction);
  void DrawProtocolItemText(int aIndex, const TRect& aRect, TOwnerDrawState aState, unsigned aAction);
  void DrawProtocolItemBkg(const TRect& aRect, bool aSelected, TColor& aMainColor, TColor& aSecondaryColor);

  // Returned by value from a type that is incomplete here, so a caller has to include its full
  // definition.
  TProtocolListCopy Rules();

  // Null until AfterConstruction; the language methods return early, or with an empty result, in
  // that state.
  std::unique_ptr<TLanguageCodeList> FLanguageCodes;
  // Declared before FProtocolList on purpose to be kept: members are destroyed in reverse order,
  // so the lock outlives the list it guards.
  std::unique_ptr<TCriticalSectionWrapper> ProtocolListCS;
  // Guarded by ProtocolListCS.
  std::unique_ptr<TProtocolList> FProtocolList;
  // Set after an added or edited rule has been accepted; a cancelled or refused edit leaves it as
  // it was.
  bool FModifiedProtList = false;
  // True while one side of the WebRTC page is writing to the other, so that the change events this
  // raises are ignored.
  bool FUpdatingWebRTC = false;
  // Measured in the constructor; its width keeps the gesture combos clear of the scroll bar.
  TSize FScrollBarSize{};
  configdlg::TMarginEdits FMargins;
};

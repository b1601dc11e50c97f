#pragma once
// The own engine's settings dialog: sixteen pages in a side strip, filled from
// the central object's settings record and single settings when shown and
// written back only on OK. The list pages edit working copies of the start-up
// pages, URL-scheme rules and Accept-Language list (stored on OK) and the
// central object's content-type actions in place (kept even on Cancel; the
// opener stores them after a confirmed dialog). The maintenance buttons hand a
// check or a deletion to a database thread and wait for its answer with the
// dialog disabled.
#include <QString>
#include <memory>
#include <mutex>

#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/ListControls.h"
#include "platform/vcl/RadioButton.h"
#include "platform/vcl/SpinEdit.h"
#include "platform/vcl/StdCtrls.h"
#include "web/common/uWebConfigDlg.h"
#include "web/common/uWebConfigDlgLauncher.h"

class IHTTPConfigDlgCalls;
class IContentTypeActionCalls;
class TColorComboBox;
class TDirectorySelector;
class TGenericTabPage;
class TLanguageCodeList;
class TListBoxEx;
class TMaskEditEx;
class TProtocolItem;
class TProtocolList;
class TStringGridEx;
struct THTTPConfigInfo;

constexpr int kHTTPConfigPageCount = 16;

// A start-up address as stored: trimmed, its scheme and host in small letters
// (paths may be case-sensitive); the trimmed text when it does not parse.
QString NormalizedStartupAddress(const QString& aText);

// On the shared frame of the web settings dialogs, with its own measures and a
// plain dialog border. OK first checks the printing positions and keeps the
// dialog open for a correction; it closes the dialog itself once the values are
// stored.
class THTTPConfigDlg : public TWebConfigDlg {
 public:
  // aDefaultPage shows General; else aTabIdx picks the page, a negative one Mime types.
  THTTPConfigDlg(TComponent* AOwner, bool aDefaultPage, int aTabIdx);
  ~THTTPConfigDlg() override;

  // Another keeper of the lists and settings than the central object; before AfterConstruction.
  void SetCallsOverride(IHTTPConfigDlgCalls* aCalls) { FCalls = aCalls; }
  void AfterConstruction() override;
  void UpdateTranslation() override;
  void AfterCreation() override;

  // The URL-scheme rules being edited (a copy under the list's lock).
  [[nodiscard]] bool CopyWorkingProtocols(TProtocolList& aList);

  void FormShow(TObject* Sender) override;
  void FormResize(TObject* Sender);
  void OKBtnClick(TObject* Sender) override;
  void UserAgentCmbChange(TObject* Sender);
  void UseEDMChkClick(TObject* Sender);
  void SelectDirBtnClick(TObject* Sender);
  void SelectEDMBtnClick(TObject* Sender);
  void ImageBkgBtnClick(TObject* Sender);
  void DefaultBkgRbtnClick(TObject* Sender);
  void ColorBkgRbtClick(TObject* Sender);
  void ImageBkgRbtnClick(TObject* Sender);
  void DefaultProgramsBtnClick(TObject* Sender);
  void SPADBtnClick(TObject* Sender);
  void CertificateManagerBtnClick(TObject* Sender);
  void ShowCookiesBtnClick(TObject* Sender);
  // The list pages.
  void AddStartupBtnClick(TObject* Sender);
  void RemoveStartupBtnClick(TObject* Sender);
  void EditStartupBtnClick(TObject* Sender);
  void AddProtocolBtnClick(TObject* Sender);
  void RemoveProtocolBtnClick(TObject* Sender);
  void EditProtocolBtnClick(TObject* Sender);
  void AddMimeTypeBtnClick(TObject* Sender);
  void RemoveMimeTypeBtnClick(TObject* Sender);
  void EditMimeTypeBtnClick(TObject* Sender);
  void SearchBtnClick(TObject* Sender);
  void MimeTypeSGClick(TObject* Sender);
  void MimeTypeSGDblClick(TObject* Sender);
  void AddLanguageBtnClick(TObject* Sender);
  void RemoveLanguageBtnClick(TObject* Sender);
  void UpLanguageBtnClick(TObject* Sender);
  void DownLanguageBtnClick(TObject* Sender);
  // The maintenance buttons of this dialog alone; the bookmark and PhishTank
  // checks and the history clearing are the frame's.
  void CheckBtnClick(TObject* Sender);
  void CookiesCheckBtnClick(TObject* Sender);
  void DeleteBtnClick(TObject* Sender);
  void DeleteCookiesBtnClick(TObject* Sender);

  TGenericTabPage* Pages[kHTTPConfigPageCount] = {};
  // General.
  TLabel* HomePageLbl = nullptr;
  TEdit* HomePageEdt = nullptr;
  TLabel* SearchEngineLbl = nullptr;
  TComboBox* SearchEngineCmb = nullptr;
  TLabel* RenderingEngLbl = nullptr;
  TComboBox* RenderingEngCb = nullptr;
  TCheckBox* EnableSearchSuggestionServiceChk = nullptr;
  TCheckBox* KeepTrayBarIconRunningChk = nullptr;
  TButton* DefaultProgramsBtn = nullptr;
  TButton* SPADBtn = nullptr;
  // Mime types.
  TStringGridEx* MimeTypeSG = nullptr;
  TSpeedButton* AddMimeTypeBtn = nullptr;
  TSpeedButton* RemoveMimeTypeBtn = nullptr;
  TSpeedButton* EditMimeTypeBtn = nullptr;
  TEdit* SearchEdt = nullptr;
  TSpeedButton* SearchBtn = nullptr;
  // Fonts.
  TLabel* FontLbls[9] = {};
  TComboBox* DefaultFontCmb = nullptr;
  TComboBox* SerifFamilyCmb = nullptr;
  TComboBox* SansserifFamilyCmb = nullptr;
  TComboBox* CursiveFamilyCmb = nullptr;
  TComboBox* FantasyFamilyCmb = nullptr;
  TComboBox* MonospaceFamilyCmb = nullptr;
  TComboBox* ShelldlgFontCmb = nullptr;
  TComboBox* Shelldlg2FontCmb = nullptr;
  TComboBox* SimbolFontCmb = nullptr;
  TLabel* MinimumFontSizeLbl = nullptr;
  TComboBox* MinimumFontSizeCmb = nullptr;
  // Languages.
  TListBox* LanguageLbx = nullptr;
  TComboBox* LanguageNameCmb = nullptr;
  TSpeedButton* AddLanguageBtn = nullptr;
  TSpeedButton* RemoveLanguageBtn = nullptr;
  TSpeedButton* UpLanguageBtn = nullptr;
  TSpeedButton* DownLanguageBtn = nullptr;
  // Images.
  TGroupBox* ImageGrp = nullptr;
  TRadioButton* UseInternalRbt = nullptr;
  TRadioButton* UseGDIRbt = nullptr;
  TCheckBox* PrintBackgroundChk = nullptr;
  TLabel* PPILbl = nullptr;
  TComboBox* PPICb = nullptr;
  // Certificates.
  TButton* CertificateManagerBtn = nullptr;
  // Network.
  TGroupBox* HTTPGrp = nullptr;
  TCheckBox* SendRefererChk = nullptr;
  TCheckBox* SendDoNotTrackChk = nullptr;
  TLabel* ConnectionsPerHostLbl = nullptr;
  TSpinEdit* ConnectionsPerHostSpn = nullptr;
  TLabel* TimeoutLbl = nullptr;
  TSpinEdit* TimeoutSpn = nullptr;
  TLabel* UserAgentLbl = nullptr;
  TComboBox* UserAgentCmb = nullptr;
  TEdit* UserAgentEdt = nullptr;
  TGroupBox* ProxyGrp = nullptr;
  TCheckBox* UseProxySettingsChk = nullptr;
  TCheckBox* ProxyBasicAuthChk = nullptr;
  TLabel* ProxyServerLbl = nullptr;
  TEdit* ProxyServerEdt = nullptr;
  TLabel* ProxyPortLbl = nullptr;
  TSpinEdit* ProxyPortSpn = nullptr;
  TLabel* ProxyUsernameLbl = nullptr;
  TEdit* ProxyUsernameEdt = nullptr;
  TLabel* ProxyPasswordLbl = nullptr;
  TEdit* ProxyPasswordEdt = nullptr;
  TLabel* ProxyTypeLbl = nullptr;
  TComboBox* ProxyTypeCmb = nullptr;
  // Cache.
  TLabel* CacheSizeLbl = nullptr;
  TComboBox* CacheSizeCmb = nullptr;
  TLabel* MaxHistoryLongevityLbl = nullptr;
  TComboBox* MaxHistoryLongevityCmb = nullptr;
  TLabel* AutomaticCacheClearLbl = nullptr;
  TComboBox* AutomaticCacheClearCmb = nullptr;
  TLabel* HistoryDepthLbl = nullptr;
  TComboBox* HistoryDepthCmb = nullptr;
  TSpeedButton* DeleteBtn = nullptr;
  TSpeedButton* ClearBrowsingHistoryBtn = nullptr;
  // Downloads.
  TLabel* DownloadsDirLbl = nullptr;
  TEdit* DownloadsDirEdt = nullptr;
  TSpeedButton* SelectDirBtn = nullptr;
  TCheckBox* AskForDownloadDirChk = nullptr;
  TCheckBox* ShowDownloadFormChk = nullptr;
  TGroupBox* EDMGb = nullptr;
  TCheckBox* UseEDMChk = nullptr;
  TLabel* EDMLbl = nullptr;
  TEdit* EDMEdt = nullptr;
  TSpeedButton* SelectEDMBtn = nullptr;
  TLabel* ParametersLbl = nullptr;
  TEdit* ParametersEdt = nullptr;
  TLabel* URLParamLbl = nullptr;
  // Cookies.
  TCheckBox* AllowCookiesChk = nullptr;
  TCheckBox* Allow3rdPtyCookiesChk = nullptr;
  TLabel* CookieLifetimeLbl = nullptr;
  TComboBox* CookieLifetimeCmb = nullptr;
  TButton* ShowCookiesBtn = nullptr;
  TButton* DeleteCookiesBtn = nullptr;
  // Printing.
  TGroupBox* MarginsGrb = nullptr;
  TLabel* MarginLbls[4] = {};
  TMaskEditEx* LeftMarginEdt = nullptr;
  TMaskEditEx* TopMarginEdt = nullptr;
  TMaskEditEx* RightMarginEdt = nullptr;
  TMaskEditEx* BottomMarginEdt = nullptr;
  TLabel* TitleLbl = nullptr;
  TComboBox* TitleCmb = nullptr;
  TLabel* TimeLbl = nullptr;
  TComboBox* TimeCmb = nullptr;
  TLabel* PageNumberLbl = nullptr;
  TComboBox* PageNumberCmb = nullptr;
  // Data base.
  TButton* CheckBtn = nullptr;
  TButton* CookiesCheckBtn = nullptr;
  TButton* BookmarksCheckBtn = nullptr;
  TButton* PhishtankCheckBtn = nullptr;
  // Security and privacy.
  TGroupBox* PhishingGrp = nullptr;
  TCheckBox* PhishTankChk = nullptr;
  // Tabs.
  TGroupBox* NewTabGrp = nullptr;
  TRadioButton* NewTabItems[3] = {};
  TGroupBox* OnStartupGrp = nullptr;
  TRadioButton* NewTabRbtn = nullptr;
  TRadioButton* LeftOffRbtn = nullptr;
  TRadioButton* SetOfPagesRbtn = nullptr;
  TListBox* StartupPagesLb = nullptr;
  TSpeedButton* AddStartupBtn = nullptr;
  TSpeedButton* RemoveStartupBtn = nullptr;
  TSpeedButton* EditStartupBtn = nullptr;
  TCheckBox* CloseAppWithoutQuestionsChk = nullptr;
  // Speed dial.
  TGroupBox* BackgroundGbx = nullptr;
  TRadioButton* DefaultBkgRbtn = nullptr;
  TRadioButton* ColorBkgRbt = nullptr;
  TColorComboBox* ColorBkgCbx = nullptr;
  TRadioButton* ImageBkgRbtn = nullptr;
  TEdit* ImageBkgEdt = nullptr;
  TSpeedButton* ImageBkgBtn = nullptr;
  TCheckBox* StretchBkgImgChk = nullptr;
  TCheckBox* ProportionalBkgImgChk = nullptr;
  TCheckBox* CenterBkgImgChk = nullptr;
  TGroupBox* EntryGbx = nullptr;
  TLabel* EntriesColorLbl = nullptr;
  TColorComboBox* EntriesColorCbx = nullptr;
  TLabel* EntriesRowsLbl = nullptr;
  TComboBox* EntriesRowsCbx = nullptr;
  TLabel* EntriesColumnsLbl = nullptr;
  TComboBox* EntriesColumnsCbx = nullptr;
  TLabel* TransparencyLbl = nullptr;
  TSpinEdit* TransparencyEdt = nullptr;
  TLabel* ImgQualityLbl = nullptr;
  TComboBox* ImgQualityCbx = nullptr;
  TLabel* SizeLbl = nullptr;
  TComboBox* SizeCbx = nullptr;
  // Links.
  TListBoxEx* ProtocolsLb = nullptr;
  TSpeedButton* AddProtocolBtn = nullptr;
  TSpeedButton* RemoveProtocolBtn = nullptr;
  TSpeedButton* EditProtocolBtn = nullptr;

  TDirectorySelector* DirectorySelector1 = nullptr;
  TOpenDialog* OpenDialog1 = nullptr;

 private:
  void BuildPages();
  void BuildGeneralPages();
  void BuildNetworkPages();
  void BuildContentPages();
  void BuildBrowsingPages();
  void BuildListPages();
  void LoadValues() override;
  void SaveValues() override;
  void LoadButtonImages() override;
  IBrowserSettingsCalls* SettingsCalls() override;
  // One of this dialog's own maintenance actions, started with the dialog's window.
  void RunOwnAction(void (IHTTPConfigDlgCalls::*aAction)(win::HWND));
  void LoadMargins(const THTTPConfigInfo& aInfo);
  void SaveMargins(THTTPConfigInfo& aInfo) const;
  // Two of title, time and page number share a place.
  bool PrintingPositionsClash() const;
  void UpdateEDMControls();
  void UpdateUserAgentEdit();
  void FillFontCombos();
  void FillTranslatedLists();
  // The speed-dial background radio that was clicked unchecks the other two.
  void KeepOneBackground(TRadioButton* aChecked);
  int NewTabItemIndex() const;
  void SetNewTabItemIndex(int aIndex);

  // The list pages.
  void CreateProtocolList();
  void DestroyProtocolList();
  bool LoadProtocols();
  void SaveProtocols();
  void RefreshProtocolList();
  void LoadStartupPages();
  void FillMimeTypeGrid(const QStringList& aNames, const QStringList& aActions);
  void LoadMimeTypes();
  void UpdateMimeTypeButtons();
  void LoadLanguages(const QString& aAcceptLanguage);
  QString SavedLanguages() const;
  void AddLanguage(int aIndex);
  int GetSelectedLanguageIdx() const;
  bool AddProtocol(const TProtocolItem& aItem);
  bool GetProtocol(int aIndex, TProtocolItem& aItem);
  bool UpdateProtocol(int aIndex, const TProtocolItem& aItem);
  bool DeleteProtocol(int aIndex);
  int GetProtocolCount();
  void GetProtocolTexts(int aIndex, QString& aScheme, QString& aPath, QString& aAction);
  int SearchProtocol(const QString& aText);
  void DrawProtocolItem(int aIndex, const TRect& aRect, TOwnerDrawState aState, unsigned aAction, bool aFromDrawItem);
  IContentTypeActionCalls* ContentTypes() const;

  // The keeper the dialog works with: FOwnCalls's, or the one set in its place.
  IHTTPConfigDlgCalls* FCalls = nullptr;
  std::unique_ptr<IHTTPConfigDlgCalls> FOwnCalls;
  std::unique_ptr<TLanguageCodeList> FLanguageCodes;
  // Guards FProtocolList.
  std::mutex ProtocolListCS;
  std::unique_ptr<TProtocolList> FProtocolList;
  bool FModifiedProtList = false;
  bool FModifiedStartupPages = false;
  bool FUpdatingValues = false;
};

// Shows the dialog modally, owned by the opener (the application's main form when
// none); true when OK stored the settings.
class THTTPConfigDlgLauncher final : public TWebConfigDlgLauncher<THTTPConfigDlg, IHTTPConfigDlgCalls> {};

#pragma once
// The legacy web tab's settings dialog: seven pages down a side strip that edit
// the browser-wide settings and the legacy engine's own (user agent,
// Do-Not-Track, proxy). Every value is read when the dialog shows and written
// back through the central object's setters only on OK; the start-up pages and
// URL-scheme rules are private copies until then. The database checks and the
// history clearing act at once and answer by message.
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/RadioButton.h"
#include "platform/vcl/SpinEdit.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/controls/uColorComboBox.h"
#include "ui/controls/uListBoxEx.h"
#include "web/common/uWebConfigDlgLauncher.h"

class IBrowserSettingsCalls;
class TCriticalSectionWrapper;
class TGenericTabPage;
class TProtocolItem;
class TProtocolList;
struct TProtocolListCopy;
struct TSpeedDialSettingsControls;
class TTridentConfigDlgLauncher;

// The engine list's item for a stored default engine and back; in portable
// mode the legacy engine is not offered and stands for the Chromium one.
int TridentEngineItem(int aEngine, bool aPortable);
int TridentEngineSetting(int aItem, bool aPortable);
// An address with its scheme and host lower-cased and the blanks around it
// gone; path, query and fragment keep their letters, which a server may tell
// apart.
QString TridentStartupAddress(const QString& aAddress);

class TTridentConfigDlg : public TWebConfigDlg {
 public:
  TTridentConfigDlg(TComponent* AOwner, bool aDefaultPage, int aTabIdx);
  ~TTridentConfigDlg() override;

  TTridentConfigDlgLauncher* ConfigDlgViewer() const;

  void AfterConstruction() override;
  void AfterCreation() override;
  void UpdateTranslation() override;

  void LoadValues() override;
  void SaveValues() override;
  // The working copy of the URL-scheme rules; every call under ProtocolListCS.
  void ClearProtocolList();
  [[nodiscard]] bool CopyProtocolList();
  int GetProtocolCount();
  [[nodiscard]] bool GetProtocolInfo(int aIndex, QString& aScheme, QString& aAction);
  [[nodiscard]] bool GetProtocolItem(int aIndex, TProtocolItem& aItem);
  [[nodiscard]] bool AddProtocol(const TProtocolItem& aItem);
  [[nodiscard]] bool UpdateProtocol(int aIndex, const TProtocolItem& aItem);
  void DeleteProtocol(int aIndex);
  int SearchProtocol(const QString& aScheme);
  void RefreshProtocolsLb();
  // Where the lists come from and go back to; the central object's unless set.
  void SetCallsOverride(IBrowserSettingsCalls* aCalls) { FCallsOverride = aCalls; }
  bool ModifiedProtList() const { return FModifiedProtList; }
  bool ModifiedStartupPages() const { return FModifiedStartupPages; }

  // Handlers.
  void UserAgentCmbChange(TObject* Sender);
  void AddStartupBtnClick(TObject* Sender);
  void RemoveStartupBtnClick(TObject* Sender);
  void EditStartupBtnClick(TObject* Sender);
  void ImageBkgBtnClick(TObject* Sender);
  void DefaultBkgRbtnClick(TObject* Sender);
  void ColorBkgRbtClick(TObject* Sender);
  void ImageBkgRbtnClick(TObject* Sender);
  void AddProtocolBtnClick(TObject* Sender);
  void RemoveProtocolBtnClick(TObject* Sender);
  void EditProtocolBtnClick(TObject* Sender);

  // The pages.
  TGenericTabPage* GeneralTp = nullptr;
  TGenericTabPage* NetworkTp = nullptr;
  TGenericTabPage* DataBaseTp = nullptr;
  TGenericTabPage* SecurityTp = nullptr;
  TGenericTabPage* TabsTp = nullptr;
  TGenericTabPage* SpeedDialTp = nullptr;
  TGenericTabPage* LinksTp = nullptr;
  TOpenDialog* OpenDialog1 = nullptr;

  // General.
  TLabel* HomePageLbl = nullptr;
  TEdit* HomePageEdt = nullptr;
  TLabel* SearchEngineLbl = nullptr;
  TComboBox* SearchEngineCmb = nullptr;
  TLabel* RenderingEngLbl = nullptr;
  TComboBox* RenderingEngCb = nullptr;
  TLabel* PopupBlockerLbl = nullptr;
  TComboBox* PopupBlockerCb = nullptr;
  TCheckBox* EnableSearchSuggestionServiceChk = nullptr;
  TCheckBox* KeepTrayBarIconRunningChk = nullptr;
  TButton* DefaultProgramsBtn = nullptr;
  TButton* SPADBtn = nullptr;

  // Network.
  TGroupBox* HTTPGbx = nullptr;
  TCheckBox* SendDoNotTrackChk = nullptr;
  TGroupBox* UseragentGbx = nullptr;
  TComboBox* UserAgentCmb = nullptr;
  TEdit* UserAgentEdt = nullptr;
  TGroupBox* ProxyGbx = nullptr;
  TCheckBox* UseProxySettingsChk = nullptr;
  TLabel* ProxyServerLbl = nullptr;
  TEdit* ProxyServerEdt = nullptr;
  TLabel* ProxyPortLbl = nullptr;
  TSpinEdit* ProxyPortSpn = nullptr;
  TLabel* ProxyUsernameLbl = nullptr;
  TEdit* ProxyUsernameEdt = nullptr;
  TLabel* ProxyPasswordLbl = nullptr;
  TEdit* ProxyPasswordEdt = nullptr;
  TLabel* ProxyEngineLbl = nullptr;

  // Data base.
  TButton* BookmarksCheckBtn = nullptr;
  TButton* PhishtankCheckBtn = nullptr;

  // Security and privacy.
  TLabel* MaxHistoryLongevityLbl = nullptr;
  TComboBox* MaxHistoryLongevityCb = nullptr;
  TSpeedButton* ClearBrowsingHistoryBtn = nullptr;
  TGroupBox* PhishingGbx = nullptr;
  TCheckBox* PhishTankChk = nullptr;

  // Tabs.
  TGroupBox* OnStartupGrp = nullptr;
  TRadioButton* NewTabRbtn = nullptr;
  TRadioButton* LeftOffRbtn = nullptr;
  TRadioButton* SetOfPagesRbtn = nullptr;
  TListBox* StartupPagesLb = nullptr;
  TSpeedButton* AddStartupBtn = nullptr;
  TSpeedButton* RemoveStartupBtn = nullptr;
  TSpeedButton* EditStartupBtn = nullptr;
  // The new-tab choice: item 0 start page, 1 blank page, 2 speed dial.
  TGroupBox* NewTabGrp = nullptr;
  TRadioButton* NewTabItemRbtns[3] = {nullptr, nullptr, nullptr};
  int NewTabItemIndex() const;
  void SetNewTabItemIndex(int aIndex);
  TCheckBox* CloseAppWithoutQuestionsChk = nullptr;

  // Speed dial.
  TGroupBox* BackgroundGbx = nullptr;
  TRadioButton* DefaultBkgRbtn = nullptr;
  TPanel* ColorBkgPnl = nullptr;
  TRadioButton* ColorBkgRbt = nullptr;
  TColorComboBox* ColorBkgCbx = nullptr;
  TPanel* ImageBkgPnl = nullptr;
  TRadioButton* ImageBkgRbtn = nullptr;
  TEdit* ImageBkgEdt = nullptr;
  TSpeedButton* ImageBkgBtn = nullptr;
  TCheckBox* StretchBkgImgChk = nullptr;
  TCheckBox* ProportionalBkgImgChk = nullptr;
  TCheckBox* CenterBkgImgChk = nullptr;
  TGroupBox* EntryGbx = nullptr;
  TLabel* EntriesColorLbl = nullptr;
  TColorComboBox* EntriesColorCbx = nullptr;
  TLabel* EntriesColumnsLbl = nullptr;
  TComboBox* EntriesColumnsCbx = nullptr;
  TLabel* EntriesRowsLbl = nullptr;
  TComboBox* EntriesRowsCbx = nullptr;
  TLabel* TransparencyLbl = nullptr;
  TSpinEdit* TransparencyEdt = nullptr;
  TLabel* SizeLbl = nullptr;
  TComboBox* SizeCbx = nullptr;
  TLabel* ImgQualityLbl = nullptr;
  TComboBox* ImgQualityCbx = nullptr;

  // Links.
  TListBoxEx* ProtocolsLb = nullptr;
  TSpeedButton* AddProtocolBtn = nullptr;
  TSpeedButton* RemoveProtocolBtn = nullptr;
  TSpeedButton* EditProtocolBtn = nullptr;

 private:
  void CreateGeneralPage();
  void CreateNetworkPage();
  void CreateDataBasePage();
  void CreateSecurityPage();
  void CreateTabsPage();
  void CreateSpeedDialPage();
  void CreateLinksPage();
  void WireHandlers();
  void LoadButtonImages() override;
  void LoadStartupPages();
  void UpdateUserAgentEdit();

  [[nodiscard]] bool AskStartupPage(const QString& aInitial, QString& aAnswer);
  void DrawProtocolItem(int aIndex, const TRect& aRect, TOwnerDrawState aState, unsigned aAction);

  IBrowserSettingsCalls* Calls();
  IBrowserSettingsCalls* SettingsCalls() override;
  TProtocolListCopy Rules();
  TSpeedDialSettingsControls SpeedDialControls() const;

  bool FModifiedStartupPages = false;
  std::unique_ptr<TCriticalSectionWrapper> ProtocolListCS;
  // Guarded by ProtocolListCS.
  std::unique_ptr<TProtocolList> FProtocolList;
  bool FModifiedProtList = false;
  bool FUpdatingValues = false;
  std::unique_ptr<IBrowserSettingsCalls> FCalls;
  IBrowserSettingsCalls* FCallsOverride = nullptr;
};

class TTridentConfigDlgLauncher final : public TWebConfigDlgLauncher<TTridentConfigDlg, IBrowserSettingsCalls> {
 public:
  // Another keeper of the page and scheme lists than the central object.
  void SetBrowserSettingsCalls(IBrowserSettingsCalls* aCalls) { SetCalls(aCalls); }
};

#pragma once
// The pages the Chromium and the WebView2 settings dialogs show alike, each
// with its controls built, translated and tied to the stored settings: the
// ad-block hosts, the speed dial and the tabs (new tab, start-up, links and
// pop-ups).
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/ListControls.h"
#include "platform/vcl/RadioButton.h"
#include "platform/vcl/SpinEdit.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/controls/uColorComboBox.h"
#include "web/common/uSpeedDialSettingsControls.h"

class IBrowserConfigCalls;
class IBrowserSettingsCalls;
class TCustomForm;
class TDMSettings;
class TGenericTabPage;
class TRadioGroup;
class TWinControl;

namespace configdlg {

// The first rows of the General page: the start page, the search engine and
// the default engine (items 0 to 3 for the engines 0, 1, 2 and 4; another stored
// engine shows item 2; Internet Explorer is stored as Chromium in portable mode).
struct TBrowserChoices {
  TLabel* HomePageLbl = nullptr;
  TEdit* HomePageEdt = nullptr;
  TLabel* SearchEngineLbl = nullptr;
  TComboBox* SearchEngineCmb = nullptr;
  TLabel* RenderingEngLbl = nullptr;
  TComboBox* RenderingEngCb = nullptr;

  // From aTop on, which moves below the rows.
  void Make(TCustomForm& aForm, TWinControl* aParent, int& aTop);
  void Translate();
  void Load(TDMSettings& aSettings);
  void Save(TDMSettings& aSettings);
};

// The downloads folder with its chooser button and question, and the external
// download manager's group, whose program and parameter controls are usable
// only while its box is checked.
struct TDownloadsControls {
  TLabel* DownloadsDirLbl = nullptr;
  TEdit* DownloadsDirEdt = nullptr;
  TSpeedButton* SelectDirBtn = nullptr;
  TCheckBox* AskForDownloadDirChk = nullptr;
  TGroupBox* EDMGb = nullptr;
  TCheckBox* UseEDMChk = nullptr;
  TLabel* EDMLbl = nullptr;
  TEdit* EDMEdt = nullptr;
  TSpeedButton* SelectEDMBtn = nullptr;
  TLabel* ParametersLbl = nullptr;
  TEdit* ParametersEdt = nullptr;
  TLabel* URLParamLbl = nullptr;

  // On aParent: the question at aAskTop, the group at aGroupTop.
  void Make(TCustomForm& aForm, TWinControl* aParent, int aAskTop, int aGroupTop);
  void Translate();
  void UpdateEDMControls();
  void Load(TDMSettings& aSettings);
  void Save(TDMSettings& aSettings);
};

// The host list and its six buttons: add, remove, edit, import, save, clear.
struct TAdBlockerPage {
  TListBox* HostsLb = nullptr;
  TSpeedButton* AddHostBtn = nullptr;
  TSpeedButton* RemoveHostBtn = nullptr;
  TSpeedButton* EditHostBtn = nullptr;
  TSpeedButton* ImportHostFileBtn = nullptr;
  TSpeedButton* SaveHostBtn = nullptr;
  TSpeedButton* ClearHostBtn = nullptr;

  void Make(TCustomForm& aForm, TGenericTabPage* aPage);
  void Translate();
  // The hosts from aCalls, sorted; false when they could not be had.
  [[nodiscard]] bool Load(IBrowserConfigCalls* aCalls);
  // The list back into aCalls and saved, only when aChanged; false when it
  // could not be handed over.
  [[nodiscard]] bool Save(IBrowserConfigCalls* aCalls, bool aChanged);
};

// The three background choices lie in two panels and the group: each one
// checked unchecks the other two.
struct TSpeedDialPage {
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

  void Make(TCustomForm& aForm, TGenericTabPage* aPage);
  void Translate();
  TSpeedDialSettingsControls Controls() const;
};

struct TTabsPage {
  TRadioGroup* NewTabGrp = nullptr;
  TGroupBox* OnStartupGrp = nullptr;
  TRadioButton* NewTabRbtn = nullptr;
  TRadioButton* LeftOffRbtn = nullptr;
  TRadioButton* SetOfPagesRbtn = nullptr;
  TListBox* StartupPagesLb = nullptr;
  TSpeedButton* AddStartupBtn = nullptr;
  TSpeedButton* RemoveStartupBtn = nullptr;
  TSpeedButton* EditStartupBtn = nullptr;
  TLabel* OpenAllLinksLbl = nullptr;
  TComboBox* OpenAllLinksCb = nullptr;
  TCheckBox* PopUpsAsTabsChk = nullptr;
  TCheckBox* CloseAppWithoutQuestionsChk = nullptr;
  TCheckBox* OpenNewInstanceInTabChk = nullptr;

  void Make(TCustomForm& aForm, TGenericTabPage* aPage);
  void Translate();
  // The settings, then the start-up pages from aCalls; false when they could
  // not be had.
  [[nodiscard]] bool Load(TDMSettings& aSettings, IBrowserSettingsCalls* aCalls);
  // The settings, then the start-up pages when aPagesChanged; false when they
  // could not be stored.
  [[nodiscard]] bool Save(TDMSettings& aSettings, IBrowserSettingsCalls* aCalls, bool aPagesChanged);
};

}  // namespace configdlg

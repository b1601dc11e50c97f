/*
 * Builds the settings dialog in two stages and connects its controls to their handlers. The
 * constructor registers the pages, fills them with controls and then binds the events;
 * AfterConstruction follows with what needs the language table: the language combo, the dictionary
 * check list, and then the gesture rows. Handlers for simple dependencies sit here beside the
 * WebRTC presets, which write to three combos that in turn report back to the preset group. The
 * scheme-rule list holds no text of its own here: its events ask the dialog for each row's text,
 * search result and drawing.
 */
#include "web/chromium/uCEFConfigDlg.h"

#include <QFileInfo>
#include <QSaveFile>

#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uDisplayMetrics.h"
#include "foundation/uDownloadManagers.h"
#include "foundation/uFileNames.h"
#include "foundation/uUserAgents.h"
#include "i18n/uLanguageCodes.h"
#include "i18n/uTranslations.h"
#include "service/manager/uBrowserConfigCalls.h"
#include "storage/settings/uProtocolList.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/dialogs/uDefaultPrograms.h"
#include "web/chromium/uCEFConfigLog.h"
#include "web/common/uCookieViewer.h"
#include "web/common/uUserAgentListEditor.h"

TCEFConfigDlg::TCEFConfigDlg(TComponent* AOwner, bool aDefaultPage, int aTabIdx)
    : TBrowserConfigDlg(AOwner, aDefaultPage, aTabIdx) {
  // Read before the gesture rows exist, because CreateGestureActionRows uses the width as
  // right-hand padding.
  GetScrollBarSize(FScrollBarSize);
  // The page pointers go in by address since they are still null here; the builders below need
  // them set, as the Make calls show by taking the page as their parent argument.
  AddPages({&GeneralTp, &NetworkTp, &DataBaseTp, &SecurityTp, &FontsTp, &LanguagesTp, &DownloadsTp, &PDFPrintingTp,
            &AdBlockerTp, &TabsTp, &WebRTCTp, &SpeedDialTp, &GesturesTp, &LinksTp});

  CreateGeneralPage();
  CreateNetworkPage();
  CreateDataBasePage();
  CreateSecurityPage();
  CreateFontsPage();
  CreateLanguagesPage();
  CreateDownloadsPage();
  CreatePDFPrintingPage();
  AdBlocker.Make(*this, AdBlockerTp);
  Tabs.Make(*this, TabsTp);
  CreateWebRTCPage();
  SpeedDial.Make(*this, SpeedDialTp);
  // The picture comes from the file chooser beside it.
  SpeedDial.ImageBkgEdt->SetReadOnly(true);
  CreateGesturesPage();
  CreateLinksPage();
  // Has to stay last: it dereferences controls from nearly every page, and those pointers are null
  // until their builder has run.
  WireHandlers();
}

TCEFConfigDlg::~TCEFConfigDlg() {
  ClearProtocolList();
  // The null test covers a dialog destroyed before AfterConstruction created the lock. The rules
  // are cleared first, while the lock is still in service.
  if (ProtocolListCS) ProtocolListCS->MarkDestroyed();
}

// The second stage, run once the constructor is done. Until it has run, FLanguageCodes and
// ProtocolListCS are null, which is why the language methods test the table before using it.
void TCEFConfigDlg::AfterConstruction() {
  TWebConfigDlg::AfterConstruction();
  ProtocolListCS = std::make_unique<TCriticalSectionWrapper>();
  FLanguageCodes = std::make_unique<TLanguageCodeList>();
  // AddLanguageBtnClick passes this combo's row straight on as a table index, so the descriptions
  // have to stay in table order with no extra or sorted rows.
  LanguageNameCmb->BeginItemsUpdate();
  LanguageNameCmb->ClearItems();
  QStringList Descriptions;
  if (FLanguageCodes->GetAllLanguageDescriptions(&Descriptions))
    for (const QString& Description : Descriptions) LanguageNameCmb->AddItem(Description);
  LanguageNameCmb->EndItemsUpdate();
  LanguageNameCmb->SetItemIndex(0);
  SpellCheckingLbx->Clear();
  // Languages without a dictionary get no row, so a row number here is not a table index. If
  // entries 0, 2 and 3 have dictionaries, they land on rows 0, 1 and 2; LoadSpellCheckerDicts and
  // GetSpellCheckerDicts repeat this count to map between the two.
  for (int I = 0; I < kLanguageCodeCount; ++I) {
    const TLanguageInfo Info = FLanguageCodes->GetItem(I);
    if (Info.HasBDIC) SpellCheckingLbx->AddItem(Info.Description);
  }
  SpellCheckingLbx->ClearChecks();
  CreateGestureActionRows();
}

// Each entry pairs one image number with the buttons that share it, so a new button with a known
// picture is added to an existing entry.
void TCEFConfigDlg::LoadButtonImages() {
  LoadGlyphs({{4, {AddLanguageBtn, AdBlocker.AddHostBtn, Tabs.AddStartupBtn, AddProtocolBtn}},
                         {178, {RemoveLanguageBtn, AdBlocker.RemoveHostBtn, Tabs.RemoveStartupBtn, RemoveProtocolBtn}},
                         {156, {AdBlocker.EditHostBtn, Tabs.EditStartupBtn, EditProtocolBtn}},
                         {72, {UpLanguageBtn}},
                         {53, {DownLanguageBtn}},
                         {31, {ClearBrowsingHistoryBtn, AdBlocker.ClearHostBtn}},
                         {111,
                          {Downloads.SelectDirBtn, Downloads.SelectEDMBtn, AdBlocker.ImportHostFileBtn,
                           SpeedDial.ImageBkgBtn}},
                         {190, {AdBlocker.SaveHostBtn}}});
}

void TCEFConfigDlg::FormShow(TObject* Sender) {
  TWebConfigDlg::FormShow(Sender);
  // Brings the two long pages back to the top on every show, after the base class has done its own
  // work.
  GeneralSb->SetVertScrollPosition(0);
  NetworkSb->SetVertScrollPosition(0);
}

void TCEFConfigDlg::WireHandlers() {
  // Turns a member function into an event closure. It captures the dialog and the member pointer
  // by value, so the closure stays valid after WireHandlers returns.
  const auto Bind = [this](TNotifyEvent& aEvent, void (TCEFConfigDlg::*aHandler)(TObject*)) {
    aEvent = [this, aHandler](TObject* Sender) { (this->*aHandler)(Sender); };
  };
  // Three combos share one handler. It ignores the sender and works from UserAgentCmb and
  // UserAgentEdt, so a change of search or rendering engine simply reapplies the current choice.
  Bind(Choices.SearchEngineCmb->OnChange, &TCEFConfigDlg::UserAgentCmbChange);
  Bind(Choices.RenderingEngCb->OnChange, &TCEFConfigDlg::UserAgentCmbChange);
  Bind(UserAgentCmb->OnChange, &TCEFConfigDlg::UserAgentCmbChange);
  Bind(EnableHardwareAccelerationChk->OnClick, &TCEFConfigDlg::EnableHardwareAccelerationChkClick);
  Bind(DefaultProgramsBtn->OnClick, &TCEFConfigDlg::DefaultProgramsBtnClick);
  Bind(DynamicUABtn->OnClick, &TCEFConfigDlg::DynamicUABtnClick);
  // The same handler may run several times for one selection; that does no harm, as it just reads
  // the combo's index and sets enabled states from it.
  for (TNotifyEvent* Event : {&ProxyTypeCb->OnChange, &ProxyTypeCb->OnClick, &ProxyTypeCb->OnExit})
    Bind(*Event, &TCEFConfigDlg::ProxyTypeCbChange);
  Bind(BookmarksCheckBtn->OnClick, &TCEFConfigDlg::BookmarksCheckBtnClick);
  Bind(PhishtankCheckBtn->OnClick, &TCEFConfigDlg::PhishtankCheckBtnClick);
  Bind(HostConfigurationBtn->OnClick, &TCEFConfigDlg::HostConfigurationBtnClick);
  Bind(AllowedDomainsBtn->OnClick, &TCEFConfigDlg::AllowedDomainsBtnClick);
  Bind(CookieViewerBtn->OnClick, &TCEFConfigDlg::CookieViewerBtnClick);
  Bind(ClearBrowsingHistoryBtn->OnClick, &TCEFConfigDlg::ClearBrowsingHistoryBtnClick);
  Bind(AddLanguageBtn->OnClick, &TCEFConfigDlg::AddLanguageBtnClick);
  Bind(RemoveLanguageBtn->OnClick, &TCEFConfigDlg::RemoveLanguageBtnClick);
  Bind(UpLanguageBtn->OnClick, &TCEFConfigDlg::UpLanguageBtnClick);
  Bind(DownLanguageBtn->OnClick, &TCEFConfigDlg::DownLanguageBtnClick);
  for (TComboBox* Combo : {MarginTypeCb, OrientationCb, PageSizeCb})
    for (TNotifyEvent* Event : {&Combo->OnChange, &Combo->OnClick, &Combo->OnExit})
      Bind(*Event, &TCEFConfigDlg::MarginTypeCbChange);
  WireSharedHandlers();
  Bind(WebRTCQuickSettingsRg->OnClick, &TCEFConfigDlg::WebRTCQuickSettingsRgClick);
  // The preset group is matched to the combos first, then the dependent controls are refreshed.
  // While a preset is being applied, the first call returns at once because FUpdatingWebRTC is
  // set.
  const auto WebRTCChange = [this](TObject*) {
    UpdateWebRTCQuickSettings();
    UpdateWebRTCControls();
  };
  IPHandlingPolicyCb->OnChange = WebRTCChange;
  MultipleRoutesCb->OnChange = WebRTCChange;
  NonProxiedUDPCb->OnChange = WebRTCChange;
  QuicAllowedChk->OnClick = [this](TObject*) { UpdateQuicNote(); };
  Bind(SpeedDial.ImageBkgBtn->OnClick, &TCEFConfigDlg::ImageBkgBtnClick);
  Bind(SensitivityTrk->OnChange, &TCEFConfigDlg::SensitivityTrkChange);
  Bind(AddProtocolBtn->OnClick, &TCEFConfigDlg::AddProtocolBtnClick);
  Bind(RemoveProtocolBtn->OnClick, &TCEFConfigDlg::RemoveProtocolBtnClick);
  Bind(EditProtocolBtn->OnClick, &TCEFConfigDlg::EditProtocolBtnClick);
  Bind(ProtocolsLb->OnDblClick, &TCEFConfigDlg::EditProtocolBtnClick);
  // The list asks for its text row by row. GetProtocolInfo writes the scheme directly into Data,
  // and a failed lookup shows an empty row instead of leftover text.
  ProtocolsLb->OnData = [this](TWinControl*, int Index, QString& Data) {
    QString Path;
    QString Action;
    if (!GetProtocolInfo(Index, Data, Path, Action)) Data.clear();
  };
  ProtocolsLb->OnDataFind = [this](TWinControl*, const QString& FindString) { return SearchProtocol(FindString); };
  // Ordinary drawing and custom drawing meet in DrawProtocolItem; this event has no action value
  // to pass on, so a fixed one is supplied.
  ProtocolsLb->OnDrawItem = [this](TWinControl*, int Index, const TRect& Rect, TOwnerDrawState State) {
    DrawProtocolItem(Index, Rect, State, 0x80000001u);
  };
  ProtocolsLb->OnCustomDrawItem = [this](TWinControl*, int Index, const TRect& Rect, TOwnerDrawState State,
                                         unsigned Action) { DrawProtocolItem(Index, Rect, State, Action); };
  FilterEnterEscape({Choices.HomePageEdt, UserAgentEdt, ProxyServerEdt, ProxyUsernameEdt, ProxyPasswordEdt,
                     AllowedPortsEdt, TorProxyServerEdt, TorProxyUsernameEdt, TorProxyPasswordEdt,
                     Downloads.DownloadsDirEdt, Downloads.EDMEdt, Downloads.ParametersEdt, LeftMarginEdt, TopMarginEdt,
                     RightMarginEdt, BottomMarginEdt});
}

// Shows the track bar's position as a percentage: position 40 becomes "40%".
void TCEFConfigDlg::SensitivityTrkChange(TObject*) {
  SensitivityValueLbl->SetCaption(QString::number(SensitivityTrk->Position()) + QLatin1Char('%'));
}

// Changes the enabled state alone, so the box keeps its tick while acceleration is switched off.
void TCEFConfigDlg::EnableHardwareAccelerationChkClick(TObject*) {
  GPURasterizerChk->SetEnabled(EnableHardwareAccelerationChk->Checked());
}

void TCEFConfigDlg::UserAgentCmbChange(TObject*) { configdlg::FollowUserAgentChoice(*UserAgentCmb, *UserAgentEdt); }

// Applies a preset to the three combos: item 0 sets 0, 0, 0 and item 2 sets 3, 2, 2. Item 1 stands
// for a custom mix and leaves them as they are. These numbers must match the ones tested in
// UpdateWebRTCQuickSettings, or a chosen preset would jump to another item at the next change.
void TCEFConfigDlg::WebRTCQuickSettingsRgClick(TObject*) {
  if (FUpdatingWebRTC) return;
  // Keeps change events raised by the combos below from moving the radio group while the three
  // values are half set.
  FUpdatingWebRTC = true;
  switch (WebRTCQuickSettingsRg->ItemIndex()) {
    case 0:
      IPHandlingPolicyCb->SetItemIndex(0);
      MultipleRoutesCb->SetItemIndex(0);
      NonProxiedUDPCb->SetItemIndex(0);
      break;
    case 2:
      IPHandlingPolicyCb->SetItemIndex(3);
      MultipleRoutesCb->SetItemIndex(2);
      NonProxiedUDPCb->SetItemIndex(2);
      break;
    default:
      break;
  }
  FUpdatingWebRTC = false;
  // Needed once the combos are final, since the new policy decides which of them are enabled.
  UpdateWebRTCControls();
}

void TCEFConfigDlg::DefaultProgramsBtnClick(TObject*) { (void)LaunchDefaultProgramsUI(QStringLiteral("Quillmere")); }

void TCEFConfigDlg::CookieViewerBtnClick(TObject*) {
  TCookieViewerLauncher Launcher;
  (void)Launcher.Execute(this, Handle());
}

void TCEFConfigDlg::DynamicUABtnClick(TObject*) {
  TUserAgentListEditorLauncher Launcher;
  (void)Launcher.Execute(this);
}


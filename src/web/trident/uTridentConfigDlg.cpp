#include "web/trident/uTridentConfigDlg.h"

#include <QFileInfo>
#include <utility>
#include <vector>

#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uDownloadManagers.h"
#include "foundation/uFileNames.h"
#include "foundation/uUserAgents.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "service/manager/uBrowserConfigCalls.h"
#include "storage/settings/uProtocolList.h"
#include "ui/dialogs/uDialogControls.h"
#include "ui/dialogs/uOptionsDlgWait.h"
#include "ui/tabs/uGenericTabHeader.h"
#include "ui/tabs/uSidePageStrip.h"
#include "web/common/uSettingsDatabaseActions.h"
#include "web/common/uWebDialogLook.h"

namespace {

constexpr int kClientWidth = 658;
constexpr int kClientHeight = 520;
constexpr int kStripWidth = 184;
constexpr int kTabWidth = 180;
constexpr int kTabHeight = 26;
constexpr int kSlotImageFiles = 1302;

QString T(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

}  // namespace

TTridentConfigDlg::TTridentConfigDlg(TComponent* AOwner, bool aDefaultPage, int aTabIdx)
    : TChildFormEx(AOwner), FDefaultPage(aDefaultPage), FShowTabIdx(aTabIdx) {
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu);
  SetPosition(poScreenCenter);
  SetColor(clBtnFace);
  SetClientWidth(kClientWidth);
  SetClientHeight(kClientHeight);

  const TOkCancelBar Buttons = MakeOkCancelBar(*this, 35, TPadding{25, 5, 25, 5}, 75);
  ButtonPnl = Buttons.Panel;
  OKBtn = Buttons.OKBtn;
  CancelBtn = Buttons.CancelBtn;

  const TSidePageStrip Strip = MakeSidePageStrip(*this, kTabWidth, kStripWidth, kTabHeight);
  GenericTabHeader1 = Strip.Header;
  GenericTabBody1 = Strip.Body;
  for (TGenericTabPage** Page : {&GeneralTp, &NetworkTp, &DataBaseTp, &SecurityTp, &TabsTp, &SpeedDialTp, &LinksTp})
    *Page = AddSidePage(Strip);
  OpenDialog1 = TComponent::CreateOwned<TOpenDialog>(*this);

  CreateGeneralPage();
  CreateNetworkPage();
  CreateDataBasePage();
  CreateSecurityPage();
  CreateTabsPage();
  CreateSpeedDialPage();
  CreateLinksPage();
  WireHandlers();

  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnCloseQuery = [this](TObject*, bool& CanClose) {
    if (FViewer != nullptr) FViewer->SetConfigDlg(nullptr);
    CanClose = true;
  };
}

TTridentConfigDlg::~TTridentConfigDlg() {
  ClearProtocolList();
  // A history deletion still running leaves the busy cursor behind otherwise.
  if (FBusy) SetOptionsDlgWaiting({}, false);
  if (ProtocolListCS) ProtocolListCS->MarkDestroyed();
}

void TTridentConfigDlg::AfterConstruction() {
  TChildFormEx::AfterConstruction();
  ProtocolListCS = std::make_unique<TCriticalSectionWrapper>();
  UserAgentCmb->BeginItemsUpdate();
  UserAgentCmb->ClearItems();
  UserAgentCmb->AddItem(T(873));
  UserAgentCmb->AddItem(T(1046));
  UserAgentCmb->EndItemsUpdate();
  // The strip ran its header's AfterCreation when it was made.
  if (FDefaultPage)
    GenericTabHeader1->ShowFirst();
  else if (FShowTabIdx < 0)
    GenericTabHeader1->ShowSecond();
  else
    GenericTabHeader1->ShowTabIdx(FShowTabIdx);
}

void TTridentConfigDlg::AfterCreation() {
  TChildFormEx::AfterCreation();
  if (DownloadManager() == nullptr) return;
  GenericTabHeader1->SetCanUseThemes(WebDialogStyled(DownloadManager()));
  if (CopyProtocolList()) RefreshProtocolsLb();
  LoadButtonImages();
}

void TTridentConfigDlg::LoadButtonImages() {
  // Vectors, not initializer lists: a list's array made for the pair's constructor
  // would end with that call, before the loop below reads it.
  const std::pair<int, std::vector<TSpeedButton*>> Icons[] = {
      {31, {ClearBrowsingHistoryBtn}},
      {4, {AddStartupBtn, AddProtocolBtn}},
      {178, {RemoveStartupBtn, RemoveProtocolBtn}},
      {156, {EditStartupBtn, EditProtocolBtn}},
      {111, {ImageBkgBtn}}};
  for (const auto& [Icon, Buttons] : Icons)
    for (TSpeedButton* Button : Buttons) LoadWebGlyph(*Button, Icon, DownloadManager());
}

int TTridentConfigDlg::SelectedPageIndex() const { return GenericTabHeader1->LastSelectIdx(); }

IBrowserSettingsCalls* TTridentConfigDlg::Calls() {
  if (FCallsOverride != nullptr) return FCallsOverride;
  if (!FCalls) FCalls = CreateBrowserConfigCalls(DownloadManager());
  return FCalls.get();
}

void TTridentConfigDlg::FormShow(TObject*) {
  // The message boxes and the database answers need the dialog's window.
  (void)Handle();
  GenericTabHeader1->TrimAndDraw();
  LoadValues();
}

void TTridentConfigDlg::WireHandlers() {
  OKBtn->OnClick = [this](TObject* Sender) { OKBtnClick(Sender); };
  const auto Bind = [this](TNotifyEvent& aEvent, void (TTridentConfigDlg::*aHandler)(TObject*)) {
    aEvent = [this, aHandler](TObject* Sender) { (this->*aHandler)(Sender); };
  };
  Bind(UserAgentCmb->OnChange, &TTridentConfigDlg::UserAgentCmbChange);
  Bind(RenderingEngCb->OnChange, &TTridentConfigDlg::UserAgentCmbChange);
  Bind(BookmarksCheckBtn->OnClick, &TTridentConfigDlg::BookmarksCheckBtnClick);
  Bind(PhishtankCheckBtn->OnClick, &TTridentConfigDlg::PhishtankCheckBtnClick);
  Bind(ClearBrowsingHistoryBtn->OnClick, &TTridentConfigDlg::ClearBrowsingHistoryBtnClick);
  Bind(AddStartupBtn->OnClick, &TTridentConfigDlg::AddStartupBtnClick);
  Bind(RemoveStartupBtn->OnClick, &TTridentConfigDlg::RemoveStartupBtnClick);
  Bind(EditStartupBtn->OnClick, &TTridentConfigDlg::EditStartupBtnClick);
  Bind(StartupPagesLb->OnDblClick, &TTridentConfigDlg::EditStartupBtnClick);
  Bind(DefaultBkgRbtn->OnClick, &TTridentConfigDlg::DefaultBkgRbtnClick);
  Bind(ColorBkgRbt->OnClick, &TTridentConfigDlg::ColorBkgRbtClick);
  Bind(ImageBkgRbtn->OnClick, &TTridentConfigDlg::ImageBkgRbtnClick);
  Bind(ImageBkgBtn->OnClick, &TTridentConfigDlg::ImageBkgBtnClick);
  Bind(AddProtocolBtn->OnClick, &TTridentConfigDlg::AddProtocolBtnClick);
  Bind(RemoveProtocolBtn->OnClick, &TTridentConfigDlg::RemoveProtocolBtnClick);
  Bind(EditProtocolBtn->OnClick, &TTridentConfigDlg::EditProtocolBtnClick);
  Bind(ProtocolsLb->OnDblClick, &TTridentConfigDlg::EditProtocolBtnClick);
  ProtocolsLb->OnData = [this](TWinControl*, int Index, QString& Data) {
    QString Action;
    if (!GetProtocolInfo(Index, Data, Action)) Data.clear();
  };
  ProtocolsLb->OnDataFind = [this](TWinControl*, const QString& FindString) { return SearchProtocol(FindString); };
  ProtocolsLb->OnDrawItem = [this](TWinControl*, int Index, const TRect& Rect, TOwnerDrawState State) {
    DrawProtocolItem(Index, Rect, State, 0x80000001u);
  };
  ProtocolsLb->OnCustomDrawItem = [this](TWinControl*, int Index, const TRect& Rect, TOwnerDrawState State,
                                         unsigned Action) { DrawProtocolItem(Index, Rect, State, Action); };
  const auto KeyFilter = [this](TObject* Sender, QChar& Key) { HomePageEdtKeyPress(Sender, Key); };
  for (TCustomEdit* Edit : std::initializer_list<TCustomEdit*>{HomePageEdt, UserAgentEdt, ProxyServerEdt,
                                                               ProxyUsernameEdt, ProxyPasswordEdt})
    Edit->OnKeyPress = KeyFilter;
}

void TTridentConfigDlg::OKBtnClick(TObject*) {
  SaveValues();
  if (FViewer != nullptr) FViewer->SetResultOk(true);
}

void TTridentConfigDlg::HomePageEdtKeyPress(TObject*, QChar& aKey) {
  if (aKey == QChar(13) || aKey == QChar(27)) aKey = QChar(0);
}

void TTridentConfigDlg::UserAgentCmbChange(TObject*) { UpdateUserAgentEdit(); }

void TTridentConfigDlg::UpdateUserAgentEdit() {
  const bool Default = UserAgentCmb->ItemIndex() == 0;
  if (Default) UserAgentEdt->SetText(GetUserAgent(UA_KIND_IE11));
  UserAgentEdt->SetReadOnly(Default);
  UserAgentEdt->SetEnabled(!Default);
}

void TTridentConfigDlg::DefaultBkgRbtnClick(TObject*) {
  if (FUpdatingValues || !DefaultBkgRbtn->Checked()) return;
  ColorBkgRbt->SetChecked(false);
  ImageBkgRbtn->SetChecked(false);
}

void TTridentConfigDlg::ColorBkgRbtClick(TObject*) {
  if (FUpdatingValues || !ColorBkgRbt->Checked()) return;
  DefaultBkgRbtn->SetChecked(false);
  ImageBkgRbtn->SetChecked(false);
}

void TTridentConfigDlg::ImageBkgRbtnClick(TObject*) {
  if (FUpdatingValues || !ImageBkgRbtn->Checked()) return;
  DefaultBkgRbtn->SetChecked(false);
  ColorBkgRbt->SetChecked(false);
}

void TTridentConfigDlg::ImageBkgBtnClick(TObject*) {
  OpenDialog1->SetFilter(T(kSlotImageFiles) + QStringLiteral("|*.jpg;*.jpeg;*.png;*.bmp|"));
  OpenDialog1->SetDefaultExt(QString());
  OpenDialog1->SetInitialDir(GetMyPicturesFolder());
  if (OpenDialog1->Execute(Handle()) && QFileInfo::exists(OpenDialog1->FileName()))
    ImageBkgEdt->SetText(QFileInfo(OpenDialog1->FileName()).absoluteFilePath());
}

void TTridentConfigDlg::WndProc(TMessage& aMessage) {
  if (DatabaseActions().Answer(aMessage, Handle(), Caption())) return;
  TChildFormEx::WndProc(aMessage);
}

bool TTridentConfigDlgLauncher::Execute(TComponent* aOwner, bool aDefaultPage, int aTabIdx) {
  FResultOk = false;
  TComponent* Owner = aOwner != nullptr ? aOwner : (Application() ? Application()->MainForm() : nullptr);
  const auto Dialog = std::make_unique<TTridentConfigDlg>(Owner, aDefaultPage, aTabIdx);
  Dialog->SetBrowserSettingsCalls(FCalls);
  Dialog->AfterConstruction();
  FConfigDlg = Dialog.get();
  Dialog->SetConfigDlgViewer(this);
  Dialog->AfterCreation();
  Dialog->SetPopupParent(dynamic_cast<TCustomForm*>(aOwner));
  Dialog->UpdateTranslation();
  (void)Dialog->ShowModal();
  FConfigDlg = nullptr;
  return FResultOk;
}

#include "news/ui/uFeedConfigDlg.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "mail/ui/uLabelEditor.h"
#include "news/feeds/uFeedsLog.h"
#include "platform/vcl/Application.h"
#include "service/manager/uFeedsDatabaseCalls.h"
#include "service/manager/uManagerSettings.h"
#include "storage/core/uMessageNumbers.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/dialogs/uDialogControls.h"
#include "ui/dialogs/uOptionsDlgWait.h"
#include "ui/tabs/uGenericTabHeader.h"
#include "ui/tabs/uSidePageStrip.h"

namespace {

constexpr int kSlotCaption = 1019;
constexpr int kSlotGeneral = 780, kSlotInterface = 823, kSlotLabels = 797, kSlotDataBase = 782;
constexpr int kSlotAutoDelete = 832, kSlotFirstPeriod = 833, kPeriods = 12;
constexpr int kSlotKeepTray = 2019;
constexpr int kSlotLayout = 824, kSlotVertical = 827, kSlotHorizontal = 828;
constexpr int kSlotEditLabel = 1194, kSlotDeleteLabel = 1336;
constexpr int kIconEditLabel = 156, kIconDeleteLabel = 178;
constexpr int kSlotDescription = 88;
constexpr int kSlotTitle = 113, kSlotNone = 111;
constexpr int kSlotIntegrityCheck = 790, kSlotCheckPassed = 24, kSlotCheckFailed = 25;
constexpr int kSlotOk = 187, kSlotCancel = 186;
constexpr int kTabWidth = 124, kTabHeight = 26;

QString T(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

QString FieldText(int aField) { return T(aField == 1 ? kSlotTitle : aField == 2 ? kSlotDescription : kSlotNone); }

}  // namespace

TFeedConfigDlg::TFeedConfigDlg(TComponent* AOwner) : TChildFormEx(AOwner) {
  InitFeedConfig(FConfig);
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu);
  SetPosition(poScreenCenter);
  SetColor(clBtnFace);
  SetClientWidth(611);
  SetClientHeight(448);

  const TOkCancelBar Buttons = MakeOkCancelBar(*this, 34, TPadding{8, 4, 8, 5}, 75);
  ButtonPnl = Buttons.Panel;
  OKBtn = Buttons.OKBtn;
  CancelBtn = Buttons.CancelBtn;
  OKBtn->OnClick = [this](TObject*) { SaveConfig(); };

  const TSidePageStrip Strip = MakeSidePageStrip(*this, 180, kTabWidth, kTabHeight);
  GenericTabHeader1 = Strip.Header;
  GenericTabBody1 = Strip.Body;
  const auto AddTab = [&Strip] { return AddSidePage(Strip); };
  GeneralTp = AddTab();
  InterfaceTp = AddTab();
  LabelsTp = AddTab();
  DataBaseTp = AddTab();

  AutoDeleteLbl = TComponent::CreateOwned<TLabel>(*this);
  AutoDeleteLbl->SetParent(GeneralTp);
  AutoDeleteLbl->SetLeft(16);
  AutoDeleteLbl->SetTop(19);
  AutoDeleteCb = TComponent::CreateOwned<TComboBox>(*this);
  AutoDeleteCb->SetParent(GeneralTp);
  AutoDeleteCb->SetStyle(csDropDownList);
  AutoDeleteCb->SetBounds(240, 16, 200, 22);
  KeepTrayBarIconRunningChk = TComponent::CreateOwned<TCheckBox>(*this);
  KeepTrayBarIconRunningChk->SetParent(GeneralTp);
  KeepTrayBarIconRunningChk->SetBounds(16, 52, 420, 20);

  LayoutLbl = TComponent::CreateOwned<TLabel>(*this);
  LayoutLbl->SetParent(InterfaceTp);
  LayoutLbl->SetLeft(16);
  LayoutLbl->SetTop(19);
  LayoutRg = TComponent::CreateOwned<TComboBox>(*this);
  LayoutRg->SetParent(InterfaceTp);
  LayoutRg->SetStyle(csDropDownList);
  LayoutRg->SetBounds(180, 16, 200, 22);

  const auto MakeFlagButton = [this](int aLeft) {
    auto* Button = TComponent::CreateOwned<TSpeedButton>(*this);
    Button->SetParent(LabelsTp);
    Button->SetFlat(true);
    Button->SetShowHint(true);
    Button->SetEnabled(false);
    Button->SetBounds(aLeft, 8, 16, 16);
    return Button;
  };
  EditFlagBtn = MakeFlagButton(8);
  EditFlagBtn->OnClick = [this](TObject*) { EditFlagBtnClick(); };
  DeleteFlagBtn = MakeFlagButton(30);
  DeleteFlagBtn->OnClick = [this](TObject*) { DeleteFlagBtnClick(); };
  FlagsGrd = MakeLabelsGrid(*this, *LabelsTp, FArtFlags);
  FlagsGrd->SetBounds(8, 32, 470, 370);
  FlagsGrd->OnClick = [this](TObject*) { FlagsGrdClick(); };
  FlagsGrd->OnDblClick = [this](TObject*) { EditFlagBtnClick(); };

  CheckBtn = TComponent::CreateOwned<TButton>(*this);
  CheckBtn->SetParent(DataBaseTp);
  CheckBtn->SetBounds(16, 16, 160, 25);
  CheckBtn->OnClick = [this](TObject*) { CheckBtnClick(); };

  GenericTabHeader1->ShowPageIndex(0);
  UpdateTranslation();
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnCloseQuery = [this](TObject*, bool& CanClose) {
    // The check's answer comes to this window: it stays until then.
    CanClose = !FChecking;
  };
}

void TFeedConfigDlg::SetDownloadManager(TDownloadManager* aValue) {
  FDownloadManager = aValue;
  FlagsGrd->SetDownloadManager(aValue);
  if (GlobalImgLibrary == nullptr) return;
  const bool Themed = aValue != nullptr && !ManagerSettings(aValue)->DefaultStyle() && AreStylesEnabled();
  const TColor Background = Themed ? TCustomUxTheme::GetToolBtnBkgColor() : clBtnFace;
  (void)GlobalImgLibrary->LoadImage(kIconEditLabel, EditFlagBtn, Background, true, 16, 16);
  (void)GlobalImgLibrary->LoadImage(kIconDeleteLabel, DeleteFlagBtn, Background, true, 16, 16);
}

void TFeedConfigDlg::UpdateTranslation() {
  SetCaption(T(kSlotCaption));
  const std::pair<TGenericTabPage*, int> Pages[] = {
      {GeneralTp, kSlotGeneral}, {InterfaceTp, kSlotInterface}, {LabelsTp, kSlotLabels}, {DataBaseTp, kSlotDataBase}};
  for (const auto& [Page, Slot] : Pages)
    if (Page != nullptr) Page->SetTabCaption(T(Slot));
  AutoDeleteLbl->SetCaption(T(kSlotAutoDelete));
  const int Period = AutoDeleteCb->ItemIndex();
  AutoDeleteCb->ClearItems();
  for (int I = 0; I < kPeriods; ++I) AutoDeleteCb->AddItem(T(kSlotFirstPeriod + I));
  AutoDeleteCb->SetItemIndex(Period);
  KeepTrayBarIconRunningChk->SetCaption(T(kSlotKeepTray));
  LayoutLbl->SetCaption(T(kSlotLayout));
  const int Layout = LayoutRg->ItemIndex();
  LayoutRg->ClearItems();
  LayoutRg->AddItem(T(kSlotVertical));
  LayoutRg->AddItem(T(kSlotHorizontal));
  LayoutRg->SetItemIndex(Layout);
  EditFlagBtn->SetHint(T(kSlotEditLabel));
  DeleteFlagBtn->SetHint(T(kSlotDeleteLabel));
  CheckBtn->SetCaption(T(kSlotIntegrityCheck));
  OKBtn->SetCaption(T(kSlotOk));
  CancelBtn->SetCaption(T(kSlotCancel));
  FillFlagsGrid();
}

void TFeedConfigDlg::FillFlagsGrid() { FillLabelsGrid(*FlagsGrd, FArtFlags, FieldText); }

void TFeedConfigDlg::FormShow(TObject*) {
  SizeLabelsGridColumns(*FlagsGrd);
  AutoDeleteCb->SetItemIndex(FConfig.AutoDelete >= 0 && FConfig.AutoDelete < kPeriods ? FConfig.AutoDelete : -1);
  if (FPanelArrangement == 0 || FPanelArrangement == 1) LayoutRg->SetItemIndex(FPanelArrangement);
  if (FDownloadManager != nullptr)
    KeepTrayBarIconRunningChk->SetChecked(ManagerSettings(FDownloadManager)->KeepTrayBarIconRunning());
  FillFlagsGrid();
}

void TFeedConfigDlg::FlagsGrdClick() { EnableLabelButtons(*FlagsGrd, *EditFlagBtn, *DeleteFlagBtn); }

void TFeedConfigDlg::EditFlagBtnClick() {
  // Any selection outside the rules edits an empty rule that lands in rule 0.
  const int Selected = SelectedLabelRule(*FlagsGrd);
  TArticlesFlagsCfg Rule;
  if (Selected >= 0) Rule = FArtFlags[size_t(Selected)];
  TLabelEditorViewer Editor;
  const QStringList Fields{T(kSlotNone), T(kSlotTitle), T(kSlotDescription)};
  if (!Editor.Execute(this, Rule, Fields)) return;
  TakeLabelEditorAnswer(Editor, FArtFlags[size_t(std::max(Selected, 0))]);
  FillFlagsGrid();
}

void TFeedConfigDlg::DeleteFlagBtnClick() {
  if (ClearSelectedLabelRule(*FlagsGrd, FArtFlags)) FillFlagsGrid();
}

void TFeedConfigDlg::SaveConfig() {
  FConfig.AutoDelete = AutoDeleteCb->ItemIndex() >= 0 ? AutoDeleteCb->ItemIndex() : FConfig.AutoDelete;
  if (LayoutRg->ItemIndex() == 0 || LayoutRg->ItemIndex() == 1) FPanelArrangement = LayoutRg->ItemIndex();
  if (FViewer != nullptr) FViewer->TakeResult(FConfig, FArtFlags, FPanelArrangement);
  if (FDownloadManager != nullptr) {
    ManagerSettings(FDownloadManager)->SetFeedPanelArrangement(FPanelArrangement);
    ManagerSettings(FDownloadManager)->SetKeepTrayBarIconRunning(KeepTrayBarIconRunningChk->Checked());
  }
}

void TFeedConfigDlg::EnableControls(bool aValue) {
  SetOptionsDlgWaiting({GenericTabHeader1, GenericTabBody1, ButtonPnl}, !aValue);
}

void TFeedConfigDlg::CheckBtnClick() {
  if (FDownloadManager == nullptr) return;
  FChecking = true;
  EnableControls(false);
  FeedsDatabaseCalls(FDownloadManager)->Feeds_FullCheck(Handle());
}

void TFeedConfigDlg::CheckDone(bool aPassed) {
  ShowOptionsDlgAnswer(Handle(), Caption(), aPassed, T(kSlotCheckPassed), T(kSlotCheckFailed));
  FChecking = false;
  EnableControls(true);
}

void TFeedConfigDlg::WndProc(TMessage& aMessage) {
  if (aMessage.Msg == DB_CHECK_DONE_MSG) {
    CheckDone(aMessage.WParam != 0);
    return;
  }
  TChildFormEx::WndProc(aMessage);
}

TFeedConfigDlgViewer::TFeedConfigDlgViewer() {
  InitFeedConfig(FConfig);
  ClearArticlesFlagsCfgArray(FArtFlags);
}

void TFeedConfigDlgViewer::TakeResult(const TFeedConfig& aConfig, const TArticlesFlagsCfgArray& aRules,
                                      int aArrangement) {
  FConfig = aConfig;
  FArtFlags = aRules;
  FPanelArrangement = aArrangement;
  FResultOk = true;
}

bool TFeedConfigDlgViewer::Execute(TCustomForm* aOwner, TDownloadManager* aManager) {
  FResultOk = false;
  {
    TComponent* Owner = aOwner != nullptr ? static_cast<TComponent*>(aOwner)
                                          : (Application() ? Application()->MainForm() : nullptr);
    auto Dialog = std::make_unique<TFeedConfigDlg>(Owner);
    Dialog->AfterConstruction();
    FConfigDlg = Dialog.get();
    Dialog->SetViewer(this);
    Dialog->SetDownloadManager(aManager);
    Dialog->Config() = FConfig;
    Dialog->ArtFlags() = FArtFlags;
    Dialog->SetPanelArrangement(FPanelArrangement);
    Dialog->SetPopupParent(aOwner);
    Dialog->UpdateTranslation();
    Dialog->AfterCreation();
    Dialog->ShowModal();
  }
  FConfigDlg = nullptr;
  return FResultOk;
}

#include "ftp/ui/uFTPConfigDlg.h"

#include <exception>
#include <memory>

#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "service/manager/uBookmarkDatabaseCalls.h"
#include "service/manager/uManagerSettings.h"
#include "storage/core/uMessageNumbers.h"
#include "ui/controls/uUiLog.h"
#include "ui/dialogs/uDialogControls.h"
#include "ui/dialogs/uOptionsDlgWait.h"
#include "ui/tabs/uGenericTabHeader.h"
#include "ui/tabs/uSidePageStrip.h"

namespace {

constexpr int kSlotCaption = 1022;
constexpr int kSlotKeepTray = 2019;
constexpr int kSlotGeneral = 780;
constexpr int kSlotDefaultPrograms = 1255;
constexpr int kSlotProgramAccess = 1254;
constexpr int kSlotDataBase = 782;
constexpr int kSlotIntegrityCheck = 790;
constexpr int kSlotInterface = 823;
constexpr int kSlotLayout = 824;
constexpr int kSlotRemoteFolders = 479;
constexpr int kSlotLocalFolders = 478;
constexpr int kSlotOk = 187;
constexpr int kSlotCancel = 186;
constexpr int kSlotCheckPassed = 24;
constexpr int kSlotCheckFailed = 25;
constexpr int kTabWidth = 124;
constexpr int kTabHeight = 26;

QString T(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

}  // namespace

TFTPConfigDlg::TFTPConfigDlg(TComponent* AOwner) : TChildFormEx(AOwner) {
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu | biMinimize);
  SetPosition(poScreenCenter);
  SetColor(clBtnFace);
  SetClientWidth(611);
  SetClientHeight(344);

  const TOkCancelBar Buttons = MakeOkCancelBar(*this, 34, TPadding{8, 4, 8, 5}, 75);
  ButtonPnl = Buttons.Panel;
  OKBtn = Buttons.OKBtn;
  CancelBtn = Buttons.CancelBtn;
  OKBtn->OnClick = [this](TObject* Sender) { OKBtnClick(Sender); };

  const TSidePageStrip Strip = MakeSidePageStrip(*this, 180, kTabWidth, kTabHeight);
  GenericTabHeader1 = Strip.Header;
  GenericTabBody1 = Strip.Body;
  const auto AddTab = [&Strip] { return AddSidePage(Strip); };
  GeneralTp = AddTab();
  DataBaseTp = AddTab();
  InterfaceTp = AddTab();
  const auto AddButton = [this](TWinControl* aParent, int aTop, int aWidth) {
    auto* Button = TComponent::CreateOwned<TButton>(*this);
    Button->SetParent(aParent);
    Button->SetBounds(16, aTop, aWidth, 25);
    return Button;
  };

  DefaultProgramsBtn = AddButton(GeneralTp, 16, 300);
  SPADBtn = AddButton(GeneralTp, 48, 300);
  // Both open windows of another desktop system.
  DefaultProgramsBtn->SetVisible(false);
  SPADBtn->SetVisible(false);
  KeepTrayBarIconRunningChk = TComponent::CreateOwned<TCheckBox>(*this);
  KeepTrayBarIconRunningChk->SetParent(GeneralTp);
  KeepTrayBarIconRunningChk->SetBounds(16, 16, 400, 20);

  CheckBtn = AddButton(DataBaseTp, 16, 160);
  CheckBtn->OnClick = [this](TObject* Sender) { CheckBtnClick(Sender); };

  LayoutLbl = TComponent::CreateOwned<TLabel>(*this);
  LayoutLbl->SetParent(InterfaceTp);
  LayoutLbl->SetLeft(16);
  LayoutLbl->SetTop(19);
  LayoutRg = TComponent::CreateOwned<TComboBox>(*this);
  LayoutRg->SetParent(InterfaceTp);
  LayoutRg->SetStyle(csDropDownList);
  LayoutRg->SetBounds(180, 16, 260, 22);

  GenericTabHeader1->ShowPageIndex(0);
  UpdateTranslation();
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnCloseQuery = [this](TObject*, bool& CanClose) {
    // The check's answer comes to this window: it stays until then.
    CanClose = !FChecking;
  };
}

void TFTPConfigDlg::UpdateTranslation() {
  SetCaption(T(kSlotCaption));
  KeepTrayBarIconRunningChk->SetCaption(T(kSlotKeepTray));
  DefaultProgramsBtn->SetCaption(T(kSlotDefaultPrograms));
  SPADBtn->SetCaption(T(kSlotProgramAccess));
  CheckBtn->SetCaption(T(kSlotIntegrityCheck));
  LayoutLbl->SetCaption(T(kSlotLayout));
  const std::pair<TGenericTabPage*, int> Pages[] = {
      {GeneralTp, kSlotGeneral}, {DataBaseTp, kSlotDataBase}, {InterfaceTp, kSlotInterface}};
  for (const auto& [Page, Slot] : Pages)
    if (Page != nullptr) Page->SetTabCaption(T(Slot));
  const int Selected = LayoutRg->ItemIndex();
  const QString Separator = QStringLiteral(" / ");
  LayoutRg->ClearItems();
  LayoutRg->AddItem(T(kSlotRemoteFolders) + Separator + T(kSlotLocalFolders));
  LayoutRg->AddItem(T(kSlotLocalFolders) + Separator + T(kSlotRemoteFolders));
  LayoutRg->SetItemIndex(Selected);
  OKBtn->SetCaption(T(kSlotOk));
  CancelBtn->SetCaption(T(kSlotCancel));
}

int TFTPConfigDlg::SelectedPageIndex() const { return GenericTabHeader1->LastSelectIdx(); }

void TFTPConfigDlg::FormShow(TObject*) {
  if (FDownloadManager == nullptr) return;
  LayoutRg->SetItemIndex(ManagerSettings(FDownloadManager)->FTPLayout() == 1 ? 1 : 0);
  KeepTrayBarIconRunningChk->SetChecked(ManagerSettings(FDownloadManager)->KeepTrayBarIconRunning());
}

void TFTPConfigDlg::OKBtnClick(TObject*) {
  if (FDownloadManager == nullptr) return;
  ManagerSettings(FDownloadManager)->SetFTPLayout(LayoutRg->ItemIndex() == 1 ? 1 : 0);
  ManagerSettings(FDownloadManager)->SetKeepTrayBarIconRunning(KeepTrayBarIconRunningChk->Checked());
}

void TFTPConfigDlg::EnableControls(bool aValue) {
  SetOptionsDlgWaiting({GenericTabHeader1, GenericTabBody1, ButtonPnl}, !aValue);
}

void TFTPConfigDlg::CheckBtnClick(TObject*) {
  if (FDownloadManager == nullptr) return;
  FChecking = true;
  EnableControls(false);
  BookmarkDatabaseCalls(FDownloadManager)->FTPBookmark_FullCheck(Handle());
}

void TFTPConfigDlg::CheckDone(bool aPassed) {
  ShowOptionsDlgAnswer(Handle(), Caption(), aPassed, T(kSlotCheckPassed), T(kSlotCheckFailed));
  FChecking = false;
  EnableControls(true);
}

void TFTPConfigDlg::WndProc(TMessage& aMessage) {
  if (aMessage.Msg == DB_CHECK_DONE_MSG) {
    CheckDone(aMessage.WParam != 0);
    return;
  }
  TChildFormEx::WndProc(aMessage);
}

bool TFTPConfigDlgViewer::Execute(TCustomForm* aOwner, TDownloadManager* aManager) {
  TComponent* Owner = aOwner != nullptr ? static_cast<TComponent*>(aOwner)
                                        : (Application() ? Application()->MainForm() : nullptr);
  auto Dialog = std::make_unique<TFTPConfigDlg>(Owner);
  Dialog->AfterConstruction();
  FConfigDlg = Dialog.get();
  Dialog->SetViewer(this);
  Dialog->SetDownloadManager(aManager);
  Dialog->SetPopupParent(aOwner);
  Dialog->UpdateTranslation();
  Dialog->AfterCreation();
  const bool Confirmed = Dialog->ShowModal() == mrOk;
  FConfigDlg = nullptr;
  return Confirmed;
}

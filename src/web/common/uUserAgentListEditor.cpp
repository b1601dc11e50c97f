#include "web/common/uUserAgentListEditor.h"

#include <QFileInfo>
#include <algorithm>
#include <exception>

#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "platform/win/DialogService.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uUserAgentListCalls.h"
#include "storage/settings/uUserAgentList.h"
#include "ui/controls/uUiLog.h"
#include "ui/dialogs/uDialogControls.h"
#include "web/common/uUserAgentItemEditor.h"
#include "web/common/uWebDialogLook.h"

namespace {

constexpr int kTitleSlot = 1940;
constexpr int kAddSlot = 1185;
constexpr int kRemoveSlot = 1180;
constexpr int kEditSlot = 1639;
constexpr int kClearSlot = 1387;
constexpr int kImportSlot = 1214;
constexpr int kExportSlot = 1213;
constexpr int kDomainSlot = 89;
constexpr int kUserAgentSlot = 892;
constexpr int kOkSlot = 187;
constexpr int kCancelSlot = 186;
constexpr int kFilesSlot = 792;
constexpr int kSavingTitleSlot = 398;
constexpr int kFileExistsSlot = 399;
constexpr int kReplaceSlot = 400;

constexpr int kAddIcon = 4;
constexpr int kRemoveIcon = 178;
constexpr int kEditIcon = 156;
constexpr int kClearIcon = 31;
constexpr int kImportIcon = 111;
constexpr int kExportIcon = 190;

constexpr int kDomainWidth = 406;
constexpr int kKindWidth = 150;

QString Slot(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

TFileDialogOptions RuleFileOptions(TDownloadManager* aManager) {
  TFileDialogOptions Options;
  Options.Filter = Slot(kFilesSlot) + QStringLiteral("|*") + QStringLiteral(".xbel");
  Options.DefaultExt = QStringLiteral("xbel");
  if (aManager != nullptr) Options.InitialDir = ManagerSettings(aManager)->DownloadsDir();
  return Options;
}

}  // namespace

TUserAgentListEditorFrm::TUserAgentListEditorFrm(TComponent* AOwner) : TChildFormEx(AOwner) {
  SetCaption(QStringLiteral("UserAgentListEditorFrm"));
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu);
  SetPosition(poScreenCenter);
  SetColor(clBtnFace);
  SetClientWidth(kDomainWidth + kKindWidth + 20);
  SetClientHeight(400);
  const TOkCancelBar Bar = MakeOkCancelBar(*this, 41, TPadding{8, 8, 10, 8}, 100);
  OkBtn = Bar.OKBtn;
  CancelBtn = Bar.CancelBtn;
  OkBtn->SetModalResult(mrNone);
  CancelBtn->SetModalResult(mrNone);
  ToolBarPnl = MakeDialogPanel(*this, *this, alTop, 36, TPadding{8, 7, 8, 7});
  AddBtn = MakeWebToolButton(*this, *ToolBarPnl, QString());
  RemoveBtn = MakeWebToolButton(*this, *ToolBarPnl, QString());
  EditBtn = MakeWebToolButton(*this, *ToolBarPnl, QString());
  ClearBtn = MakeWebToolButton(*this, *ToolBarPnl, QString());
  ImportFileBtn = MakeWebToolButton(*this, *ToolBarPnl, QString());
  ExportFileBtn = MakeWebToolButton(*this, *ToolBarPnl, QString());
  auto* ListPnl = MakeDialogPanel(*this, *this, alClient, 0, TPadding{10, 0, 10, 0});
  UserAgentHc = TComponent::CreateOwned<THeaderControl>(*this);
  UserAgentHc->SetParent(ListPnl);
  UserAgentHc->SetAlign(alTop);
  UserAgentHc->SetHeight(22);
  UserAgentHc->SetNoSizing(true);
  UserAgentHc->Font().Assign(DialogFont());
  UserAgentHc->AddSection(QStringLiteral("Domain"), kDomainWidth);
  UserAgentHc->AddSection(QStringLiteral("User agent"), kKindWidth);
  UserAgentLb = TComponent::CreateOwned<TListBoxEx>(*this);
  UserAgentLb->SetParent(ListPnl);
  UserAgentLb->SetAlign(alClient);
  UserAgentLb->SetStyle(lbVirtualOwnerDraw);
  UserAgentLb->SetMultiSelect(true);
  UserAgentLb->SetColor(clWhite);
  UserAgentLb->Font().Assign(DialogFont());
  UserAgentLb->SetCustomDrawItem(true);
  UserAgentLb->SetItemHeight(19);
  if (const int Ppi = GetScreenPixelsPerInch(); Ppi > 0 && Ppi != 96) ChangeScale(Ppi, 96, true);

  AddBtn->OnClick = [this](TObject* Sender) { AddBtnClick(Sender); };
  RemoveBtn->OnClick = [this](TObject* Sender) { RemoveBtnClick(Sender); };
  EditBtn->OnClick = [this](TObject* Sender) { EditBtnClick(Sender); };
  ClearBtn->OnClick = [this](TObject* Sender) { ClearBtnClick(Sender); };
  ImportFileBtn->OnClick = [this](TObject* Sender) { ImportFileBtnClick(Sender); };
  ExportFileBtn->OnClick = [this](TObject* Sender) { ExportFileBtnClick(Sender); };
  OkBtn->OnClick = [this](TObject* Sender) { OkBtnClick(Sender); };
  CancelBtn->OnClick = [this](TObject* Sender) { CancelBtnClick(Sender); };
  UserAgentLb->OnData = [this](TWinControl*, int aIndex, QString& aData) { UserAgentLbData(aIndex, aData); };
  UserAgentLb->OnDataFind = [this](TWinControl*, const QString& aText) { return UserAgentLbDataFind(aText); };
  UserAgentLb->OnCustomDrawItem = [this](TWinControl*, int aIndex, const TRect& aRect, TOwnerDrawState aState,
                                         unsigned aAction) { DrawUserAgentItem(aIndex, aRect, aState, aAction); };
  UserAgentLb->OnClick = [this](TObject*) { UpdateToolButtons(); };
  UserAgentLb->OnDblClick = [this](TObject* Sender) { EditBtnClick(Sender); };
  UserAgentLb->OnKeyUp = [this](TObject*, int&, TShiftState) { UpdateToolButtons(); };
  UserAgentLb->OnKeyPress = [this](TObject* Sender, QChar& Key) {
    if (Key == QChar(13)) {
      Key = QChar(0);
      EditBtnClick(Sender);
    }
  };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

TUserAgentListEditorFrm::~TUserAgentListEditorFrm() = default;

void TUserAgentListEditorFrm::AfterCreation() {
  TChildFormEx::AfterCreation();
  FUserAgentList = std::make_unique<TUserAgentList>();
  if (IUserAgentListCalls* Rules = Calls()) (void)Rules->CopyUserAgentsToList(*FUserAgentList);
  RefreshList();
}

void TUserAgentListEditorFrm::UpdateTranslation() {
  SetCaption(Slot(kTitleSlot));
  AddBtn->SetHint(Slot(kAddSlot));
  RemoveBtn->SetHint(Slot(kRemoveSlot));
  EditBtn->SetHint(Slot(kEditSlot));
  ClearBtn->SetHint(Slot(kClearSlot));
  ImportFileBtn->SetHint(Slot(kImportSlot));
  ExportFileBtn->SetHint(Slot(kExportSlot));
  UserAgentHc->Section(0)->SetText(Slot(kDomainSlot));
  UserAgentHc->Section(1)->SetText(Slot(kUserAgentSlot));
  OkBtn->SetCaption(Slot(kOkSlot));
  CancelBtn->SetCaption(Slot(kCancelSlot));
}

void TUserAgentListEditorFrm::FormShow(TObject*) {
  UpdateTranslation();
  const std::pair<TSpeedButton*, int> Glyphs[] = {{AddBtn, kAddIcon},       {RemoveBtn, kRemoveIcon},
                                                  {EditBtn, kEditIcon},     {ClearBtn, kClearIcon},
                                                  {ImportFileBtn, kImportIcon}, {ExportFileBtn, kExportIcon}};
  for (const auto& [Button, Icon] : Glyphs) LoadWebGlyph(*Button, Icon, DownloadManager());
  UpdateToolButtons();
  FitWebRowHeight(*UserAgentLb, 4);
}

IUserAgentListCalls* TUserAgentListEditorFrm::Calls() const {
  return FCalls != nullptr ? FCalls : UserAgentListCalls(DownloadManager());
}

bool TUserAgentListEditorFrm::ValidIndex(int aIndex) const {
  return FUserAgentList && aIndex >= 0 && aIndex < FUserAgentList->Count();
}

void TUserAgentListEditorFrm::UpdateToolButtons() {
  const bool Add = ToolBarPnl->Enabled() && FUserAgentList != nullptr;
  AddBtn->SetEnabled(Add);
  RemoveBtn->SetEnabled(Add && ValidIndex(UserAgentLb->ItemIndex()));
  EditBtn->SetEnabled(RemoveBtn->Enabled());
  ImportFileBtn->SetEnabled(Add);
  ExportFileBtn->SetEnabled(Add && FUserAgentList->Count() > 0);
  ClearBtn->SetEnabled(ExportFileBtn->Enabled());
}

void TUserAgentListEditorFrm::RefreshList() {
  const int Top = UserAgentLb->TopIndex();
  UserAgentLb->SetCount(FUserAgentList ? FUserAgentList->Count() : 0);
  UserAgentLb->SetTopIndex(std::min(Top, std::max(UserAgentLb->Count() - 1, 0)));
  UserAgentLb->Invalidate();
  UpdateToolButtons();
}

void TUserAgentListEditorFrm::UserAgentLbData(int aIndex, QString& aData) const {
  aData = ValidIndex(aIndex) ? (*FUserAgentList)[aIndex]->domain : QString();
}

int TUserAgentListEditorFrm::UserAgentLbDataFind(const QString& aFindString) const {
  if (!FUserAgentList) return -1;
  for (int I = FUserAgentList->Count() - 1; I >= 0; --I)
    if ((*FUserAgentList)[I]->domain == aFindString) return I;
  return -1;
}

void TUserAgentListEditorFrm::DrawUserAgentItem(int aIndex, const TRect& aRect, TOwnerDrawState aState,
                                                unsigned aAction) {
  TCanvasLock Lock(UserAgentLb->Canvas());
  if ((aAction & (win::ODA_DRAWENTIRE | win::ODA_SELECT)) == 0) return;
  const TWebRowColors Colors =
      DrawWebRowBackground(*UserAgentLb, aRect, WebRowSelected(*UserAgentLb, aIndex, aState), UseThemes());
  if (!ValidIndex(aIndex) || UserAgentHc->SectionCount() <= 1) return;
  const TUserAgentItem& Rule = *(*FUserAgentList)[aIndex];
  const THeaderSection& Domain = *UserAgentHc->Section(0);
  const THeaderSection& Kind = *UserAgentHc->Section(1);
  DrawWebRowText(*UserAgentLb, Rule.domain, TRect{Domain.Left() + 3, aRect.Top + 1, Domain.Right() - 1, aRect.Bottom - 1},
                 Colors.Text, gfx::DT_LEFT);
  DrawWebRowText(*UserAgentLb, UserAgentKindName(Rule.uatype),
                 TRect{Kind.Left() + 1, aRect.Top + 1, Kind.Right() - 3, aRect.Bottom - 1}, Colors.Text, gfx::DT_LEFT);
}

void TUserAgentListEditorFrm::AddBtnClick(TObject*) {
  if (!FUserAgentList) FUserAgentList = std::make_unique<TUserAgentList>();
  auto Rule = std::make_unique<TUserAgentItem>();
  TUserAgentItemEditorViewer Editor;
  if (!Editor.Execute(Rule.get(), this)) return;
  // No duplicate test here: two rules for one domain are the user's to sort out.
  (void)FUserAgentList->AddItem(std::move(Rule), false);
  FUserAgentList->SortList();
  RefreshList();
}

void TUserAgentListEditorFrm::EditBtnClick(TObject*) {
  const int Index = UserAgentLb->ItemIndex();
  if (!ValidIndex(Index)) return;
  TUserAgentItem& Rule = *(*FUserAgentList)[Index];
  TUserAgentItem Copy;
  Copy.domain = Rule.domain;
  Copy.uatype = Rule.uatype;
  Copy.text = Rule.text;
  TUserAgentItemEditorViewer Editor;
  if (!Editor.Execute(&Copy, this)) return;
  // An edit that would give two rules one domain is dropped.
  if (Copy.domain.compare(Rule.domain, Qt::CaseInsensitive) != 0 && FUserAgentList->SearchDomain(Copy.domain) >= 0)
    return;
  Rule.domain = Copy.domain;
  Rule.uatype = Copy.uatype;
  Rule.text = Copy.text;
  FUserAgentList->SortList();
  RefreshList();
}

void TUserAgentListEditorFrm::RemoveBtnClick(TObject*) {
  if (!FUserAgentList) return;
  for (int I = FUserAgentList->Count() - 1; I >= 0; --I)
    if (UserAgentLb->Selected(I)) (void)FUserAgentList->RemoveItem(I);
  if (!ValidIndex(UserAgentLb->ItemIndex())) UserAgentLb->SetItemIndex(-1);
  RefreshList();
}

void TUserAgentListEditorFrm::ClearBtnClick(TObject*) {
  if (FUserAgentList) FUserAgentList->ClearAndFree();
  UserAgentLb->SetItemIndex(-1);
  RefreshList();
}

void TUserAgentListEditorFrm::ImportFileBtnClick(TObject*) {
  const std::shared_ptr<IDialogService> Dialogs = DialogService();
  QString FileName;
  if (!Dialogs || !FUserAgentList ||
      !Dialogs->ExecuteFileDialog(Handle(), TFileDialogKind::Open, RuleFileOptions(DownloadManager()), FileName))
    return;
  if (FUserAgentList->LoadFromFile(FileName)) RefreshList();
}

void TUserAgentListEditorFrm::ExportFileBtnClick(TObject*) {
  if (!FUserAgentList || FUserAgentList->Count() == 0) return;
  const std::shared_ptr<IDialogService> Dialogs = DialogService();
  QString FileName;
  if (!Dialogs ||
      !Dialogs->ExecuteFileDialog(Handle(), TFileDialogKind::Save, RuleFileOptions(DownloadManager()), FileName) ||
      FileName.isEmpty())
    return;
  if (QFileInfo::exists(FileName) &&
      !ShowQuestionMsg(Slot(kSavingTitleSlot),
                       Slot(kFileExistsSlot) + QStringLiteral("\r\n\r\n") + Slot(kReplaceSlot)))
    return;
  if (!FUserAgentList->SaveAsFile(FileName)) qCWarning(lcUi).noquote() << "the user-agent rules were not written to" << FileName;
  RefreshList();
}

void TUserAgentListEditorFrm::OkBtnClick(TObject*) {
  if (FLauncher) FLauncher->SetResultOk(true);
  if (IUserAgentListCalls* Rules = Calls(); Rules && FUserAgentList) (void)Rules->SaveUserAgentsList(*FUserAgentList);
  Close();
}

void TUserAgentListEditorFrm::CancelBtnClick(TObject*) { Close(); }

bool TUserAgentListEditorLauncher::Execute(TComponent* aOwner) {
  FResultOk = false;
  TComponent* Owner = aOwner != nullptr ? aOwner : (Application() ? Application()->MainForm() : nullptr);
  auto Form = std::make_unique<TUserAgentListEditorFrm>(Owner);
  Form->AfterConstruction();
  FDialog = Form.get();
  Form->SetLauncher(this);
  Form->SetUserAgentListCalls(FCalls);
  Form->AfterCreation();
  Form->SetPopupParent(dynamic_cast<TCustomForm*>(aOwner));
  Form->UpdateTranslation();
  Form->ShowModal();
  FDialog = nullptr;
  return FResultOk;
}

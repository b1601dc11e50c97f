#include "news/ui/uNewsgroupEditorFrm.h"

#include <atomic>
#include <exception>
#include <memory>

#include "foundation/uMessageBoxes.h"
#include "i18n/uTranslations.h"
#include "news/uNewsLog.h"
#include "platform/vcl/Application.h"
#include "platform/win/WinControlTarget.h"
#include "service/manager/uDownloadManager.h"
#include "storage/messages/uMessageDBMessages.h"
#include "ui/controls/uColorComboBox.h"

namespace {

constexpr int kSlotCaption = 1027;
constexpr int kSlotCheckEvery = 957;
constexpr int kSlotMinutes = 807;
constexpr int kSlotAnnouncer = 808;
constexpr int kSlotAnnouncerType = 1099;
constexpr int kSlotPanel = 1100;
constexpr int kSlotNotification = 1101;
constexpr int kSlotOk = 187;
constexpr int kSlotCancel = 186;
constexpr int kSlotSaveFailed = 315;
constexpr int kStatusBusy = 2;
// What the spin edit shows for a newsgroup that is not checked.
constexpr int kDefaultInterval = 30;

QString T(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

// What the newsgroups database thread replies to. The thread keeps the target
// it was given until the next request, also after the editor is gone, so it
// gets one that lives as long as the program and names the open editor's
// window, or none.
class TEditorReplyTarget final : public IWinControlTarget {
 public:
  bool HandleAllocated() const override { return FHandle.load() != 0; }
  win::HWND Handle() const override { return FHandle.load(); }
  void Attach(win::HWND aHandle) { FHandle.store(aHandle); }
  void Detach(win::HWND aHandle) { FHandle.compare_exchange_strong(aHandle, 0); }

 private:
  std::atomic<win::HWND> FHandle{0};
};

TEditorReplyTarget& ReplyTarget() {
  static TEditorReplyTarget Target;
  return Target;
}

}  // namespace

TNewsgroupEditorFrm::TNewsgroupEditorFrm(TComponent* AOwner) : TChildFormEx(AOwner) {
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetStayOnTop(true);
  SetColor(clBtnFace);
  SetClientWidth(430);
  SetClientHeight(150);
  const auto MakeLabel = [this](int aLeft, int aTop) {
    auto* Label = TComponent::CreateOwned<TLabel>(*this);
    Label->SetParent(this);
    Label->SetLeft(aLeft);
    Label->SetTop(aTop);
    return Label;
  };
  CheckNewArticlesChk = TComponent::CreateOwned<TCheckBox>(*this);
  CheckNewArticlesChk->SetParent(this);
  CheckNewArticlesChk->SetBounds(16, 16, 250, 20);
  CheckNewArticlesChk->OnClick = [this](TObject* Sender) { CheckNewArticlesChkExit(Sender); };
  CheckNewArticlesChk->OnExit = CheckNewArticlesChk->OnClick;
  UpdateEdt = TComponent::CreateOwned<TSpinEdit>(*this);
  UpdateEdt->SetParent(this);
  UpdateEdt->SetBounds(270, 14, 50, 22);
  UpdateEdt->SetMinValue(5);
  UpdateEdt->SetMaxValue(60);
  UpdateEdt->SetMaxLength(2);
  UpdateEdt->SetValue(kDefaultInterval);
  UpdateEdt->OnExit = [this](TObject* Sender) { UpdateEdtExit(Sender); };
  MinutesLbl = MakeLabel(328, 18);
  AnnouncerTypeLbl = MakeLabel(16, 51);
  AnnouncerTypeCb = TComponent::CreateOwned<TComboBox>(*this);
  AnnouncerTypeCb->SetParent(this);
  AnnouncerTypeCb->SetStyle(csDropDownList);
  AnnouncerTypeCb->SetBounds(200, 48, 140, 22);
  AnnouncerTypeCb->OnChange = [this](TObject* Sender) { AnnouncerTypeCbChange(Sender); };
  AnnouncerTypeCb->OnExit = [this](TObject* Sender) { AnnouncerTypeCbExit(Sender); };
  AnnouncerLbl = MakeLabel(16, 83);
  AnnouncerCbx = TComponent::CreateOwned<TColorComboBox>(*this);
  AnnouncerCbx->SetParent(this);
  AnnouncerCbx->SetBounds(200, 80, 140, 22);
  AnnouncerCbx->OnExit = [this](TObject* Sender) { AnnouncerCbxExit(Sender); };
  OkBtn = TComponent::CreateOwned<TButton>(*this);
  OkBtn->SetParent(this);
  OkBtn->SetBounds(262, 116, 75, 25);
  OkBtn->OnClick = [this](TObject* Sender) { OkBtnClick(Sender); };
  CancelBtn = TComponent::CreateOwned<TButton>(*this);
  CancelBtn->SetParent(this);
  CancelBtn->SetBounds(343, 116, 75, 25);
  CancelBtn->OnClick = [this](TObject* Sender) { CancelBtnClick(Sender); };
  // Everything but Cancel waits for the settings.
  for (TWinControl* Control : std::initializer_list<TWinControl*>{
           CheckNewArticlesChk, UpdateEdt, MinutesLbl, AnnouncerTypeLbl, AnnouncerTypeCb, AnnouncerLbl, AnnouncerCbx,
           OkBtn})
    Control->SetEnabled(false);
  AnnouncerTypeCb->AddItem(QString());
  AnnouncerTypeCb->AddItem(QString());
  AnnouncerTypeCb->SetItemIndex(FAnnType);
  UpdateTranslation();
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnCloseQuery = [this](TObject*, bool& CanClose) { CanClose = FClosing || (!FButtonClicked && !FSaving); };
}

TNewsgroupEditorFrm::~TNewsgroupEditorFrm() {
  // An answer still on its way then goes to a window that is gone, and is dropped.
  if (HandleAllocated()) ReplyTarget().Detach(Handle());
}

void TNewsgroupEditorFrm::UpdateTranslation() {
  SetCaption(T(kSlotCaption));
  CheckNewArticlesChk->SetCaption(T(kSlotCheckEvery));
  MinutesLbl->SetCaption(T(kSlotMinutes));
  AnnouncerTypeLbl->SetCaption(T(kSlotAnnouncerType));
  AnnouncerLbl->SetCaption(T(kSlotAnnouncer));
  const int Selected = AnnouncerTypeCb->ItemIndex();
  AnnouncerTypeCb->ClearItems();
  AnnouncerTypeCb->AddItem(T(kSlotPanel));
  AnnouncerTypeCb->AddItem(T(kSlotNotification));
  AnnouncerTypeCb->SetItemIndex(Selected);
  OkBtn->SetCaption(T(kSlotOk));
  CancelBtn->SetCaption(T(kSlotCancel));
}

int TNewsgroupEditorFrm::Status() {
  const TCSGuard Guard(&StatusCS);
  return Guard ? FStatus : 0;
}

void TNewsgroupEditorFrm::SetStatus(int aValue) {
  const TCSGuard Guard(&StatusCS);
  if (Guard) FStatus = aValue;
}

void TNewsgroupEditorFrm::UpdateCursor() { SetScreenCursor(Status() == kStatusBusy ? crHourGlass : crDefault); }

void TNewsgroupEditorFrm::FormShow(TObject*) {
  UpdateTranslation();
  if (TDownloadManager* const Manager = DownloadManager(); Manager != nullptr) {
    SetStatus(kStatusBusy);
    ReplyTarget().Attach(Handle());
    if (!Manager->NNTP_GetNewsgroupInfo(&ReplyTarget(), FID)) SetStatus(0);
  }
  UpdateCursor();
}

void TNewsgroupEditorFrm::ShowNewsgroupSettings() {
  AnnouncerTypeCb->SetItemIndex(FAnnType <= 1 ? FAnnType : -1);
  AnnouncerCbx->SetSelected(FColor);
  // The spin edit first: ticking the box reads the interval from it.
  UpdateEdt->SetValue(FUpdate != 0 ? FUpdate : kDefaultInterval);
  CheckNewArticlesChk->SetChecked(FUpdate != 0);
}

void TNewsgroupEditorFrm::UpdateCheckControls() {
  OkBtn->SetEnabled(true);
  CheckNewArticlesChk->SetEnabled(true);
  const bool Checked = CheckNewArticlesChk->Checked();
  for (TWinControl* Control :
       std::initializer_list<TWinControl*>{UpdateEdt, MinutesLbl, AnnouncerTypeLbl, AnnouncerTypeCb})
    Control->SetEnabled(Checked);
  if (Checked) {
    UpdateAnnouncerColorEnabled();
  } else {
    AnnouncerLbl->SetEnabled(false);
    AnnouncerCbx->SetEnabled(false);
  }
}

void TNewsgroupEditorFrm::UpdateAnnouncerColorEnabled() {
  // The colour belongs to the panel announcer only.
  const bool Panel = AnnouncerTypeCb->ItemIndex() == 0;
  AnnouncerLbl->SetEnabled(Panel);
  AnnouncerCbx->SetEnabled(Panel);
}

void TNewsgroupEditorFrm::CheckNewArticlesChkExit(TObject*) {
  UpdateCheckControls();
  FUpdate = CheckNewArticlesChk->Checked() ? UpdateEdt->Value() : 0;
}

void TNewsgroupEditorFrm::UpdateEdtExit(TObject*) { FUpdate = UpdateEdt->Value(); }

void TNewsgroupEditorFrm::AnnouncerTypeCbChange(TObject*) { UpdateAnnouncerColorEnabled(); }

void TNewsgroupEditorFrm::AnnouncerTypeCbExit(TObject*) { FAnnType = AnnouncerTypeCb->ItemIndex(); }

void TNewsgroupEditorFrm::AnnouncerCbxExit(TObject*) { FColor = AnnouncerCbx->Selected() & 0xFFFFFF; }

void TNewsgroupEditorFrm::OkBtnClick(TObject*) {
  TDownloadManager* const Manager = DownloadManager();
  if (Manager != nullptr && !FSaving) {
    SetStatus(kStatusBusy);
    FSaving = true;
    ReplyTarget().Attach(Handle());
    if (!Manager->NNTP_SetNewsgroupInfo(&ReplyTarget(), FID, FUpdate, FColor, static_cast<quint8>(std::max(0, FAnnType)))) {
      // Nothing will answer: the editor closes as after a failed store.
      SettingsSaved(false);
      return;
    }
    // Refused while the store runs; its answer closes the editor.
    Close();
  }
  UpdateCursor();
}

void TNewsgroupEditorFrm::CancelBtnClick(TObject*) {
  FButtonClicked = true;
  FClosing = true;
  Close();
}

void TNewsgroupEditorFrm::SettingsRead(quint32 aWord, bool aRead) {
  if (aRead) {
    FUpdate = NewsgroupSettingsInterval(aWord);
    FAnnType = NewsgroupSettingsAnnType(aWord);
    FColor = static_cast<TColor>(NewsgroupSettingsColor(aWord));
    ShowNewsgroupSettings();
    UpdateCheckControls();
  }
  SetStatus(0);
  UpdateCursor();
}

void TNewsgroupEditorFrm::SettingsSaved(bool aStored) {
  if (aStored) {
    if (FViewer != nullptr) FViewer->SetOkClicked(true);
  } else {
    ShowErrorMessage(Handle(), Caption(), T(kSlotSaveFailed));
  }
  SetStatus(0);
  FClosing = true;
  FSaving = false;
  UpdateCursor();
  Close();
}

void TNewsgroupEditorFrm::WndProc(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case NNTPDB_NEWSGROUP_DONE_MSG:
      SettingsRead(static_cast<quint32>(aMessage.WParam), aMessage.LParam == 1);
      return;
    case NNTPDB_NEWSGROUP_SAVED_MSG: SettingsSaved(aMessage.WParam == 1); return;
    default: TChildFormEx::WndProc(aMessage);
  }
}

bool TNewsgroupEditorViewer::Execute(TCustomForm* aParentForm, int aNewsgroupID) {
  FOkClicked = false;
  try {
    auto Editor = std::make_unique<TNewsgroupEditorFrm>(Application() ? Application()->MainForm() : nullptr);
    Editor->AfterConstruction();
    FEditorFrm = Editor.get();
    Editor->SetViewer(this);
    Editor->SetNewsgroupID(aNewsgroupID);
    Editor->SetPopupParent(aParentForm);
    Editor->AfterCreation();
    Editor->ShowModal();
  } catch (const std::exception& E) {
    qCWarning(lcNews) << "the newsgroup editor failed:" << E.what();
    FOkClicked = false;
  }
  FEditorFrm = nullptr;
  return FOkClicked;
}

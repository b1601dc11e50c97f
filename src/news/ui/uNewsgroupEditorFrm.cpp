#include "news/ui/uNewsgroupEditorFrm.h"

#include <exception>
#include <memory>

#include "foundation/uMessageBoxes.h"
#include "i18n/uTranslations.h"
#include "news/uNewsLog.h"
#include "news/ui/uSubscriptionEditorControls.h"
#include "platform/vcl/Application.h"
#include "service/manager/uNewsDatabaseCalls.h"
#include "storage/messages/uMessageDBMessages.h"
#include "ui/controls/uColorComboBox.h"

namespace {

constexpr int kSlotCaption = 1027;
constexpr int kSlotCheckEvery = 957;
constexpr int kSlotMinutes = 807;
constexpr int kSlotAnnouncer = 808;
constexpr int kSlotAnnouncerType = 1099;
constexpr int kSlotOk = 187;
constexpr int kSlotCancel = 186;
constexpr int kSlotSaveFailed = 315;
constexpr int kStatusBusy = 2;
// What the spin edit shows for a newsgroup that is not checked.
constexpr int kDefaultInterval = 30;

QString T(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

}  // namespace

TNewsgroupEditorFrm::TNewsgroupEditorFrm(TComponent* AOwner) : TChildFormEx(AOwner) {
  SetUpSubscriptionEditor(*this, 430, 150);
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
  MinutesLbl = MakeEditorLabel(*this, 328, 18);
  AnnouncerTypeLbl = MakeEditorLabel(*this, 16, 51);
  AnnouncerTypeCb = MakeAnnouncerTypeBox(*this, 200, 48, 140);
  AnnouncerTypeCb->OnChange = [this](TObject* Sender) { AnnouncerTypeCbChange(Sender); };
  AnnouncerTypeCb->OnExit = [this](TObject* Sender) { AnnouncerTypeCbExit(Sender); };
  AnnouncerLbl = MakeEditorLabel(*this, 16, 83);
  AnnouncerCbx = MakeAnnouncerColorBox(*this, 200, 80, 140);
  AnnouncerCbx->OnExit = [this](TObject* Sender) { AnnouncerCbxExit(Sender); };
  const TEditorButtons Buttons = MakeEditorButtons(*this, 262, 116);
  OkBtn = Buttons.OkBtn;
  CancelBtn = Buttons.CancelBtn;
  OkBtn->OnClick = [this](TObject* Sender) { OkBtnClick(Sender); };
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

// The database thread keeps only the editor's window: an answer that arrives
// after the editor closed goes to a window that is gone, and is dropped.
TNewsgroupEditorFrm::~TNewsgroupEditorFrm() = default;

void TNewsgroupEditorFrm::UpdateTranslation() {
  SetCaption(T(kSlotCaption));
  CheckNewArticlesChk->SetCaption(T(kSlotCheckEvery));
  MinutesLbl->SetCaption(T(kSlotMinutes));
  AnnouncerTypeLbl->SetCaption(T(kSlotAnnouncerType));
  AnnouncerLbl->SetCaption(T(kSlotAnnouncer));
  FillAnnouncerTypes(*AnnouncerTypeCb);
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
    if (!NewsDatabaseCalls(Manager)->NNTP_GetNewsgroupInfo(this, FID)) SetStatus(0);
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
  EnableAnnouncerColor(*AnnouncerTypeCb, *AnnouncerLbl, *AnnouncerCbx);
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
    if (!NewsDatabaseCalls(Manager)->NNTP_SetNewsgroupInfo(this, FID, FUpdate, FColor,
                                                           static_cast<quint8>(std::max(0, FAnnType)))) {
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
  {
    auto Editor = std::make_unique<TNewsgroupEditorFrm>(Application() ? Application()->MainForm() : nullptr);
    Editor->AfterConstruction();
    FEditorFrm = Editor.get();
    Editor->SetViewer(this);
    Editor->SetNewsgroupID(aNewsgroupID);
    Editor->SetPopupParent(aParentForm);
    Editor->AfterCreation();
    Editor->ShowModal();
  }
  FEditorFrm = nullptr;
  return FOkClicked;
}

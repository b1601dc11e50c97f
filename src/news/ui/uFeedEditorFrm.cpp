#include "news/ui/uFeedEditorFrm.h"

#include <exception>
#include <memory>

#include "foundation/uMessageBoxes.h"
#include "i18n/uTranslations.h"
#include "news/feeds/uFeedsLog.h"
#include "news/ui/uSubscriptionEditorControls.h"
#include "platform/vcl/Application.h"
#include "service/manager/uFeedsDatabaseCalls.h"
#include "storage/messages/uMessageDBMessages.h"
#include "ui/controls/uColorComboBox.h"

namespace {

constexpr int kSlotCaption = 1020;
constexpr int kSlotName = 104;
constexpr int kSlotURI = 119;
constexpr int kSlotUpdate = 845;
constexpr int kSlotMinutes = 807;
constexpr int kSlotAnnouncer = 808;
constexpr int kSlotAnnouncerType = 1099;
constexpr int kSlotOk = 187;
constexpr int kSlotCancel = 186;
constexpr int kSlotSaveFailed = 459;
constexpr int kStatusSaving = 2;

QString T(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

}  // namespace

TFeedEditorFrm::TFeedEditorFrm(TComponent* AOwner) : TChildFormEx(AOwner) {
  InitFeedSubscription(FFeedSubscription);
  SetUpSubscriptionEditor(*this, 563, 198);
  // Enter and Escape in the two edits neither confirm nor cancel.
  const auto Swallow = [](TObject*, QChar& aKey) {
    if (aKey == QChar(13) || aKey == QChar(27)) aKey = QChar();
  };
  NameLbl = MakeEditorLabel(*this, 16, 19);
  NameEdt = TComponent::CreateOwned<TEdit>(*this);
  NameEdt->SetParent(this);
  NameEdt->SetBounds(180, 16, 367, 22);
  NameEdt->OnKeyPress = Swallow;
  NameEdt->OnExit = [this](TObject*) { FFeedSubscription.name = NameEdt->Text(); };
  URILbl = MakeEditorLabel(*this, 16, 51);
  URIEdt = TComponent::CreateOwned<TEdit>(*this);
  URIEdt->SetParent(this);
  URIEdt->SetBounds(180, 48, 367, 22);
  URIEdt->OnKeyPress = Swallow;
  URIEdt->OnExit = [this](TObject*) { FFeedSubscription.Link = URIEdt->Text(); };
  UpdateLbl = MakeEditorLabel(*this, 16, 83);
  UpdateEdt = TComponent::CreateOwned<TSpinEdit>(*this);
  UpdateEdt->SetParent(this);
  UpdateEdt->SetBounds(180, 80, 60, 22);
  UpdateEdt->SetMinValue(5);
  UpdateEdt->SetMaxValue(99);
  UpdateEdt->SetMaxLength(2);
  UpdateEdt->SetValue(30);
  UpdateEdt->OnExit = [this](TObject*) { FFeedSubscription.update = static_cast<quint32>(UpdateEdt->Value()); };
  MinutesLbl = MakeEditorLabel(*this, 248, 83);
  AnnouncerTypeLbl = MakeEditorLabel(*this, 16, 115);
  AnnouncerTypeCb = MakeAnnouncerTypeBox(*this, 180, 112, 120);
  AnnouncerTypeCb->OnChange = [this](TObject*) {
    FFeedSubscription.AnnType = static_cast<quint8>(std::max(0, AnnouncerTypeCb->ItemIndex()));
    AdjustAnnouncerControls();
  };
  AnnouncerLbl = MakeEditorLabel(*this, 312, 115);
  AnnouncerCbx = MakeAnnouncerColorBox(*this, 447, 112, 100);
  AnnouncerCbx->OnExit = [this](TObject*) { FFeedSubscription.color = AnnouncerCbx->Selected() & 0xFFFFFF; };
  const TEditorButtons Buttons = MakeEditorButtons(*this, 391, 160);
  OkBtn = Buttons.OkBtn;
  CancelBtn = Buttons.CancelBtn;
  OkBtn->OnClick = [this](TObject* Sender) { OkBtnClick(Sender); };
  CancelBtn->OnClick = [this](TObject* Sender) { CancelBtnClick(Sender); };
  UpdateTranslation();
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnCloseQuery = [this](TObject*, bool& CanClose) {
    CanClose = FClosing || (!FButtonClicked && !FSaving);
  };
}

void TFeedEditorFrm::UpdateTranslation() {
  SetCaption(T(kSlotCaption));
  NameLbl->SetCaption(T(kSlotName));
  URILbl->SetCaption(T(kSlotURI));
  UpdateLbl->SetCaption(T(kSlotUpdate));
  MinutesLbl->SetCaption(T(kSlotMinutes));
  AnnouncerLbl->SetCaption(T(kSlotAnnouncer));
  AnnouncerTypeLbl->SetCaption(T(kSlotAnnouncerType));
  FillAnnouncerTypes(*AnnouncerTypeCb);
  OkBtn->SetCaption(T(kSlotOk));
  CancelBtn->SetCaption(T(kSlotCancel));
}

void TFeedEditorFrm::SetFeedSubscription(const TFeedSubscription& aValue) { FFeedSubscription = aValue; }

void TFeedEditorFrm::SetStatus(int aValue) {
  {
    const TCSGuard Guard(&StatusCS);
    if (Guard) FStatus = aValue;
  }
  SetScreenCursor(aValue == kStatusSaving ? crAppStart : crDefault);
}

void TFeedEditorFrm::AdjustAnnouncerControls() { EnableAnnouncerColor(*AnnouncerTypeCb, *AnnouncerLbl, *AnnouncerCbx); }

void TFeedEditorFrm::FormShow(TObject*) {
  NameEdt->SetText(FFeedSubscription.name);
  URIEdt->SetText(FFeedSubscription.Link);
  AnnouncerCbx->SetSelected(FFeedSubscription.color);
  AnnouncerTypeCb->SetItemIndex(FFeedSubscription.AnnType <= 1 ? FFeedSubscription.AnnType : -1);
  UpdateEdt->SetValue(static_cast<int>(FFeedSubscription.update));
  FUpdated = true;
  AdjustAnnouncerControls();
}

void TFeedEditorFrm::StoreControls() {
  FFeedSubscription.name = NameEdt->Text();
  FFeedSubscription.Link = URIEdt->Text();
  FFeedSubscription.update = static_cast<quint32>(UpdateEdt->Value());
  FFeedSubscription.color = AnnouncerCbx->Selected() & 0xFFFFFF;
  FFeedSubscription.AnnType = static_cast<quint8>(std::max(0, AnnouncerTypeCb->ItemIndex()));
}

void TFeedEditorFrm::OkBtnClick(TObject*) {
  if (FDownloadManager == nullptr || FSaving || !FUpdated) return;
  // The control that had the focus gives its value as leaving it would.
  StoreControls();
  SetStatus(kStatusSaving);
  FSaving = true;
  FeedsDatabaseCalls(FDownloadManager)->Feeds_SaveSubscription(Handle(), FFeedSubscription);
  // Refused while the save runs; its answer closes the editor.
  Close();
}

void TFeedEditorFrm::CancelBtnClick(TObject*) {
  FButtonClicked = true;
  FClosing = true;
  Close();
}

void TFeedEditorFrm::SubscriptionSaved(bool aDone) {
  if (aDone) {
    if (FViewer != nullptr) FViewer->SetOkClicked(true);
  } else {
    ShowErrorMessage(Handle(), Caption(), T(kSlotSaveFailed));
  }
  SetStatus(0);
  FClosing = true;
  FSaving = false;
  Close();
}

void TFeedEditorFrm::WndProc(TMessage& aMessage) {
  if (aMessage.Msg == FEEDSDB_SUBSCRIPTION_SAVED_MSG) {
    SubscriptionSaved(aMessage.WParam != 0);
    return;
  }
  TChildFormEx::WndProc(aMessage);
}

bool TFeedEditorViewer::Execute(TCustomForm* aParentForm, TDownloadManager* aManager,
                                const TFeedSubscription& aSubscription) {
  FOkClicked = false;
  {
    auto Editor = std::make_unique<TFeedEditorFrm>(Application() ? Application()->MainForm() : nullptr);
    Editor->AfterConstruction();
    FEditorFrm = Editor.get();
    Editor->SetViewer(this);
    Editor->SetDownloadManager(aManager);
    Editor->UpdateTranslation();
    Editor->SetFeedSubscription(aSubscription);
    Editor->SetPopupParent(aParentForm);
    Editor->AfterCreation();
    Editor->ShowModal();
  }
  FEditorFrm = nullptr;
  return FOkClicked;
}

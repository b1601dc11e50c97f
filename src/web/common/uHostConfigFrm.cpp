#include "web/common/uHostConfigFrm.h"

#include <cmath>
#include <exception>

#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "service/manager/uWebHostCalls.h"
#include "storage/core/uMessageNumbers.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uUiLog.h"
#include "ui/dialogs/uDialogControls.h"
#include "ui/uDrawBitmaps.h"
#include "web/common/uWebDialogLook.h"

namespace {

constexpr int kCaptionSlot = 1692;
constexpr int kOkSlot = 187;
constexpr int kHostSlot = 1582;
constexpr int kDetailsSlot = 1448;
constexpr int kPortSlot = 793;
constexpr int kRealmSlot = 1691;
constexpr int kRememberSlot = 1683;
constexpr int kPolicySlots[] = {912, 1686, 1687};  // never, always, ask
constexpr int kAutofillSlot = 1682;
constexpr int kTypeSlot = 775;
constexpr int kNameSlot = 104;
constexpr int kValueSlot = 769;
constexpr int kUsernameSlot = 802;
constexpr int kEmailSlot = 108;
constexpr int kUnknownSlot = 637;
constexpr int kErrorSlot = 133;
constexpr int kDeleteIcon = 50;
constexpr int kIconSize = 16;

QString Slot(int aSlot) { return GlobalTranslations().GetItem(aSlot); }
QString Framed(int aSlot) { return QLatin1Char(' ') + Slot(aSlot) + QLatin1Char(' '); }

TPanel* MakeGroup(TCustomForm& aForm, TWinControl& aParent, TAlign aAlign, int aHeight, TLabel*& aTitle) {
  TPanel* Group = MakeDialogPanel(aForm, aParent, aAlign, aHeight, TPadding{8, 4, 8, 8});
  aTitle = MakeDialogLabel(aForm, *Group, 0, 0);
  aTitle->SetAlign(alTop);
  aTitle->Font().SetStyle(fsBold);
  return Group;
}

void PlaceField(TCustomForm& aForm, TWinControl& aParent, int aTop, TLabel*& aLabel, TEdit*& aEdit) {
  aLabel = MakeDialogLabel(aForm, aParent, 8, aTop + 3);
  aEdit = MakeDialogEdit(aForm, aParent, 0);
  aEdit->SetAlign(alNone);
  aEdit->SetBounds(170, aTop, 250, 21);
  aEdit->SetReadOnly(true);
}

}  // namespace

THostConfigFrm::THostConfigFrm(TComponent* AOwner) : TChildFormEx(AOwner), FDelBitmap(std::make_unique<TBitmap>()) {
  SetCaption(QStringLiteral("HostConfigFrm"));
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu);
  SetPosition(poScreenCenter);
  SetColor(clBtnFace);
  SetClientWidth(720);
  SetClientHeight(420);
  FItemPadding = static_cast<int>(std::lround(2.0 * GetScreenPixelsPerInch() / 96.0));
  ButtonPnl = MakeDialogPanel(*this, *this, alBottom, 41, TPadding{8, 8, 8, 8});
  OkBtn = MakeDialogButton(*this, *ButtonPnl, alRight, 100, 25);
  OkBtn->SetDefault(true);
  OkBtn->SetCancel(true);
  MainPnl = MakeDialogPanel(*this, *this, alClient, 0, TPadding{8, 8, 8, 0});
  HostGbx = MakeGroup(*this, *MainPnl, alLeft, 0, HostGbxLbl);
  HostGbx->SetWidth(240);
  HostLbx = TComponent::CreateOwned<TListBoxEx>(*this);
  HostLbx->SetParent(HostGbx);
  HostLbx->SetAlign(alClient);
  HostLbx->SetStyle(lbVirtualOwnerDraw);
  HostLbx->SetColor(clWhite);
  HostLbx->Font().Assign(DialogFont());
  HostLbx->SetCustomDrawItem(true);
  auto* DetailsPnl = MakeDialogPanel(*this, *MainPnl, alClient, 0, TPadding{8, 0, 0, 0});
  HostConfigGbx = MakeGroup(*this, *DetailsPnl, alTop, 140, HostConfigGbxLbl);
  PlaceField(*this, *HostConfigGbx, 24, HostLbl, HostEdt);
  PlaceField(*this, *HostConfigGbx, 52, PortLbl, PortEdt);
  PlaceField(*this, *HostConfigGbx, 80, RealmLbl, RealmEdt);
  RememberLoginLbl = MakeDialogLabel(*this, *HostConfigGbx, 8, 111);
  RememberLoginCb = TComponent::CreateOwned<TComboBox>(*this);
  RememberLoginCb->Font().Assign(DialogFont());
  RememberLoginCb->SetParent(HostConfigGbx);
  RememberLoginCb->SetStyle(csDropDownList);
  RememberLoginCb->SetBounds(170, 108, 250, 21);
  AutoFillGbx = MakeGroup(*this, *DetailsPnl, alClient, 0, AutoFillGbxLbl);
  AutoFillHC = TComponent::CreateOwned<THeaderControl>(*this);
  AutoFillHC->SetParent(AutoFillGbx);
  // Below the group's title, which is aligned to the top first.
  AutoFillHC->SetTop(100);
  AutoFillHC->SetAlign(alTop);
  AutoFillHC->SetHeight(22);
  AutoFillHC->SetNoSizing(true);
  AutoFillHC->Font().Assign(DialogFont());
  AutoFillHC->AddSection(QStringLiteral("Type"), 100);
  AutoFillHC->AddSection(QStringLiteral("Name"), 150);
  AutoFillHC->AddSection(QStringLiteral("Value"), 180);
  AutoFillLbx = TComponent::CreateOwned<TListBoxEx>(*this);
  AutoFillLbx->SetParent(AutoFillGbx);
  AutoFillLbx->SetAlign(alClient);
  AutoFillLbx->SetStyle(lbVirtualOwnerDraw);
  AutoFillLbx->SetColor(clWhite);
  AutoFillLbx->Font().Assign(DialogFont());
  AutoFillLbx->SetCustomDrawItem(true);
  if (const int Ppi = GetScreenPixelsPerInch(); Ppi > 0 && Ppi != 96) ChangeScale(Ppi, 96, true);
  // The rows hold the text and the delete icon with their padding.
  for (TListBoxEx* List : {AutoFillLbx, HostLbx}) FitWebRowHeight(*List, 2 * FItemPadding);

  OkBtn->OnClick = [this](TObject*) { Close(); };
  RememberLoginCb->OnChange = [this](TObject* Sender) { RememberLoginCbClick(Sender); };
  HostLbx->OnData = [this](TWinControl*, int aIndex, QString& aData) {
    aData = aIndex >= 0 && aIndex < FHostCfgArray.size() ? FHostCfgArray[aIndex].Host : QString();
  };
  AutoFillLbx->OnData = [this](TWinControl*, int aIndex, QString& aData) {
    aData = aIndex >= 0 && aIndex < FAutoFillArray.size() ? FAutoFillArray[aIndex].Value1 : QString();
  };
  HostLbx->OnDataFind = [this](TWinControl*, const QString& aText) { return HostLbxDataFind(aText); };
  AutoFillLbx->OnDataFind = [this](TWinControl*, const QString& aText) { return AutoFillLbxDataFind(aText); };
  HostLbx->OnCustomDrawItem = [this](TWinControl*, int aIndex, const TRect& aRect, TOwnerDrawState aState,
                                     unsigned aAction) { DrawHostItem(aIndex, aRect, aState, aAction); };
  AutoFillLbx->OnCustomDrawItem = [this](TWinControl*, int aIndex, const TRect& aRect, TOwnerDrawState aState,
                                         unsigned aAction) { DrawAutoFillItem(aIndex, aRect, aState, aAction); };
  HostLbx->OnMouseMove = [this](TObject*, TShiftState, int, int aY) {
    Highlight(*HostLbx, FHighlightedHostItem, aY, static_cast<int>(FHostCfgArray.size()));
  };
  AutoFillLbx->OnMouseMove = [this](TObject*, TShiftState, int, int aY) {
    Highlight(*AutoFillLbx, FHighlightedAFItem, aY, static_cast<int>(FAutoFillArray.size()));
  };
  HostLbx->OnMouseLeave = [this](TObject*) {
    FHighlightedHostItem = -1;
    HostLbx->Invalidate();
  };
  AutoFillLbx->OnMouseLeave = [this](TObject*) {
    FHighlightedAFItem = -1;
    AutoFillLbx->Invalidate();
  };
  HostLbx->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int aX, int aY) { HostLbxMouseUp(aX, aY); };
  AutoFillLbx->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int aX, int aY) {
    AutoFillLbxMouseUp(aX, aY);
  };
  const auto Moved = [this](TObject*, TShiftState, int, int) { UpdateCursor(); };
  ButtonPnl->OnMouseMove = Moved;
  OkBtn->OnMouseMove = Moved;
  RememberLoginLbl->OnMouseMove = Moved;
  AutoFillHC->OnMouseMove = Moved;
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

THostConfigFrm::~THostConfigFrm() {
  if (FViewer) FViewer->SetDialog(nullptr);
}

IWebHostCalls* THostConfigFrm::Calls() const { return FCalls != nullptr ? FCalls : WebHostCalls(DownloadManager()); }

int THostConfigFrm::HostID() const {
  const int Index = HostLbx->ItemIndex();
  return Index >= 0 && Index < FHostCfgArray.size() ? FHostCfgArray[Index].ID : -1;
}

int THostConfigFrm::AutoFillID() const {
  const int Index = AutoFillLbx->ItemIndex();
  return Index >= 0 && Index < FAutoFillArray.size() ? FAutoFillArray[Index].ID : -1;
}

void THostConfigFrm::SetEnabledUI(bool aValue) {
  MainPnl->SetEnabled(aValue);
  ButtonPnl->SetEnabled(aValue);
}

void THostConfigFrm::AfterCreation() {
  TChildFormEx::AfterCreation();
  if (GlobalImgLibrary == nullptr) return;
  const TColor Background = WebDialogStyled(DownloadManager()) ? TCustomUxTheme::GetLisboxItemBkgColor() : clWhite;
  (void)GlobalImgLibrary->LoadImage(kDeleteIcon, FDelBitmap.get(), Background, false, kIconSize, kIconSize);
}

void THostConfigFrm::UpdateTranslation() {
  SetCaption(Slot(kCaptionSlot));
  OkBtn->SetCaption(Slot(kOkSlot));
  HostGbxLbl->SetCaption(Framed(kHostSlot));
  HostConfigGbxLbl->SetCaption(Framed(kDetailsSlot));
  AutoFillGbxLbl->SetCaption(Framed(kAutofillSlot));
  HostLbl->SetCaption(Slot(kHostSlot));
  PortLbl->SetCaption(Slot(kPortSlot));
  RealmLbl->SetCaption(Slot(kRealmSlot));
  RememberLoginLbl->SetCaption(Slot(kRememberSlot));
  const int Selected = RememberLoginCb->ItemIndex();
  RememberLoginCb->BeginItemsUpdate();
  RememberLoginCb->ClearItems();
  for (const int PolicySlot : kPolicySlots) RememberLoginCb->AddItem(Slot(PolicySlot));
  RememberLoginCb->EndItemsUpdate();
  RememberLoginCb->SetItemIndex(Selected >= 0 ? Selected : 0);
  AutoFillHC->Section(0)->SetText(Slot(kTypeSlot));
  AutoFillHC->Section(1)->SetText(Slot(kNameSlot));
  AutoFillHC->Section(2)->SetText(Slot(kValueSlot));
}

void THostConfigFrm::FormShow(TObject*) {
  UpdateTranslation();
  LoadHosts();
}

QString THostConfigFrm::FieldTypeText(int aFieldType) {
  if (aFieldType == 1 || aFieldType == 3) return Slot(kUsernameSlot);
  if (aFieldType == 2) return Slot(kEmailSlot);
  return Slot(kUnknownSlot);
}

int THostConfigFrm::HostLbxDataFind(const QString& aText) const {
  for (int I = static_cast<int>(FHostCfgArray.size()) - 1; I >= 0; --I)
    if (FHostCfgArray[I].Host == aText) return I;
  return -1;
}

int THostConfigFrm::AutoFillLbxDataFind(const QString& aText) const {
  for (int I = static_cast<int>(FAutoFillArray.size()) - 1; I >= 0; --I)
    if (FAutoFillArray[I].Value1 == aText) return I;
  return -1;
}

// --- Requests -------------------------------------------------------------------

void THostConfigFrm::StartRequest() {
  FStatus = kHostCfgBusy;
  SetEnabledUI(false);
}

void THostConfigFrm::LoadHosts() {
  if (IWebHostCalls* Web = Calls()) {
    StartRequest();
    FReqID = Web->Web_SelectAllHosts(Handle());
    // A request that was never posted gets no reply to wait for.
    if (FReqID < 0) {
      FStatus = kHostCfgIdle;
      SetEnabledUI(true);
    }
  }
  UpdateCursor();
}

void THostConfigFrm::LoadAutoFill() {
  if (IWebHostCalls* Web = Calls()) {
    StartRequest();
    FReqID = Web->Web_SelectAutofill(HostID(), Handle());
    if (FReqID < 0) {
      FStatus = kHostCfgIdle;
      SetEnabledUI(true);
    }
  }
  UpdateCursor();
}

void THostConfigFrm::UpdateHostAutoFill(int aID, int aAutofill) {
  IWebHostCalls* Web = Calls();
  if (aID > 0 && Web != nullptr) {
    StartRequest();
    FReqID = Web->Web_UpdateHost(aID, aAutofill, Handle());
    if (FReqID < 0) {
      FStatus = kHostCfgIdle;
      SetEnabledUI(true);
    }
  }
  UpdateCursor();
}

void THostConfigFrm::DeleteHost(int aID) {
  if (IWebHostCalls* Web = Calls(); Web != nullptr && Web->Web_DeleteHost(aID, Handle())) StartRequest();
  UpdateCursor();
}

void THostConfigFrm::DeleteAutoFill(int aID) {
  if (IWebHostCalls* Web = Calls(); Web != nullptr && Web->Web_DeleteAutofill(aID, Handle())) StartRequest();
  UpdateCursor();
}

// --- Replies --------------------------------------------------------------------

void THostConfigFrm::ClearAutoFill() {
  FAutoFillArray.clear();
  AutoFillLbx->SetCount(0);
}

void THostConfigFrm::HostsSelectedMsg(TMessage& aMessage) {
  bool Filled = false;
  if (static_cast<int>(aMessage.LParam) == FReqID) {
    THostCfgArray Hosts;
    IWebHostCalls* Web = Calls();
    if (aMessage.WParam == 1 && Web != nullptr && Web->Web_CopySelectAllHostsResults(FReqID, Hosts) &&
        !Hosts.isEmpty()) {
      FHostCfgArray = std::move(Hosts);
      Filled = true;
    } else {
      FHostCfgArray.clear();
    }
    HostLbx->SetCount(static_cast<int>(FHostCfgArray.size()));
    FStatus = kHostCfgIdle;
    SetEnabledUI(true);
  }
  UpdateCursor();
  if (Filled) {
    SelectFirstHost();
  } else {
    ClearAutoFill();
    if (FHostCfgArray.isEmpty()) ShowHostDetails();
  }
}

void THostConfigFrm::AutoFillSelectedMsg(TMessage& aMessage) {
  if (static_cast<int>(aMessage.LParam) == FReqID) {
    TAutoFillResultsArray Rows;
    IWebHostCalls* Web = Calls();
    if (aMessage.WParam == 1 && Web != nullptr && Web->Web_CopyAutofillResults(FReqID, Rows) && !Rows.isEmpty()) {
      // The second value may be a password: the dialog shows none and keeps none.
      for (TAutoFillResults& Row : Rows) {
        Row.Name2.clear();
        Row.Value2.clear();
      }
      FAutoFillArray = std::move(Rows);
      AutoFillLbx->SetCount(static_cast<int>(FAutoFillArray.size()));
    } else {
      ClearAutoFill();
    }
    FStatus = kHostCfgIdle;
    SetEnabledUI(true);
  }
  UpdateCursor();
}

void THostConfigFrm::HostUpdatedMsg(TMessage& aMessage) {
  if (static_cast<int>(aMessage.LParam) == FReqID) {
    FStatus = kHostCfgIdle;
    SetEnabledUI(true);
  }
  UpdateCursor();
}

void THostConfigFrm::HostDeletedMsg(TMessage& aMessage) {
  if (aMessage.WParam != 0)
    LoadHosts();
  else
    DeletionFailed();
}

void THostConfigFrm::AutoFillDeletedMsg(TMessage& aMessage) {
  if (aMessage.WParam != 0)
    LoadAutoFill();
  else
    DeletionFailed();
}

void THostConfigFrm::DeletionFailed() {
  FStatus = kHostCfgIdle;
  SetEnabledUI(true);
  UpdateCursor();
  ShowErrorMsg(Slot(kErrorSlot), QStringLiteral("The web database could not delete the entry."));
}

void THostConfigFrm::WndProc(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case WEBDB_SELECT_ALL_HOSTS_DONE_MSG: HostsSelectedMsg(aMessage); return;
    case WEBDB_SELECT_AUTOFILL_DONE_MSG: AutoFillSelectedMsg(aMessage); return;
    case WEBDB_UPDATE_HOST_DONE_MSG: HostUpdatedMsg(aMessage); return;
    case WEBDB_DELETE_HOST_DONE_MSG: HostDeletedMsg(aMessage); return;
    case WEBDB_DELETE_AUTOFILL_DONE_MSG: AutoFillDeletedMsg(aMessage); return;
    default: break;
  }
  TChildFormEx::WndProc(aMessage);
}

// --- Selection and the mouse ----------------------------------------------------

void THostConfigFrm::SelectFirstHost() {
  if (HostLbx->Count() == 0) return;
  HostLbx->SetItemIndex(0);
  ShowHostDetails();
  LoadAutoFill();
}

void THostConfigFrm::ShowHostDetails() {
  const int Index = HostLbx->ItemIndex();
  if (Index >= 0 && Index < FHostCfgArray.size()) {
    const THostCfgItem& Host = FHostCfgArray[Index];
    HostEdt->SetText(Host.Host);
    RealmEdt->SetText(Host.Realm);
    PortEdt->SetText(QString::number(Host.Port));
    RememberLoginCb->SetItemIndex(Host.Autofill);
  } else {
    HostEdt->Clear();
    RealmEdt->Clear();
    PortEdt->Clear();
    RememberLoginCb->SetItemIndex(0);
  }
}

void THostConfigFrm::RememberLoginCbClick(TObject*) { UpdateHostAutoFill(HostID(), RememberLoginCb->ItemIndex()); }

int THostConfigFrm::DeleteIconWidth() const { return FDelBitmap->Empty() ? 0 : FDelBitmap->Width(); }

bool THostConfigFrm::OnDeleteIcon(const TListBoxEx& aList, int aX) const {
  return DeleteIconWidth() > 0 && aX > aList.ClientWidth() - DeleteIconWidth() - FItemPadding;
}

void THostConfigFrm::Highlight(TListBoxEx& aList, int& aHighlighted, int aY, int aCount) {
  const int Row = aList.ItemAtPos(TPoint{1, aY});
  aHighlighted = Row >= 0 && Row < aCount ? Row : -1;
  aList.Invalidate();
  UpdateCursor();
}

void THostConfigFrm::HostLbxMouseUp(int aX, int aY) {
  const int Row = HostLbx->ItemAtPos(TPoint{aX, aY});
  if (Row < 0 || Row >= HostLbx->Count()) return;
  if (OnDeleteIcon(*HostLbx, aX)) {
    DeleteHost(HostID());
    return;
  }
  ShowHostDetails();
  LoadAutoFill();
}

void THostConfigFrm::AutoFillLbxMouseUp(int aX, int aY) {
  const int Row = AutoFillLbx->ItemAtPos(TPoint{aX, aY});
  if (Row >= 0 && Row < AutoFillLbx->Count() && OnDeleteIcon(*AutoFillLbx, aX)) DeleteAutoFill(AutoFillID());
}

void THostConfigFrm::UpdateCursor() { SetScreenCursor(FStatus.load() == kHostCfgBusy ? crAppStart : crDefault); }

// --- Drawing --------------------------------------------------------------------

int THostConfigFrm::RowsRight(const TListBoxEx& aList, int aCount, const TRect& aRect) const {
  // Rows that do not fit leave room for the scroll bar.
  const bool Scrolls = aCount * aList.ItemHeight() > aList.ClientHeight();
  return aRect.Right - FItemPadding - (Scrolls ? ScrollBarSize().cx : 0);
}

void THostConfigFrm::DrawDeleteIcon(TListBoxEx& aList, const TRect& aRect, int aRight) {
  if (DeleteIconWidth() == 0) return;
  DrawBitmapAspectFit(FDelBitmap.get(), aList.Canvas().Handle(),
                      TRect{aRight - DeleteIconWidth(), aRect.Top, aRight, aRect.Bottom}, true);
}

void THostConfigFrm::DrawHostItem(int aIndex, const TRect& aRect, TOwnerDrawState aState, unsigned aAction) {
  TCanvasLock Lock(HostLbx->Canvas());
  if ((aAction & (win::ODA_DRAWENTIRE | win::ODA_SELECT)) == 0) return;
  const TWebRowColors Colors =
      DrawWebRowBackground(*HostLbx, aRect, WebRowSelected(*HostLbx, aIndex, aState), UseThemes());
  if (aIndex < 0 || aIndex >= FHostCfgArray.size()) return;
  const int Right = RowsRight(*HostLbx, static_cast<int>(FHostCfgArray.size()), aRect);
  const bool Highlighted = aIndex == FHighlightedHostItem;
  const int TextRight = Highlighted ? Right - DeleteIconWidth() - FItemPadding : Right;
  DrawWebRowText(*HostLbx, FHostCfgArray[aIndex].Host,
                 TRect{aRect.Left + FItemPadding, aRect.Top + FItemPadding, TextRight, aRect.Bottom - FItemPadding},
                 Colors.Text, gfx::DT_LEFT);
  if (Highlighted) DrawDeleteIcon(*HostLbx, aRect, Right);
}

void THostConfigFrm::DrawAutoFillItem(int aIndex, const TRect& aRect, TOwnerDrawState aState, unsigned aAction) {
  TCanvasLock Lock(AutoFillLbx->Canvas());
  if ((aAction & (win::ODA_DRAWENTIRE | win::ODA_SELECT)) == 0) return;
  (void)DrawWebRowBackground(*AutoFillLbx, aRect, WebRowSelected(*AutoFillLbx, aIndex, aState), UseThemes());
  if (aIndex < 0 || aIndex >= FAutoFillArray.size() || AutoFillHC->SectionCount() <= 2) return;
  const TAutoFillResults& Row = FAutoFillArray[aIndex];
  const QString Texts[] = {FieldTypeText(Row.FieldType), Row.Name1, Row.Value1};
  const bool Highlighted = aIndex == FHighlightedAFItem;
  const int Right = RowsRight(*AutoFillLbx, static_cast<int>(FAutoFillArray.size()), aRect);
  for (int I = 0; I < 3; ++I) {
    const THeaderSection& Section = *AutoFillHC->Section(I);
    int SectionRight = Section.Right() - FItemPadding;
    if (I == 2) SectionRight = std::min(SectionRight, Highlighted ? Right - DeleteIconWidth() - FItemPadding : Right);
    DrawWebRowText(*AutoFillLbx, Texts[I],
                   TRect{Section.Left() + FItemPadding, aRect.Top + FItemPadding, SectionRight,
                         aRect.Bottom - FItemPadding},
                   AutoFillLbx->Font().Color(), gfx::DT_LEFT);
  }
  if (Highlighted) DrawDeleteIcon(*AutoFillLbx, aRect, Right);
}

bool THostConfigViewer::Execute(TCustomForm* aOwner) {
  FFormResult = false;
  auto Form = std::make_unique<THostConfigFrm>(aOwner != nullptr ? aOwner
                                                                : (Application() ? Application()->MainForm() : nullptr));
  Form->AfterConstruction();
  FDialog = Form.get();
  Form->SetViewer(this);
  Form->SetWebHostCalls(FCalls);
  Form->SetPopupParent(aOwner);
  Form->AfterCreation();
  Form->ShowModal();
  SetScreenCursor(crDefault);
  FDialog = nullptr;
  return FFormResult;
}

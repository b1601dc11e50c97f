/*
 * Builds the modal recipient picker, loads the contacts into its tree and hands the chosen names
 * and addresses to the launcher. Execute creates the form, links it to the launcher and runs it;
 * FormShow requests the contacts, and the answer arrives as a window message that WndProc passes
 * to ContactsArrived. The selection lives in FNamesSL and FEmailsSL, where equal positions belong
 * together, and the list box shows one row per position. Only OkClick writes to the launcher;
 * closing the dialog in another way writes nothing.
 */
#include "editors/composers/uContactSelector.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <exception>

#include "contacts/uContactFolder.h"
#include "editors/composers/uComposersLog.h"
#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ListControls.h"
#include "platform/vcl/StdCtrls.h"
#include "service/manager/uContactsDatabaseCalls.h"
#include "storage/messages/uMessageDBMessages.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/dialogs/uChildFormCommon.h"

namespace {

constexpr int kCaptionSlot = 383;
constexpr int kOkSlot = 187;
constexpr int kCancelSlot = 186;
constexpr int kAddSlot = 1185;
constexpr int kRemoveSlot = 1180;
constexpr int kTypeSlots[3] = {95, 96, 97};

QString Slot(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

// Converts a size laid out for 96 dpi to the screen's, rounding down: 37 at 144 dpi becomes 55.
int Scaled(int aValue) { return aValue * GetScreenPixelsPerInch() / 96; }

}  // namespace

TContactSelectorForm::TContactSelectorForm(TComponent* AOwner) : TResourcelessChildForm(AOwner) {}

TContactSelectorForm::~TContactSelectorForm() = default;

void TContactSelectorForm::AfterCreation() {
  TResourcelessChildForm::AfterCreation();
  FBottomButtonPnl = TComponent::CreateOwned<TPanel>(*this);
  FBottomButtonPnl->SetParent(this);
  FBottomButtonPnl->SetAlign(alBottom);
  FBottomButtonPnl->SetHeight(Scaled(37));
  FBottomButtonPnl->SetShowCaption(false);
  FOkBtn = TComponent::CreateOwned<TButton>(*FBottomButtonPnl);
  FOkBtn->SetParent(FBottomButtonPnl);
  FOkBtn->SetBounds(Scaled(612), Scaled(6), Scaled(75), Scaled(25));
  FOkBtn->SetCaption(Slot(kOkSlot));
  // Stays disabled until ContactsArrived has a copy of the contacts.
  FOkBtn->SetEnabled(false);
  FOkBtn->OnClick = [this](TObject*) { OkClick(); };
  FCancelBtn = TComponent::CreateOwned<TButton>(*FBottomButtonPnl);
  FCancelBtn->SetParent(FBottomButtonPnl);
  FCancelBtn->SetBounds(Scaled(712), Scaled(6), Scaled(75), Scaled(25));
  FCancelBtn->SetCaption(Slot(kCancelSlot));
  FCancelBtn->OnClick = [this](TObject*) { Close(); };
  // Keeps both buttons at the right edge, whatever the bounds given above. Cancel is placed first
  // because OK is measured from it: in a panel 800 wide at 96 dpi, Cancel lands at 719 and OK at
  // 638.
  FBottomButtonPnl->OnResize = [this](TObject*) {
    FCancelBtn->SetLeft(FBottomButtonPnl->Width() - Scaled(6) - FCancelBtn->Width());
    FOkBtn->SetLeft(FCancelBtn->Left() - Scaled(6) - FOkBtn->Width());
  };

  FFoldersTV = TComponent::CreateOwned<TTreeView>(*this);
  FFoldersTV->SetParent(this);
  FFoldersTV->SetAlign(alLeft);
  FFoldersTV->SetWidth(Scaled(235));
  FFoldersTV->SetTabStop(false);
  FFoldersTV->OnDblClick = [this](TObject*) { AddSelected(); };

  FMiddleButtonPnl = TComponent::CreateOwned<TPanel>(*this);
  FMiddleButtonPnl->SetParent(this);
  FMiddleButtonPnl->SetAlign(alLeft);
  FMiddleButtonPnl->SetWidth(Scaled(29));
  FMiddleButtonPnl->SetShowCaption(false);
  // Both buttons are created with the same bounds; the panel's OnResize below sets them apart, Add
  // above Remove.
  auto MakeButton = [this](int aHintSlot, std::function<void()> aClick) {
    auto* Button = TComponent::CreateOwned<TSpeedButton>(*FMiddleButtonPnl);
    Button->SetParent(FMiddleButtonPnl);
    Button->SetBounds(Scaled(3), Scaled(3), Scaled(23), Scaled(22));
    Button->SetFlat(true);
    Button->SetShowHint(true);
    Button->SetHint(Slot(aHintSlot));
    Button->OnClick = [Click = std::move(aClick)](TObject*) { Click(); };
    return Button;
  };
  FAddBtn = MakeButton(kAddSlot, [this] { AddSelected(); });
  FAddBtn->SetCaption(QStringLiteral(">"));
  FRemoveBtn = MakeButton(kRemoveSlot, [this] { RemoveSelected(); });
  FRemoveBtn->SetCaption(QStringLiteral("<"));
  FMiddleButtonPnl->OnResize = [this](TObject*) {
    FAddBtn->SetTop((FMiddleButtonPnl->Height() - FAddBtn->Height() - FRemoveBtn->Height() - Scaled(6) - 22) / 2);
    FRemoveBtn->SetTop(FAddBtn->Top() + FAddBtn->Height() + Scaled(6));
  };

  FSelectionPnl = TComponent::CreateOwned<TPanel>(*this);
  FSelectionPnl->SetParent(this);
  FSelectionPnl->SetAlign(alClient);
  FSelectionPnl->SetShowCaption(false);
  auto* TypePnl = TComponent::CreateOwned<TPanel>(*FSelectionPnl);
  TypePnl->SetParent(FSelectionPnl);
  TypePnl->SetAlign(alTop);
  TypePnl->SetHeight(Scaled(50));
  TypePnl->SetShowCaption(false);
  for (int I = 0; I < 3; ++I) {
    auto* Button = TComponent::CreateOwned<TSpeedButton>(*TypePnl);
    Button->SetParent(TypePnl);
    Button->SetBounds(Scaled(8) + I * Scaled(90), Scaled(14), Scaled(84), Scaled(22));
    Button->SetGroupIndex(1);
    Button->SetCaption(Slot(kTypeSlots[I]));
    Button->OnClick = [this, I](TObject*) { SetHeaderType(I + 1); };
    FTypeBtns[I] = Button;
  }
  // Matches the initial FHeaderType of 1.
  FTypeBtns[0]->SetDown(true);
  FSelectionLbx = TComponent::CreateOwned<TListBoxEx>(*FSelectionPnl);
  FSelectionLbx->SetParent(FSelectionPnl);
  FSelectionLbx->SetAlign(alClient);
  FSelectionLbx->SetShowFocusRect(false);
  OnShow = [this](TObject*) { FormShow(); };
}

// Values outside 1 to 3 leave the current type as it is. The null check allows a call before
// AfterCreation has made the buttons.
void TContactSelectorForm::SetHeaderType(int aType) {
  if (aType < 1 || aType > 3) return;
  FHeaderType = aType;
  if (FTypeBtns[aType - 1] != nullptr) FTypeBtns[aType - 1]->SetDown(true);
}

void TContactSelectorForm::FormShow() {
  // Asks for the contacts only when none have arrived and no request is running. The status is set
  // before the call, so showing the form again does not send a second request. Without a manager
  // the status stays 0 and the next show tries again.
  if (!FUpdated && FStatus != 2) {
    if (TDownloadManager* Manager = childform::DownloadManager()) {
      FStatus = 2;
      ContactsDatabaseCalls(Manager)->Contacts_SelectAll(Handle());
    }
  }
  // The texts are read again at each show, so they follow the language chosen by then.
  SetCaption(Slot(kCaptionSlot));
  FOkBtn->SetCaption(Slot(kOkSlot));
  FCancelBtn->SetCaption(Slot(kCancelSlot));
  FAddBtn->SetHint(Slot(kAddSlot));
  FRemoveBtn->SetHint(Slot(kRemoveSlot));
  for (int I = 0; I < 3; ++I) FTypeBtns[I]->SetCaption(Slot(kTypeSlots[I]));
}

// Handles the end of the request made in FormShow. A failed load closes the dialog; a successful
// one still has to copy the contacts out of the manager before FUpdated allows the tree and OK.
void TContactSelectorForm::ContactsArrived(bool aSuccess) {
  if (!aSuccess) {
    Close();
    return;
  }
  FRootFolder = std::make_unique<TContactFolder>();
  TDownloadManager* Manager = childform::DownloadManager();
  if (Manager != nullptr && ContactsDatabaseCalls(Manager)->Contacts_CopyContacts(*FRootFolder)) {
    FUpdated = true;
    FStatus = 0;
  }
  RebuildTree();
  FOkBtn->SetEnabled(FUpdated);
}

// aNode must already sit at its final place inside FTree, because its address is stored in the
// tree view.
void TContactSelectorForm::AddNode(TTreeNode* aParent, const TContactSelectorNode& aNode) {
  TTreeNode* Node = FFoldersTV->Items().AddChild(aParent, aNode.Text);
  Node->SetImageIndex(aNode.Kind);
  // The node's data points at its model node, which lives as long as the tree.
  Node->SetData(reinterpret_cast<std::intptr_t>(&aNode));
  // Child has to be a reference: the address of a copy would dangle after the loop step.
  for (const TContactSelectorNode& Child : aNode.Children) AddNode(Node, Child);
}

void TContactSelectorForm::RebuildTree() {
  // The old view nodes point into FTree, so they are removed before the assignment below replaces
  // it.
  FFoldersTV->Items().Clear();
  if (!FRootFolder || !FUpdated) return;
  FTree = BuildContactSelectorTree(*FRootFolder);
  AddNode(nullptr, FTree);
  if (TTreeNode* Root = FFoldersTV->Items().GetFirstNode()) {
    Root->SetExpanded(true);
    FFoldersTV->SetSelected(Root);
  }
}

// Adds what the selected tree node stands for, on a double click or with the Add button. The
// parent's model node goes along because an address node holds no name; the name comes from the
// contact above it. Adding the same node twice gives two rows.
void TContactSelectorForm::AddSelected() {
  TTreeNode* Node = FFoldersTV != nullptr ? FFoldersTV->Selected() : nullptr;
  if (Node == nullptr || Node->Data() == 0) return;
  const auto* Model = reinterpret_cast<const TContactSelectorNode*>(Node->Data());
  const TContactSelectorNode* Parent =
      Node->Parent() != nullptr ? reinterpret_cast<const TContactSelectorNode*>(Node->Parent()->Data()) : nullptr;
  if (!AddContactSelectorNode(*Model, Parent, FNamesSL, FEmailsSL)) return;
  QStringList Rows;
  // Rows are rebuilt from the two lists in order, so a row's index is also its index in both
  // lists. RemoveSelected relies on this.
  for (int I = 0; I < FNamesSL.size(); ++I)
    Rows.append(FNamesSL[I] + QStringLiteral(" <") + FEmailsSL.value(I) + QLatin1Char('>'));
  FSelectionLbx->SetItems(Rows);
}

void TContactSelectorForm::RemoveSelected() {
  const int Row = FSelectionLbx->ItemIndex();
  // The index is negative when no row is selected.
  if (Row < 0 || Row >= FNamesSL.size() || Row >= FEmailsSL.size()) return;
  // The same position leaves both lists and the box, which keeps names, addresses and rows
  // aligned.
  FNamesSL.removeAt(Row);
  FEmailsSL.removeAt(Row);
  QStringList Rows = FSelectionLbx->Items();
  Rows.removeAt(Row);
  FSelectionLbx->SetItems(Rows);
}

void TContactSelectorForm::OkClick() {
  // The copy must be made before Close, while the form still holds the selection.
  if (FUpdated && FFrmLauncher != nullptr) FFrmLauncher->CopyFromEmails(FNamesSL, FEmailsSL, FHeaderType);
  Close();
}

// A nonzero WParam reports success. Exceptions are logged here so that none leaves the window
// procedure, and the message counts as handled either way.
void TContactSelectorForm::WndProc(TMessage& aMessage) {
  if (aMessage.Msg == CONTACTSDB_SELECT_ALL_DONE_MSG) {
    try {
      ContactsArrived(aMessage.WParam != 0);
    } catch (const std::exception& E) {
      qCWarning(lcComposers) << "the contacts could not be shown:" << E.what();
    }
    return;
  }
  TResourcelessChildForm::WndProc(aMessage);
}

TContactSelectorLauncher::~TContactSelectorLauncher() = default;

bool TContactSelectorLauncher::Execute(TCustomForm* aParentForm) {
  FDialogFrm = std::make_unique<TContactSelectorForm>(aParentForm);
  FDialogFrm->AfterConstruction();
  // Has to be set before ShowModal, since OkClick delivers the result through this pointer while
  // the dialog is open.
  FDialogFrm->SetFrmLauncher(this);
  const QScreen* Primary = QGuiApplication::primaryScreen();
  // Half the screen's width and six tenths of its height: 1920 x 1080 gives 960 x 648. Without a
  // screen, 1024 x 768 is assumed, and the scaled 200 x 400 is the lower limit.
  const QSize Screen = Primary != nullptr ? Primary->size() : QSize(1024, 768);
  FDialogFrm->SetBounds(0, 0, std::max(static_cast<int>(Screen.width() * 0.5), Scaled(200)),
                        std::max(static_cast<int>(Screen.height() * 0.6), Scaled(400)));
  FDialogFrm->SetPosition(poScreenCenter);
  FDialogFrm->SetCaption(Slot(kCaptionSlot));
  FDialogFrm->SetPopupParent(aParentForm);
  FDialogFrm->AfterCreation();
  FDialogFrm->ShowModal();
  // ShowModal returns only after the dialog has closed. From here on DialogFrm gives null and the
  // result remains in the launcher's own fields.
  FDialogFrm.reset();
  return true;
}

void TContactSelectorLauncher::CopyFromEmails(const QStringList& aNames, const QStringList& aEmails,
                                              int aHeaderType) {
  FNamesSL = aNames;
  FEmailsSL = aEmails;
  FHeaderType = aHeaderType;
}

bool TContactSelectorLauncher::CopyToEmails(QStringList& aNames, QStringList& aEmails, int& aHeaderType) const {
  aNames = FNamesSL;
  aEmails = FEmailsSL;
  aHeaderType = FHeaderType;
  return true;
}

#include "mail/ui/uFilterEditorViewer.h"

#include <exception>
#include <memory>
#include <vector>

#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "mail/ui/uMailUiLog.h"
#include "platform/vcl/Application.h"
#include "storage/messages/uEmailFolderTypes.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uTreeViewEx.h"

namespace {

constexpr int kCaptionSlot = 1021;
constexpr int kFieldSlot = 86;
constexpr int kTextSlot = 846;
constexpr int kDescriptionSlot = 88;
constexpr int kFolderSlot = 821;
constexpr int kOkSlot = 187;
constexpr int kCancelSlot = 186;
constexpr int kFieldNameSlots[] = {111, 92, 95, 98};  // None, From, To, Subject
// The icon library's pictures of FolderImL, by list position.
constexpr int kFolderImages[] = {111, 74, 131, 57, 197, 75, 113, 130, 58};
constexpr int kAccountImage = 5;
constexpr int kGlyphSize = 16;

QString T(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

struct TFolderNodeLook {
  int Slot;  // 0: the record's own name
  int Image;
};

// How a folder of each type shows; false for the types the editor never offers.
bool FolderNodeLook(int aFldrType, TFolderNodeLook& aLook) {
  switch (aFldrType) {
    case EMAIL_FOLDER_USER: aLook = {0, 0}; return true;
    case EMAIL_FOLDER_INBOX: aLook = {475, 2}; return true;
    case EMAIL_FOLDER_SENT: aLook = {473, 4}; return true;
    case EMAIL_FOLDER_DRAFT: aLook = {474, 3}; return true;
    case EMAIL_FOLDER_TEMPLATE: aLook = {476, 7}; return true;
    case EMAIL_FOLDER_TRASH: aLook = {472, 1}; return true;
    case EMAIL_FOLDER_ARCHIVE: aLook = {1136, 8}; return true;
    default: return false;
  }
}

TLabel* MakeLabel(TCustomForm& aForm, int aTop) {
  auto* Label = TComponent::CreateOwned<TLabel>(aForm);
  Label->SetParent(&aForm);
  Label->SetBounds(12, aTop + 4, 90, 16);
  return Label;
}

template <class T>
T* MakeField(TCustomForm& aForm, int aTop, int aHeight = 24) {
  auto* Field = TComponent::CreateOwned<T>(aForm);
  Field->SetParent(&aForm);
  Field->SetBounds(110, aTop, 260, aHeight);
  return Field;
}

}  // namespace

TFilterEditorFrm::TFilterEditorFrm(TComponent* AOwner) : TChildFormEx(AOwner) {
  SetCaption(QStringLiteral("FilterEditorFrm"));
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu);
  SetColor(clBtnFace);
  SetBounds(0, 0, 386, 370);
  FieldLbl = MakeLabel(*this, 12);
  FieldCb = MakeField<TComboBox>(*this, 12);
  FieldCb->SetStyle(csDropDownList);
  for (const int Slot : kFieldNameSlots) FieldCb->AddItem(T(Slot));
  TextLbl = MakeLabel(*this, 44);
  TextEdt = MakeField<TEdit>(*this, 44);
  DescriptionLbl = MakeLabel(*this, 76);
  DescriptionEdt = MakeField<TEdit>(*this, 76);
  FolderLbl = MakeLabel(*this, 108);
  FolderTv = MakeField<TTreeViewEx>(*this, 108, 200);
  FolderImL = TComponent::CreateOwned<TImageList>(*this);
  FolderImL->SetSize(kGlyphSize, kGlyphSize);
  FolderTv->SetImages(FolderImL);
  ButtonPnl = TComponent::CreateOwned<TPanel>(*this);
  ButtonPnl->SetParent(this);
  ButtonPnl->SetShowCaption(false);
  ButtonPnl->SetParentColor(true);
  ButtonPnl->SetHeight(40);
  ButtonPnl->SetAlign(alBottom);
  OkBtn = TComponent::CreateOwned<TButton>(*this);
  OkBtn->SetParent(ButtonPnl);
  OkBtn->SetBounds(110, 8, 80, 25);
  OkBtn->SetEnabled(false);
  CancelBtn = TComponent::CreateOwned<TButton>(*this);
  CancelBtn->SetParent(ButtonPnl);
  CancelBtn->SetBounds(200, 8, 80, 25);
  if (const int Ppi = GetScreenPixelsPerInch(); Ppi > 0 && Ppi != 96) ChangeScale(Ppi, 96, true);

  FieldCb->OnChange = [this](TObject* Sender) { FieldCbChange(Sender); };
  TextEdt->OnChange = [this](TObject* Sender) { FieldCbChange(Sender); };
  DescriptionEdt->OnChange = [this](TObject* Sender) { FieldCbChange(Sender); };
  TextEdt->OnKeyPress = [this](TObject* Sender, QChar& Key) { TextEdtKeyPress(Sender, Key); };
  DescriptionEdt->OnKeyPress = [this](TObject* Sender, QChar& Key) { TextEdtKeyPress(Sender, Key); };
  FolderTv->OnClick = [this](TObject* Sender) { FolderTvClick(Sender); };
  OkBtn->OnClick = [this](TObject* Sender) { OkBtnClick(Sender); };
  CancelBtn->OnClick = [this](TObject* Sender) { CancelBtnClick(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnCloseQuery = [this](TObject*, bool& CanClose) {
    if (FEditorViewer != nullptr) FEditorViewer->SetEditorFrm(nullptr);
    FEditorViewer = nullptr;
    CanClose = true;
  };
}

void TFilterEditorFrm::AfterCreation() {
  TChildFormEx::AfterCreation();
  if (GlobalImgLibrary == nullptr) return;
  const int Size = ScaleToScreen(kGlyphSize);
  for (const int Image : kFolderImages) static_cast<void>(GlobalImgLibrary->LoadImage(Image, FolderImL, Size, Size));
}

void TFilterEditorFrm::UpdateTranslation() {
  SetCaption(T(kCaptionSlot));
  FieldLbl->SetCaption(T(kFieldSlot));
  TextLbl->SetCaption(T(kTextSlot));
  DescriptionLbl->SetCaption(T(kDescriptionSlot));
  FolderLbl->SetCaption(T(kFolderSlot));
  OkBtn->SetCaption(T(kOkSlot));
  CancelBtn->SetCaption(T(kCancelSlot));
  const int Field = FieldCb->ItemIndex();
  FieldCb->ClearItems();
  for (const int Slot : kFieldNameSlots) FieldCb->AddItem(T(Slot));
  FieldCb->SetItemIndex(Field);
}

void TFilterEditorFrm::SetFilterItem(const TFilterItem& aItem) {
  FAccountID = aItem.AccountID;
  FieldCb->SetItemIndex(aItem.Field >= 0 && aItem.Field < FieldCb->ItemCount() ? aItem.Field : -1);
  TextEdt->SetText(aItem.SearchStr);
  DescriptionEdt->SetText(aItem.Description);
  FFolderID = aItem.FolderID;
}

void TFilterEditorFrm::SetFolderArray(const TEmailFolderArray& aFolders) {
  FFolderArray = aFolders;
  BuildTree();
}

void TFilterEditorFrm::BuildTree() {
  FolderTv->SetVisible(false);
  FolderTv->Items().Clear();
  if (!FFolderArray.isEmpty()) {
    TTreeNode* Root = FolderTv->Items().AddChild(nullptr, FAccountName);
    Root->SetData(0);
    Root->SetImageIndex(kAccountImage);
    for (const TEmailFolder& Folder : FFolderArray) {
      if (Folder.accountid != FAccountID || Folder.FldrType != EMAIL_FOLDER_ROOT) continue;
      QSet<int> Visited{Folder.id};
      AddChildren(Root, Folder.id, Visited);
      break;
    }
  }
  std::vector<TTreeNode*> Pending;
  for (int I = 0; I < FolderTv->Items().RootCount(); ++I) Pending.push_back(FolderTv->Items().Root(I));
  while (!Pending.empty()) {
    TTreeNode* Node = Pending.back();
    Pending.pop_back();
    if (Node->HasChildren()) Node->SetExpanded(true);
    for (int I = 0; I < Node->Count(); ++I) Pending.push_back(Node->Item(I));
  }
  FolderTv->SetVisible(true);
  SelectFolder();
}

void TFilterEditorFrm::AddChildren(TTreeNode* aParentNode, int aParentID, QSet<int>& aVisited) {
  for (const TEmailFolder& Folder : FFolderArray) {
    if (Folder.parentid != aParentID) continue;
    TFolderNodeLook Look;
    if (!FolderNodeLook(Folder.FldrType, Look)) continue;
    // A stored tree whose parents loop would otherwise never end.
    if (aVisited.contains(Folder.id)) continue;
    aVisited.insert(Folder.id);
    TTreeNode* Node = FolderTv->Items().AddChild(aParentNode, Look.Slot == 0 ? Folder.name : T(Look.Slot));
    Node->SetData(Folder.id);
    Node->SetImageIndex(Look.Image);
    AddChildren(Node, Folder.id, aVisited);
  }
}

void TFilterEditorFrm::SelectFolder() {
  if (FFolderID <= 0) return;
  // A folder the tree does not offer cannot be confirmed: the rule then waits
  // for a click, as its tree shows no selection.
  const int Wanted = FFolderID;
  FFolderID = -1;
  // Depth first, each node before its children, as the rows run.
  std::vector<TTreeNode*> Pending;
  for (int I = FolderTv->Items().RootCount() - 1; I >= 0; --I) Pending.push_back(FolderTv->Items().Root(I));
  while (!Pending.empty()) {
    TTreeNode* Node = Pending.back();
    Pending.pop_back();
    if (Node->Data() == Wanted) {
      FFolderID = Wanted;
      FolderTv->SetSelected(Node);
      FolderTv->Invalidate();
      return;
    }
    for (int I = Node->Count() - 1; I >= 0; --I) Pending.push_back(Node->Item(I));
  }
}

QString TFilterEditorFrm::FolderStr() const {
  const TTreeNode* Node = FolderTv->Selected();
  return Node != nullptr ? Node->Text() : QString();
}

void TFilterEditorFrm::FormShow(TObject*) { UpdateOkButton(); }

void TFilterEditorFrm::UpdateOkButton() {
  // The search text is taken as typed: blanks are text too.
  OkBtn->SetEnabled(FieldCb->ItemIndex() > 0 && !TextEdt->Text().isEmpty() && !DescriptionEdt->Text().isEmpty() &&
                    FFolderID > 0);
}

void TFilterEditorFrm::FieldCbChange(TObject*) { UpdateOkButton(); }

void TFilterEditorFrm::TextEdtKeyPress(TObject*, QChar& Key) {
  if (Key == QChar(13) || Key == QChar(27)) Key = QChar();
}

void TFilterEditorFrm::FolderTvClick(TObject*) {
  const TTreeNode* Node = FolderTv->Selected();
  FFolderID = Node != nullptr ? static_cast<int>(Node->Data()) : -1;
  UpdateOkButton();
}

void TFilterEditorFrm::OkBtnClick(TObject*) {
  if (!OkBtn->Enabled()) return;
  if (FEditorViewer != nullptr) {
    FEditorViewer->SetSearchField(FieldCb->ItemIndex());
    FEditorViewer->SetSearchText(TextEdt->Text());
    FEditorViewer->SetFolderID(FFolderID);
    FEditorViewer->SetFolderStr(FolderStr());
    FEditorViewer->SetDescription(DescriptionEdt->Text());
    FEditorViewer->SetResultOk(true);
  }
  SetModalResult(mrOk);
  Close();
}

void TFilterEditorFrm::CancelBtnClick(TObject*) {
  SetModalResult(mrCancel);
  Close();
}

TFilterEditorViewer::~TFilterEditorViewer() = default;

bool TFilterEditorViewer::Execute(const TFilterItem& aFilterItem, const TEmailFolderArray& aFolderArray,
                                  const QString& aAccountName, int aAccountID, TCustomForm* aParentForm) {
  FResultOk = false;
  std::unique_ptr<TFilterEditorFrm> Form;
  Form = std::make_unique<TFilterEditorFrm>(Application() ? Application()->MainForm() : nullptr);
  Form->AfterConstruction();
  Form->SetEditorViewer(this);
  FEditorFrm = Form.get();
  Form->UpdateTranslation();
  Form->SetFilterItem(aFilterItem);
  Form->SetAccountName(aAccountName);
  Form->SetFolderArray(aFolderArray);
  Form->SetAccountID(aAccountID);
  Form->SetPopupParent(aParentForm);
  Form->AfterCreation();
  Form->ShowModal();
  FEditorFrm = nullptr;
  return FResultOk;
}

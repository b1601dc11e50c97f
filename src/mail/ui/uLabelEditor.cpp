/*
 * Builds a small modal dialog in code and runs it on a copy of one label rule. Execute creates the
 * form, links form and launcher to each other, passes in the rule and the field names, and calls
 * AfterCreation before ShowModal, so that the picture list is filled by the time FormShow selects
 * the rule's picture. Changes in the controls only switch the OK button; the form's copy of the
 * rule is not written back. OkBtnClick pushes the values into the launcher, and must do so before
 * Close, because FormCloseQuery cuts the link between the two.
 */
#include "mail/ui/uLabelEditor.h"

#include <QImage>
#include <algorithm>
#include <exception>
#include <memory>

#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "mail/ui/uMailUiLog.h"
#include "platform/gfx/ImageCodec.h"
#include "platform/vcl/Application.h"
#include "service/manager/uFlagBitmaps.h"

namespace {

// Translation slots of the form's texts.
constexpr int kCaptionSlot = 1026;
constexpr int kFieldSlot = 86;
constexpr int kTextSlot = 846;
constexpr int kImageSlot = 954;
constexpr int kDescriptionSlot = 88;
constexpr int kOkSlot = 187;
constexpr int kCancelSlot = 186;
// Room above and below the tallest picture in the picture list, at 96 dpi.
constexpr int kImageItemPadding = 4;

// Sits 4 below aTop, so that the 16 high caption is centred beside the 24 high field that
// MakeField puts at the same aTop.
TLabel* MakeLabel(TCustomForm& aForm, int aTop) {
  auto* Label = TComponent::CreateOwned<TLabel>(aForm);
  Label->SetParent(&aForm);
  Label->SetBounds(12, aTop + 4, 90, 16);
  return Label;
}

template <class T>
T* MakeField(TCustomForm& aForm, int aTop) {
  auto* Field = TComponent::CreateOwned<T>(aForm);
  Field->SetParent(&aForm);
  Field->SetBounds(110, aTop, 220, 24);
  return Field;
}

// A new QImage of this size starts with undefined contents, so the loops have to write the full
// width and height. For this format setPixel takes the value as 0xAARRGGBB.
QImage ToQImage(const gfx::TImageData& aPicture) {
  QImage Image(aPicture.Width, aPicture.Height, QImage::Format_ARGB32);
  for (int Y = 0; Y < aPicture.Height; ++Y)
    for (int X = 0; X < aPicture.Width; ++X) Image.setPixel(X, Y, aPicture.Pixel(X, Y));
  return Image;
}

}  // namespace

TLabelEditorFrm::TLabelEditorFrm(TComponent* AOwner) : TChildFormEx(AOwner) {
  ClearArticlesFlagsCfg(FFlagsCfg);
  SetCaption(QStringLiteral("LabelEditorFrm"));
  SetBorderStyle(bsDialog);
  SetBorderIcons(biSystemMenu);
  SetColor(clBtnFace);
  SetBounds(0, 0, 346, 190);
  FieldLbl = MakeLabel(*this, 12);
  FieldCb = MakeField<TComboBox>(*this, 12);
  FieldCb->SetStyle(csDropDownList);
  TextLbl = MakeLabel(*this, 44);
  TextEdt = MakeField<TEdit>(*this, 44);
  ImageLbl = MakeLabel(*this, 76);
  ImageCb = MakeField<TComboBox>(*this, 76);
  ImageCb->SetStyle(csOwnerDrawFixed);
  ImageLst = TComponent::CreateOwned<TImageList>(*this);
  DescriptionLbl = MakeLabel(*this, 108);
  DescriptionEdt = MakeField<TEdit>(*this, 108);
  ButtonPnl = TComponent::CreateOwned<TPanel>(*this);
  ButtonPnl->SetParent(this);
  ButtonPnl->SetShowCaption(false);
  ButtonPnl->SetParentColor(true);
  ButtonPnl->SetHeight(40);
  ButtonPnl->SetAlign(alBottom);
  OkBtn = TComponent::CreateOwned<TButton>(*this);
  OkBtn->SetParent(ButtonPnl);
  OkBtn->SetBounds(88, 8, 80, 25);
  CancelBtn = TComponent::CreateOwned<TButton>(*this);
  CancelBtn->SetParent(ButtonPnl);
  CancelBtn->SetBounds(178, 8, 80, 25);
  // Laid out for 96 dots per inch; the screen may have more.
  if (const int Ppi = GetScreenPixelsPerInch(); Ppi > 0 && Ppi != 96) ChangeScale(Ppi, 96, true);

  // The OK button depends on the four controls together, so they share one handler, which looks at
  // their current state and not at Sender.
  FieldCb->OnChange = [this](TObject* Sender) { FieldCbChange(Sender); };
  TextEdt->OnChange = [this](TObject* Sender) { FieldCbChange(Sender); };
  ImageCb->OnChange = [this](TObject* Sender) { FieldCbChange(Sender); };
  DescriptionEdt->OnChange = [this](TObject* Sender) { FieldCbChange(Sender); };
  TextEdt->OnKeyPress = [this](TObject* Sender, QChar& Key) { TextEdtKeyPress(Sender, Key); };
  DescriptionEdt->OnKeyPress = [this](TObject* Sender, QChar& Key) { TextEdtKeyPress(Sender, Key); };
  ImageCb->OnDrawItem = [this](TWinControl*, int Index, const TRect& Rect, TOwnerDrawState State) {
    ImageCbDrawItem(Index, Rect, State);
  };
  OkBtn->OnClick = [this](TObject* Sender) { OkBtnClick(Sender); };
  CancelBtn->OnClick = [this](TObject* Sender) { CancelBtnClick(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnCloseQuery = [this](TObject* Sender, bool& CanClose) { FormCloseQuery(Sender, CanClose); };
  OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };
}

void TLabelEditorFrm::AfterCreation() {
  TChildFormEx::AfterCreation();
  TDownloadManager* Manager = DownloadManager();
  // Without the manager there are no pictures to offer; the rest of the dialog still works.
  if (Manager == nullptr) return;
  int Tallest = 0;
  for (int I = 0; I < FlagBitmaps(Manager)->FlagBitmapCount(); ++I) {
    const gfx::TImageData* Picture = FlagBitmaps(Manager)->FlagBitmap(I);
    if (Picture == nullptr || Picture->Empty()) continue;
    ImageLst->SetSize(Picture->Width, Picture->Height);
    ImageLst->Add(ToQImage(*Picture));
    // The text is just a blank, as the picture is painted by ImageCbDrawItem. Picture and item are
    // added in pairs, which keeps the item index equal to the index in ImageLst.
    ImageCb->AddItem(QStringLiteral(" "));
    Tallest = std::max(Tallest, Picture->Height);
  }
  // The row height is only ever raised: at 96 dpi a tallest picture of 24 asks for 28, and a combo
  // box whose rows are already 30 high keeps them.
  const int Wanted = Tallest + ScaleToScreen(kImageItemPadding);
  if (ImageCb->ItemHeight() < Wanted) ImageCb->SetItemHeight(Wanted);
}

void TLabelEditorFrm::ImageCbDrawItem(int aIndex, const TRect& aRect, TOwnerDrawState aState) {
  gfx::HDC DC = ImageCb->Canvas().Handle();
  TBrush& Brush = ImageCb->Canvas().Brush();
  // The background is filled before the index is tested, so that an item without a picture, such
  // as index -1 for no selection, is still erased.
  Brush.Color = (aState & odSelected) ? clHighlight : clWindow;
  ImageCb->Canvas().FillRect(aRect);
  if (aIndex < 0 || aIndex >= ImageLst->Count()) return;
  // Centres the picture in the row: in a row 28 high a picture of 16 starts (28 - 16) / 2 = 6
  // below the top.
  const int Top = aRect.Top + (aRect.Bottom - aRect.Top - ImageLst->Height()) / 2;
  ImageLst->Draw(DC, aRect.Left + 4, Top, aIndex);
}

void TLabelEditorFrm::FormShow(TObject*) {
  const TTranslationsEx& Texts = GlobalTranslations();
  SetCaption(Texts.GetItem(kCaptionSlot));
  FieldLbl->SetCaption(Texts.GetItem(kFieldSlot));
  TextLbl->SetCaption(Texts.GetItem(kTextSlot));
  ImageLbl->SetCaption(Texts.GetItem(kImageSlot));
  DescriptionLbl->SetCaption(Texts.GetItem(kDescriptionSlot));
  OkBtn->SetCaption(Texts.GetItem(kOkSlot));
  CancelBtn->SetCaption(Texts.GetItem(kCancelSlot));
  FieldCb->ClearItems();
  for (const QString& Name : FFieldNames) FieldCb->AddItem(Name);
  // Selection goes by position, so the names must be in the list before this line; the same holds
  // for the pictures, which AfterCreation has added.
  FieldCb->SetItemIndex(FFlagsCfg.Field);
  TextEdt->SetText(FFlagsCfg.SearchStr);
  ImageCb->SetItemIndex(FFlagsCfg.ImageIdx);
  DescriptionEdt->SetText(FFlagsCfg.Description);
  // Sets the button's first state here, whether or not filling the controls from code raises their
  // change events.
  UpdateOkButton();
}

// Entry 0 of the field list does not count as a choice, while picture 0 does, hence > 0 for the
// one and >= 0 for the other. With nothing selected both indexes are -1 and the button stays
// disabled.
void TLabelEditorFrm::UpdateOkButton() {
  // Blanks count as text: the rule searches exactly what was typed.
  OkBtn->SetEnabled(FieldCb->ItemIndex() > 0 && !TextEdt->Text().isEmpty() && ImageCb->ItemIndex() >= 0 &&
                    !DescriptionEdt->Text().isEmpty());
}

void TLabelEditorFrm::FieldCbChange(TObject*) { UpdateOkButton(); }

// Swallows Enter (13) and Escape (27) by turning them into the null character, which the edit
// control ignores.
void TLabelEditorFrm::TextEdtKeyPress(TObject*, QChar& Key) {
  if (Key == QChar(13) || Key == QChar(27)) Key = QChar();
}

void TLabelEditorFrm::OkBtnClick(TObject*) {
  // The method is public and can be called without the button, so the rule of UpdateOkButton is
  // checked again here.
  if (!OkBtn->Enabled()) return;
  if (FLabelEditorViewer != nullptr) {
    FLabelEditorViewer->SetSearchField(FieldCb->ItemIndex());
    FLabelEditorViewer->SetSearchText(TextEdt->Text());
    FLabelEditorViewer->SetImageIdx(ImageCb->ItemIndex());
    FLabelEditorViewer->SetDescription(DescriptionEdt->Text());
    FLabelEditorViewer->SetResultOk(true);
  }
  Close();
}

void TLabelEditorFrm::CancelBtnClick(TObject*) { Close(); }

void TLabelEditorFrm::FormCloseQuery(TObject*, bool& CanClose) {
  // Both directions of the link are cleared, so neither side keeps a pointer to the other once the
  // form is closing. After this OkBtnClick would find no launcher and hand over nothing.
  if (FLabelEditorViewer != nullptr) FLabelEditorViewer->SetLabelEditorFrm(nullptr);
  FLabelEditorViewer = nullptr;
  CanClose = true;
}

void TLabelEditorFrm::FormClose(TObject*, TCloseAction& Action) { Action = caFree; }

TLabelEditorViewer::~TLabelEditorViewer() = default;

bool TLabelEditorViewer::Execute(TComponent* aOwner, const TArticlesFlagsCfg& aArticlesFlagsCfg,
                                 const QStringList& aFieldNames) {
  // Cleared first, so that a confirmation from an earlier run cannot be taken for one of this run;
  // only OkBtnClick sets it again.
  FResultOk = false;
  if (aFieldNames.isEmpty()) return false;
  std::unique_ptr<TLabelEditorFrm> Form;
  {
    TComponent* Owner = aOwner != nullptr ? aOwner : (Application() ? Application()->MainForm() : nullptr);
    Form = std::make_unique<TLabelEditorFrm>(Owner);
    Form->AfterConstruction();
    FLabelEditorFrm = Form.get();
    Form->SetLabelEditorViewer(this);
    Form->FieldNames() << aFieldNames;
    Form->SetFlagsCfg(aArticlesFlagsCfg);
    // The cast gives null when the owner is absent or is not a form, and the dialog then has no
    // popup parent.
    Form->SetPopupParent(dynamic_cast<TCustomForm*>(aOwner));
    Form->AfterCreation();
    Form->ShowModal();
  }
  FLabelEditorFrm = nullptr;
  return FResultOk;
}

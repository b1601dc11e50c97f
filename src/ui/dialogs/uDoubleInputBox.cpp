/*
 * Runs a modal dialog with one or two text fields and brings the answer back through the viewer
 * object that launched it. Execute builds the form, copies the viewer's settings into it and
 * blocks in ShowModal. Meanwhile the OK and Cancel handlers write the result straight into the
 * viewer, and Execute returns it once the form has closed. The form therefore needs its viewer set
 * before it is shown.
 */
#include "ui/dialogs/uDoubleInputBox.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "foundation/uDisplayMetrics.h"
#include "foundation/uMessageBoxes.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "ui/controls/uUiLog.h"
#include "ui/dialogs/uDialogControls.h"

namespace {

// Translation slots of the buttons.
constexpr int kOkSlot = 187;
constexpr int kCancelSlot = 186;
// The gap kept between a label and its field, at 96 dots per inch.
constexpr int kLabelGap = 30;
// The layout, at 96 dots per inch.
constexpr int kLabelLeft = 8;
constexpr int kLabelTop = 13;
constexpr int kEditWidth = 226;
constexpr int kButtonWidth = 102;

}  // namespace

TDoubleInputBox::TDoubleInputBox(TComponent* AOwner) : TChildForm(AOwner) {
  SetCaption(QStringLiteral("DoubleInputBox"));
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu);
  SetColor(clBtnFace);
  SetStayOnTop(true);
  SetBounds(0, 0, 332, 118);
  Panel3 = MakeDialogPanel(*this, *this, alTop, 41, TPadding{10, 10, 10, 10});
  Label1 = MakeDialogLabel(*this, *Panel3, kLabelLeft, kLabelTop);
  Label1->SetCaption(QStringLiteral("Label1"));
  Edit1 = MakeDialogEdit(*this, *Panel3, kEditWidth);
  Panel1 = MakeDialogPanel(*this, *this, alBottom, 36, TPadding{40, 5, 40, 6});
  OkBtn = MakeDialogButton(*this, *Panel1, alLeft, kButtonWidth);
  OkBtn->SetCaption(QStringLiteral("Ok"));
  CancelBtn = MakeDialogButton(*this, *Panel1, alRight, kButtonWidth);
  CancelBtn->SetCaption(QStringLiteral("Cancel"));
  // Takes the space left between the top and bottom panels, so the height of 41 passed here does
  // not last.
  Panel2 = MakeDialogPanel(*this, *this, alClient, 41, TPadding{10, 10, 10, 10});
  Label2 = MakeDialogLabel(*this, *Panel2, kLabelLeft, kLabelTop);
  Label2->SetCaption(QStringLiteral("Label2"));
  Edit2 = MakeDialogEdit(*this, *Panel2, kEditWidth);
  // Laid out for 96 dots per inch; the screen may have more.
  if (const int Ppi = GetScreenPixelsPerInch(); Ppi > 0 && Ppi != 96) ChangeScale(Ppi, 96, true);

  // Handlers are attached after the controls are built and scaled, so they never meet a control
  // that is still nullptr.
  Edit1->OnChange = [this](TObject*) { EditChange(Edit1); };
  Edit1->OnKeyDown = [this](TObject*, int&, TShiftState) { EditChange(Edit1); };
  Edit1->OnKeyPress = [this](TObject*, QChar& Key) { EditKeyPress(Key); };
  Edit2->OnChange = [this](TObject*) { EditChange(Edit2); };
  Edit2->OnKeyDown = [this](TObject*, int&, TShiftState) { EditChange(Edit2); };
  Edit2->OnKeyPress = [this](TObject*, QChar& Key) { EditKeyPress(Key); };
  OkBtn->OnClick = [this](TObject* Sender) { OkBtnClick(Sender); };
  CancelBtn->OnClick = [this](TObject* Sender) { CancelBtnClick(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnCloseQuery = [this](TObject* Sender, bool& CanClose) { FormCloseQuery(Sender, CanClose); };
  OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };
}

bool TDoubleInputBox::FieldPasses(TEdit* aEdit) const {
  const TOnCheckValueEvent& Check = aEdit == Edit1 ? OnCheckValue1 : OnCheckValue2;
  if (!Check) return true;
  // Starts false, so a check that leaves its result alone rejects the text.
  bool Result = false;
  // The event takes a non-const sender, while this method is const; the cast only bridges that.
  Check(const_cast<TDoubleInputBox*>(this), aEdit->Text(), Result);
  return Result;
}

void TDoubleInputBox::MakeRoomForLabel(TLabel* aLabel, TEdit* aEdit) {
  const int Gap = ScaleToScreen(kLabelGap);
  // How far the field starts too far left. At 96 dots per inch, a label at 8 that is 120 wide,
  // with its field at 90, gives 8 + 120 + 30 - 90 = 68, so the form grows by 68.
  const int Missing = aLabel->Left() + aLabel->Width() + Gap - aEdit->Left();
  // The fields and Cancel keep to the right edge: a wider form moves them.
  if (Missing > 0) SetClientWidth(ClientWidth() + Missing);
}

void TDoubleInputBox::FormShow(TObject*) {
  // Done on show because the label widths depend on captions that Execute sets after construction.
  MakeRoomForLabel(Label1, Edit1);
  // Without the second panel the form shrinks to the first field and the buttons, leaving no empty
  // band between them.
  if (Panel2->Visible())
    MakeRoomForLabel(Label2, Edit2);
  else
    SetClientHeight(Panel1->Height() + Panel3->Height());
  // Gives OK its first state from the starting texts, before the user has typed anything.
  OkBtn->SetEnabled(FieldPasses(Edit1) && FieldPasses(Edit2));
}

void TDoubleInputBox::EditChange(TEdit* aEdit) {
  const TOnCheckValueEvent& Check = aEdit == Edit1 ? OnCheckValue1 : OnCheckValue2;
  // A field without a check leaves the button as it is.
  if (Check) OkBtn->SetEnabled(FieldPasses(aEdit));
}

void TDoubleInputBox::EditKeyPress(QChar& Key) {
  // Enter and Escape take the same path as the buttons, including their tests for being enabled.
  HandleEnterEscape(Key, [this] { OkBtnClick(OkBtn); }, [this] { CancelBtnClick(CancelBtn); });
}

void TDoubleInputBox::OkBtnClick(TObject*) {
  // Enter in a field calls this directly, so a disabled button has to be tested for here.
  if (!OkBtn->Enabled() || FViewer == nullptr) return;
  // The lengths are checked before anything is handed back: a refused OK
  // leaves the launcher's result as it was.
  const bool LongEnough = Edit1->Text().size() > FViewer->MinLength1() && Edit2->Text().size() > FViewer->MinLength2();
  // The comparison is strict: a minimum of 3 refuses "abc" and accepts "abcd", and 0 demands at
  // least one character. The default INT_MIN accepts an empty text. After a refusal the dialog
  // stays open, with a message only if one was supplied.
  if (!LongEnough) {
    if (!FViewer->ErrorMsg().isEmpty()) ShowErrorMessage(Handle(), QStringLiteral("Error"), FViewer->ErrorMsg());
    return;
  }
  FViewer->SetFormResult(true);
  FViewer->SetResultStr1(Edit1->Text());
  FViewer->SetResultStr2(Edit2->Text());
  Close();
}

void TDoubleInputBox::CancelBtnClick(TObject*) {
  if (!CancelBtn->Enabled()) return;
  if (FViewer) FViewer->SetFormResult(false);
  Close();
}

void TDoubleInputBox::FormCloseQuery(TObject*, bool& CanClose) { CanClose = true; }

void TDoubleInputBox::FormClose(TObject*, TCloseAction& Action) {
  // The viewer's pointer is dropped on closing, so DoubleInputBox() no longer returns a closed
  // form.
  if (FViewer) FViewer->SetDoubleInputBox(nullptr);
  Action = caFree;
}

bool TDoubleInputBoxViewer::Execute(TComponent* aOwner) {
  std::unique_ptr<TDoubleInputBox> Form;
  // Closing by the close box sets no result, so this false is what makes it count as a cancel,
  // even when the viewer is used again after a confirmed run.
  FFormResult = false;
  try {
    // The main form stands in only as owner; the popup parent below comes from aOwner alone and is
    // nullptr when that is no form.
    TComponent* Owner = aOwner != nullptr ? aOwner : (Application() ? Application()->MainForm() : nullptr);
    Form = std::make_unique<TDoubleInputBox>(Owner);
    // Called by hand, since make_unique runs only the constructor.
    Form->AfterConstruction();
    FDoubleInputBox = Form.get();
    Form->SetPopupParent(dynamic_cast<TCustomForm*>(aOwner));
    // Without a viewer OkBtnClick returns at once and could never confirm.
    Form->SetViewer(this);
    Form->Label1->SetCaption(FLabel1);
    Form->Label2->SetCaption(FLabel2);
    Form->SetCaption(FFormCaption);
    Form->Edit1->SetText(FText1);
    Form->Edit2->SetText(FText2);
    Form->OkBtn->SetCaption(GlobalTranslations().GetItem(kOkSlot));
    Form->CancelBtn->SetCaption(GlobalTranslations().GetItem(kCancelSlot));
    // Assigned after the texts, so a change event raised by filling the fields finds no check to
    // run; FormShow makes the first one.
    Form->OnCheckValue1 = OnCheckValue1;
    Form->OnCheckValue2 = OnCheckValue2;
    // INT_MAX stands for no limit, and the edit then keeps its own default.
    if (FMaxLength1 != INT_MAX) Form->Edit1->SetMaxLength(FMaxLength1);
    if (FMaxLength2 != INT_MAX) Form->Edit2->SetMaxLength(FMaxLength2);
    if (!FShowSecondInput) {
      Form->Panel2->SetEnabled(false);
      // FormShow reads this visibility to choose the lower form height.
      Form->Panel2->SetVisible(false);
    }
    // Returns only after the dialog has closed; by then the handlers have stored the result and
    // texts in this viewer.
    Form->ShowModal();
    FDoubleInputBox = nullptr;
    return FFormResult;
  } catch (const std::exception& E) {
    qCWarning(lcUi) << "the input box failed:" << E.what();
  }
  FDoubleInputBox = nullptr;
  // OK may have set this to true before the exception, so it is reset to agree with the returned
  // false.
  FFormResult = false;
  return false;
}

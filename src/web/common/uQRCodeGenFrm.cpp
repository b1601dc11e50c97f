/*
 * Builds a fixed-size dialog in code and shows it for one text at a time. Execute creates the
 * form, fills it through SetText and blocks in ShowModal. The captions are set only when the form
 * shows, from the translations in use at that moment.
 */
#include "web/common/uQRCodeGenFrm.h"

#include <memory>

#include "i18n/uTranslations.h"
#include "platform/gfx/QRCode.h"
#include "platform/vcl/Application.h"
#include "ui/dialogs/uDialogControls.h"

namespace {

constexpr int kCaptionSlot = 1989;
constexpr int kOkSlot = 187;

// The room the symbol gets, at 96 dots per inch.
constexpr int kCodeSide = 300;

QString Slot(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

}  // namespace

TQRCodeGenFrm::TQRCodeGenFrm(TComponent* AOwner) : TChildFormEx(AOwner) {
  SetCaption(QStringLiteral("QRCodeGenFrm"));
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu);
  SetPosition(poScreenCenter);
  SetColor(clWhite);
  SetClientWidth(kCodeSide + 20);
  // The picture ends at 310, the text field runs from 312 to 333, and the 45 high button panel
  // starts at 340 of 385.
  SetClientHeight(kCodeSide + 85);

  ButtonPnl = MakeDialogPanel(*this, *this, alBottom, 45, TPadding{10, 10, 10, 10});
  OkBtn = MakeDialogButton(*this, *ButtonPnl, alRight, 100, 25);
  OkBtn->SetDefault(true);
  // The one button answers both Enter and Esc.
  OkBtn->SetCancel(true);
  OkBtn->SetModalResult(mrOk);
  CodeImg = TComponent::CreateOwned<TImage>(*this);
  CodeImg->SetParent(this);
  CodeImg->SetBounds(10, 10, kCodeSide, kCodeSide);
  CodeImg->SetCenter(true);
  TextEdt = TComponent::CreateOwned<TEdit>(*this);
  TextEdt->SetParent(this);
  TextEdt->SetBounds(10, kCodeSide + 12, kCodeSide, 21);
  TextEdt->SetReadOnly(true);
  TextEdt->SetFont(DialogFont());
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

TQRCodeGenFrm::~TQRCodeGenFrm() = default;

bool TQRCodeGenFrm::SetText(const QString& aText) {
  FText = aText;
  TextEdt->SetText(aText);
  TBitmap Symbol;
  if (!DrawQRCode(aText.toUtf8(), kCodeSide, Symbol)) {
    // Empties the picture, so that the symbol of an earlier text does not stay above the new one.
    CodeImg->Picture().SetSize(0, 0);
    CodeImg->PictureChanged();
    return false;
  }
  CodeImg->SetPicture(Symbol);
  return true;
}

void TQRCodeGenFrm::FormShow(TObject*) {
  SetCaption(Slot(kCaptionSlot));
  OkBtn->SetCaption(Slot(kOkSlot));
  OkBtn->SetFocus();
}

void TQRCodeGenFrmViewer::Execute(TCustomForm* aParentForm, const QString& aText) {
  // The form lives for this call only; FDialog is set back to null before it is destroyed, so
  // Dialog() never returns a dead form.
  auto Form = std::make_unique<TQRCodeGenFrm>(Application() ? Application()->MainForm() : nullptr);
  Form->AfterConstruction();
  FDialog = Form.get();
  Form->SetPopupParent(aParentForm);
  // A text no symbol holds still shows the dialog, with the text and no picture.
  (void)Form->SetText(aText);
  Form->AfterCreation();
  Form->ShowModal();
  FDialog = nullptr;
}

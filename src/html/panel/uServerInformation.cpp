/*
 * Turns a server record into display texts and shows them in a modal, read-only dialog.
 * ShowServerInformation creates the form, copies the record into it and runs it; the show event
 * then fills the captions and fields through the three free text functions. Those functions depend
 * only on the record and the global tables, so they work without a form. The record must be in the
 * form before it is shown, because nothing refreshes the fields afterwards.
 */
#include "html/panel/uServerInformation.h"

#include "foundation/uCertificateTexts.h"
#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uSchemeList.h"
#include "foundation/uURI.h"
#include "i18n/uTranslations.h"
#include "ui/dialogs/uDialogControls.h"

namespace {

constexpr int kCaptionSlot = 639;
constexpr int kSoftwareNameSlot = 640;
constexpr int kResponseSlot = 641;
constexpr int kProtocolSlot = 642;
constexpr int kSecuritySlot = 643;
constexpr int kOkSlot = 187;
constexpr int kUnknownSlot = 637;
constexpr int kVerifiedSlot = 634;
constexpr int kUnverifiedSlot = 635;
constexpr int kUnencryptedSlot = 636;

constexpr int kFieldLeft = 110;
constexpr int kFieldWidth = 300;

QString Slot(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

// The alignment is cleared before the bounds are set, since an aligned control would take its
// place from its parent instead of from these numbers.
TEdit* MakeField(TCustomForm& aForm, TWinControl& aParent, int aTop) {
  TEdit* Edit = MakeDialogEdit(aForm, aParent, kFieldWidth);
  Edit->SetAlign(alNone);
  Edit->SetBounds(kFieldLeft, aTop, kFieldWidth, 21);
  Edit->SetReadOnly(true);
  return Edit;
}

}  // namespace

QString ServerSoftwareText(const TServerInfo& aInfo) {
  // Trimming serves only the test for blank; a name that has text is returned with its own spaces.
  return aInfo.SoftwareName.trimmed().isEmpty() ? Slot(kUnknownSlot) : aInfo.SoftwareName;
}

QString ServerProtocolText(const TServerInfo& aInfo) {
  // Without the scheme list the scheme part stays empty, and a known version still yields its
  // suffix, for example " v1.1".
  QString Text = GlobalSchemeList != nullptr ? GlobalSchemeList->GetNameByScheme(aInfo.Protocol).toUpper() : QString();
  // Only the two versions the record knows; anything else read from outside shows
  // the scheme alone.
  switch (static_cast<int>(aInfo.ProtocolVersion)) {
    case pv1_0: Text += QStringLiteral(" v1.0"); break;
    case pv1_1: Text += QStringLiteral(" v1.1"); break;
    default: break;
  }
  return Text;
}

QStringList ServerSecurityLines(const TServerInfo& aInfo) {
  if (aInfo.Protocol != kSchemeHttps) return {Slot(kUnencryptedSlot)};
  // A chain that was checked is verified only when the check found no fault; the
  // lock of the bar follows the same rule.
  const bool Verified = aInfo.VerifiedCert && aInfo.CertErrorStatus == 0 && aInfo.CertCustomError == 0;
  // The verdict is always the first line of a secure page, so the list is never empty even when no
  // error text follows.
  QStringList Lines{Slot(Verified ? kVerifiedSlot : kUnverifiedSlot)};
  if (aInfo.CertCustomError != 0) Lines.append(GetCertVerifyErrorText(aInfo.CertCustomError));
  // The trust texts are per bit: a status with several bits gets a line for each.
  for (quint32 Bit = 1; Bit != 0; Bit <<= 1) {
    // Bit is unsigned and reaches zero after its 32nd shift, which ends the loop. A status of 5
    // visits bits 1 and 4.
    if ((aInfo.CertErrorStatus & Bit) == 0) continue;
    const QString Text = GetCertTrustErrorText(Bit);
    // A bit that has no text is left out, so no blank line appears for it.
    if (!Text.isEmpty()) Lines.append(Text);
  }
  if (aInfo.CertInfoStatus != 0) {
    const QString Text = GetCertInfoStatusText(aInfo.CertInfoStatus);
    if (!Text.isEmpty()) Lines.append(Text);
  }
  return Lines;
}

TServerInformationFrm::TServerInformationFrm(TComponent* AOwner) : TChildFormEx(AOwner) {
  SetCaption(QStringLiteral("ServerInformationFrm"));
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu);
  SetPosition(poOwnerFormCenter);
  SetColor(clBtnFace);
  // The width is the field's left edge, its width and a margin: 110 + 300 + 20 = 430.
  SetClientWidth(kFieldLeft + kFieldWidth + 20);
  SetClientHeight(235);

  Panel1 = MakeDialogPanel(*this, *this, alBottom, 45, TPadding{10, 10, 10, 10});
  OkBtn = MakeDialogButton(*this, *Panel1, alRight, 100, 25);
  OkBtn->SetDefault(true);
  OkBtn->SetCancel(true);
  // This panel takes what the bottom one leaves: 235 - 45 = 190, enough for the memo that ends at
  // 91 + 85 = 176.
  Panel2 = MakeDialogPanel(*this, *this, alClient, 190, TPadding{10, 10, 10, 0});
  SoftwareNameLbl = MakeDialogLabel(*this, *Panel2, 10, 13);
  SoftwareNameEdt = MakeField(*this, *Panel2, 10);
  ResponseTextLbl = MakeDialogLabel(*this, *Panel2, 10, 40);
  ResponseTextEdt = MakeField(*this, *Panel2, 37);
  ProtocolLbl = MakeDialogLabel(*this, *Panel2, 10, 67);
  ProtocolEdt = MakeField(*this, *Panel2, 64);
  SecurityLbl = MakeDialogLabel(*this, *Panel2, 10, 94);
  SecurityMem = TComponent::CreateOwned<TMemo>(*this);
  SecurityMem->SetParent(Panel2);
  SecurityMem->SetBounds(kFieldLeft, 91, kFieldWidth, 85);
  SecurityMem->SetScrollBars(ssVertical);
  SecurityMem->Font().Assign(DialogFont());

  OkBtn->OnClick = [this](TObject* Sender) { OkBtnClick(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

TServerInformationFrm::~TServerInformationFrm() = default;

void TServerInformationFrm::OkBtnClick(TObject*) { Close(); }

// Captions are looked up at each show rather than in the constructor, so they follow the
// translation table as it is at that moment.
void TServerInformationFrm::FormShow(TObject*) {
  SetCaption(Slot(kCaptionSlot));
  SoftwareNameLbl->SetCaption(Slot(kSoftwareNameSlot));
  ResponseTextLbl->SetCaption(Slot(kResponseSlot));
  ProtocolLbl->SetCaption(Slot(kProtocolSlot));
  SecurityLbl->SetCaption(Slot(kSecuritySlot));
  OkBtn->SetCaption(Slot(kOkSlot));
  SoftwareNameEdt->SetText(ServerSoftwareText(ServerInfo));
  ResponseTextEdt->SetText(ServerInfo.ResponseText);
  ProtocolEdt->SetText(ServerProtocolText(ServerInfo));
  SecurityMem->SetLines(ServerSecurityLines(ServerInfo));
  OkBtn->SetFocus();
}

void ShowServerInformation(TComponent& aOwner, TCustomForm* aPopupParent, const TServerInfo& aInfo) {
  auto* Form = TComponent::CreateOwned<TServerInformationFrm>(aOwner);
  Form->ServerInfo = aInfo;
  Form->SetPopupParent(aPopupParent);
  Form->AfterCreation();
  // ShowModal returns only after the dialog is closed, so the form can be freed right after it.
  Form->ShowModal();
  (void)aOwner.FreeComponent(Form);
}

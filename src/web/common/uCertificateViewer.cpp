#include "web/common/uCertificateViewer.h"

#include <exception>
#include <memory>

#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "ui/controls/uUiLog.h"
#include "ui/dialogs/uDialogControls.h"

namespace {

constexpr int kOkSlot = 187;
constexpr int kIssuerSlot = 1430;
constexpr int kSubjectSlot = 1431;
constexpr int kStartSlot = 1432;
constexpr int kExpirySlot = 1433;

QString Slot(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

QString Line(const QString& aName, const QString& aValue) { return aName + QStringLiteral(": ") + aValue; }

}  // namespace

TCertificateViewerFrm::TCertificateViewerFrm(TComponent* AOwner) : TChildFormEx(AOwner) {
  SetCaption(QStringLiteral("CertificateViewerFrm"));
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu);
  SetPosition(poScreenCenter);
  SetColor(clBtnFace);
  SetClientWidth(520);
  SetClientHeight(300);
  auto* ButtonPnl = MakeDialogPanel(*this, *this, alBottom, 45, TPadding{10, 10, 10, 10});
  CloseBtn = MakeDialogButton(*this, *ButtonPnl, alRight, 115);
  CloseBtn->SetCaption(Slot(kOkSlot));
  CloseBtn->SetDefault(true);
  CloseBtn->SetCancel(true);
  CloseBtn->SetModalResult(mrOk);
  auto* Body = MakeDialogPanel(*this, *this, alClient, 0, TPadding{10, 10, 10, 0});
  DetailsMem = TComponent::CreateOwned<TMemo>(*this);
  DetailsMem->SetParent(Body);
  DetailsMem->SetAlign(alClient);
  DetailsMem->SetWordWrap(false);
  DetailsMem->SetScrollBars(ssBoth);
  DetailsMem->Font().Assign(DialogFont());
  if (const int Ppi = GetScreenPixelsPerInch(); Ppi > 0 && Ppi != 96) ChangeScale(Ppi, 96, true);
  CloseBtn->OnClick = [this](TObject*) { Close(); };
}

QStringList TCertificateViewerFrm::DetailLines(const TCertificateDetails& aDetails) {
  const QString Format = QStringLiteral("yyyy-MM-dd HH:mm:ss 'UTC'");
  QStringList Lines{Line(Slot(kSubjectSlot), aDetails.Subject),
                    Line(Slot(kIssuerSlot), aDetails.Issuer),
                    Line(QStringLiteral("Serial number"), aDetails.SerialNumber),
                    Line(Slot(kStartSlot), aDetails.NotBefore.toString(Format)),
                    Line(Slot(kExpirySlot), aDetails.NotAfter.toString(Format)),
                    Line(QStringLiteral("SHA-256 fingerprint"), aDetails.Sha256Fingerprint),
                    Line(QStringLiteral("Subject alternative names"), aDetails.SubjectAltNames.join(QStringLiteral(", "))),
                    Line(QStringLiteral("Public key"), aDetails.KeyAlgorithm),
                    Line(QStringLiteral("Signature algorithm"), aDetails.SignatureAlgorithm)};
  return Lines;
}

void TCertificateViewerFrm::ShowDetails(const TCertificateDetails& aDetails) {
  SetCaption(aDetails.DisplayName.isEmpty() ? aDetails.Subject : aDetails.DisplayName);
  DetailsMem->SetLines(DetailLines(aDetails));
}

bool ShowCertificate(const QByteArray& aDer, TCustomForm* aOwner, const QString& aNote) {
  TCertificateDetails Details;
  if (!ReadCertificateDetails(aDer, Details)) return false;
  auto Form = std::make_unique<TCertificateViewerFrm>(
      aOwner != nullptr ? aOwner : (Application() ? Application()->MainForm() : nullptr));
  Form->AfterConstruction();
  Form->SetPopupParent(aOwner);
  Form->AfterCreation();
  Form->ShowDetails(Details);
  if (!aNote.isEmpty())
    Form->DetailsMem->SetLines(QStringList{aNote, QString()} + TCertificateViewerFrm::DetailLines(Details));
  Form->ShowModal();
  return true;
}

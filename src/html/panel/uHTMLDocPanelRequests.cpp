// What the documents ask of the panel besides their messages: the native
// controls' sizes they draw their controls at, a file for an upload, the parts of
// the message the panel shows, and the DOM inspector that opens at a node.
#include <QFileInfo>
#include <QLoggingCategory>
#include <exception>

#include "foundation/uDisplayMetrics.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/GdiObjects.h"
#include "html/document/uDocument.h"
#include "html/document/uDocumentInspector.h"
#include "html/document/uEngineMessages.h"
#include "html/panel/uHTMLDocPanel.h"
#include "i18n/uTranslations.h"
#include "platform/win/DialogService.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uImgLibrary.h"

Q_DECLARE_LOGGING_CATEGORY(lcDocPanel)

namespace {

// Engine threads read the sizes while the main thread may measure them again;
// a refused lock answers nothing rather than a torn size.
bool CopySize(TCriticalSectionWrapper& aLock, const TSize& aStored, TSize& aSize) {
  aSize = TSize{};
  const TCSGuard guard(&aLock);
  if (!guard.Entered()) return false;
  aSize = aStored;
  return true;
}

// The icon library's icon of file inputs, and its side.
constexpr int kFileIconIndex = 87;
constexpr int kFileIconSize = 10;

}  // namespace

void THTMLDocPanel::LoadFileIcon() {
  if (GlobalImgLibrary == nullptr) return;
  const bool styled = FDownloadManager != nullptr && !FDownloadManager->DefaultStyle() && AreStylesEnabled();
  const TColor background = styled ? TCustomUxTheme::GetToolBtnBkgColor() : clBtnFace;
  TBitmap icon;
  if (!GlobalImgLibrary->LoadImage(kFileIconIndex, &icon, background, true, kFileIconSize, kFileIconSize) ||
      !icon.Handle())
    return;
  QImage copy = icon.Handle()->Image().convertToFormat(QImage::Format_ARGB32);
  const TCSGuard guard(&FileIconCS);
  if (guard.Entered()) FFileIcon = std::move(copy);
}

bool THTMLDocPanel::CopyFileIcon(QImage& aIcon) const {
  const TCSGuard guard(&FileIconCS);
  if (!guard.Entered() || FFileIcon.isNull()) return false;
  aIcon = FFileIcon;
  return true;
}

void THTMLDocPanel::UpdateControlSizes() {
  TSize scrollBar;
  TSize checkBox;
  TSize radioButton;
  if (AreStylesEnabled()) {
    GetScrollBarSize(scrollBar);
  } else if (const std::shared_ptr<IDialogService> service = DialogService()) {
    // The plain look: a vertical bar's width and a horizontal bar's height.
    scrollBar = TSize{service->SystemMetric(SM_CXVSCROLL), service->SystemMetric(SM_CYHSCROLL)};
  }
  GetCheckBoxSize(checkBox);
  GetRadioButtonSize(radioButton);
  const TCSGuard guard(&SizesCS);
  if (!guard.Entered()) return;
  FScrollBarSize = scrollBar;
  FCheckBoxSize = checkBox;
  FRadioButtonSize = radioButton;
}

bool THTMLDocPanel::CopyScrollBarSize(TSize& aSize) const { return CopySize(SizesCS, FScrollBarSize, aSize); }

bool THTMLDocPanel::CopyCheckBoxSize(TSize& aSize) const { return CopySize(SizesCS, FCheckBoxSize, aSize); }

bool THTMLDocPanel::CopyRadioButtonSize(TSize& aSize) const { return CopySize(SizesCS, FRadioButtonSize, aSize); }

void THTMLDocPanel::SetCIDSource(IDocPanelCIDSource* aSource) {
  const TCSGuard guard(&CIDSourceCS);
  if (guard.Entered()) FCIDSource = aSource;
}

bool THTMLDocPanel::CopyCIDToStream(const QString& aCID, QByteArray& aStream, QString& aContentType) {
  const TCSGuard guard(&CIDSourceCS);
  if (!guard.Entered() || FCIDSource == nullptr) return false;
  return FCIDSource->CopyCIDToStream(aCID, aStream, aContentType);
}

bool THTMLDocPanel::SelectFile(QString& aFileName) {
  aFileName.clear();
  if (!InsideWebTab()) return false;
  const std::shared_ptr<IDialogService> service = DialogService();
  if (!service) return false;
  TFileDialogOptions options;
  options.Filter = GlobalTranslations().GetItem(580) + QStringLiteral("|*.*");
  QString chosen;
  if (!service->ExecuteFileDialog(ExistingHandle(), TFileDialogKind::Open, options, chosen)) return false;
  // Only a file that is there can go with the form.
  if (!QFileInfo(chosen).isFile()) return false;
  aFileName = chosen;
  return true;
}

void THTMLDocPanel::SetDevHelper(std::shared_ptr<IDocPanelDevHelper> aValue) {
  const std::shared_ptr<IDocPanelDevHelper> previous = DevHelper();
  // A window of the old launcher must not outlive its launcher's place here.
  if (previous && previous != aValue) previous->DestroyForm();
  const TCSGuard guard(&DevHelperCS);
  if (guard) FDevHelper = std::move(aValue);
}

std::shared_ptr<IDocPanelDevHelper> THTMLDocPanel::DevHelper() const {
  const TCSGuard guard(&DevHelperCS);
  return guard ? FDevHelper : nullptr;
}

std::shared_ptr<IDocumentInspectorReceiver> THTMLDocPanel::InspectorReceiver() const {
  return std::dynamic_pointer_cast<IDocumentInspectorReceiver>(DevHelper());
}

bool THTMLDocPanel::ShowDevHelper(qint32 aDocID, qint32 aInternalID, qint32 aLineID, float aLeft) {
  // The launcher stays alive for the call even when the panel lets it go.
  const std::shared_ptr<IDocPanelDevHelper> helper = DevHelper();
  if (!helper) return false;
  helper->SetSelectedNodeData(aInternalID, aLineID, aLeft);
  helper->SetDocID(aDocID);
  return true;
}

void THTMLDocPanel::DeselectNode() {
  if (TDocument* document = Document()) document->UnSelectNodes();
}

void THTMLDocPanel::CloseInspector() {
  const std::shared_ptr<IDocPanelDevHelper> helper = DevHelper();
  if (!helper || !helper->FormShowing()) return;
  DeselectNode();
  helper->DestroyForm();
}

void THTMLDocPanel::SendInspectorRequest(qint32 aDocID, int aRequest) {
  SendEWDocMessage(EW_INSPECTOR_REQUEST_MSG, static_cast<win::WPARAM>(aDocID), aRequest, aDocID);
}

bool THTMLDocPanel::CopyInspectorResults(qint32 aDocID, QStringList& aNames, QStringList& aValues) {
  TDocument* document = GetDocument_KnownDocID(aDocID);
  return document != nullptr && document->CopyDOMInspectorResultsToSL(aNames, aValues);
}

#include "uEngineRender.h"

#include <algorithm>
#include <cmath>

#include "DocumentTestHost.h"
#include "RecordingCentral.h"
#include "ScreenFonts.h"
#include "foundation/uTransferRecords.h"
#include "html/document/uDocument.h"
#include "html/document/uDocumentMessages.h"
#include "html/layout/uElement.h"
#include "platform/win/Messages.h"

namespace {
// Tall enough for the pages of a reader's mail and help without a view-port bar, so
// that a first pass finds how tall the page is at the panel's width.
constexpr int kMeasuringHeight = 16384;

TDocParameters PanelParameters(int aWidth, int aHeight) {
  TDocParameters parameters;
  InitDocParameters(parameters);
  parameters.ImageWidth = parameters.DCWidth = aWidth;
  parameters.ImageHeight = parameters.DCHeight = aHeight;
  parameters.DefaultFont = parameters.SerifFamilyFont = parameters.CursiveFamilyFont = QStringLiteral("DejaVu Serif");
  parameters.SansserifFamilyFont = parameters.FantasyFamilyFont = parameters.ShelldlgFont = parameters.Shelldlg2Font =
      QStringLiteral("DejaVu Sans");
  parameters.MonospaceFamilyFont = QStringLiteral("DejaVu Sans Mono");
  return parameters;
}

// How far down the HTML element's children reach, device pixels.
int ContentBottom(const TDocument& aDocument) {
  const TElement* const html = aDocument.HTMLNode();
  if (html == nullptr) return 0;
  float bottom = html->top + html->height;
  for (const TNode* node = html->firstChild(); node != nullptr; node = node->nextSibling())
    if (const auto* const child = dynamic_cast<const TNodeExt*>(node); child != nullptr && !child->Style->FSp_Ignore)
      bottom = std::max(bottom, child->top + child->height);
  return static_cast<int>(std::lround(bottom));
}

// One run of the document in a panel of aWidth x aHeight; aBottom gets how far the
// page reaches down.
QImage RunOnce(const QString& aText, int aWidth, int aHeight, int aTimeoutMs, int& aBottom, QString& aError) {
  TRecordingCentral central;
  TDocumentTestHost host(true, aWidth, aHeight);
  auto document = std::make_unique<TDocument>(PanelParameters(aWidth, aHeight), &central, QString(), &host, 1, 0xFFFF,
                                              aText, 0, QString(), false);
  host.SetDocument(document.get());
  document->CreateThreads();
  QImage picture;
  if (!host.WaitFor(DOC_FINISHED_MSG, 1, static_cast<win::DWORD>(aTimeoutMs))) {
    aError = QStringLiteral("the document did not finish: ") + host.MessageNames().join(u' ');
  } else if (host.CountOf(DOC_ERROR_MSG) != 0) {
    aError = QStringLiteral("the document reported an error");
  } else if (!host.LockBuffer()) {
    aError = QStringLiteral("the panel's buffer stayed locked");
  } else {
    // Without the alpha channel, as the harness paints its pictures.
    picture = host.BackBuffer().convertToFormat(QImage::Format_RGB32);
    host.UnlockBuffer();
    aBottom = ContentBottom(*document);
  }
  // The host must not answer queued drawing messages for a freed document.
  host.SetDocument(nullptr);
  document.reset();
  win::ProcessMessages();
  return picture;
}
}  // namespace

QImage RenderThroughEngine(const QString& aText, const TEngineRenderOptions& aOptions, QString& aError) {
  const TScreenFonts fonts;
  int bottom = 0;
  if (!aOptions.WholePage) return RunOnce(aText, aOptions.Width, aOptions.Height, aOptions.TimeoutMs, bottom, aError);
  // The page's height is only known once it was laid out at the panel's width.
  if (RunOnce(aText, aOptions.Width, kMeasuringHeight, aOptions.TimeoutMs, bottom, aError).isNull()) return {};
  return RunOnce(aText, aOptions.Width, std::max(aOptions.Height, bottom), aOptions.TimeoutMs, bottom, aError);
}

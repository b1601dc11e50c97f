#include "uEngineRender.h"

#include <QDir>
#include <QPainter>
#include <QUrl>
#include <algorithm>
#include <memory>

#include "DocumentTestHost.h"
#include "ScreenFonts.h"
#include "foundation/uTransferRecords.h"
#include "foundation/uURI.h"
#include "html/css/uLayoutNumbers.h"
#include "html/document/uDocument.h"
#include "html/document/uDocumentMessages.h"
#include "html/layout/uElement.h"
#include "platform/win/Messages.h"
#include "uLayoutDump.h"
#include "uPageRender.h"
#include "uPictureCentral.h"

namespace {
// Tall enough for the pages of a reader's mail and help without a view-port bar, so
// that a first pass finds how tall the page is at the panel's width.
constexpr int kMeasuringHeight = 16384;

int Device(float aReference, float aZoom) { return RoundToInteger(aReference * aZoom); }

TDocParameters PanelParameters(const TEngineRenderOptions& aOptions, int aWidth, int aHeight) {
  TDocParameters parameters;
  InitDocParameters(parameters);
  parameters.ImageWidth = parameters.DCWidth = aWidth;
  parameters.ImageHeight = parameters.DCHeight = aHeight;
  parameters.UsedPPI = Device(96.0f, aOptions.Zoom);
  if (aOptions.BoxFont) {
    for (QString* family : {&parameters.DefaultFont, &parameters.SerifFamilyFont, &parameters.SansserifFamilyFont,
                            &parameters.MonospaceFamilyFont, &parameters.CursiveFamilyFont,
                            &parameters.FantasyFamilyFont, &parameters.ShelldlgFont, &parameters.Shelldlg2Font})
      *family = BoxFontFamily();
    return parameters;
  }
  parameters.DefaultFont = parameters.SerifFamilyFont = parameters.CursiveFamilyFont = QStringLiteral("DejaVu Serif");
  parameters.SansserifFamilyFont = parameters.FantasyFamilyFont = parameters.ShelldlgFont = parameters.Shelldlg2Font =
      QStringLiteral("DejaVu Sans");
  parameters.MonospaceFamilyFont = QStringLiteral("DejaVu Sans Mono");
  return parameters;
}

// A buffer that no drawing reached is still as transparent as it was made.
bool NeverPainted(const QImage& aBuffer) {
  for (int y = 0; y < aBuffer.height(); ++y) {
    const auto* const line = reinterpret_cast<const QRgb*>(aBuffer.constScanLine(y));
    for (int x = 0; x < aBuffer.width(); ++x)
      if (qAlpha(line[x]) != 0) return false;
  }
  return true;
}

// The buffer on white and without the alpha channel, as the harness paints its
// pictures.
QImage OnWhite(const QImage& aBuffer) {
  QImage picture(aBuffer.size(), QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.drawImage(0, 0, aBuffer);
  return picture;
}

// One run of the document in a panel of aWidth x aHeight device pixels; aBottom
// gets how far the page reaches down.
QImage RunOnce(const QString& aText, const TEngineRenderOptions& aOptions, int aWidth, int aHeight, float& aBottom,
               QString& aError) {
  TPictureCentral central(QDir(aOptions.PageFolder));
  TDocumentTestHost host(true, aWidth, aHeight);
  // The native controls as a panel without visual styles has them.
  host.CheckBoxSize = host.RadioButtonSize = TSize{13, 13};
  // The text goes to the document's resource as UTF-8: without a character set it
  // would take the system's code page and lose what that lacks.
  auto document = std::make_unique<TDocument>(PanelParameters(aOptions, aWidth, aHeight), &central, QString(), &host,
                                              1, 0xFFFF, aText, 0, QStringLiteral("utf-8"), false);
  // Made transparent, so that a panel nothing was drawn into shows as such.
  host.BackBuffer().fill(Qt::transparent);
  // Relative addresses of the page's pictures and sheets point beside the page.
  if (!aOptions.PageFolder.isEmpty()) {
    TURI base;
    base.SetURI(QUrl::fromLocalFile(QDir(aOptions.PageFolder).absoluteFilePath(QStringLiteral("page.html"))).toString());
    document->SetBaseURI(&base);
  }
  host.SetDocument(document.get());
  document->CreateThreads();
  QImage picture;
  if (!host.WaitFor(DOC_FINISHED_MSG, 1, static_cast<win::DWORD>(aOptions.TimeoutMs))) {
    aError = QStringLiteral("the document did not finish: ") + host.MessageNames().join(u' ');
  } else if (host.CountOf(DOC_ERROR_MSG) != 0) {
    aError = QStringLiteral("the document reported an error");

  } else if (!host.LockBuffer()) {
    aError = QStringLiteral("the panel's buffer stayed locked");
  } else if (NeverPainted(host.BackBuffer())) {
    host.UnlockBuffer();
    aError = QStringLiteral("the document never painted the panel: ") + host.MessageNames().join(u' ');
  } else {
    picture = OnWhite(host.BackBuffer());
    host.UnlockBuffer();
    if (const TElement* const html = document->HTMLNode()) aBottom = static_cast<float>(ContentExtent(*html).height());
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
  const int width = Device(static_cast<float>(aOptions.Width), aOptions.Zoom);
  const int height = Device(static_cast<float>(aOptions.Height), aOptions.Zoom);
  float bottom = 0.0f;
  if (!aOptions.WholePage) return RunOnce(aText, aOptions, width, height, bottom, aError);
  // The page's height is only known once it was laid out at the panel's width.
  if (RunOnce(aText, aOptions, width, kMeasuringHeight, bottom, aError).isNull()) return {};
  return RunOnce(aText, aOptions, width, std::max(height, RoundToInteger(bottom * aOptions.Zoom)), bottom,
                 aError);
}

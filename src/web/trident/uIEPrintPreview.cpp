/*
 * Writes the browser's document into memory and hands it, decoded as UTF-8 and with its title and
 * address, to the dialog service's print preview.
 */
#include "web/trident/uIEPrintPreview.h"

#include <QBuffer>

#include "web/common/uPagePrintPreview.h"
#include "web/trident/uWebBrowserEx2.h"

bool ShowPagePrintPreview(TWebBrowserEx2& aBrowser, win::HWND aOwner) {
  // Asked for first, so that without a service the page is not read.
  const std::shared_ptr<IPagePrintDialogs> Dialogs = PagePrintDialogs();
  if (!Dialogs) return false;
  QByteArray Source;
  QBuffer Stream(&Source);
  if (!Stream.open(QIODevice::WriteOnly) || !aBrowser.SaveToStream(Stream) || Source.isEmpty()) return false;
  return Dialogs->PrintPreview(aOwner, {aBrowser.DocumentTitle(), aBrowser.DocumentURL(), QString::fromUtf8(Source)});
}

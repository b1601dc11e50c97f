// The tab icon a host draws for one of the panel's pages.
#include "foundation/uDisplayMetrics.h"
#include "html/document/uDocument.h"
#include "html/document/uDocumentStatus.h"
#include "html/document/uImageResourceElement.h"
#include "html/panel/uHTMLDocPanel.h"

// True means something was drawn: the page's icon, or whatever aDrawBusy reports for a document
// that is still busy. False leaves the drawing to the caller: the page is unknown, its icon is
// missing or empty, or a busy document came without a callback.
bool THTMLDocPanel::DrawFavIcon(gfx::HDC DestDC, qint32 aPageID, const TRect& aRect, const TRect& aClipRect,
                                const std::function<bool(int aWaitStatus)>& aDrawBusy) const {
  const TDocInfo* entry = FDocHistoryList ? FDocHistoryList->GetDocInfo_PageID(aPageID) : nullptr;
  TDocument* document = entry != nullptr ? entry->Document() : nullptr;
  if (document == nullptr) return false;
  if (document->DocStatus() != DOC_STATUS_IDLE) return aDrawBusy && aDrawBusy(document->FWaitStatus);
  TImageResourceElement* icon = document->FavIcon;
  if (icon == nullptr || icon->Width() <= 0 || icon->Height() <= 0) return false;
  const int ppi = GetScreenPixelsPerInch();
  // The scale is relative to 96 pixels per inch, so 144 gives 1.5; a reading of zero or less falls
  // back to 1.0.
  icon->DrawImage(DestDC, aRect, aClipRect, true, ppi > 0 ? static_cast<float>(ppi) / 96.0f : 1.0f);
  return true;
}

// The meta refresh of a page and the resource timer's interval.
#include <QLoggingCategory>
#include <algorithm>
#include <cmath>

#include "foundation/uEventThread.h"
#include "foundation/uTextHelpers.h"
#include "foundation/uURI.h"
#include "html/document/uDocument.h"
#include "html/dom/uHtmlLog.h"
#include "html/dom/uMETA_Element.h"

namespace {
// The resource timer's interval is taken within these bounds (milliseconds).
constexpr quint32 kMinTimerInterval = 50;
constexpr quint32 kMaxTimerInterval = 2000;
// A refresh delay beyond this (about 24 days) waits as long as this.
constexpr double kMaxRefreshDelayMs = 0x7FFFFFFF;
}  // namespace

bool TDocument::SearchForMetaRefresh(float& aDelay, QString& aURI) const {
  const TElement* const head = HEADNode();
  if (head == nullptr) return false;
  for (const TNode* child = head->firstChild(); child != nullptr; child = child->nextSibling()) {
    const auto* const meta = dynamic_cast<const TMETA_Element*>(child);
    if (meta != nullptr && meta->HasRefreshInfo() && meta->GetRefreshInfo(aDelay, aURI)) return true;
  }
  return false;
}

bool TDocument::RefreshTargetAllowed(const QString& aWritten, QString& aTarget) const {
  aTarget.clear();
  // A message must not navigate the viewer that shows it.
  if (InsideEmailTab() || InsideNNTPTab()) return false;
  const QString written = RemoveQuotes(TrimText(aWritten));
  // No address: the page refreshes itself.
  if (written.isEmpty()) return true;
  TURI target;
  target.SetURI(written);
  if (const TURI* base = GetBaseURI()) target.MergeBaseURI(base);
  if (!target.HasScheme()) return false;
  // A page from the network may only send its viewer on to the network, never to
  // local files or the program's own schemes.
  const bool local = IsFileDocument() || (GetBaseURI() != nullptr && GetBaseURI()->Scheme() == kSchemeFile);
  if (!local && target.Scheme() != kSchemeHttp && target.Scheme() != kSchemeHttps) return false;
  aTarget = target.URI();
  return true;
}

void TDocument::CheckMetaRefresh() {
  FMustCheckMetaRefresh = false;
  float delay = 0.0f;
  QString written;
  FRefreshURI.clear();
  if (!SearchForMetaRefresh(delay, written)) return;
  if (!RefreshTargetAllowed(written, FRefreshURI)) {
    qCInfo(lcHtml).noquote() << "meta refresh not followed:" << written;
    return;
  }
  // Rounded half away from zero; a negative delay refreshes at once.
  const double ms = std::clamp(std::round(static_cast<double>(delay) * 1000.0), 0.0, kMaxRefreshDelayMs);
  if (ms > 0 && FRefreshTimerThread) {
    FRefreshTimerThread->SetInterval(static_cast<quint32>(ms));
    if (FRefreshTimerThread->StartRefreshing()) return;
  }
  (void)SendEWThreadMessage(EVENT_THREAD_REFRESH_MSG, 0, 0);
}

void TDocument::SetTimerInterval(quint32 aValue) {
  if (aValue < kMinTimerInterval || aValue > kMaxTimerInterval || !FTimerThread) return;
  FTimerInterval = aValue;
  FTimerThread->SetInterval(aValue);
}

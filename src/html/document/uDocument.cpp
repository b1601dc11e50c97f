/*
 * Answers which address the document's relative links and cookies belong to, and passes style
 * sheets between threads. The base address is kept twice: as an object for GetBaseURI, which takes
 * no lock, and as a host string that BaseURIHost reads under ResourceElementCS. Imported sheets
 * queue under PendingResourcesCS until TakeURIStyles empties the queue.
 */
#include "html/document/uDocument.h"

#include "foundation/uURI.h"
#include "html/css/uRulePathManager.h"
#include "html/css/uRuleSearchManager.h"
#include "resources/elements/uResourceOwners.h"
#include "resources/elements/uTextResourceElement.h"

// The pointer stays owned by the document or its resource; SetBaseURI frees the former, so don't
// keep it across that call.
const TURI* TDocument::GetBaseURI() const {
  if (FBaseURI) return FBaseURI.get();
  return ResourceElement != nullptr ? ResourceElement->BaseURI() : nullptr;
}

void TDocument::SetBaseURI(const TURI* aURI) {
  std::unique_ptr<TURI> copy;
  if (aURI != nullptr) {
    copy = std::make_unique<TURI>();
    copy->SetURI(aURI->URI());
  }
  // The copy is parsed before locking, so the lock covers just the switch of host and address
  // together.
  const TCSGuard guard(&ResourceElementCS);
  FBaseURIHost = copy ? copy->Host() : QString();
  FBaseURI = std::move(copy);
}

QString TDocument::BaseURIHost() const {
  TTextResourceElement* resource = nullptr;
  {
    const TCSGuard guard(&ResourceElementCS);
    if (!guard) return QString();
    if (!FBaseURIHost.isEmpty()) return FBaseURIHost;
    resource = ResourceElement;
  }
  if (resource != nullptr) {
    if (const TURI* base = resource->BaseURI()) return base->Host();
  }
  // The answer to the document's own text may come before the engine thread kept
  // the element it comes in: its cookies belong to the address asked for.
  TURI requested;
  requested.SetURI(FURI);
  return requested.Host();
}

bool TDocument::AddURIStyle(const QString& aURI, TParentRuleSearchNode* aNode) {
  const TCSGuard guard(&PendingResourcesCS);
  // False also means the lock was refused: the sheet is then not queued.
  if (!guard || aNode == nullptr) return false;
  FPendingResources.AddURIStyle(aURI, aNode);
  return true;
}

QList<QPair<QString, TParentRuleSearchNode*>> TDocument::TakeURIStyles() {
  TURIStyleList styles;
  if (!CopyURIStyles(styles)) return {};
  QList<QPair<QString, TParentRuleSearchNode*>> result;
  for (const auto& style : styles) result.append({style->URI(), style->SearchNode()});
  return result;
}

void TDocument::StylePostProcessing(qint32 aResourceID) {
  if (StopProcessing() || !ContinueParsing()) return;
  FRuleSearchManager->StylePostProcessing(aResourceID, *this);
}

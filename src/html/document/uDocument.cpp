#include "html/document/uDocument.h"

#include "foundation/uURI.h"
#include "html/css/uRulePathManager.h"
#include "html/css/uRuleSearchManager.h"
#include "resources/elements/uResourceOwners.h"
#include "resources/elements/uTextResourceElement.h"

const TURI* TDocument::GetBaseURI() const {
  if (FBaseURI) return FBaseURI.get();
  return ResourceElement != nullptr ? ResourceElement->BaseURI() : nullptr;
}

void TDocument::SetBaseURI(const TURI* aURI) {
  if (aURI == nullptr) {
    FBaseURI.reset();
    return;
  }
  auto copy = std::make_unique<TURI>();
  copy->SetURI(aURI->URI());
  FBaseURI = std::move(copy);
}

bool TDocument::AddURIStyle(const QString& aURI, TParentRuleSearchNode* aNode) {
  const TCSGuard guard(&PendingResourcesCS);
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

#include "html/document/uDocument.h"

#include "foundation/uURI.h"
#include "html/css/uRulePathManager.h"
#include "html/css/uRuleSearchManager.h"
#include "resources/elements/uResourceOwners.h"
#include "resources/elements/uTextResourceElement.h"

TDocument::TDocument()
    : TDocumentProcessor(nullptr, QString()),
      FRuleSearchManager(std::make_unique<TRuleSearchManager>(this)),
      FRulePathManager(std::make_unique<TRulePathManager>()) {}

TDocument::~TDocument() = default;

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
  const TCSGuard guard(&FURIStylesCS);
  if (!guard || aNode == nullptr) return false;
  FURIStyles.append({aURI, aNode});
  return true;
}

QList<QPair<QString, TParentRuleSearchNode*>> TDocument::TakeURIStyles() {
  const TCSGuard guard(&FURIStylesCS);
  if (!guard) return {};
  return std::exchange(FURIStyles, {});
}

bool TDocument::StopProcessing() const {
  const auto* owner = dynamic_cast<const IResourceDocument*>(this);
  return owner != nullptr && owner->Stopping();
}

void TDocument::StylePostProcessing(qint32 aResourceID) {
  if (StopProcessing() || !ContinueParsing()) return;
  FRuleSearchManager->StylePostProcessing(aResourceID, *this);
}

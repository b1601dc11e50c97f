#include "resources/elements/uResourceElement.h"

#include <QUrl>

void TResourceElement::SetURI(const TURI* aURI) {
  if (aURI == nullptr) return;
  auto New = std::make_unique<TURI>();
  New->SetURI(aURI->URI());
  New->SetRawPath(aURI->RawPath());
  SecureProtocol = New->Scheme() == kSchemeHttps;
  FURI = std::move(New);
}

void TResourceElement::SetURI(const QString& aURI) {
  TURI Parsed;
  Parsed.SetURI(aURI);
  SetURI(&Parsed);
}

bool TResourceElement::SetRedirectedURI(const QString& aRedirectedURI) {
  auto Target = std::make_unique<TURI>();
  Target->SetURI(aRedirectedURI);
  // Relative targets resolve against the requested address, never against an
  // earlier redirect target.
  if (FURI) Target->MergeBaseURI(FURI.get());
  if ((Target->Scheme() != kSchemeHttp && Target->Scheme() != kSchemeHttps) || !Target->HasHost()) return false;
  TCSGuard Guard(&AddressCS);
  FRedirectedURI = std::move(Target);
  Redirected = true;
  ++FRedirectCount;
  return true;
}

bool TResourceElement::RecursiveURI(const QString& aURI) {
  TURI Target;
  Target.SetURI(aURI);
  if (FURI) Target.MergeBaseURI(FURI.get());
  const QString Resolved = Target.URI();
  TCSGuard Guard(&OwnerInfoListCS);
  if (!Guard) return false;
  for (auto It = OwnerInfoList.rbegin(); It != OwnerInfoList.rend(); ++It) {
    const IResourceDocument* Doc = (*It)->Document();
    if (Doc != nullptr && Doc->RecursiveParentURI(Resolved)) return true;
  }
  return false;
}

const TURI* TResourceElement::BaseURI() const {
  if (Redirected && FRedirectedURI) return FRedirectedURI.get();
  return FURI.get();
}

QString TResourceElement::BaseURIStr() const {
  const TURI* Base = BaseURI();
  return Base ? Base->URI() : QString();
}

QString TResourceElement::Host() const {
  const TURI* Base = BaseURI();
  return Base ? Base->Host() : QString();
}

QString TResourceElement::DecodedBaseURIStr() const {
  const TURI* Base = BaseURI();
  return Base ? QUrl::fromPercentEncoding(Base->URI().toUtf8()) : QString();
}

qint32 TResourceElement::Scheme() const {
  const TURI* Base = BaseURI();
  return Base ? Base->Scheme() : 0;
}

#include "web/chromium/uCEFBrowserParts.h"

#include <QString>

#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/component/ui/uCEFLinkedWindowParent.h"

TCEFBrowserParts MakeCEFBrowserParts(TComponent& aOwner, TWinControl& aParent, quint32 aBrowserID, int aTabOrder) {
  TCEFBrowserParts Parts;
  Parts.Browser = TComponent::CreateOwned<TChromium>(aOwner);
  Parts.Browser->SetName(QStringLiteral("WebBrowser") + QString::number(aBrowserID));
  Parts.Container = TComponent::CreateOwned<TCEFLinkedWindowParent>(aOwner);
  Parts.Container->SetParent(&aParent);
  Parts.Container->SetAlign(alClient);
  Parts.Container->SetTabStop(true);
  Parts.Container->SetTabOrder(aTabOrder);
  Parts.Container->SetDoubleBuffered(false);
  Parts.Container->SetColor(clWhite);
  Parts.Container->SetChromium(Parts.Browser);
  return Parts;
}

TCefWindowInfoLinkValue* MakeCEFPageClient(TChromium* aBrowser, TCEFLinkedWindowParent* aContainer,
                                           ICefWindowInfoLink& aWindowInfo, std::shared_ptr<ICefClientLink>& aClient) {
  auto* Info = dynamic_cast<TCefWindowInfoLinkValue*>(&aWindowInfo);
  if (Info == nullptr || aBrowser == nullptr || aContainer == nullptr || !aContainer->HandleAllocated())
    return nullptr;
  TRefPtr<ICefClient> Client;
  if (!aBrowser->CreateClientHandler(Client, false) || !Client) return nullptr;
  aClient = std::make_shared<TCefClientLinkValue>(std::move(Client));
  return Info;
}

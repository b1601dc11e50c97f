#pragma once
// The parts a Chromium tab or popup makes its page's browser from: the
// browser component and the container its window goes into, and the runtime
// client a page's popup gets for a browser made in that container.
#include <QtGlobal>
#include <memory>

#include "web/chromium/uCEFLinkValues.h"

class TCEFLinkedWindowParent;
class TChromium;
class TComponent;
class TWinControl;

struct TCEFBrowserParts {
  TChromium* Browser = nullptr;
  TCEFLinkedWindowParent* Container = nullptr;
};
// The component, named by aBrowserID, and its white container filling aParent
// at aTabOrder, both owned by aOwner.
[[nodiscard]] TCEFBrowserParts MakeCEFBrowserParts(TComponent& aOwner, TWinControl& aParent, quint32 aBrowserID,
                                                   int aTabOrder);
// The client for the page's new browser, and the runtime's window information
// to fill; nullptr when the information is not ours, the container has no
// window yet or the component refuses (it serves one page only).
[[nodiscard]] TCefWindowInfoLinkValue* MakeCEFPageClient(TChromium* aBrowser, TCEFLinkedWindowParent* aContainer,
                                                         ICefWindowInfoLink& aWindowInfo,
                                                         std::shared_ptr<ICefClientLink>& aClient);

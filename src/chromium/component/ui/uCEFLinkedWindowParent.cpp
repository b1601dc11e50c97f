/*
 * Keeps the link to the component from dangling: whichever side goes first, the other forgets it.
 */
#include "chromium/component/ui/uCEFLinkedWindowParent.h"

#include "chromium/component/ui/uCEFChromium.h"

TCEFLinkedWindowParent::~TCEFLinkedWindowParent() {
  if (FChromium != nullptr) FChromium->RemoveFreeNotification(this);
}

void TCEFLinkedWindowParent::SetChromium(TChromium* aValue) {
  if (aValue == FChromium) return;
  // The old component must drop its notification, or its end would clear the link to the new one.
  if (FChromium != nullptr) FChromium->RemoveFreeNotification(this);
  FChromium = aValue;
  if (FChromium != nullptr) FChromium->FreeNotification(this, [this] { FChromium = nullptr; });
}

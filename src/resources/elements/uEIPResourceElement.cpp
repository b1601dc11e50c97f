#include "resources/elements/uEIPResourceElement.h"

TEIPResourceElement::TEIPResourceElement(quint32 aID) : TTextResourceElement(aID) {
  RsltCompMsg = WEB_EXTERNAL_IP_INFO;
  SaveResults = true;
}

void TEIPResourceElement::OwnerSetCompleted() {
  TTextResourceElement::OwnerSetCompleted();
  if (ExternalIPMgrObj != nullptr) ExternalIPMgrObj->ExternalIP_SendRemoveResource(ID());
}

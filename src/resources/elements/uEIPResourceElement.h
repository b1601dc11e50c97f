#pragma once
// The question for the computer's external address that a web panel asks when the
// user clicks the connection indicator of its status bar: a text answer that the
// panel gets as its resource information, with WEB_EXTERNAL_IP_INFO and the status,
// after which the element asks to be removed.
#include "resources/elements/uTextResourceElement.h"

// Posted to the asking panel: WPARAM the resource ID, LPARAM its page ID shifted
// left by 8 with the element's status in the low byte (3 = completed).
constexpr win::UINT WEB_EXTERNAL_IP_INFO = 33840;

// The central service object as the element sees it.
class IExternalIPManager {
 public:
  virtual ~IExternalIPManager() = default;
  // Has the element taken out of the service object's lists and freed on the main
  // thread.
  virtual void ExternalIP_SendRemoveResource(qint32 aResourceID) = 0;
};

class TEIPResourceElement final : public TTextResourceElement {
 public:
  explicit TEIPResourceElement(quint32 aID);

  bool IsText() const override { return false; }
  bool GetIsEIP() const override { return true; }
  qint32 ResourceType() const override { return 20; }
  // The panel owners hear of the answer, then the element asks for its removal;
  // a failed fetch is answered the same way.
  void OwnerSetCompleted() override;

  // Set by the creator.
  IExternalIPManager* ExternalIPMgrObj = nullptr;
};

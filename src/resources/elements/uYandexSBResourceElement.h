#pragma once
// One safe-browsing look-up: the service answers 204 for an address it does not
// list and 200 for one it does. The body is not read; any 200 answer counts as a
// threat. Only the job scheduler owns it.
#include "resources/elements/uSafeBrowsingResourceElement.h"

class TYandexSBResourceElement : public TSafeBrowsingResourceElement {
 public:
  explicit TYandexSBResourceElement(quint32 aID) : TSafeBrowsingResourceElement(aID) {}

  bool IsYandexSB() const override { return true; }
  // Not the generic look-up kind, whose answers are parsed.
  bool IsSafeBrowsing() const override { return false; }
  qint32 ResourceType() const override { return 22; }
  // Plain text or HTML only.
  bool GetIsExpectedContentType() const override;
  void ProcessElement() override;
  // Judges the answer: status 3 with the verdict, or 6; tells nobody.
  void ProcessElementNoInc();
  // Only thread owners hear of it (RESOURCE_FINISHED_JOB_MSG).
  void OwnerSetCompleted() override;
  // The text kind's description with the service key left out of the address.
  QString GetInfoString() override;
};

#pragma once
// The common base of the safe-browsing look-ups: a text element that carries the
// address under suspicion and whether the service named a threat for it. The
// central service object reads both from a finished look-up by its resource id.
#include <QString>

#include "resources/elements/uTextResourceElement.h"

class TSafeBrowsingResourceElement : public TTextResourceElement {
 public:
  explicit TSafeBrowsingResourceElement(quint32 aID) : TTextResourceElement(aID) {}

  bool IsText() const override { return false; }
  bool IsSafeBrowsing() const override { return true; }
  qint32 ResourceType() const override { return 21; }

  QString SuspiciousURL;
  // Set at the first matching threat, never cleared by the element.
  bool ThreatFound = false;
};

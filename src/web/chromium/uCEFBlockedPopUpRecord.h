#pragma once
// The address of the page's popup a Chromium tab's or popup's blocker stopped
// last, kept for the warning that offers to open it anyway. The runtime's
// threads and the main thread reach it; its own critical section guards it
// and nothing else, and is never held while another lock is taken.
#include <QString>
#include <memory>

#include "foundation/uCriticalSectionWrapper.h"

class TCEFBlockedPopUpRecord {
 public:
  // Until Open and after Close every call is refused: empty or false.
  void Open();
  // A caller waiting for the section is refused; the address goes.
  void Close();
  [[nodiscard]] QString Address() const;
  void SetAddress(const QString& aURL);
  // Whether the address kept is aURL (not empty); either way it is forgotten.
  [[nodiscard]] bool CheckAndForget(const QString& aURL);

 private:
  std::unique_ptr<TCriticalSectionWrapper> FSection;
  QString FAddress;  // FSection
};

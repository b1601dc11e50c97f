#include "web/chromium/uCEFBlockedPopUpRecord.h"

void TCEFBlockedPopUpRecord::Open() {
  if (!FSection) FSection = std::make_unique<TCriticalSectionWrapper>();
}

void TCEFBlockedPopUpRecord::Close() {
  if (std::unique_ptr<TCriticalSectionWrapper> Section = std::move(FSection)) {
    Section->MarkDestroyed();
    FAddress.clear();
  }
}

QString TCEFBlockedPopUpRecord::Address() const {
  TCSGuard Guard(FSection.get());
  return Guard ? FAddress : QString();
}

void TCEFBlockedPopUpRecord::SetAddress(const QString& aURL) {
  TCSGuard Guard(FSection.get());
  if (Guard) FAddress = aURL;
}

bool TCEFBlockedPopUpRecord::CheckAndForget(const QString& aURL) {
  TCSGuard Guard(FSection.get());
  if (!Guard) return false;
  const bool Same = !FAddress.isEmpty() && FAddress == aURL;
  FAddress.clear();
  return Same;
}

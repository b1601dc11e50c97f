/*
 * Keeps the type of the current document behind one lock, where a reset lets a single later set
 * through and both questions answer false when the lock cannot be had.
 */
#include "web/common/uMainContentType.h"

#include "foundation/uContentType.h"
#include "foundation/uCriticalSectionWrapper.h"

TMainContentType::TMainContentType()
    : FCS(std::make_unique<TCriticalSectionWrapper>()), FType(std::make_unique<TContentType>()) {}

TMainContentType::~TMainContentType() { FCS->MarkDestroyed(); }

void TMainContentType::Reset() {
  TCSGuard Guard(FCS.get());
  if (!Guard) return;
  FType->Initialize();
  // Starts false in the constructor, so Set refuses a type until the first reset has run.
  FUpdate = true;
}

bool TMainContentType::Set(const QString& aContentType) {
  TCSGuard Guard(FCS.get());
  if (!Guard || !FUpdate) return false;
  FType->SetAsString(aContentType);
  FUpdate = false;
  return true;
}

bool TMainContentType::IsHTML() {
  TCSGuard Guard(FCS.get());
  return Guard && FType->HTMLMIMEType();
}

bool TMainContentType::IsValid() {
  TCSGuard Guard(FCS.get());
  if (!Guard) return false;
  const TContentType& Type = *FType;
  return Type.HTMLMIMEType() || Type.XHTMLMIMEType() || Type.PDFMIMEType() || Type.PlainTextMIMEType() ||
         Type.ImageMIMEType() || Type.AudioMIMEType() || Type.VideoMIMEType();
}

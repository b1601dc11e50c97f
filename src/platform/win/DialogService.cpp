/*
 * Keeps the process's one installed dialog service behind a mutex and answers a few questions
 * about the screen and its styles through it. Each question first takes its own shared_ptr copy,
 * so the lock covers only that copy, and the service cannot be destroyed mid-call when another
 * thread installs a new one. Without a service each question falls back to a fixed answer.
 */
#include "platform/win/DialogService.h"

#include <mutex>

#include "platform/win/HostVersion.h"

namespace {

// The size everything is designed at; what a process without a screen assumes.
constexpr int kDefaultPixelsPerInch = 96;

struct TServiceSlot {
  std::mutex Lock;  // guards Service
  std::shared_ptr<IDialogService> Service;
};

// Built at first use, so a static initialiser in another source file can already install or ask
// for a service.
TServiceSlot& Slot() {
  static TServiceSlot S;
  return S;
}

}  // namespace

std::shared_ptr<IDialogService> DialogService() {
  TServiceSlot& S = Slot();
  const std::lock_guard<std::mutex> Guard(S.Lock);
  return S.Service;
}

void SetDialogService(std::shared_ptr<IDialogService> aService) {
  TServiceSlot& S = Slot();
  std::shared_ptr<IDialogService> Old;
  {
    const std::lock_guard<std::mutex> Guard(S.Lock);
    Old = std::move(S.Service);
    S.Service = std::move(aService);
  }
  // The old service is released outside the lock: its destructor may be long.
}

bool win::IsAppThemed() {
  if (!VerifyVersionInfo(6, 0, 0)) return false;
  const std::shared_ptr<IDialogService> Service = DialogService();
  return Service && Service->StylesEnabled();
}

int win::ScreenLogPixelsY() {
  const std::shared_ptr<IDialogService> Service = DialogService();
  return Service ? Service->ScreenPixelsPerInch() : kDefaultPixelsPerInch;
}

unsigned win::GetCaretBlinkTime() {
  constexpr unsigned kDefaultCaretBlinkTime = 530;
  const std::shared_ptr<IDialogService> Service = DialogService();
  // Zero and negative answers both end at 530: the sign is tested before the cast, which would
  // turn -1 into a huge unsigned value.
  const int Time = Service ? Service->CaretBlinkTime() : 0;
  return Time > 0 ? static_cast<unsigned>(Time) : kDefaultCaretBlinkTime;
}

TSize win::ScrollBarSize() {
  const std::shared_ptr<IDialogService> Service = DialogService();
  if (!Service) return TSize{};
  if (!IsAppThemed()) return TSize{Service->SystemMetric(SM_CXHSCROLL), Service->SystemMetric(SM_CYHSCROLL)};
  // One side of the size: a thumb drawn 17 by 30 gives 17 when aWidth is true. A themed metric of
  // 0 means unknown and falls through to the system's.
  const auto Side = [&](TThemedElement aThumb, bool aWidth, int aIndex) {
    TSize Thumb;
    if (Service->ThemedElementSize(aThumb, Thumb)) return aWidth ? Thumb.cx : Thumb.cy;
    const int Themed = Service->ThemedSystemSize(aIndex);
    return Themed != 0 ? Themed : Service->SystemMetric(aIndex);
  };
  return TSize{Side(TThemedElement::tsThumbBtnVertNormal, true, SM_CXVSCROLL),
               Side(TThemedElement::tsThumbBtnHorzNormal, false, SM_CYHSCROLL)};
}

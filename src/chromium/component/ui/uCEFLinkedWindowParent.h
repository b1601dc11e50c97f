#pragma once
// The host control the program links to its browser component through Chromium;
// the link is cleared when the component goes first.
#include "chromium/component/ui/uCEFLinkedWinControlBase.h"

class TCEFLinkedWindowParent : public TCEFLinkedWinControlBase {
 public:
  explicit TCEFLinkedWindowParent(TComponent* AOwner) : TCEFLinkedWinControlBase(AOwner) {}
  ~TCEFLinkedWindowParent() override;

  [[nodiscard]] TChromium* Chromium() const { return FChromium; }
  void SetChromium(TChromium* aValue);

 protected:
  [[nodiscard]] TChromium* GetChromium() const override { return FChromium; }

 private:
  TChromium* FChromium = nullptr;  // not owned
};

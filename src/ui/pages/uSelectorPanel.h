#pragma once
// The new-tab selector: one button per kind of tab, in two columns of five,
// centred on a white panel. A left click opens a tab of the button's kind in
// place of the selector.
//
// Main thread only.
#include <array>

#include "ui/pages/uTabContentsPanel.h"

class TPanel;
class TSpeedButton;

class TSelectorPanel final : public TTabContentsPanel {
 public:
  explicit TSelectorPanel(TComponent* AOwner);

  // The buttons in order: column 1 top to bottom, then column 2.
  static constexpr int kButtonCount = 10;
  TSpeedButton* Button(int aIndex) const { return FButtons.at(static_cast<size_t>(aIndex)); }
  TPanel* ButtonPanel() const { return FButtonPnl; }
  // Centres the button block in the white panel (a negative offset when the
  // window is narrower than the block).
  void CenterButtons();

  void UpdateTranslation() override;
  void SetFocusedComponent() override;

 protected:
  void CreateObjects() override;
  void LoadStatusImages() override;

 private:
  void ButtonMouseUp(TObject* aSender, TMouseButton aButton);

  TPanel* FPanel = nullptr;      // owned as a component
  TPanel* FButtonPnl = nullptr;  // owned as a component
  std::array<TSpeedButton*, kButtonCount> FButtons{};
};

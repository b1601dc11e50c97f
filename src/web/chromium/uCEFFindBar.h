#pragma once
// The find bar of a Chromium tab or popup as built and laid out: a label, the
// box with its history, the result label, previous and next, the two layout
// buttons (one always down) and close, laid out from the right at the holder's
// screen scale, and docked above or below the browser's container. Enter in the
// box keeps its text in the history, Escape clicks close. The controls belong
// to the holder; the searching itself stays the holder's.
#include <functional>

#include "platform/vcl/Controls.h"

class TComboBox;
class TDownloadManager;
class TLabel;
class TPanel;
class TSpeedButton;
struct TCefFindResult;

class TCEFFindBar {
 public:
  enum TButton { Close, LayoutTop, LayoutBottom, Next, Previous, ButtonCount };
  struct TActions {
    TNotifyEvent Close, LayoutTop, LayoutBottom, Next, Previous, Changed;
  };
  // Builds the hidden bar at the bottom of aParent, its controls owned by
  // aOwner and sized by aScale; aAtTop puts its top layout button down. Once only.
  void Build(TComponent& aOwner, TWinControl& aParent, std::function<int(int)> aScale, TActions aActions,
             bool aAtTop);
  [[nodiscard]] TPanel* Panel() const { return FPanel; }
  [[nodiscard]] TComboBox* Box() const { return FBox; }
  [[nodiscard]] TLabel* InfoLabel() const { return FInfo; }
  [[nodiscard]] TSpeedButton* Button(int aButton) const;
  [[nodiscard]] bool Visible() const;
  // Above (aAtTop) or below aBrowser, sharing the rows the two take together;
  // the bar in its place already stays where it is. aLeft and aWidth are the bar's.
  void Dock(TWinControl& aBrowser, bool aAtTop, int aLeft, int aWidth) const;
  void Hide() const;
  // The box's trimmed text joins the history unless empty or there in any case.
  void AddToHistory() const;
  void ShowResult(const TCefFindResult& aResult) const;
  // The label's caption and the buttons' hints in the program's language.
  void Translate() const;
  // The buttons' pictures in the style aManager's settings choose.
  void LoadImages(TDownloadManager* aManager) const;

 private:
  void Resize() const;

  std::function<int(int)> FScale;
  TPanel* FPanel = nullptr;
  TLabel* FLabel = nullptr;
  TLabel* FInfo = nullptr;
  TComboBox* FBox = nullptr;
  TSpeedButton* FButtons[ButtonCount] = {};
};

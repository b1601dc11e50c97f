#pragma once
// The small builders the tab panels make their controls with: a control owned by
// the panel on a parent, the bar that holds a row of buttons, a plain panel, the
// row of flat tool buttons, the buttons' glyphs, and the two look-ups a tree of
// folders needs (a node by its picture, the control a drop came from).
#include <functional>
#include <span>
#include <utility>

#include "platform/gfx/Colors.h"
#include "platform/vcl/Controls.h"

class TGripSplitter;
class TImageList;
class TObject;
class TPanel;
class TPanelEx;
class TSpeedButton;
class TTreeNode;

template <class T>
T* Make(TComponent& aOwner, TWinControl* aParent) {
  auto* Control = TComponent::CreateOwned<T>(aOwner);
  Control->SetParent(aParent);
  return Control;
}

// The tab panels' bars and buttons, at 96 pixels per inch.
constexpr int kPanelBarHeight = 28;
constexpr int kPanelStatusBarHeight = 22;
constexpr int kPanelButtonWidth = 23;
constexpr int kPanelButtonHeight = 22;
constexpr int kPanelButtonLeft = 6;
constexpr int kPanelButtonTop = 3;
constexpr int kPanelButtonStep = 3;

// A double-buffered status bar of the button face colour along the parent's bottom.
template <class T>
T* MakeStatusBar(TComponent& aOwner, TWinControl* aParent, int aHeight) {
  auto* Bar = Make<T>(aOwner, aParent);
  Bar->SetAlign(alBottom);
  Bar->SetHeight(aHeight);
  Bar->SetColor(clBtnFace);
  Bar->SetDoubleBuffered(true);
  Bar->SetTabStop(false);
  return Bar;
}
// A splitter with a grip of five dots on the button face; it takes no focus.
TGripSplitter* MakeGripSplitter(TComponent& aOwner, TWinControl* aParent);
// A double-buffered bar of the button face colour along the parent's top.
TPanel* MakeBar(TComponent& aOwner, TWinControl* aParent, int aHeight);
// A panel that paints nothing of its own and takes no focus.
TPanelEx* MakePanelEx(TComponent& aOwner, TWinControl* aParent, TAlign aAlign, TColor aColor);

// Flat buttons with hints in a row along aBar, one for each slot of aButtons, at the
// panels' place and size scaled by aScaled; disabled until the panel's refresh
// knows what they may do. aMouseMove runs when the mouse moves over any of them.
void MakeToolButtonRow(TComponent& aOwner, TWinControl* aBar, std::span<TSpeedButton*> aButtons,
                       const std::function<int(int)>& aScaled, const std::function<void()>& aMouseMove);

// The tool buttons' colour behind their glyphs: the style's when the program is
// styled, else the button face.
TColor ToolButtonBkgColor(bool aStyled);
// The list rows' colour behind their pictures: the style's when styled, else white.
TColor ListItemBkgColor(bool aStyled);
// Each button (a null one is passed over) takes the glyph of its icon number, aSize
// pixels square on aBkgColor; nothing without the icon library.
void LoadButtonGlyphs(std::span<const std::pair<TSpeedButton*, int>> aGlyphs, TColor aBkgColor, int aSize);
// The image list (none: nothing) holds the icons in that order afterwards.
void LoadImageListIcons(TImageList* aList, std::span<const int> aIcons, int aSize);

// The first node with that image, depth first from aNode; nullptr for none.
TTreeNode* FindNodeByImage(TTreeNode* aNode, int aImage);
// Drops name the control they came from through their drag object.
const TObject* DragSourceControl(const TObject* aSource);

#include "ui/controls/uPanelBuilders.h"

#include "platform/vcl/Buttons.h"
#include "platform/vcl/DragDrop.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/ListControls.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uGripSplitter.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uPanelEx.h"

TGripSplitter* MakeGripSplitter(TComponent& aOwner, TWinControl* aParent) {
  auto* Splitter = Make<TGripSplitter>(aOwner, aParent);
  Splitter->SetDots(5);
  Splitter->SetBkgColor(clBtnFace);
  Splitter->SetTabStop(false);
  return Splitter;
}

TPanel* MakeBar(TComponent& aOwner, TWinControl* aParent, int aHeight) {
  auto* Panel = Make<TPanel>(aOwner, aParent);
  Panel->SetAlign(alTop);
  Panel->SetHeight(aHeight);
  Panel->SetShowCaption(false);
  Panel->SetColor(clBtnFace);
  Panel->SetTabStop(false);
  Panel->SetDoubleBuffered(true);
  return Panel;
}

TPanelEx* MakePanelEx(TComponent& aOwner, TWinControl* aParent, TAlign aAlign, TColor aColor) {
  auto* Panel = Make<TPanelEx>(aOwner, aParent);
  Panel->SetAlign(aAlign);
  Panel->SetColor(aColor);
  Panel->SetSkipPaint(true);
  Panel->SetTabStop(false);
  return Panel;
}

void MakeToolButtonRow(TComponent& aOwner, TWinControl* aBar, std::span<TSpeedButton*> aButtons,
                       const std::function<int(int)>& aScaled, const std::function<void()>& aMouseMove) {
  int Left = aScaled(kPanelButtonLeft);
  for (TSpeedButton*& Slot : aButtons) {
    auto* Button = Make<TSpeedButton>(aOwner, aBar);
    Button->SetBounds(Left, aScaled(kPanelButtonTop), aScaled(kPanelButtonWidth), aScaled(kPanelButtonHeight));
    Button->SetFlat(true);
    Button->SetShowHint(true);
    Button->SetEnabled(false);
    Button->OnMouseMove = [aMouseMove](TObject*, TShiftState, int, int) { aMouseMove(); };
    Left += Button->Width() + aScaled(kPanelButtonStep);
    Slot = Button;
  }
}

TColor ToolButtonBkgColor(bool aStyled) { return aStyled ? TCustomUxTheme::GetToolBtnBkgColor() : clBtnFace; }

TColor ListItemBkgColor(bool aStyled) { return aStyled ? TCustomUxTheme::GetLisboxItemBkgColor() : clWhite; }

void LoadButtonGlyphs(std::span<const std::pair<TSpeedButton*, int>> aGlyphs, TColor aBkgColor, int aSize) {
  if (GlobalImgLibrary == nullptr) return;
  for (const auto& [Button, Icon] : aGlyphs)
    if (Button != nullptr) static_cast<void>(GlobalImgLibrary->LoadImage(Icon, Button, aBkgColor, true, aSize, aSize));
}

void LoadImageListIcons(TImageList* aList, std::span<const int> aIcons, int aSize) {
  if (aList == nullptr || GlobalImgLibrary == nullptr) return;
  aList->Clear();
  for (const int Icon : aIcons) static_cast<void>(GlobalImgLibrary->LoadImage(Icon, aList, aSize, aSize));
}

TTreeNode* FindNodeByImage(TTreeNode* aNode, int aImage) {
  if (aNode == nullptr) return nullptr;
  if (aNode->ImageIndex() == aImage) return aNode;
  for (int I = 0; I < aNode->Count(); ++I)
    if (TTreeNode* Found = FindNodeByImage(aNode->Item(I), aImage)) return Found;
  return nullptr;
}

const TObject* DragSourceControl(const TObject* aSource) {
  const auto* const Drag = dynamic_cast<const TDragControlObject*>(aSource);
  return Drag != nullptr ? static_cast<const TObject*>(Drag->Control()) : aSource;
}

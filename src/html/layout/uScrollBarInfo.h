#pragma once
// The scroll bars of one node that scrolls its content (a box with overflow scroll
// or auto, a list or text-area control, the document's view port): at most one
// vertical and one horizontal bar, and which of them are in use. Lengths are
// reference units. Every forward to a bar does nothing (or answers 0, false) while
// that bar is not present: its status bit and the bar object both exist.
#include <QPointF>
#include <QStringList>
#include <QtGlobal>
#include <memory>

#include "foundation/uMessageWords.h"
#include "html/layout/uHTMLScrollBar.h"
#include "platform/gfx/DeviceContext.h"

class TNodeExt;

class TScrollBarInfo {
 public:
  // FStatus bits.
  static constexpr quint32 kVertInUse = 1;
  static constexpr quint32 kHorzInUse = 2;
  // The layout has been redone once for these bars.
  static constexpr quint32 kRelaidOut = 4;

  // aOwner is the node that scrolls; not owned.
  explicit TScrollBarInfo(TNodeExt* aOwner) : FOwnerNode(aOwner) {}
  TScrollBarInfo(const TScrollBarInfo&) = delete;
  TScrollBarInfo& operator=(const TScrollBarInfo&) = delete;

  TNodeExt* OwnerNode() const { return FOwnerNode; }
  THTMLScrollBar* ScrollBarVert() const { return FScrollBarVert.get(); }
  THTMLScrollBar* ScrollBarHorz() const { return FScrollBarHorz.get(); }

  bool HasScrollBarVert() const { return (FStatus & kVertInUse) != 0 && FScrollBarVert; }
  bool HasScrollBarHorz() const { return (FStatus & kHorzInUse) != 0 && FScrollBarHorz; }
  bool HasScrollBarBoth() const { return HasScrollBarVert() && HasScrollBarHorz(); }
  bool HasScrollBars() const { return HasScrollBarVert() || HasScrollBarHorz(); }

  // Frees the bar and clears its status bit.
  void DestroyScrollBarVert();
  void DestroyScrollBarHorz();
  // Makes the bar when missing and sets it up: the owner's bar size and text steps,
  // a page of the available length, the control's length, a range of what the
  // content exceeds the available length by. The status bits are the caller's.
  void CreateScrollBarVert(float AvlblHeight, float ContentHeight, float ControlHeight, bool aEnabled);
  void CreateScrollBarHorz(float AvlblWidth, float ContentWidth, float ControlWidth, bool aEnabled);
  // The bars an overflow-auto box needs for content of that size in that room: a
  // bar that takes room from the other direction may make the other bar necessary.
  // The bars cover the owner's padding box.
  void UpdateScrollBars(float ContentWidth, float ContentHeight, float AvlblWidth, float AvlblHeight);
  // Before a new layout: the relayout bit goes, and so does every bar of an element
  // that its overflow does not force (scroll).
  void ResetCalculated();

  // Draws each present bar (vertical first) into aDC at the owner's final
  // rectangles, and the corner between two bars, with the size grip when
  // DrawSizeBox.
  void DrawScrollBars(gfx::HDC aDC, const TRect& aClipRect, bool IsClipped, bool DrawSizeBox);
  // The inspector lines of each present bar, vertical first.
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const;

  float ScrollBarVertPos() const;
  void SetScrollBarVertPos(float aValue);
  float ScrollBarHorzPos() const;
  void SetScrollBarHorzPos(float aValue);
  float ScrollBarVertSmallChg() const;
  void SetScrollBarVertSmallChg(float aValue);
  float ScrollBarHorzSmallChg() const;
  void SetScrollBarHorzSmallChg(float aValue);
  float ScrollBarVertLargeChg() const;
  float ScrollBarHorzLargeChg() const;
  float ScrollBarVertMaxPos() const;
  float ScrollBarHorzMaxPos() const;
  float ScrollBarVertMinPos() const { return 0.0f; }
  float ScrollBarHorzMinPos() const { return 0.0f; }
  // aScrollBarPt is relative to the bar's top left corner, reference units.
  bool InsideVertThumbRect(const QPointF& aScrollBarPt) const;
  bool InsideHorzThumbRect(const QPointF& aScrollBarPt) const;
  void SetVertThumbPos(float aValue);
  void SetHorzThumbPos(float aValue);
  void SetVertThumbOffset(float aValue);
  void SetHorzThumbOffset(float aValue);
  void ClickVert(float aValue);
  void ClickHorz(float aValue);
  void IncPosLargeVert(qint32 RepeatCount);
  void DecPosLargeVert(qint32 RepeatCount);
  void IncPosSmallVert(qint32 RepeatCount);
  void DecPosSmallVert(qint32 RepeatCount);
  void IncPosLargeHorz(qint32 RepeatCount);
  void IncPosSmallHorz(qint32 RepeatCount);
  void DecPosSmallHorz(qint32 RepeatCount);
  // The wheel, aDelta notches (positive: turned away from the user, towards the
  // start): one page per notch with the one-screen setting, else the owner's lines
  // (characters) per notch.
  void ScrollVert(qint32 aDelta);
  void ScrollHorz(qint32 aDelta);

  quint32 FStatus = 0;

 private:
  THTMLScrollBar* PresentVert() const { return HasScrollBarVert() ? FScrollBarVert.get() : nullptr; }
  THTMLScrollBar* PresentHorz() const { return HasScrollBarHorz() ? FScrollBarHorz.get() : nullptr; }

  std::unique_ptr<THTMLScrollBar> FScrollBarVert;
  std::unique_ptr<THTMLScrollBar> FScrollBarHorz;
  TNodeExt* FOwnerNode;
};

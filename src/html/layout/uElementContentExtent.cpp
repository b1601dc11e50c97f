// A box whose size follows its content: the extent of its laid-out children, its
// used size and limits, and the scroll bars its overflow asks for. A bar takes room
// from the content, so the children may be laid out once more at the narrower size;
// the holder's relayout bit keeps that to once per layout.
#include <QLoggingCategory>
#include <algorithm>
#include <exception>

#include "html/css/uStyleKeywords.h"
#include "html/document/uDocument.h"
#include "html/dom/uHtmlLog.h"
#include "html/layout/uBlockMetrics.h"
#include "html/layout/uBoxEdges.h"
#include "html/layout/uCoordOrigInfo.h"
#include "html/layout/uElement.h"
#include "html/layout/uScrollBarInfo.h"

namespace {

// Sizes a box from its laid-out children and decides which scroll bars it gets.
// CalculateContentExtent measures, clamps and adds the edges, then passes the result through
// UpdateScrollBarsForSize to DecideScrollBars, which sets up the holder FScrollBarInfo. When a bar
// may leave the content too little width, RelayoutWithWidth lays the children out again, and the
// true it returns travels back up to make the loop measure once more. The kRelaidOut bit in the
// holder stops a further relayout, so it must survive between the rounds.
bool Scrolls(quint8 aOverflow) { return aOverflow == kOverflowScroll || aOverflow == kOverflowAuto; }

// The document's SetRecalculateFlag is off while a box lays its children out again,
// and back as it was afterwards, whatever happens.
class TRecalculateFlagScope {
 public:
  explicit TRecalculateFlagScope(TDocument* aDocument)
      : FDocument(aDocument), FSaved(aDocument != nullptr && aDocument->SetRecalculateFlag) {
    if (FDocument != nullptr) FDocument->SetRecalculateFlag = false;
  }
  TRecalculateFlagScope(const TRecalculateFlagScope&) = delete;
  TRecalculateFlagScope& operator=(const TRecalculateFlagScope&) = delete;
  ~TRecalculateFlagScope() {
    if (FDocument != nullptr) FDocument->SetRecalculateFlag = FSaved;
  }

 private:
  TDocument* FDocument;
  bool FSaved;
};

}  // namespace

void TElement::CalculateContentExtent() {
  try {
    bool repeat = true;
    while (repeat) {
      const TStyle& style = *Style;
      const TUsedStyleRecord& u = style.Used;
      const bool scrolls = Scrolls(u.overflow_x) || Scrolls(u.overflow_y);
      const bool extended = IsExtendedWidth();
      const bool autoHeight = u.height.ValueType == kValueTypeAuto;
      float w = 0.0f;
      float h = 0.0f;
      float contentWidth = 0.0f;
      float contentHeight = 0.0f;
      if (IsAutoOrShrinkWidth(style) || autoHeight || scrolls) {
        TBlockMetricsParams params;
        params.UpdateHeight = scrolls || autoHeight;
        if (const auto* const child = NodeAs<const TNodeExt>(firstChild())) child->GetBlockMetrics(params);
        TLayoutRectF& rect = params.TempRect;
        // An empty measurement becomes a size of zero: edges are inclusive, so 0 and -1 give -1 -
        // 0 + 1 = 0, while 0 and 99 give 100.
        if (IsUnsetLength(rect.Left)) rect.Left = 0.0f;
        if (IsUnsetLength(rect.Right)) rect.Right = rect.Left - 1.0f;
        if (IsUnsetLength(rect.Top)) rect.Top = 0.0f;
        if (IsUnsetLength(rect.Bottom)) rect.Bottom = rect.Top - 1.0f;
        h = rect.Bottom - rect.Top + 1.0f;
        w = rect.Right - rect.Left + 1.0f;
        contentWidth = w;
        contentHeight = h;
        // The used sizes and limits of such a box include borders and paddings, so the measured
        // content is brought to the same measure before it is clamped.
        if (extended) {
          const TBoxEdges inner = BorderPaddingEdges(style);
          h += inner.Vertical();
          w += inner.Horizontal();
        }
        // On a double pass the width already found replaces the measured one. The edges taken off
        // here are added back below, so a width within the limits comes out unchanged.
        if (HasStatus(DOUBLEPASS)) w = width - BoxEdges(style, extended).Horizontal();
        if (!IsAutoOrShrinkWidth(style)) w = u.width.Value;
        if (!autoHeight)
          h = u.height.Value;
        else if (GetCanScrollHorz())
          h += static_cast<float>(GetScrollBarSize().height());
      } else {
        w = u.width.Value;
        h = u.height.Value;
      }
      w = ClampToLimits(w, u.max_width, u.min_width);
      h = ClampToLimits(h, u.max_height, u.min_height);
      const TBoxEdges edges = BoxEdges(style, extended);
      w += edges.Horizontal();
      h += edges.Vertical();
      // The content sizes go in as measured, without edges. A true result means the children were
      // laid out again, so w and h are out of date and the next round replaces them.
      repeat = scrolls && UpdateScrollBarsForSize(w, h, contentWidth, contentHeight);
      width = w;
      height = h;
      SetStatus(CALCULATEDSIZE, true);
    }
  } catch (const std::exception& e) {
    // The box keeps the size of its previous layout.
    qCWarning(lcHtml) << "measuring the content of a box failed:" << e.what();
  }
}

bool TElement::UpdateScrollBarsForSize(float Width, float Height, float ContentWidth, float ContentHeight) {
  const TStyle& style = *Style;
  const TBoxEdges edges = BoxEdges(style, false);
  const TUsedStyleRecord& u = style.Used;
  // The edges come off to get the room for the content, and the paddings go back on for the
  // control sizes: a width of 220 with edges of 20, of which 10 is padding, gives 200 and 210.
  const float availableWidth = std::max(0.0f, Width - edges.Horizontal());
  const float availableHeight = std::max(0.0f, Height - edges.Vertical());
  const float controlWidth = availableWidth + u.padding_left.Value + u.padding_right.Value;
  const float controlHeight = availableHeight + u.padding_top.Value + u.padding_bottom.Value;
  bool touched = false;
  const bool relaidOut = DecideScrollBars(availableWidth, availableHeight, ContentWidth, ContentHeight, controlWidth,
                                          controlHeight, Width, GetScrollBarSize(), touched);
  if (touched) EndScrollBarDrag();
  return relaidOut;
}

bool TElement::DecideScrollBars(float AvlblWidth, float AvlblHeight, float ContentWidth, float ContentHeight,
                                float ControlWidth, float ControlHeight, float BoxWidth, const QSizeF& BarSizes,
                                bool& Touched) {
  const float narrowWidth = std::max(0.0f, AvlblWidth - static_cast<float>(BarSizes.width()));
  const float lowHeight = std::max(0.0f, AvlblHeight - static_cast<float>(BarSizes.height()));
  const quint8 overflowX = Style->Used.overflow_x;
  const quint8 overflowY = Style->Used.overflow_y;
  // Visible here means without a bar, so hidden counts too.
  const bool visibleX = !Scrolls(overflowX);
  const bool visibleY = !Scrolls(overflowY);
  if (visibleX && visibleY) {
    FScrollBarInfo.reset();
    return false;
  }
  if (!CreateScrollBarInfo()) return false;
  Touched = true;
  TScrollBarInfo& info = *FScrollBarInfo;
  const auto vert = [&](float aLength, float aContent) {
    // The range is at least the view length: a length of 100 with content of 80 gives a range of
    // 100 and a false last flag.
    info.CreateScrollBarVert(aLength, std::max(aContent, aLength), ControlHeight, aContent > aLength);
  };
  const auto horz = [&](float aLength, float aContent) {
    info.CreateScrollBarHorz(aLength, std::max(aContent, aLength), ControlWidth, aContent > aLength);
  };
  const auto inUse = [&](quint32 aBits) {
    // Replaces just the two in-use bits, so the relaid-out mark survives.
    info.FStatus = (info.FStatus & ~(TScrollBarInfo::kVertInUse | TScrollBarInfo::kHorzInUse)) | aBits;
  };
  constexpr quint32 kBoth = TScrollBarInfo::kVertInUse | TScrollBarInfo::kHorzInUse;
  // Once per holder: the bit stays until the holder is reset or freed.
  const auto relayout = [&]() {
    if ((info.FStatus & TScrollBarInfo::kRelaidOut) != 0) return false;
    info.FStatus |= TScrollBarInfo::kRelaidOut;
    return RelayoutWithWidth(BoxWidth);
  };

  if (overflowX == kOverflowScroll) {
    if (overflowY == kOverflowScroll) {
      vert(lowHeight, ContentHeight);
      horz(narrowWidth, ContentWidth);
      inUse(kBoth);
      return false;
    }
    // The horizontal bar is there in any case, so the height is tested against what it leaves:
    // with 100 available and a bar of 15, content of 90 exceeds 85 and brings the vertical bar.
    if (overflowY == kOverflowAuto && ContentHeight > lowHeight) {
      vert(lowHeight, ContentHeight);
      horz(narrowWidth, ContentWidth);
      inUse(kBoth);
      return relayout();
    }
    info.DestroyScrollBarVert();
    horz(AvlblWidth, ContentWidth);
    inUse(TScrollBarInfo::kHorzInUse);
    return false;
  }
  if (overflowX == kOverflowAuto) {
    if (overflowY == kOverflowScroll) {
      float length = AvlblHeight;
      if (ContentWidth > narrowWidth) {
        horz(narrowWidth, ContentWidth);
        length = lowHeight;
        inUse(kBoth);
      } else {
        info.DestroyScrollBarHorz();
        inUse(TScrollBarInfo::kVertInUse);
      }
      vert(length, ContentHeight);
      return false;
    }
    if (overflowY == kOverflowAuto) {
      info.UpdateScrollBars(ContentWidth, ContentHeight, AvlblWidth, AvlblHeight);
      // Marks the relayout as done where it would gain nothing: with 200 available and a bar of
      // 15, content 180 wide still fits in the 185 beside a vertical bar, while content 190 wide
      // that is also too tall is laid out again.
      if (AvlblWidth >= ContentWidth && (AvlblHeight >= ContentHeight || ContentWidth <= narrowWidth))
        info.FStatus |= TScrollBarInfo::kRelaidOut;
      return relayout();
    }
    info.DestroyScrollBarVert();
    if (ContentWidth > AvlblWidth) {
      horz(AvlblWidth, ContentWidth);
      inUse(TScrollBarInfo::kHorzInUse);
    } else {
      // info refers to the holder, so nothing may use it after this reset.
      FScrollBarInfo.reset();
    }
    return false;
  }
  // overflow-x visible or hidden.
  info.DestroyScrollBarHorz();
  if (overflowY == kOverflowScroll) {
    vert(AvlblHeight, ContentHeight);
    inUse(TScrollBarInfo::kVertInUse);
    return false;
  }
  if (ContentHeight > AvlblHeight) {
    vert(AvlblHeight, ContentHeight);
    inUse(TScrollBarInfo::kVertInUse);
    if (AvlblWidth > ContentWidth) info.FStatus |= TScrollBarInfo::kRelaidOut;
    return relayout();
  }
  FScrollBarInfo.reset();
  return false;
}

bool TElement::RelayoutWithWidth(float Value) {
  width = Value;
  // The lists belong to the layout being replaced; kept, they would mix old entries with the new
  // ones.
  if (CoordOrigInfo) {
    CoordOrigInfo->LineIDList.reset();
    CoordOrigInfo->BaselineList.reset();
    CoordOrigInfo->AbsFltColNodesList.reset();
  }
  auto* const child = NodeAs<TNodeExt>(firstChild());
  // The new width stays set even so; false tells the caller there is nothing to measure again.
  if (child == nullptr || !HandledChildren()) return false;
  const TRecalculateFlagScope recalculate(OwnerDoc());
  child->SetDefaultValuesFormResize(true);
  TPrevNodeSet cursor;
  // The children's rectangle is renewed before their boxes, as the room it offers can depend on
  // the width and the bars that were just set.
  CalculateChildrenEncl();
  child->CalculateNodeBox(true);
  child->HandleNode(cursor);
  return true;
}

bool TElement::CreateScrollBarInfo() {
  // An existing holder is kept with its bits, so the relaid-out mark is still there in the next
  // round.
  if (FScrollBarInfo) return true;
  if (EmptyNode()) return false;
  FScrollBarInfo = std::make_unique<TScrollBarInfo>(this);
  return true;
}

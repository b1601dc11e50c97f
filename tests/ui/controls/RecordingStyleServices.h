/*
 * Stands in for a real style, so a test can check what a control asks to have drawn without
 * looking at pixels. Element and text requests go into one list in call order, while parent
 * backgrounds are kept apart by window handle. Colour questions are answered from tables the test
 * fills, with fixed fallbacks for style and system colours.
 */
#pragma once
// Style services of the tests' own: they draw nothing, record each element and
// text asked for with its rectangle, clip rectangle and the context's clip
// region at that moment, and answer the colours the test set.
#include <QRegion>
#include <map>
#include <optional>
#include <vector>

#include "platform/vcl/StyleServices.h"

class TRecordingStyleServices final : public IStyleServices {
 public:
  struct TCall {
    QString Element;
    TRect Rect;
    std::optional<TRect> Clip;
    // Empty when the context had no clip region at all, which is different from a region that is
    // set but empty.
    std::optional<QRegion> DCClip;
    QString Text;
    // Stays clNone for an element; a text request stores the colour it was given.
    TColor Color = clNone;
  };

  // What DrawElement returns. The call is recorded either way, so a test can answer false and
  // still see the request.
  bool DrawAnswer = true;
  bool Transparent = false;
  std::map<QString, TColor> FillColors;
  std::map<QString, TColor> TextColors;
  std::map<TColor, TColor> SystemColors;
  std::vector<TCall> Calls;
  std::vector<win::HWND> ParentBackgrounds;

  std::vector<QString> Elements() const {
    std::vector<QString> Names;
    for (const TCall& Call : Calls) Names.push_back(Call.Element);
    return Names;
  }

  bool Enabled() override { return true; }
  QString Name() override { return QStringLiteral("Recording"); }
  bool DrawElement(gfx::HDC aDC, const TThemedElementDetails& aDetails, const TRect& aRect,
                   const TRect* aClipRect) override {
    Calls.push_back(TCall{ElementName(aDetails), aRect, aClipRect ? std::optional<TRect>(*aClipRect) : std::nullopt,
                          aDC->HasClipRegion() ? std::optional<QRegion>(aDC->ClipRegion()) : std::nullopt,
                          QString(), clNone});
    return DrawAnswer;
  }
  bool DrawText(gfx::HDC aDC, const TThemedElementDetails& aDetails, const QString& aText, const TRect& aRect,
                gfx::UINT, TColor aColor) override {
    Calls.push_back(TCall{ElementName(aDetails), aRect, std::nullopt,
                          aDC->HasClipRegion() ? std::optional<QRegion>(aDC->ClipRegion()) : std::nullopt, aText,
                          aColor});
    return true;
  }
  bool GetElementColor(const TThemedElementDetails& aDetails, TElementColor aKind, TColor& aColor) override {
    // Kinds other than ecFillColor are looked up among the text colours, and a name with no entry
    // gives false and leaves aColor untouched.
    const auto& Table = aKind == TElementColor::ecFillColor ? FillColors : TextColors;
    const auto It = Table.find(ElementName(aDetails));
    if (It == Table.end()) return false;
    aColor = It->second;
    return true;
  }
  bool GetElementSize(gfx::HDC, const TThemedElementDetails&, TElementSize, TSize&) override { return false; }
  // The enumerator's ordinal is added to a base that differs for style and font colours: ordinal 3
  // gives 0x103 here and 0x203 for a font, so a test can tell which one was used.
  TColor GetStyleColor(TStyleColor aColor) override { return 0x100 + static_cast<TColor>(aColor); }
  TColor GetStyleFontColor(TStyleFont aFont) override { return 0x200 + static_cast<TColor>(aFont); }
  TColor GetSystemColor(TColor aColor) override {
    const auto It = SystemColors.find(aColor);
    return It != SystemColors.end() ? It->second : ColorToRGB(aColor);
  }
  bool HasTransparentParts(const TThemedElementDetails&) override { return Transparent; }
  void DrawParentBackground(win::HWND aWindow, gfx::HDC, const TRect*) override {
    ParentBackgrounds.push_back(aWindow);
  }
};

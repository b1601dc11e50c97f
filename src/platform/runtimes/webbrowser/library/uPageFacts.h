#pragma once
// What the host reads of a page's document, gathered by one script run in the page:
// the element under a point with its parent chain (tag, link, image, object, input
// type and background image of each), the selection, the body's text and the scroll
// metrics. The page writes the answer, so its reading keeps every text and list
// within bounds; it comes out in the shape the control's document reads:
//   {"url", "title", "baseUrl", "bodyText" (null: no body), "selection": {"type", "text"},
//    "metrics": {...}, "bodyAttributes": {...}, "frames": [each frame's document, without elements],
//    "elements": [{"tag", "rect", "parent", "href", "src", "type", "data", "backgroundImage"}]}
#include <QJsonObject>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <optional>

namespace webbrowser::runtime {

// Longest body text and longest attribute text kept; deepest element chain kept.
inline constexpr qsizetype kMaxBodyText = qsizetype(1) << 22;
inline constexpr qsizetype kMaxAttributeText = qsizetype(1) << 16;
inline constexpr qsizetype kMaxChain = 1024;
// Most frames' documents kept (a frame's body text no longer than an attribute), and
// how deep frames within frames go.
inline constexpr qsizetype kMaxFrames = 64;
inline constexpr int kMaxFrameDepth = 2;

// The script, asking for the element at aPoint (the view's pixels; none: no element)
// on a page shown at aZoom. Its result is a JSON text.
[[nodiscard]] QString PageFactsScript(std::optional<QPoint> aPoint, double aZoom);

// The script's JSON text read into the document's shape, rectangles in the view's
// pixels, the body's parts null without a body; every element of the chain holds
// aPoint (the hit test found them there, even where a box of theirs lies elsewhere).
// Anything else than the script's object reads as a page without body, selection or
// elements.
[[nodiscard]] QJsonObject ReadPageFacts(const QString& aJson, std::optional<QPoint> aPoint, double aZoom);

// The host's context menu for what the facts found under the pointer: a link 5, an
// image 1, a form control 2, selected text 4, else the page's 0.
[[nodiscard]] std::uint32_t ContextMenuKind(const QJsonObject& aFacts);

}  // namespace webbrowser::runtime

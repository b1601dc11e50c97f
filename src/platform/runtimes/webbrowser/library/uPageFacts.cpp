/*
 * Asks a page about itself in one round trip and rebuilds the answer under limits of its own.
 * PageFactsScript fills the script's placeholders with the point and the limits, the page runs it,
 * and ReadPageFacts parses the JSON text that comes back, passing each document through
 * ReadDocument. The limits are applied twice, in the script to keep the answer small and in the
 * reading because the answer is not relied on. Both calls need the same point and zoom, since one
 * divides by the zoom and the other multiplies by it. ContextMenuKind then works on the finished
 * object alone.
 */
#include "platform/runtimes/webbrowser/library/uPageFacts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRect>
#include <cmath>

namespace webbrowser::runtime {
namespace {

// Runs in a world of its own beside the page's scripts, which share only the page's
// document with it; %1 and %2 are the point in the page's CSS pixels (null: no element
// asked for), then the limits. It reads, never writes. A frame of another origin
// answers nothing of its document ({}).
constexpr char kScript[] = R"JS((function (x, y, textLimit, bodyLimit, chainLimit, frameLimit, depthLimit) {
  const cut = (value, limit) => (typeof value === 'string' ? value.slice(0, limit) : '');
  const address = (value) => cut(typeof value === 'string' ? value : (value && value.baseVal) || '', textLimit);
  let framesLeft = frameLimit;
  const gather = (doc, win, depth, limit) => {
    const facts = { url: cut(doc.URL, textLimit), title: cut(doc.title, textLimit),
                    baseUrl: cut(doc.baseURI, textLimit) };
    if (doc.body) facts.bodyText = cut(doc.body.innerText, limit);
    let type = 'None', text = '';
    const active = doc.activeElement;
    if (active && typeof active.selectionStart === 'number' && active.selectionEnd > active.selectionStart) {
      type = 'Text';
      text = String(active.value).slice(active.selectionStart, active.selectionEnd);
    } else {
      const selection = win.getSelection();
      if (selection && selection.rangeCount > 0 && !selection.isCollapsed) {
        type = 'Text';
        text = selection.toString();
      }
    }
    facts.selection = { type: type, text: cut(text, limit) };
    const root = doc.documentElement;
    if (root)
      facts.metrics = { clientWidth: root.clientWidth, scrollWidth: root.scrollWidth, scrollHeight: root.scrollHeight,
                        scrollTop: root.scrollTop, scrollLeft: root.scrollLeft };
    if (doc.body)
      facts.bodyAttributes = { ScrollWidth: doc.body.scrollWidth, ScrollHeight: doc.body.scrollHeight,
                               ScrollTop: doc.body.scrollTop, ScrollLeft: doc.body.scrollLeft };
    facts.frames = [];
    for (let i = 0; depth < depthLimit && i < win.frames.length && framesLeft > 0; ++i) {
      --framesLeft;
      let inner = null;
      try { inner = win.frames[i].document; } catch (refused) { inner = null; }
      facts.frames.push(inner ? gather(inner, win.frames[i], depth + 1, textLimit) : {});
    }
    return facts;
  };
  const facts = gather(document, window, 0, bodyLimit);
  const chain = [];
  let at = x === null ? null : document.elementFromPoint(x, y);
  for (; at && chain.length < chainLimit; at = at.parentElement) chain.unshift(at);
  facts.elements = chain.map((element, index) => {
    const box = element.getBoundingClientRect();
    return { tag: cut(element.tagName, textLimit), rect: [box.left, box.top, box.width, box.height],
             parent: index - 1, href: address(element.href), src: address(element.src),
             type: cut(element.type, textLimit), data: address(element.data),
             backgroundImage: cut(getComputedStyle(element).backgroundImage, textLimit) };
  });
  return JSON.stringify(facts);
})(%1, %2, %3, %4, %5, %6, %7))JS";

// Anything that is not a string, a missing key included, reads as an empty text. The limit counts
// UTF-16 units, as the script's slice does.
[[nodiscard]] QString Cut(const QJsonValue& aValue, qsizetype aLimit) { return aValue.toString().left(aLimit); }

// Picks the named numbers only, so extra keys in the answer are dropped. A missing or non-numeric
// value reads as 0 and is kept as 0.
[[nodiscard]] QJsonObject Integers(const QJsonObject& aFrom, const QStringList& aNames) {
  QJsonObject integers;
  for (const QString& name : aNames) {
    const double value = aFrom.value(name).toDouble();
    // The range check comes before the rounding because a value beyond an int has no defined
    // conversion; such a number is left out altogether. 1e9 still fits an int, and 12.5 rounds to
    // 13.
    if (std::isfinite(value) && std::abs(value) < 1e9) integers.insert(name, static_cast<int>(std::lround(value)));
  }
  return integers;
}

// A CSS box in the view's pixels, grown to hold the point; an empty one is the point.
[[nodiscard]] QJsonArray ViewRect(const QJsonArray& aBox, QPoint aPoint, double aZoom) {
  // The clamp bounds each value on its own; a sum of two of them reaches 2e8 at most, which an int
  // still holds.
  constexpr double kFar = 1e8;  // far beyond any page, well inside an int
  const auto at = [&](int aIndex) {
    const double value = aBox.at(aIndex).toDouble() * aZoom;
    return std::isfinite(value) ? std::clamp(value, -kFar, kFar) : 0.0;
  };
  const auto whole = [](double aValue) { return static_cast<int>(aValue); };
  // Rounds outwards, so a partly covered pixel counts as covered. QRect's second corner is
  // inclusive, hence the - 1. Box [10.2, 20, 30.5, 5] at zoom 1.5 spans 15.3 to 61.05 across and
  // 30 to 37.5 down, which gives the corners (15, 30) and (61, 37), so x 15, y 30, width 47 and
  // height 8.
  const QRect box(QPoint(whole(std::floor(at(0))), whole(std::floor(at(1)))),
                  QPoint(whole(std::ceil(at(0) + at(2))) - 1, whole(std::ceil(at(1) + at(3))) - 1));
  const QRect point(aPoint, QSize(1, 1));
  // An element can be hit outside its own box, for instance through a child that overflows it;
  // uniting with the one-pixel point keeps the promise that each rectangle holds the point.
  const QRect held = box.isEmpty() ? point : box.united(point);
  return QJsonArray{held.x(), held.y(), held.width(), held.height()};
}

// One document of the answer (the page's or a frame's), its body text up to aBodyLimit;
// its frames' documents below it, as many as aFramesLeft still allows.
[[nodiscard]] QJsonObject ReadDocument(const QJsonObject& aFacts, qsizetype aBodyLimit, int aDepth,
                                       qsizetype& aFramesLeft) {
  // Each key is written whatever the answer held, so a refused frame's {} still becomes a full
  // document with empty texts, a null body and no selection.
  QJsonObject document;
  document.insert(QStringLiteral("url"), Cut(aFacts.value(QLatin1String("url")), kMaxAttributeText));
  document.insert(QStringLiteral("title"), Cut(aFacts.value(QLatin1String("title")), kMaxAttributeText));
  document.insert(QStringLiteral("baseUrl"), Cut(aFacts.value(QLatin1String("baseUrl")), kMaxAttributeText));
  // Whether bodyText is a string decides if there is a body: an empty body stays an empty string,
  // a missing one becomes null here and in bodyAttributes below.
  const bool body = aFacts.value(QLatin1String("bodyText")).isString();
  document.insert(QStringLiteral("bodyText"),
                  body ? QJsonValue(Cut(aFacts.value(QLatin1String("bodyText")), aBodyLimit)) : QJsonValue());
  const QJsonObject selection = aFacts.value(QLatin1String("selection")).toObject();
  // Every type but "Text" is turned into "None" with an empty text, so the two fields cannot
  // contradict each other.
  const bool text = selection.value(QLatin1String("type")).toString() == QLatin1String("Text");
  document.insert(QStringLiteral("selection"),
                  QJsonObject{{QStringLiteral("type"), text ? QStringLiteral("Text") : QStringLiteral("None")},
                              {QStringLiteral("text"), text ? Cut(selection.value(QLatin1String("text")), aBodyLimit)
                                                            : QString()}});
  document.insert(QStringLiteral("metrics"),
                  Integers(aFacts.value(QLatin1String("metrics")).toObject(),
                           {QStringLiteral("clientWidth"), QStringLiteral("scrollWidth"),
                            QStringLiteral("scrollHeight"), QStringLiteral("scrollTop"), QStringLiteral("scrollLeft")}));
  document.insert(QStringLiteral("bodyAttributes"),
                  body ? QJsonValue(Integers(aFacts.value(QLatin1String("bodyAttributes")).toObject(),
                                             {QStringLiteral("ScrollWidth"), QStringLiteral("ScrollHeight"),
                                              QStringLiteral("ScrollTop"), QStringLiteral("ScrollLeft")}))
                       : QJsonValue());
  QJsonArray frames;
  for (const QJsonValue& frame : aFacts.value(QLatin1String("frames")).toArray()) {
    // The same bounds as in the script, checked again on the answer. The page is depth 0 and the
    // limit is 2, so frames and the frames within them are read and a third level is not.
    if (aDepth >= kMaxFrameDepth || aFramesLeft <= 0) break;
    // The count is shared by reference over the whole tree and taken before descending, so 64 is
    // the total for the page, not for each document; a refused frame uses one up as well.
    --aFramesLeft;
    frames.append(ReadDocument(frame.toObject(), kMaxAttributeText, aDepth + 1, aFramesLeft));
  }
  document.insert(QStringLiteral("frames"), frames);
  return document;
}

}  // namespace

// Turns view pixels into the page's CSS pixels: x 150 at zoom 1.5 is passed as 100.00. A zoom of
// zero, below it or not a number counts as 1.
QString PageFactsScript(std::optional<QPoint> aPoint, double aZoom) {
  const double zoom = aZoom > 0 ? aZoom : 1.0;
  const auto css = [zoom](int aPixels) { return QString::number(aPixels / zoom, 'f', 2); };
  // The two coordinates go in together as %1 and %2; each later arg fills the lowest placeholder
  // left, so the order of these calls must follow the parameter list of the script's function.
  return QString::fromLatin1(kScript)
      .arg(aPoint ? css(aPoint->x()) : QStringLiteral("null"), aPoint ? css(aPoint->y()) : QStringLiteral("null"))
      .arg(kMaxAttributeText)
      .arg(kMaxBodyText)
      .arg(kMaxChain)
      .arg(kMaxFrames)
      .arg(kMaxFrameDepth);
}

QJsonObject ReadPageFacts(const QString& aJson, std::optional<QPoint> aPoint, double aZoom) {
  // A text that is not JSON, or whose top level is no object, gives an empty object here, and the
  // reading goes on with that instead of failing.
  const QJsonObject facts = QJsonDocument::fromJson(aJson.toUtf8()).object();
  qsizetype framesLeft = kMaxFrames;
  QJsonObject document = ReadDocument(facts, kMaxBodyText, 0, framesLeft);
  QJsonArray elements;
  const QJsonArray found = facts.value(QLatin1String("elements")).toArray();
  const double zoom = aZoom > 0 ? aZoom : 1.0;
  // Without a point the elements stay empty, even if the answer lists some. The script puts the
  // outermost element first and the hit one last.
  for (qsizetype i = 0; aPoint && i < std::min(found.size(), kMaxChain); ++i) {
    const QJsonObject element = found.at(i).toObject();
    // The parent is worked out from the position and not taken from the answer: the first element
    // gets -1, and each other one points at the entry just before it.
    QJsonObject read{{QStringLiteral("rect"), ViewRect(element.value(QLatin1String("rect")).toArray(), *aPoint, zoom)},
                     {QStringLiteral("parent"), i - 1}};
    for (const char* key : {"tag", "href", "src", "type", "data", "backgroundImage"})
      read.insert(QLatin1String(key), Cut(element.value(QLatin1String(key)), kMaxAttributeText));
    elements.append(read);
  }
  document.insert(QStringLiteral("elements"), elements);
  return document;
}

// Ranks what lies under the pointer: link, image, control, selection, page. An IMG inside an A
// with an address is therefore 5, not 1, wherever the two stand in the chain.
std::uint32_t ContextMenuKind(const QJsonObject& aFacts) {
  constexpr std::uint32_t kPage = 0, kImage = 1, kControl = 2, kTextSelection = 4, kAnchor = 5;
  const QJsonArray elements = aFacts.value(QLatin1String("elements")).toArray();
  bool image = false, control = false;
  for (const QJsonValue& each : elements) {
    // Tag names are in upper case in HTML documents but keep their own case in XML ones, so they
    // are compared in upper case.
    const QString tag = each.toObject().value(QLatin1String("tag")).toString().toUpper();
    // A link ends the search at once because nothing outranks it; an A without an address does not
    // count as one. Images and controls are only noted, since a link may still follow.
    if (tag == QLatin1String("A") && !each.toObject().value(QLatin1String("href")).toString().isEmpty()) return kAnchor;
    image = image || tag == QLatin1String("IMG");
    control = control || tag == QLatin1String("INPUT") || tag == QLatin1String("TEXTAREA") ||
              tag == QLatin1String("SELECT") || tag == QLatin1String("BUTTON");
  }
  if (image) return kImage;
  if (control) return kControl;
  const bool selected = aFacts.value(QLatin1String("selection")).toObject().value(QLatin1String("type")).toString() ==
                        QLatin1String("Text");
  return selected ? kTextSelection : kPage;
}

}  // namespace webbrowser::runtime

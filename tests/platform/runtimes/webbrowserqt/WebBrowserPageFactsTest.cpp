// What a page's script gathered is the page's to write: its reading keeps every text
// and list within bounds and tells the host's menu what lies under the pointer.
#include "platform/runtimes/webbrowser/library/uPageFacts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

using namespace webbrowser::runtime;

QString Json(const QJsonObject& aObject) { return QString::fromUtf8(QJsonDocument(aObject).toJson()); }

// Builds one link of the chain as the page's script reports it; fields a test does not care about
// stay empty, and "none" stands for no background picture.
QJsonObject Element(const QString& aTag, const QJsonArray& aRect, const QString& aHref = {}) {
  return {{"tag", aTag}, {"rect", aRect}, {"href", aHref}, {"src", ""}, {"type", ""}, {"data", ""},
          {"backgroundImage", "none"}};
}

TEST(PageFacts, APagesOversizedAnswerIsCutToItsBounds) {
  QJsonArray chain;
  // The chain runs 50 past the bound. The overlong href sits at index kMaxChain - 1, the last
  // element kept, so that one element shows both the list's cut and the text's.
  for (qsizetype i = 0; i < kMaxChain + 50; ++i)
    chain.append(Element("DIV", {0, 0, 10, 10}, i == kMaxChain - 1 ? QString(kMaxAttributeText + 9, 'h') : "h"));
  const QJsonObject read = ReadPageFacts(Json({{"bodyText", QString(kMaxBodyText + 7, 'b')},
                                               {"selection", QJsonObject{{"type", "Text"}, {"text", "chosen"}}},
                                               {"elements", chain}}),
                                         QPoint(5, 5), 1.0);
  EXPECT_EQ(read.value("bodyText").toString().size(), kMaxBodyText);
  EXPECT_EQ(read.value("elements").toArray().size(), kMaxChain);
  EXPECT_EQ(read.value("elements").toArray().last().toObject().value("href").toString().size(), kMaxAttributeText);
  // A parent is the index of the element before it in the list, which therefore runs from the
  // outermost element inwards.
  EXPECT_EQ(read.value("elements").toArray().last().toObject().value("parent").toInt(), kMaxChain - 2);
  EXPECT_EQ(read.value("selection").toObject().value("text").toString(), "chosen");
}

TEST(PageFacts, FramesWithinFramesStopAtTheirBounds) {
  // A frame of frames, each holding as many as the whole answer may keep.
  QJsonArray inner;
  for (qsizetype i = 0; i < kMaxFrames; ++i)
    inner.append(QJsonObject{{"url", "x"}, {"bodyText", QString(kMaxAttributeText + 1, 'f')}});
  QJsonObject deepest{{"frames", inner}};
  // Each pass puts the whole answer inside one more page. With the level it starts from, that
  // makes kMaxFrameDepth + 3 levels of frames, three more than may be kept.
  for (int depth = 0; depth < kMaxFrameDepth + 2; ++depth) deepest = QJsonObject{{"frames", QJsonArray{deepest}}};
  const QJsonObject read = ReadPageFacts(Json(deepest), std::nullopt, 1.0);
  qsizetype documents = 0;
  int depth = 0;
  // Goes down through the first frame of each level. A frame without a "frames" list gives an
  // empty array, which ends the walk, so depth counts the levels kept.
  for (QJsonArray level = read.value("frames").toArray(); !level.isEmpty(); ++depth) {
    documents += level.size();
    // A frame's text is held to the attribute bound, not to the larger body text bound used for
    // the top page.
    for (const QJsonValue& frame : level)
      EXPECT_LE(frame.toObject().value("bodyText").toString().size(), kMaxAttributeText);
    level = level.at(0).toObject().value("frames").toArray();
  }
  EXPECT_EQ(depth, kMaxFrameDepth);
  EXPECT_LE(documents, kMaxFrames);
}

TEST(PageFacts, AnythingButTheScriptsObjectReadsAsAnEmptyPage) {
  // In turn: no answer, JSON that is no object, a list of the wrong type, and a selection that is
  // not text. The last must lose its text "x" as well as its type.
  for (const QString& answer : {QString(), QStringLiteral("null"), QStringLiteral("[1,2]"),
                                QStringLiteral("{\"elements\":7}"),
                                QStringLiteral("{\"selection\":{\"type\":\"Control\",\"text\":\"x\"}}")}) {
    SCOPED_TRACE(answer.toStdString());
    const QJsonObject read = ReadPageFacts(answer, QPoint(1, 1), 1.0);
    // The key has to be present and hold null: Qt reports a missing key as undefined, for which
    // isNull is false.
    EXPECT_TRUE(read.value("bodyText").isNull());
    EXPECT_TRUE(read.value("elements").toArray().isEmpty());
    EXPECT_EQ(read.value("selection").toObject().value("type").toString(), "None");
    EXPECT_EQ(read.value("selection").toObject().value("text").toString(), "");
  }
}

TEST(PageFacts, BoxesAreTheViewsPixelsAndHoldThePoint) {
  struct TCase {
    QJsonArray box;
    double zoom;
    QJsonArray wanted;
  };
  // Boxes are left, top, width, height. Zoom scales the box but not the point, which is already in
  // view pixels: 10, 10, 30, 40 at 2.0 gives 20, 20, 60, 80, and (25, 25) lies inside. A box that
  // misses the point is stretched to it: 100 + 10 ends at 110, so from 25 the width is 85. Numbers
  // too large for a pixel position fall back to a 1 by 1 box at the point.
  const TCase cases[] = {
      {{10, 20, 30, 40}, 1.0, {10, 20, 30, 40}},
      {{10, 10, 30, 40}, 2.0, {20, 20, 60, 80}},
      // An inline box elsewhere (the link's other line) still holds the point.
      {{100, 100, 10, 10}, 1.0, {25, 25, 85, 85}},
      {{1e300, -1e300, 1e300, 0}, 1.0, {25, 25, 1, 1}},
  };
  for (const TCase& each : cases) {
    const QJsonObject read =
        ReadPageFacts(Json({{"elements", QJsonArray{Element("A", each.box, "x")}}}), QPoint(25, 25), each.zoom);
    EXPECT_EQ(QJsonDocument(read.value("elements").toArray().at(0).toObject().value("rect").toArray()).toJson(),
              QJsonDocument(each.wanted).toJson());
  }
}

TEST(PageFacts, TheMenuKindIsWhatLiesUnderThePointer) {
  // Tags are listed from the outermost to the innermost, and an "A" is given an address because
  // the kind is judged from the elements' facts as well as the selection.
  const auto kind = [](const QJsonArray& aTags, bool aSelected) {
    QJsonArray chain;
    for (const QJsonValue& tag : aTags) chain.append(Element(tag.toString(), {0, 0, 1, 1}, tag == "A" ? "x" : ""));
    return ContextMenuKind({{"elements", chain},
                            {"selection", QJsonObject{{"type", aSelected ? "Text" : "None"}}}});
  };
  // The order of precedence shows here: a link wins over the picture inside it and over selected
  // text (5), and a picture wins over selected text (1). Selected text counts (4) when neither
  // lies under the pointer, and plain content without a selection gives 0.
  EXPECT_EQ(kind({"HTML", "BODY", "A", "IMG"}, true), 5u);
  EXPECT_EQ(kind({"HTML", "BODY", "IMG"}, true), 1u);
  EXPECT_EQ(kind({"HTML", "BODY", "FORM", "INPUT"}, false), 2u);
  EXPECT_EQ(kind({"HTML", "BODY", "P"}, true), 4u);
  EXPECT_EQ(kind({"HTML", "BODY", "P"}, false), 0u);
}

}  // namespace

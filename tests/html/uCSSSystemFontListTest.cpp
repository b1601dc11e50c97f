// The system-font keywords with their fonts, and the image and input-type readers.
#include <gtest/gtest.h>

#include <climits>

#include "html/css/uCSSSystemFontList.h"
#include "html/css/uValueReaders.h"

using namespace Qt::StringLiterals;

// Checks lookups that turn text or numbers into codes. The first test maps font keywords to the
// numbers 1 to 6, then asks a list built from a table of sources for the font behind each number.
// The other two read an image value, which is either none or a url, and the type of an input
// element. Unknown text is answered with a code and not an error: 7 for a font keyword, 0 for the
// readers.
TEST(CSSSystemFontList, KeywordsAndTheFontsOfTheTable) {
  // Matching is exact: a capital, a space in place of the hyphen or a trailing space is enough to
  // get 7, a number that GetSystemFontInfo refuses below.
  const struct {
    QString Name;
    qint32 Number;
  } Names[] = {{u"caption"_s, 1},       {u"icon"_s, 2},       {u"menu"_s, 3},    {u"message-box"_s, 4},
               {u"small-caption"_s, 5}, {u"status-bar"_s, 6}, {u"Caption"_s, 7}, {u"status bar"_s, 7},
               {QString(), 7},          {u"menu "_s, 7},      {u"zzz"_s, 7}};
  for (const auto& Row : Names)
    EXPECT_EQ(TCSSSystemFontList::GetTagByName(Row.Name), Row.Number) << Row.Name.toStdString();

  TSystemFontSources sources;
  sources[0] = {u"Caption Face"_s, -12, 700, false};
  sources[1] = {u"Icon Face"_s, -11, 400, true};
  sources[2] = {u"Menu"_s + QChar(0) + u"tail"_s, 15, 0, false};
  // Names end at a null character or after 32 characters. Heights lose their sign, and INT_MIN is
  // the edge case: its magnitude 2147483648 does not fit a qint32.
  sources[3] = {QString(40, u'x'), INT_MIN, 350, false};
  sources[4] = {u"Small"_s, -9, 100, false};
  sources[5] = {u"Status"_s, -10, 900, false};
  const TCSSSystemFontList list(sources);
  // Whole hundreds become weight / 100 + 4, so 400 gives 8 and 700 gives 11, while 0 and 350 give
  // 1.
  const struct {
    QString Name;
    float Height;
    qint32 Weight;
    qint32 Style;
  } Fonts[] = {{u"Caption Face"_s, 12, 11, 1},           {u"Icon Face"_s, 11, 8, 2}, {u"Menu"_s, 15, 1, 1},
               {QString(32, u'x'), 2147483648.0f, 1, 1}, {u"Small"_s, 9, 5, 1},      {u"Status"_s, 10, 13, 1}};
  for (int number = 1; number <= 6; ++number) {
    QString name;
    float height = -1;
    qint32 weight = -1;
    qint32 style = -1;
    ASSERT_TRUE(list.GetSystemFontInfo(number, name, height, weight, style)) << number;
    const auto& expected = Fonts[number - 1];
    EXPECT_EQ(name, expected.Name) << number;
    EXPECT_EQ(height, expected.Height) << number;
    EXPECT_EQ(weight, expected.Weight) << number;
    EXPECT_EQ(style, expected.Style) << number;
  }
  // A number outside 1 to 6 leaves the four outputs as they were, so a caller can preset a
  // fallback.
  for (const qint32 number : {0, 7, -1}) {
    QString name = u"untouched"_s;
    float height = 3;
    qint32 weight = 4;
    qint32 style = 5;
    EXPECT_FALSE(list.GetSystemFontInfo(number, name, height, weight, style));
    EXPECT_EQ(name, u"untouched"_s);
    EXPECT_TRUE(height == 3 && weight == 4 && style == 5);
  }
  // The default table: one installed face, normal and upright.
  const TCSSSystemFontList standard;
  QString name;
  float height = 0;
  qint32 weight = 0;
  qint32 style = 0;
  ASSERT_TRUE(standard.GetSystemFontInfo(2, name, height, weight, style));
  EXPECT_EQ(name, u"DejaVu Sans"_s);
  EXPECT_TRUE(height == 12 && weight == 8 && style == 1);
}

TEST(ValueReaders, NoneOrURL) {
  // A missing closing parenthesis is accepted, but an empty url is refused, with or without
  // quotes.
  const struct {
    QString Value;
    int Result;
    QString URL;
  } Rows[] = {
      {u"  NONE  "_s, 1, QString()},
      {u"url( 'a b.png' )"_s, 2, u"a b.png"_s},
      {u"URL(http://x/y.png"_s, 2, u"http://x/y.png"_s},
      {u"url(\"q.png\")"_s, 2, u"q.png"_s},
      {u"url()"_s, 0, QString()},
      {u"url('')"_s, 0, QString()},
      {u"http://x/y.png"_s, 0, QString()},
      {u"\turl(z)\r\n"_s, 2, u"z"_s},
      {u"nonex"_s, 0, QString()},
      {QString(), 0, QString()},
  };
  for (const auto& Row : Rows) {
    QString value = Row.Value;
    // The stale text has to be gone for results 0 and 1 too, so the reader must clear the URL when
    // it finds none.
    QString url = u"stale"_s;
    quint8 result = 99;
    ParseNoneOrURL(value, url, result);
    EXPECT_EQ(result, Row.Result) << Row.Value.toStdString();
    EXPECT_EQ(url, Row.URL) << Row.Value.toStdString();
  }
  QString value = u" url(a.png) "_s;
  QString url;
  quint8 result = 0;
  ParseNoneOrURL(value, url, result);
  EXPECT_EQ(value, u"a.png"_s);  // the caller's text keeps the reader's changes
}

TEST(ValueReaders, InputTypes) {
  // Letter case is ignored, but unlike in ParseNoneOrURL spaces are not trimmed.
  const struct {
    QString Text;
    qint32 Type;
  } Rows[] = {{u"text"_s, 1},  {u"password"_s, 2}, {u"checkbox"_s, 3}, {u"radio"_s, 4}, {u"SUBMIT"_s, 5},
              {u"reset"_s, 6}, {u"file"_s, 7},     {u"hidden"_s, 8},   {u"image"_s, 9}, {u"Button"_s, 10},
              {u"email"_s, 0}, {QString(), 0},     {u" text"_s, 0},    {u"texts"_s, 0}};
  for (const auto& Row : Rows) EXPECT_EQ(ParseInputType(Row.Text), Row.Type) << Row.Text.toStdString();
}

#include <gtest/gtest.h>

#include "foundation/uCSSLengths.h"
#include "foundation/uUserLocale.h"

using namespace Qt::StringLiterals;

TEST(CSSLengths, FramesetLengthReader) {
  const struct {
    QString Text;
    bool Ok;
    int Type;
    float Value;
  } Rows[] = {
      {u"20%"_s, true, 8, 20},
      {u"*"_s, true, 15, 1},
      {u"3*"_s, true, 15, 3},
      {u"2.5 *"_s, true, 15, 2.5f},
      {u"100px"_s, true, 9, 100},
      {u"100PX"_s, true, 9, 100},
      {u"1.5em"_s, true, 1, 1.5f},
      {u"2ex"_s, true, 2, 2},
      {u"1in"_s, true, 3, 1},
      {u"2cm"_s, true, 4, 2},
      {u"10mm"_s, true, 5, 10},
      {u"12pt"_s, true, 6, 12},
      {u"3pc"_s, true, 7, 3},
      {u"100"_s, true, 12, 100},
      {u"+7"_s, true, 12, 7},
      {u"-4.25"_s, true, 12, -4.25f},
      {u".5"_s, true, 12, 0.5f},
      {u"50 %"_s, true, 8, 50},
      {QString(), false, 0, 0},
      {u"px"_s, false, 0, 0},
      {u"%"_s, false, 0, 0},
      {u"1e3"_s, false, 0, 0},
      {u"1.2.3"_s, false, 0, 0},
      {u"--1"_s, false, 0, 0},
      {u"5-3"_s, false, 0, 0},
      {u"auto"_s, false, 0, 0},
      {u"10 px"_s, true, 9, 10},
      {u"10q"_s, false, 0, 0},
      {u"1,5"_s, false, 0, 0},
  };
  for (const auto& Row : Rows) {
    quint8 Type = 99;
    float Value = 99;
    EXPECT_EQ(ParseFramesetLength(Row.Text, Type, Value), Row.Ok) << Row.Text.toStdString();
    EXPECT_EQ(Type, Row.Type) << Row.Text.toStdString();
    EXPECT_FLOAT_EQ(Value, Row.Value) << Row.Text.toStdString();
  }
}

TEST(CSSLengths, LengthWriter) {
  const QString Saved = UserLocaleName();
  ASSERT_TRUE(SetUserLocaleName(u"en-US"_s));
  const struct {
    int Type;
    float Value;
    QString Text;
  } Rows[] = {
      {1, 1.5f, u"1.5em"_s},        {2, 2, u"2ex"_s},                {3, 1, u"1in"_s},
      {4, 2, u"2cm"_s},             {5, 10, u"10mm"_s},              {6, 12, u"12pt"_s},
      {7, 3, u"3pc"_s},             {8, 33.33333f, u"33.3333%"_s},   {9, 12.5f, u"12.5px"_s},
      {12, 7, u"7"_s},              {15, 1, u"1*"_s},                {10, 5, u"auto"_s},
      {11, 5, u"none"_s},           {13, 5, u"shrink-to-fit"_s},     {0, 5, QString()},
      {14, 5, QString()},           {255, 5, QString()},             {9, -2.5f, u"-2.5px"_s},
      {9, 0.125f, u"0.125px"_s},    {9, -0.00001f, u"0px"_s},        {9, -0.001f, u"-0.001px"_s},
      {9, 1234567.f, u"1234567px"_s},
      // Exact binary ties go to the even last digit.
      {9, 0.03125f, u"0.0312px"_s}, {9, 0.09375f, u"0.0938px"_s},    {9, -0.03125f, u"-0.0312px"_s},
      {12, 3e38f, u"300000000549775575777803994281145270272"_s},
  };
  for (const auto& Row : Rows) EXPECT_EQ(CSSLengthToStr(Row.Type, Row.Value), Row.Text) << Row.Type << " " << Row.Value;
  ASSERT_TRUE(SetUserLocaleName(u"de-DE"_s));
  EXPECT_EQ(CSSLengthToStr(9, 12.5f), u"12,5px"_s);
  EXPECT_EQ(CSSLengthToStr(8, -33.33333f), u"-33,3333%"_s);
  EXPECT_EQ(CSSLengthToStr(12, 40), u"40"_s);
  SetUserLocaleName(Saved);
}

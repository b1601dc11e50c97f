// The INPUT element's type, attributes, user-agent rules, initial values and
// intrinsic sizes, read from pages prepared by the document's own stages.
#include <gtest/gtest.h>

#include "BoxFont.h"
#include "CSSFixtures.h"
#include "support/TextDump.h"
#include "html/css/uCSSValueTypes.h"
#include "html/css/uColorList.h"
#include "html/css/uStyleKeywords.h"
#include "html/css/uStyleValues.h"
#include "html/forms/uINPUT_Element.h"
#include "uLayoutDump.h"

namespace {

// Builds a page around the given body and hands it to the document's own stages, with the box font
// put in place first. The doctype decides the mode: it is left out only when aLoose is true, so by
// default a test reads strict-mode values.
std::unique_ptr<TDocument> Prepare(const QString& aBody, bool aLoose = false) {
  EnsureBoxFont();
  return MakePreparedDocument((aLoose ? QString() : QStringLiteral("<!DOCTYPE html>")) +
                                  QStringLiteral("<html><body>") + aBody + QStringLiteral("</body></html>"),
                              TLayoutDumpOptions());
}

// Yields null when the element found is of another class than INPUT. The attribute test checks for
// that, but the other tests dereference the result at once, so the ids they pass must match their
// markup. The cast drops const because the lookup takes a mutable document.
TINPUT_Element* Input(const TDocument& aDocument, const char* aId) {
  return dynamic_cast<TINPUT_Element*>(FindElementById(const_cast<TDocument&>(aDocument), QString::fromLatin1(aId)));
}

// One markup and what it must give. The markup needs id=f, since the test looks the field up by
// it, and Name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
struct TAttributeRow {
  const char* Name;
  const char* Markup;
  quint8 Type;
  qint32 Size;
  qint32 MaxLength;
};

// A text field falls back to size 20 when the attribute is absent, zero, negative or no number. A
// checkbox or hidden field shows 0 for a bad size instead, while a checkbox keeps a good one such
// as 20. For the limit, -1 means none and a negative attribute ends there too, but maxlength=0 is
// a real limit and stays 0.
const TAttributeRow kAttributeRows[] = {
    {"TextInCapitalsWithBlank", "<input id=f type=\"TEXT \">", kInputText, 20, -1},
    {"EmailIsText", "<input id=f type=email>", kInputText, 20, -1},
    {"NoTypeIsText", "<input id=f>", kInputText, 20, -1},
    {"SizeZero", "<input id=f size=0>", kInputText, 20, -1},
    {"SizeNegative", "<input id=f size=-3>", kInputText, 20, -1},
    {"SizeWord", "<input id=f size=abc>", kInputText, 20, -1},
    {"SizeSeven", "<input id=f size=7>", kInputText, 7, -1},
    {"MaxLengthNegative", "<input id=f maxlength=-5>", kInputText, 20, -1},
    {"MaxLengthZero", "<input id=f maxlength=0>", kInputText, 20, 0},
    {"PasswordKeepsItsType", "<input id=f type=password maxlength=8>", kInputPassword, 20, 8},
    {"HiddenKeepsSizeZero", "<input id=f type=hidden size=abc>", kInputHidden, 0, -1},
    {"CheckboxSizeTwenty", "<input id=f type=checkbox size=20>", kInputCheckbox, 20, -1},
    {"CheckboxNegativeSize", "<input id=f type=checkbox size=-1>", kInputCheckbox, 0, -1},
    {"FileDefaultSize", "<input id=f type=file>", kInputFile, 20, -1},
};

class TInputAttributes : public testing::TestWithParam<TAttributeRow> {};

TEST_P(TInputAttributes, GiveTypeSizeAndLimit) {
  const TAttributeRow& row = GetParam();
  const auto document = Prepare(QString::fromLatin1(row.Markup));
  const TINPUT_Element* const input = Input(*document, "f");
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->InputType(), row.Type);
  EXPECT_EQ(input->Size(), row.Size);
  EXPECT_EQ(input->MaxLength(), row.MaxLength);
}

// Without the name function the rows would be reported by index instead of by what they prove.
INSTANTIATE_TEST_SUITE_P(Rows, TInputAttributes, testing::ValuesIn(kAttributeRows),
                         [](const testing::TestParamInfo<TAttributeRow>& aInfo) { return std::string(aInfo.param.Name); });

TEST(TINPUT_Element, RulesOfTheTypes) {
  const auto document = Prepare(QStringLiteral(
      "<input id=hidden type=hidden size=abc style=\"display:inline\">"
      "<input id=box20 type=checkbox size=20><input id=boxneg type=checkbox size=-1>"
      "<input id=middle type=image align=middle><input id=left type=image align=left>"
      "<div style=\"height:100px\"><input id=half type=image height=\"50%\"></div><input id=negative type=image height=-4>"
      "<input id=border type=image border=2>"
      "<input id=off disabled><input id=offbox type=checkbox disabled>"
      "<input id=authored disabled style=\"background-color:#00ff00;color:#0000ff\">"
      "<input id=caps type=SUBMIT value=Go>"));
  // The explicit return type hands out a reference into the element's style rather than a copy of
  // the whole record; it holds as long as the document lives.
  const auto computed = [&](const char* aId) -> const TComputedStyleRecord& { return Input(*document, aId)->Style->Computed; };
  // The hidden rule's display is important: no author display brings it back.
  EXPECT_TRUE(Input(*document, "hidden")->Style->FSp_Ignore);
  // A checkbox takes its size attribute as a width in pixels, so size=20 gives 20px. The negative
  // size counts as 0 and leaves the 13 pixels of the normal box.
  EXPECT_EQ(computed("box20").width.ValueType, kValueTypePx);
  EXPECT_FLOAT_EQ(computed("box20").width.Value, 20.0f);
  EXPECT_FLOAT_EQ(computed("boxneg").width.Value, 13.0f);
  // One attribute feeds two properties: align=middle sets the vertical alignment, align=left makes
  // the image button float.
  EXPECT_EQ(computed("middle").vertical_align.ValueType, kVerticalAlignMiddle);
  EXPECT_EQ(computed("left").css_float, kFloatLeft);
  // The percentage stays a percentage here, 50 and not 50px, although the parent's height is a
  // known 100px. A negative height is dropped and leaves auto.
  EXPECT_EQ(computed("half").height.ValueType, kValueTypePercent);
  EXPECT_FLOAT_EQ(computed("half").height.Value, 50.0f);
  EXPECT_EQ(computed("negative").height.ValueType, kValueTypeAuto);
  // The border attribute has to set a style along with the width, because a CSS border whose style
  // is none has no width.
  EXPECT_EQ(computed("border").border_style_top, kBorderStyleSolid);
  EXPECT_FLOAT_EQ(computed("border").border_left_width.Value, 2.0f);
  // Colour values hold blue in the high byte and red in the low one, so 0xC8D0D4 is the CSS colour
  // #d4d0c8.
  for (const char* id : {"off", "offbox"}) {
    EXPECT_EQ(computed(id).background_color.Value, 0xC8D0D4u) << id;
    EXPECT_EQ(computed(id).color.Value, 0x808080u) << id;
  }
  // The author's colours win over those of the disabled state. The byte order shows in the second
  // value: #0000ff is read back as 0xFF0000.
  EXPECT_EQ(computed("authored").background_color.Value, 0x00FF00u);
  EXPECT_EQ(computed("authored").color.Value, 0xFF0000u);
  // A type written in capitals still takes its type's face.
  EXPECT_EQ(computed("caps").border_style_top, kBorderStyleButton);
  EXPECT_EQ(computed("caps").background_color.Value, 0xC8D0D4u);
}

// A default caption stands in only for a missing value attribute: an empty one is kept empty, and
// a plain button has no default at all. Value() gives the caption with text-transform already
// applied, hence GO for go.
TEST(TINPUT_Element, CaptionsOfButtons) {
  const auto document = Prepare(QStringLiteral(
      "<input id=submit type=submit><input id=empty type=submit value=\"\"><input id=reset type=reset>"
      "<input id=button type=button><input id=upper type=button value=go style=\"text-transform:uppercase\">"));
  EXPECT_EQ(Input(*document, "submit")->Value(), QStringLiteral("Submit"));
  EXPECT_EQ(Input(*document, "empty")->Value(), QString());
  EXPECT_EQ(Input(*document, "reset")->Value(), QStringLiteral("Reset"));
  EXPECT_EQ(Input(*document, "button")->Value(), QString());
  EXPECT_EQ(Input(*document, "upper")->Value(), QStringLiteral("GO"));
}

// The page never chooses the file a file field sends.
TEST(TINPUT_Element, FileFieldIgnoresItsValueAttribute) {
  const auto document = Prepare(QStringLiteral("<input id=file type=file name=f value=\"/etc/passwd\">"));
  const TINPUT_Element* const file = Input(*document, "file");
  EXPECT_EQ(file->Value(), QString());
  EXPECT_EQ(file->UserPickedFile(), QString());
  EXPECT_TRUE(file->ReadOnly());
}

// With an author width, a loose document counts padding and border in it; a strict
// one adds them.
TEST(TINPUT_Element, AuthorWidthInLooseAndStrictMode) {
  // This test builds its documents without Prepare, so it has to ask for the box font itself.
  EnsureBoxFont();
  const QString page = QStringLiteral("<html><body style=\"margin:0\"><input id=f style=\"width:100px;margin:0\">"
                                      "<input id=g style=\"margin:0\"></body></html>");
  const auto loose = MakeLayoutDocument(page, TLayoutDumpOptions());
  const auto strict = MakeLayoutDocument(QStringLiteral("<!DOCTYPE html>") + page, TLayoutDumpOptions());
  EXPECT_FLOAT_EQ(Input(*loose, "f")->width, 100.0f);
  // Edit box: border 2 and padding 0 on the sides.
  EXPECT_FLOAT_EQ(Input(*strict, "f")->width, 104.0f);
  // Without an author width there is nothing for the mode to reinterpret, so both come out equal.
  EXPECT_FLOAT_EQ(Input(*loose, "g")->width, Input(*strict, "g")->width);
}

// Every type's size, value and inspector lines as one dump, reviewed by eye.
TEST(TINPUT_Element, IntrinsicSizesOfAllTypes) {
  const auto document = Prepare(QStringLiteral(
      "<input id=text size=5 value=abc><input id=password type=password size=5 value=abc><input id=checkbox type=checkbox>"
      "<input id=radio type=radio checked><input id=submit type=submit><input id=reset type=reset value=Again>"
      "<input id=file type=file size=10><input id=hidden type=hidden value=h><input id=image type=image alt=Go>"
      "<input id=button type=button value=Press>"));
  QString dump;
  for (const char* id : {"text", "password", "checkbox", "radio", "submit", "reset", "file", "hidden", "image", "button"}) {
    const TINPUT_Element* const input = Input(*document, id);
    const TStyle& style = *input->Style;
    QStringList names;
    QStringList values;
    input->GetAllPropertiesAsText(names, values);
    dump += QStringLiteral("%1: used %2 x %3\n")
                .arg(QString::fromLatin1(id), QString::number(style.Used.width.Value),
                     QString::number(style.Used.height.Value));
    // Names and values are parallel lists. Only the lines from InputType to the end are dumped; if
    // that name is absent, indexOf gives -1 and the loop adds nothing.
    for (int i = names.indexOf(QStringLiteral("InputType")); i >= 0 && i < names.size(); ++i)
      dump += QStringLiteral("  %1 = %2\n").arg(names[i], values[i]);
  }
  EXPECT_TRUE(MatchesExpectedFile(dump.toUtf8(), QStringLiteral(QUILL_TEST_DATA_DIR "/html/forms/input-sizes.dump")));
}

}  // namespace

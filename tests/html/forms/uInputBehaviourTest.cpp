// The INPUT element on laid-out, painted pages: typing, the caret kept in view,
// radio groups, the pairs a form collects, the reset, the file chooser, and what a
// later stage of the document leaves alone.
#include <gtest/gtest.h>

#include "BoxFont.h"
#include "RenderedPage.h"
#include "CSSFixtures.h"
#include "FormPage.h"
#include "foundation/uTransferRecords.h"
#include "foundation/uFormDataSet.h"
#include "html/forms/uFORM_Element.h"
#include "html/forms/uINPUT_Element.h"
#include "html/forms/uLABEL_Element.h"
#include "html/layout/uTextInfo.h"
#include "support/FakeClipboard.h"

using namespace input_keys;

namespace {

TINPUT_Element* Input(const TRenderedPage& aPage, const char* aId) {
  return dynamic_cast<TINPUT_Element*>(aPage.ById(QString::fromLatin1(aId)));
}

void Type(TINPUT_Element& aInput, const QString& aText) {
  for (const QChar c : aText) aInput.OnKeyPress(c.unicode(), 1);
}

void Key(TINPUT_Element& aInput, quint16 aKey, TShiftState aShift = {}) {
  aInput.OnKeyDown(aKey, 1, aShift);
  aInput.OnKeyUp(aKey, 1, aShift);
}

// The pairs a form's collection walk gathers for the pressed button aButtonID.
QStringList Pairs(const TRenderedPage& aPage, const char* aFormId, qint32 aButtonID) {
  TElement* const form = aPage.ById(QString::fromLatin1(aFormId));
  TFormDataSetList list;
  if (form != nullptr && form->firstChild() != nullptr) form->firstChild()->CollectFormDataSet(list, aButtonID);
  QStringList pairs;
  for (int i = 0; i < list.Count(); ++i)
    pairs << QStringLiteral("%1=%2%3").arg(list[i]->Name, list[i]->Value,
                                            list[i]->ValueType == kFormDataFileValue ? QStringLiteral(" (file)") : QString());
  return pairs;
}

TPoint CentreOf(const TRect& aRect) { return {(aRect.Left + aRect.Right) / 2, (aRect.Top + aRect.Bottom) / 2}; }

TEST(TINPUT_Element, RadioGroupsByFormAndName) {
  const TRenderedPage page(QStringLiteral(
      "<form><input id=a type=radio name=Choice checked><input id=b type=radio name=choice></form>"
      "<form><input id=c type=radio name=x checked></form><form><input id=d type=radio name=x></form>"
      "<input id=e type=radio name=y checked><input id=f type=radio name=y>"));
  EXPECT_TRUE(Input(page, "a")->Checked());
  Input(page, "b")->OnClick();
  EXPECT_FALSE(Input(page, "a")->Checked());
  EXPECT_TRUE(Input(page, "b")->Checked());
  // Radio buttons never uncheck themselves.
  Input(page, "b")->OnClick();
  EXPECT_TRUE(Input(page, "b")->Checked());
  Input(page, "d")->OnClick();
  EXPECT_TRUE(Input(page, "c")->Checked());
  Input(page, "f")->OnClick();
  EXPECT_TRUE(Input(page, "e")->Checked());
}

TEST(TINPUT_Element, PairsOfTheSuccessfulControls) {
  const TRenderedPage page(QStringLiteral(
      "<form id=form><input name=t value=one><input type=password name=p value=secret>"
      "<input type=checkbox name=c checked><input type=checkbox name=off><input type=checkbox name=dis checked disabled>"
      "<input type=radio name=r value=1><input type=radio name=r value=2 checked>"
      "<input type=hidden name=h value=kept><input type=file name=f value=\"/etc/passwd\">"
      "<input type=submit value=Anonymous><input id=s1 type=submit name=go value=First>"
      "<input id=s2 type=submit name=go value=Second><input id=img type=image name=map value=v>"
      "<input type=reset name=rs><input type=button name=bt value=b></form>"));
  const QStringList common = {QStringLiteral("t=one"), QStringLiteral("p=secret"), QStringLiteral("c="),
                              QStringLiteral("r=2"), QStringLiteral("h=kept"), QStringLiteral("f= (file)")};
  // Without a pressed button the first enabled, named submit button speaks.
  EXPECT_EQ(Pairs(page, "form", -1), common + QStringList{QStringLiteral("go=First")});
  EXPECT_EQ(Pairs(page, "form", Input(page, "s2")->InternalID), common + QStringList{QStringLiteral("go=Second")});
  // An image button sends its name and value once, and no coordinates.
  EXPECT_EQ(Pairs(page, "form", Input(page, "img")->InternalID), common + QStringList{QStringLiteral("map=v")});
}

// A field under a box that is not displayed keeps the value of its attribute.
TEST(TINPUT_Element, FieldsOutOfSightStillSendTheirValues) {
  const TRenderedPage page(QStringLiteral(
      "<form id=form><div style=\"display:none\"><input name=a value=1><input type=submit name=s></div></form>"));
  EXPECT_EQ(Pairs(page, "form", -1), (QStringList{QStringLiteral("a=1"), QStringLiteral("s=Submit")}));
}

// What the recorded submission carries: Enter in a field sends the first named
// submit button's pair, a pressed button its own; an unnamed one still submits.
TEST(TINPUT_Element, SubmissionsByEnterAndByButtons) {
  const QString body = QStringLiteral(
      "<form action=\"/s\" method=post><input id=q name=q value=1><input id=c type=checkbox name=c checked>"
      "<input id=s1 type=submit name=go value=First><input id=s2 type=submit name=go value=Second>"
      "<input id=anon type=submit value=Plain></form>");
  const struct {
    const char* Control;
    quint16 Key;
    const char* Pairs;
  } rows[] = {{"q", kEnter, "| q=1/0 c=/0 go=First/0"},
              {"c", kEnter, "| q=1/0 c=/0 go=First/0"},
              {"s2", kSpace, "| q=1/0 c=/0 go=Second/0"},
              {"anon", kEnter, "| q=1/0 c=/0"}};
  for (const auto& row : rows) {
    const TFormPage page(body);
    auto& control = *dynamic_cast<TINPUT_Element*>(page.Control(QString::fromLatin1(row.Control)));
    Key(control, row.Key);
    EXPECT_TRUE(page.LinkAction().startsWith(QStringLiteral("6 "))) << row.Control;
    EXPECT_TRUE(page.LinkAction().endsWith(QString::fromLatin1(row.Pairs))) << row.Control << " "
                                                                            << page.LinkAction().toStdString();
  }
  // A released press on the second button sends its pair alone.
  const TFormPage page(body);
  auto& second = *dynamic_cast<TINPUT_Element*>(page.Control(QStringLiteral("s2")));
  const TPoint centre = CentreOf(second.GetFinalBorderRect());
  second.OnLeftMouseButtonDown({}, centre);
  second.OnLeftMouseButtonUp({}, centre);
  EXPECT_TRUE(page.LinkAction().endsWith(QStringLiteral("| q=1/0 c=/0 go=Second/0"))) << page.LinkAction().toStdString();
}

TEST(TINPUT_Element, DisabledCheckBoxNeitherTogglesNorSends) {
  const TRenderedPage page(QStringLiteral("<form id=form><input id=c type=checkbox name=c disabled></form>"));
  TINPUT_Element& box = *Input(page, "c");
  box.OnLeftMouseButtonDown({}, CentreOf(box.GetFinalBorderRect()));
  Key(box, kSpace);
  EXPECT_FALSE(box.Checked());
  box.SetChecked(true);
  EXPECT_TRUE(Pairs(page, "form", -1).isEmpty());
}

TEST(TINPUT_Element, ResetRestoresTheAttributesAndKeepsReadOnly) {
  const TRenderedPage page(QStringLiteral(
      "<form><input id=t value=start><input id=ro readonly value=fixed><input id=c type=checkbox checked>"
      "<input id=r type=reset></form>"));
  TINPUT_Element& text = *Input(page, "t");
  TINPUT_Element& box = *Input(page, "c");
  TINPUT_Element& reset = *Input(page, "r");
  for (int round = 0; round < 2; ++round) {
    Key(text, kEnd);
    Type(text, QStringLiteral("ed"));
    box.OnClick();
    ASSERT_EQ(text.Value(), QStringLiteral("started"));
    ASSERT_FALSE(box.Checked());
    reset.OnLeftMouseButtonDown({}, CentreOf(reset.GetFinalBorderRect()));
    reset.OnLeftMouseButtonUp({}, CentreOf(reset.GetFinalBorderRect()));
    EXPECT_EQ(text.Value(), QStringLiteral("start")) << round;
    EXPECT_TRUE(box.Checked()) << round;
    EXPECT_FALSE(text.GetHasUndoText()) << round;
  }
  TINPUT_Element& readOnly = *Input(page, "ro");
  EXPECT_TRUE(readOnly.ReadOnly());
  Type(readOnly, QStringLiteral("x"));
  EXPECT_EQ(readOnly.Value(), QStringLiteral("fixed"));
}

// What the user typed and checked outlives later stages: a style sheet that came
// late (a new rule selection) and a new window size (a new minimum-width stage).
TEST(TINPUT_Element, LaterStagesKeepTheUsersState) {
  const TRenderedPage page(QStringLiteral("<input id=t value=start><input id=c type=checkbox checked>"));
  TINPUT_Element& text = *Input(page, "t");
  Key(text, kEnd);
  Type(text, QStringLiteral("ed"));
  Input(page, "c")->OnClick();
  TDocument& document = page.Document();
  ASSERT_TRUE(document.RerunSelectRulesPass());
  ASSERT_TRUE(document.EstimateMinWidthsPass());
  ASSERT_TRUE(document.EstimateMinWidthsPass());
  EXPECT_EQ(text.Value(), QStringLiteral("started"));
  EXPECT_FALSE(Input(page, "c")->Checked());
  EXPECT_EQ(text.InitValue(), QStringLiteral("start"));
}

TEST(TINPUT_Element, TypingThroughTheElement) {
  const TInstalledFakeClipboard clipboard;
  const TRenderedPage page(QStringLiteral(
      "<input id=t maxlength=5><input id=p type=password value=abc><input id=ro readonly value=keep>"));
  TINPUT_Element& text = *Input(page, "t");
  Type(text, QStringLiteral("abcdefg"));
  EXPECT_EQ(text.Value(), QStringLiteral("abcde"));
  Key(text, kBackspace);
  EXPECT_EQ(text.Value(), QStringLiteral("abcd"));
  EXPECT_GT(text.TextWidth(), 0.0f);
  TINPUT_Element& password = *Input(page, "p");
  password.SelectAllText();
  password.CopyText();
  password.CutText();
  EXPECT_TRUE(clipboard->Texts().isEmpty());
  EXPECT_EQ(password.Value(), QStringLiteral("abc"));
  EXPECT_EQ(page.Document().SelectedText(), QStringLiteral("***"));
  TINPUT_Element& readOnly = *Input(page, "ro");
  readOnly.SelectAllText();
  Key(readOnly, kDelete);
  readOnly.OnKeyDown(kC, 1, ssCtrl);
  EXPECT_EQ(readOnly.Value(), QStringLiteral("keep"));
  EXPECT_EQ(clipboard->Texts(), QStringList{QStringLiteral("keep")});
  // Pasting goes through the clipboard's text.
  text.SelectAllText();
  text.PasteText();
  EXPECT_EQ(text.Value(), QStringLiteral("keep"));
}

// The caret that runs past the right edge stands a quarter of the area inside it;
// a right-aligned field is drawn flush right whatever its scroll.
TEST(TINPUT_Element, CaretScrollAndRightAlignment) {
  const TRenderedPage page(QStringLiteral(
      "<input id=t size=5 value=\"abcdefghijklmnopqrstuvwxyz\"><input id=r size=5 value=ab style=\"text-align:right\">"));
  TINPUT_Element& text = *Input(page, "t");
  Key(text, kHome);
  while (text.ScrollPos() == 0.0f && text.CaretPos() < text.Value().size()) Key(text, kRight);
  ASSERT_GT(text.ScrollPos(), 0.0f);
  const TRect area = text.GetTextArea();
  const float areaWidth = static_cast<float>(area.Right - area.Left + 1);
  // The box font gives every character the same width.
  const float caretX = static_cast<float>(text.GetTextRect().Left) +
                       text.TextWidth() * static_cast<float>(text.CaretPos()) / static_cast<float>(text.Value().size());
  EXPECT_NEAR(caretX, static_cast<float>(area.Right) - areaWidth / 4.0f, 1.5f);
  TINPUT_Element& right = *Input(page, "r");
  Key(right, kEnd);
  EXPECT_EQ(right.GetTextRect().Right, right.GetTextArea().Right);
}

TEST(TINPUT_Element, DoubleClickSelectsTheWord) {
  const TRenderedPage page(QStringLiteral("<input id=t value=\"one two  \">"));
  TINPUT_Element& text = *Input(page, "t");
  text.SetCaretPos(5);
  text.SelectWord();
  EXPECT_EQ(text.GetSelLeft(), 4);
  EXPECT_EQ(text.GetSelRight(), 7);
  EXPECT_EQ(text.GetSelectedText(), QStringLiteral("two"));
}

// The text part of a file field selects; a press on its button presses it. Without
// a panel no dialog opens and the value stays.
TEST(TINPUT_Element, FileFieldPartsOnTheRenderedPage) {
  const TRenderedPage page(QStringLiteral("<form id=form><input id=f type=file name=upload></form>"));
  TINPUT_Element& file = *Input(page, "f");
  const TRect border = file.GetFinalBorderRect();
  const TPoint onText{border.Left + 3, (border.Top + border.Bottom) / 2};
  const TPoint onButton{border.Right - 3, (border.Top + border.Bottom) / 2};
  ASSERT_TRUE(file.InsideContentRect(onText));
  ASSERT_FALSE(file.InsideContentRect(onButton));
  file.OnLeftMouseButtonDown({}, onText);
  EXPECT_TRUE(file.FocusedText());
  EXPECT_FALSE(file.Clicked());
  file.OnLeftMouseButtonDown({}, onButton);
  EXPECT_FALSE(file.FocusedText());
  EXPECT_TRUE(file.Clicked());
  file.OnLeftMouseButtonUp({}, onButton);
  EXPECT_EQ(file.Value(), QString());
}

// A panel whose file dialog answers from a queue; an empty queue cancels.
class TFilePanel final : public IDocumentComponent {
 public:
  win::HWND ExistingHandle() const override { return 0; }
  TDocumentTab Tab() const override { return TDocumentTab::Browser; }
  bool SelectFile(QString& aFileName) override {
    ++Asked;
    if (Answers.isEmpty()) return false;
    aFileName = Answers.takeFirst();
    return true;
  }
  QStringList Answers;
  int Asked = 0;
};

TEST(TINPUT_Element, FileChooserOpensOnReleaseEnterAndSpace) {
  EnsureBoxFont();
  TFilePanel panel;
  TDocParameters parameters;
  InitDocParameters(parameters);
  TDocument document(parameters, nullptr, QString(), &panel, 1, 0xFFFF, QString(), 0, QString(), false);
  ASSERT_TRUE(document.ParseAndSelectRules(
      QStringLiteral("<!DOCTYPE html><body><form id=form><input id=f type=file name=upload></form>")));
  auto& file = *dynamic_cast<TINPUT_Element*>(FindElementById(document, QStringLiteral("f")));
  // A press away from the text part presses the chooser button; its release asks.
  panel.Answers = {QStringLiteral("/tmp/first.txt")};
  file.OnLeftMouseButtonDown({}, {-5, -5});
  EXPECT_EQ(panel.Asked, 0);
  file.OnLeftMouseButtonUp({}, {-5, -5});
  EXPECT_EQ(panel.Asked, 1);
  EXPECT_EQ(file.Value(), QStringLiteral("/tmp/first.txt"));
  EXPECT_TRUE(document.IsUserPickedFile(QStringLiteral("/tmp/first.txt")));
  EXPECT_FALSE(document.IsUserPickedFile(QStringLiteral("/etc/passwd")));
  TFormDataSetList list;
  FindElementById(document, QStringLiteral("form"))->firstChild()->CollectFormDataSet(list, -1);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list[0]->Value, QStringLiteral("/tmp/first.txt"));
  EXPECT_EQ(list[0]->ValueType, kFormDataFileValue);
  // Enter and Space on the button ask too; a cancel keeps the value.
  panel.Answers = {QStringLiteral("/tmp/second.txt")};
  Key(file, kEnter);
  EXPECT_EQ(file.Value(), QStringLiteral("/tmp/second.txt"));
  Key(file, kSpace);
  EXPECT_EQ(panel.Asked, 3);
  EXPECT_EQ(file.Value(), QStringLiteral("/tmp/second.txt"));
}

TEST(TLABEL_Element, ClickLeavesTheFocusAlone) {
  const TRenderedPage page(QStringLiteral("<label id=l for=t>Name</label><input id=t name=t>"));
  TElement* const label = page.ById(QStringLiteral("l"));
  ASSERT_NE(dynamic_cast<TLABEL_Element*>(label), nullptr);
  label->OnLeftMouseButtonDown({}, CentreOf(label->GetFinalBorderRect()));
  EXPECT_FALSE(Input(page, "t")->GetFocused());
  EXPECT_EQ(page.Document().FocusedControl(), nullptr);
}

}  // namespace

// Form submission on rendered pages: which submit pair goes, the method and the
// encoding type, GET queries, targets, and where a form shows at all.
#include <gtest/gtest.h>

#include "CSSFixtures.h"
#include "FormPage.h"
#include "html/forms/uFORM_Element.h"

namespace {

// Checks what submitting a form leaves behind as the page's link action, read back as one line of
// text: a number (5 in the GET cases, 6 in the POST ones), the address, the target, the encoding
// type and, for POST, the pairs after a bar. The tests start a submission with clicks, key events
// or a direct SubmitValues call, then compare that line, where "none" means nothing was submitted.
// The last two tests leave submission aside and check where a form is displayed and how a fragment
// finds it.
constexpr quint16 kKeyEnter = 13;
constexpr quint16 kKeySpace = 32;

TEST(FormSubmission, OnlyTheSubmitButtonThatStartedItSendsItsPair) {
  const TFormPage page(QStringLiteral(
      "<form action=\"http://127.0.0.1/s\" method=post>"
      "<button id=one name=go value=first>One</button>"
      "<button id=two name=go value=second>Two</button>"
      "<button id=plain type=button name=b value=x>Plain</button></form>"));
  page.Click(QStringLiteral("two"));
  EXPECT_EQ(page.LinkAction(),
            QStringLiteral("6 http://127.0.0.1/s target= type=application/x-www-form-urlencoded | go=second/0"));

  // Enter in a field of the form: no control started it, so the first submit
  // button counts, and only it.
  auto* const form = dynamic_cast<TFORM_Element*>(page.ById(QStringLiteral("one"))->parentNode());
  ASSERT_NE(form, nullptr);
  form->SubmitValues(-1);
  EXPECT_EQ(page.LinkAction(),
            QStringLiteral("6 http://127.0.0.1/s target= type=application/x-www-form-urlencoded | go=first/0"));
}

TEST(FormSubmission, MethodAndEncodingType) {
  struct Row {
    const char* Attributes;
    const char* Expected;
  };
  // A missing method means GET, with the pair in the query and no encoding type. Method and
  // encoding type are matched without regard to case or surrounding spaces. An unknown method, or
  // one that is present but empty, submits nothing instead of falling back to GET.
  const Row rows[] = {
      {"", "5 http://127.0.0.1/s?go=1 target= type="},
      {"method=POST", "6 http://127.0.0.1/s target= type=application/x-www-form-urlencoded | go=1/0"},
      {"method=\" pOsT \" enctype=\" Multipart/Form-Data \"",
       "6 http://127.0.0.1/s target= type=multipart/form-data | go=1/0"},
      {"method=put", "none"},
      {"method=\"\"", "none"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Attributes);
    const TFormPage page(QStringLiteral("<form action=\"http://127.0.0.1/s\" %1><button id=b name=go value=1>Go"
                                        "</button></form>")
                             .arg(QLatin1String(row.Attributes)));
    page.Click(QStringLiteral("b"));
    EXPECT_EQ(page.LinkAction(), QString::fromLatin1(row.Expected));
  }
}

TEST(FormSubmission, AGetQueryGoesAfterTheActionsOwn) {
  const TFormPage page(QStringLiteral(
      "<form action=\"http://127.0.0.1/find?lang=en\" target=results><button id=b name=\"q\" value=\"a b&c\">Go"
      "</button></form>"));
  page.Click(QStringLiteral("b"));
  // The action already has a query, so the pair is joined with an ampersand and not a second
  // question mark. In the value "a b&c" the space becomes + and the ampersand %26, which keeps it
  // from being read as the start of another pair.
  EXPECT_EQ(page.LinkAction(), QStringLiteral("5 http://127.0.0.1/find?lang=en&q=a+b%26c target=results type="));
}

TEST(FormSubmission, AnEmptyTargetFallsBackToTheBaseTarget) {
  // The target attribute is present but holds only spaces, which counts as empty, so the base
  // element's "main" is used.
  const TFormPage page(QStringLiteral(
      "<base target=main><form action=\"http://127.0.0.1/s\" target=\"  \"><button id=b name=go value=1>Go"
      "</button></form>"));
  page.Click(QStringLiteral("b"));
  EXPECT_EQ(page.LinkAction(), QStringLiteral("5 http://127.0.0.1/s?go=1 target=main type="));
}

TEST(FormSubmission, ButtonTypesAndKeys) {
  struct Row {
    const char* Type;
    bool Submits;
  };
  // A button without a type submits. The type is matched without regard to case, and an
  // unrecognized one such as menu does not submit. The last row puts the disabled attribute into
  // the same slot of the markup, so that button keeps the default type and still must not submit.
  const Row rows[] = {{"", true}, {"type=submit", true}, {"type=ReSeT", false}, {"type=menu", false},
                      {"type=button", false}, {"disabled", false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Type);
    const TFormPage page(QStringLiteral("<form action=\"http://127.0.0.1/s\"><button id=b name=go value=1 %1>Go"
                                        "</button></form>")
                             .arg(QLatin1String(row.Type)));
    page.Click(QStringLiteral("b"));
    EXPECT_EQ(page.LinkAction() != QStringLiteral("none"), row.Submits);
  }

  // Space shows the button pressed on the way down and submits on the way up.
  const TFormPage page(QStringLiteral(
      "<form action=\"http://127.0.0.1/s\"><button id=b name=go value=1>Go</button></form>"));
  TControlElement* const button = page.Control(QStringLiteral("b"));
  button->OnKeyDown(kKeySpace, 1, {});
  EXPECT_TRUE(button->Clicked());
  EXPECT_EQ(page.LinkAction(), QStringLiteral("none"));
  button->OnKeyUp(kKeySpace, 1, {});
  EXPECT_EQ(page.LinkAction(), QStringLiteral("5 http://127.0.0.1/s?go=1 target= type="));

  // A button released without having been pressed does nothing.
  const TFormPage released(QStringLiteral(
      "<form action=\"http://127.0.0.1/s\"><button id=b name=go value=1>Go</button></form>"));
  released.Control(QStringLiteral("b"))->OnLeftMouseButtonUp({}, TPoint{});
  EXPECT_EQ(released.LinkAction(), QStringLiteral("none"));
  // Enter on the same button does submit, which shows that the release above was ignored for want
  // of a press and not because this page cannot submit.
  released.Key(QStringLiteral("b"), kKeyEnter);
  EXPECT_NE(released.LinkAction(), QStringLiteral("none"));
}

TEST(FormSubmission, ADisabledButtonIgnoresMouseAndKeysAndTakesNoFocus) {
  const TFormPage page(QStringLiteral(
      "<form action=\"http://127.0.0.1/s\"><button id=d name=d value=1 disabled>D</button>"
      "<button id=e name=e value=2>E</button></form>"));
  TControlElement* const disabled = page.Control(QStringLiteral("d"));
  page.Click(QStringLiteral("d"));
  page.Key(QStringLiteral("d"), kKeySpace);
  EXPECT_FALSE(disabled->GetFocused());
  EXPECT_EQ(page.LinkAction(), QStringLiteral("none"));
  // The three colour bytes of this grey are equal, so the order of red and blue does not matter to
  // the check.
  EXPECT_EQ(disabled->Style->Computed.color.Value, 0x808080u);
  // Not in the tab order, so setting it as the focused control focuses none.
  EXPECT_EQ(page.Document().FControls->Count(), 1);
  page.Document().SetFocusedControl(disabled);
  EXPECT_EQ(page.Document().FocusedControl(), nullptr);
  // Never successful, even for an implicit submission.
  dynamic_cast<TFORM_Element*>(disabled->parentNode())->SubmitValues(-1);
  // With no starting control the first enabled submit button counts: d stands first in the form,
  // yet only e=2 goes out.
  EXPECT_EQ(page.LinkAction(), QStringLiteral("5 http://127.0.0.1/s?e=2 target= type="));
}

TEST(FormSubmission, WhereAFormShows) {
  struct Row {
    const char* Name;
    QString Page;
    bool Loose;
    bool Shown;
    // Compared only for the forms that show; the zero in the other rows is never read.
    float MarginBottom;
  };
  // A form placed directly in a table or a row does not show, while one inside a cell does. On a
  // loose page the form gets a bottom margin of 16, equal to the 16px font size set on the body;
  // with a doctype the margin is 0.
  const Row rows[] = {
      {"in a table", "<table><form id=f></form><tr><td>x</td></tr></table>", false, false, 0.0f},
      {"in a row", "<table><tr><form id=f></form><td>x</td></tr></table>", false, false, 0.0f},
      {"in a cell", "<table><tr><td><form id=f>x</form></td></tr></table>", false, true, 0.0f},
      {"in the body", "<form id=f>x</form>", false, true, 0.0f},
      {"in the body of a loose page", "<form id=f>x</form>", true, true, 16.0f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    const QString doctype = row.Loose ? QString() : QStringLiteral("<!DOCTYPE html>");
    const std::unique_ptr<TDocument> document =
        RenderWholePage(doctype + QStringLiteral("<html><body style=\"font-size:16px\">") + row.Page);
    TElement* const form = FindElementById(*document, QStringLiteral("f"));
    // Even a form that does not show must be in the tree, since its style is read next.
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(!form->Style->FSp_Ignore, row.Shown);
    if (row.Shown) {
      EXPECT_TRUE(form->Style->FCo_IsBlockNode);
      EXPECT_FLOAT_EQ(form->Style->Used.margin_bottom.Value, row.MarginBottom);
    }
  }
}

TEST(FormSubmission, AFragmentFindsAShownFormByItsName) {
  const TFormPage page(QStringLiteral(
      "<form id=f name=\"or&amp;der\">x</form><div style=\"display:none\"><form name=hidden>y</form></div>"));
  TElement* const html = page.Document().HTMLNode();
  // The entity in the name attribute is decoded when the page is parsed, so the search text is
  // "or&der". The id finds the same form, while the one in the undisplayed box is not found
  // although its name matches.
  EXPECT_EQ(html->SearchAnchorNode(QStringLiteral("or&der")), page.ById(QStringLiteral("f")));
  EXPECT_EQ(html->SearchAnchorNode(QStringLiteral("f")), page.ById(QStringLiteral("f")));
  EXPECT_EQ(html->SearchAnchorNode(QStringLiteral("hidden")), nullptr);
}

}  // namespace

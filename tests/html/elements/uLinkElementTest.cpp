// Links on a page shown in a window: what a click, Enter or Space and the
// context menu's commands record as link actions, and what plain anchors do.
#include <gtest/gtest.h>

#include "FormPage.h"
#include "html/elements/uA_Element.h"

namespace {

constexpr quint16 kKeyEnter = 13;
constexpr quint16 kKeySpace = 32;
// Passed as the protocol application to each page in the table below, though only the news row
// shows it in its result.
constexpr const char* kNewsApp = "/usr/bin/newsreader";

// Each row gives a link's attributes, the tab kind the page is shown in and the modifier held
// during the click, and compares the dumped link action with a full string.
TEST(LinkElement, ClicksRecordTheLinkActionForTheAddress) {
  struct Row {
    const char* Name;
    const char* Link;
    TDocumentTab Tab;
    TShiftState Shift;
    const char* Expected;
  };
  // An expected string starts with the action's code, then the address, target and type, with
  // empty values left blank after the equals sign; "none" means nothing was recorded. In these
  // rows 1 opens in place, 2 opens a foreground tab, 3 a background tab, 7 is mailto and 8 hands
  // over to an application. The news row is clicked with Ctrl, so its code is 8 while the 3 that
  // Ctrl would have given survives as action=3.
  const Row rows[] = {
      {"relative, resolved against the base", "href=\"next.html\"", TDocumentTab::Browser, {},
       "1 http://127.0.0.1/dir/next.html target= type="},
      {"its own target and type", "href=\"/x\" target=side type=\" text/html \"", TDocumentTab::Browser, {},
       "1 http://127.0.0.1/x target=side type=text/html"},
      {"Ctrl opens a background tab", "href=\"next.html\"", TDocumentTab::Browser, ssCtrl,
       "3 http://127.0.0.1/dir/next.html target= type="},
      {"outside a browser tab a foreground tab", "href=\"next.html\"", TDocumentTab::Email, {},
       "2 http://127.0.0.1/dir/next.html target= type="},
      {"mailto stays unresolved", "href=\"mailto:ann@example.org\"", TDocumentTab::Browser, {},
       "7 mailto:ann@example.org target= type="},
      {"javascript does nothing", "href=\"javascript:go()\"", TDocumentTab::Browser, {}, "none"},
      {"a protocol-list scheme goes to its application first", "href=\"news:comp.lang\"", TDocumentTab::Browser,
       ssCtrl, "8 news:comp.lang target= type= app=/usr/bin/newsreader action=3"},
      {"an href of spaces is no link", "href=\"   \"", TDocumentTab::Browser, {}, "none"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    // A new page for each row keeps an action recorded by one row from showing up in the next,
    // which matters for the rows that expect "none".
    const TShownPage page(QStringLiteral("<a id=l %1>link</a>").arg(QLatin1String(row.Link)), row.Tab,
                          QString::fromLatin1(kNewsApp));
    page.Click(QStringLiteral("l"), row.Shift);
    EXPECT_EQ(page.LinkAction(), QString::fromLatin1(row.Expected));
  }
}

TEST(LinkElement, TheBaseTargetServesOpenButNotANewTab) {
  const TShownPage page(QStringLiteral("<base target=main><a id=l href=\"a.html\">a</a>"));
  page.Click(QStringLiteral("l"));
  EXPECT_EQ(page.LinkAction(), QStringLiteral("1 http://127.0.0.1/dir/a.html target=main type="));
  // Runs on the same page after the click, so the later action replaces the recorded one: code 1
  // with target main becomes code 2 with an empty target.
  page.Control(QStringLiteral("l"))->OpenLinkNewTab(false);
  EXPECT_EQ(page.LinkAction(), QStringLiteral("2 http://127.0.0.1/dir/a.html target= type="));
}

TEST(LinkElement, AFragmentScrollsButOpensTheFullAddressInANewTab) {
  const TShownPage page(QStringLiteral("<a id=l href=\"#end\">to the end</a><p>text</p><a name=end>end</a>"));
  page.Click(QStringLiteral("l"));
  // Click and Enter both run before the check, so one "none" covers the two ways of following the
  // fragment.
  page.Key(QStringLiteral("l"), kKeyEnter);
  EXPECT_EQ(page.LinkAction(), QStringLiteral("none"));
  // With Ctrl the fragment is resolved against the page's own address, so "#end" becomes
  // /dir/page.html#end, where "a.html" would replace the last path part.
  page.Click(QStringLiteral("l"), ssCtrl);
  EXPECT_EQ(page.LinkAction(), QStringLiteral("3 http://127.0.0.1/dir/page.html#end target= type="));
}

TEST(LinkElement, EnterAndSpaceOpenOnRelease) {
  for (const quint16 key : {kKeyEnter, kKeySpace}) {
    SCOPED_TRACE(key);
    const TShownPage page(QStringLiteral("<a id=l href=\"a.html\">a</a>"));
    TControlElement* const link = page.Control(QStringLiteral("l"));
    // The handlers are called directly because the page's Key helper sends press and release
    // together, which would hide the state in between: clicked, but with no action recorded yet.
    link->OnKeyDown(key, 1, {});
    EXPECT_TRUE(link->Clicked());
    EXPECT_EQ(page.LinkAction(), QStringLiteral("none"));
    link->OnKeyUp(key, 1, {});
    EXPECT_EQ(page.LinkAction(), QStringLiteral("1 http://127.0.0.1/dir/a.html target= type="));
  }
  const TShownPage page(QStringLiteral("<a id=l href=\"a.html\">a</a>"));
  // A full press and release of a key that is neither Enter nor Space must leave the link
  // unopened.
  page.Key(QStringLiteral("l"), 65);
  EXPECT_EQ(page.LinkAction(), QStringLiteral("none"));
}

TEST(LinkElement, SaveLinkAsRecordsEvenAJavaScriptAddress) {
  const TShownPage page(QStringLiteral("<a id=l href=\"javascript:go()\">a</a>"));
  // The "none" check has to come before SaveLinkAs, since the saved action stays in the record
  // afterwards.
  page.Control(QStringLiteral("l"))->OpenLinkNewTab(true);
  EXPECT_EQ(page.LinkAction(), QStringLiteral("none"));
  page.Control(QStringLiteral("l"))->SaveLinkAs();
  EXPECT_EQ(page.LinkAction(), QStringLiteral("4 javascript:go() target= type="));
}

TEST(LinkElement, AnAnchorWithoutHrefIsPlainAndFoundByName) {
  const TShownPage page(QStringLiteral("<a id=plain name=\"top&amp;tail\">x</a><a id=link href=x>y</a>"));
  auto* const plain = dynamic_cast<TA_Element*>(page.Control(QStringLiteral("plain")));
  auto* const link = dynamic_cast<TA_Element*>(page.Control(QStringLiteral("link")));
  // Stops the test here if either lookup or cast gave null, as both pointers are dereferenced
  // below.
  ASSERT_TRUE(plain != nullptr && link != nullptr);
  EXPECT_FALSE(plain->HasStatus(TNodeExt::INTERNAL_ANYLINK));
  EXPECT_TRUE(link->HasStatus(TNodeExt::INTERNAL_ANYLINK));
  // Compares the two anchors with each other, so the test does not depend on which decoration a
  // link gets.
  EXPECT_NE(plain->Style->Computed.text_decoration, link->Style->Computed.text_decoration);
  page.Click(QStringLiteral("plain"));
  EXPECT_EQ(page.LinkAction(), QStringLiteral("none"));
  // The entity in the attribute is decoded when parsed, so the search uses "top&tail".
  EXPECT_EQ(page.Document().HTMLNode()->SearchAnchorNode(QStringLiteral("top&tail")), plain);
  QStringList names;
  QStringList values;
  link->GetAllPropertiesAsText(names, values);
  // Relies on href being listed last; its value is the text as written, in single quotes, not the
  // resolved address.
  EXPECT_EQ(names.last(), QStringLiteral("href"));
  EXPECT_EQ(values.last(), QStringLiteral("'x'"));
}

// The value is matched trimmed and in any case, so " CIRCLE " gives 3. A missing attribute gives
// 2, while an unknown word such as oval gives 1, the same as default.
TEST(LinkElement, ShapeCodes) {
  const TShownPage page(QStringLiteral(
      "<a id=c href=x shape=\" CIRCLE \">c</a><a id=n href=x>n</a><a id=d href=x shape=default>d</a>"
      "<a id=p href=x shape=Poly>p</a><a id=o href=x shape=oval>o</a>"));
  const auto shape = [&page](const char* aId) {
    return dynamic_cast<TA_Element*>(page.Control(QString::fromLatin1(aId)))->GetAttrib_SHAPE();
  };
  EXPECT_EQ(shape("c"), 3);
  EXPECT_EQ(shape("n"), 2);
  EXPECT_EQ(shape("d"), 1);
  EXPECT_EQ(shape("p"), 4);
  EXPECT_EQ(shape("o"), 1);
}

}  // namespace

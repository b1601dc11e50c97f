// Selectors: one table of selector texts matched against one fixture page, in loose
// and in standards mode (the engine's deliberate differences from the standard are
// rows of their own), their specificity, their text forms and the class lists.
#include <gtest/gtest.h>

#include "CSSFixtures.h"
#include "html/css/uCSSSelectors.h"
#include "html/css/uMyHashedStringList.h"
#include "html/css/uSelectionInfo.h"

using namespace Qt::StringLiterals;

namespace {

// The fixture is shaped for the table below: "Outer" has a capital for the case rules, "den"
// contains "en" for the substring tests, one link has no href, and foo and c are not in the tag
// table.
const QString kFixture = uR"(<div id="main" class="Outer">
<p class="a" title="abc" lang="den">one</p>
<p class="x">two</p>
<ul><li>first</li><li id="b">second</li></ul>
<a href="target">link</a><a>anchor</a>
<input type="text">
<foo>unknown</foo>
<a href="q"><b>bold</b><c>cee</c></a>
</div>)"_s;

struct TTarget {
  const char* Tag;
  // Counts the elements of that tag from zero, so {"p", 1} is the second paragraph.
  int Index;
};

struct TMatchRow {
  const char* Selector;
  TTarget Target;
  // The expected results in a loose and in a strict document. They differ only in the rows about
  // the case of classes and ids.
  bool Loose;
  bool Strict;
};

// Whether any chain of the rule matches the element in the document's mode.
bool RuleMatches(TDocument& aDocument, const QString& aSelector, const TElement& aElement) {
  const TCSSRule* rule = ParseRule(aDocument, aSelector);
  // A selector that yields no rule counts as no match.
  if (rule == nullptr) return false;
  for (int i = 0; i < rule->SelectorSetList.Count(); ++i) {
    const TCSSSelectorSet& chain = *rule->SelectorSetList[i];
    // The mode of the document picks the matching function; the loose one is what lets "p.A" match
    // class "a".
    if (aDocument.IsDocModeLoose() ? chain.ValidSelector_DocModeLoose(aElement) : chain.ValidSelector(aElement))
      return true;
  }
  return false;
}

TEST(CSSSelectors, MatchTableInBothModes) {
  // Some pairs are best read together. "[x='']" matches a paragraph without x because a missing
  // attribute reads as empty, while "[x]" asks for its presence. "^=" and "$=" ignore case, "="
  // and "*=" do not. In "#a#b" the last id wins, so the element with id b matches.
  const TMatchRow rows[] = {
      {"p.A", {"p", 0}, true, false},
      {"p.a", {"p", 0}, true, true},
      {"#Main", {"div", 0}, true, false},
      {"#main", {"div", 0}, true, true},
      {".outer", {"div", 0}, true, false},
      // The state pseudo-classes and pseudo-elements never match by themselves.
      {":hover", {"p", 0}, false, false},
      {"a:visited", {"a", 0}, false, false},
      {"p:first-line", {"p", 0}, false, false},
      {"p:first-letter", {"p", 0}, false, false},
      {"p:lang(en)", {"p", 0}, false, false},
      {"a:link", {"a", 0}, true, true},
      {"a:link", {"a", 1}, false, false},
      {"a:link:hover", {"a", 0}, false, false},
      // :first-child lets the compound pass whatever else it carries.
      {"li:first-child:hover", {"li", 0}, true, true},
      {"li:first-child:hover", {"li", 1}, false, false},
      {"li:last-child", {"li", 1}, true, true},
      {"li:last-child", {"li", 0}, false, false},
      {"p::before", {"p", 0}, true, true},
      {"p:before", {"p", 0}, true, true},
      {"p::hover", {"p", 0}, false, false},
      {"p:unknown", {"p", 0}, false, false},
      {"p:before:after", {"p", 0}, false, false},
      // "~=" and "|=" are substring tests.
      {"[title~=b]", {"p", 0}, true, true},
      {"[title~='']", {"p", 0}, false, false},
      {"[lang|=en]", {"p", 0}, true, true},
      {"[type^=TEXT]", {"input", 0}, true, true},
      {"[type$=XT]", {"input", 0}, true, true},
      {"[type*=ex]", {"input", 0}, true, true},
      {"[type*=EX]", {"input", 0}, false, false},
      {"[type=text]", {"input", 0}, true, true},
      {"[type=TEXT]", {"input", 0}, false, false},
      {"[x='']", {"p", 1}, true, true},
      {"[x]", {"p", 1}, false, false},
      {"[title]", {"p", 0}, true, true},
      {"#a#b", {"li", 1}, true, true},
      {".x.x", {"p", 1}, true, true},
      {".x.y", {"p", 1}, false, false},
      // A type the tag table lacks matches every element of the generic tag.
      {"foo", {"foo", 0}, true, true},
      {"foo", {"c", 0}, true, true},
      {"foo", {"p", 0}, false, false},
      {"*", {"p", 0}, true, true},
      {"div p", {"p", 0}, true, true},
      {"ul p", {"p", 0}, false, false},
      {"div > ul > li", {"li", 1}, true, true},
      {"div > li", {"li", 1}, false, false},
      {"a > b + c", {"c", 0}, true, true},
      {"a > b + foo", {"c", 0}, true, true},
      {"div > b + c", {"c", 0}, false, false},
      {"a > i + c", {"c", 0}, false, false},
      {"p + p", {"p", 1}, true, true},
      {"ul + p", {"p", 1}, false, false},
      // A chain beginning with a combinator is empty and matches nothing.
      {"> p", {"p", 0}, false, false},
      {"+ p", {"p", 1}, false, false},
  };
  for (const bool loose : {true, false}) {
    // The page is parsed anew for each mode, since the mode already affects how class names are
    // stored and not just how they are compared.
    TParsedDocument page = ParseFixturePage(kFixture, loose);
    for (const TMatchRow& row : rows) {
      TElement* element = FindElement(*page.Document, QString::fromLatin1(row.Target.Tag), row.Target.Index);
      ASSERT_NE(element, nullptr) << row.Target.Tag;
      EXPECT_EQ(RuleMatches(*page.Document, QString::fromLatin1(row.Selector), *element),
                loose ? row.Loose : row.Strict)
          << row.Selector << " on " << row.Target.Tag << row.Target.Index << (loose ? " loose" : " strict");
    }
  }
}

TEST(CSSSelectors, SpecificityAndTextForms) {
  struct TRow {
    const char* Selector;
    qint32 Score;
    const char* Text;
    bool Universal;
  };
  // An id gives 10000, a class or attribute 100 and a known type 1, so "div#main
  // .note:first-child" is 1 + 10000 + 100 + 100 = 10201. A second id replaces the first and adds
  // nothing. Within one compound, several pseudo-classes count 100 once, as in "a:link:hover", and
  // several pseudo-elements count 1 once. An unknown type counts 0 and is written as "unknown".
  const TRow rows[] = {
      {"div#main .note:first-child", 10201, "div#main .note:first-child", false},
      {"#a", 10000, "#a", false},
      {"#a#b", 10000, "#b", false},
      {".x", 100, ".x", false},
      {".x.y", 200, ".x.y", false},
      {"p.a.b", 201, "p.a.b", false},
      {"[x]", 100, "[x]", false},
      {"a[href=\"a'b\"][x^=y]", 201, "a[href='a''b'][x^='y']", false},
      // A compound of pseudo parts alone counts as a type.
      {":hover", 101, ":hover", false},
      {"a:link:hover", 101, "a:link:hover", false},
      {"p::before", 2, "p:before", false},
      {"p:first-line:first-letter", 2, "p:first-line:first-letter", false},
      {"*", 0, "*", true},
      {"* p", 1, "* p", true},
      {"foo", 0, "unknown", false},
      {"a > b + c", 2, "a > b + unknown", false},
      {"p:lang(en)", 101, "p:lang", false},
      {"p:nonsense", 1, "p", false},
      {"[a=\"x\\\"y\"]", 100, "[a='x\"y']", false},
      {"P.Note", 101, "p.Note", false},
  };
  // A strict page, so the class in "P.Note" keeps its capital while the type is still written in
  // lower case.
  TParsedDocument page = ParseFixturePage(QString(), false);
  for (const TRow& row : rows) {
    const TCSSRule* rule = ParseRule(*page.Document, QString::fromLatin1(row.Selector));
    ASSERT_NE(rule, nullptr) << row.Selector;
    // The checks below read chain 0, so the test stops here if the rule does not hold exactly one.
    ASSERT_EQ(rule->SelectorSetList.Count(), 1) << row.Selector;
    const TCSSSelectorSet& chain = *rule->SelectorSetList[0];
    EXPECT_EQ(chain.FScore, row.Score) << row.Selector;
    EXPECT_EQ(chain.AsString(), QString::fromLatin1(row.Text)) << row.Selector;
    // The mark belongs to the whole chain: "* p" has it although its last compound names a type.
    EXPECT_EQ(chain.FHasUniversalSel, row.Universal) << row.Selector;
  }
}

TEST(CSSSelectors, PseudoElementsWithOneOrTwoColonsAreTheSameCompound) {
  TParsedDocument page = ParseFixturePage(QString(), false);
  for (const char* name : {"before", "after", "first-line", "first-letter"}) {
    const TCSSRule* one = ParseRule(*page.Document, u"p:"_s + QString::fromLatin1(name));
    const TCSSRule* two = ParseRule(*page.Document, u"p::"_s + QString::fromLatin1(name));
    // The compounds are compared as parsed, so the second colon must leave no trace in them.
    EXPECT_TRUE(one->SelectorSetList[0]->SelectorList[0]->SameAs(*two->SelectorSetList[0]->SelectorList[0])) << name;
  }
  const TCSSRule* before = ParseRule(*page.Document, u"q::before"_s);
  EXPECT_TRUE(before->SelectorSetList[0]->FIsBefore);
  EXPECT_FALSE(before->SelectorSetList[0]->FIsAfter);
  const TCSSRule* hover = ParseRule(*page.Document, u"p::hover"_s);
  // Only pseudo-elements may have two colons. The compound is marked as unknown, in line with
  // "p::hover" matching nothing in the table above.
  EXPECT_NE(hover->SelectorSetList[0]->SelectorList[0]->Status & TCSSSelector::slUnknownPseudo, 0u);
}

TEST(CSSSelectors, AttributeConditionsParseTheirOperatorOutsideEscapes) {
  struct TRow {
    const char* Text;
    const char* Name;
    const char* Value;
    qint32 Relation;
  };
  // In "a\\=b=c" the escaped "=" belongs to the name, so the operator is the second one. In "\\41
  // y" the space ends the hex escape and is swallowed, which gives "Ay". An operator with nothing
  // behind it, as in "x^=", leaves an empty value.
  const TRow rows[] = {
      {"title", "title", "", arExists},
      {" title = 'a b' ", "title", "a b", arEquals},
      {"lang|=\"en\"", "lang", "en", arDashMatch},
      {"a\\=b=c", "a=b", "c", arEquals},
      {"x~=\\41 y", "x", "Ay", arIncludes},
      {"x^=", "x", "", arPrefix},
      {"x$=y", "x", "y", arSuffix},
      {"x*=y", "x", "y", arSubstring},
  };
  for (const TRow& row : rows) {
    TCSSAttributeSelector condition;
    condition.ParseAttribute(QString::fromLatin1(row.Text));
    EXPECT_EQ(condition.FAttribName, QString::fromLatin1(row.Name)) << row.Text;
    EXPECT_EQ(condition.FAttribValue, QString::fromLatin1(row.Value)) << row.Text;
    EXPECT_EQ(condition.FAttribRelation, row.Relation) << row.Text;
  }
  TCSSAttributeSelector known;
  known.ParseAttribute(u"TITLE"_s);
  // Attribute names are looked up without regard to case, and a name the table lacks keeps the
  // number 0.
  EXPECT_NE(known.FAttribTagNumber, 0);
  TCSSAttributeSelector unknown;
  unknown.ParseAttribute(u"data-x"_s);
  EXPECT_EQ(unknown.FAttribTagNumber, 0);
}

TEST(CSSSelectors, CodeBuiltLinkRuleMatchesOnlyMarkedLinks) {
  TParsedDocument page = ParseFixturePage(kFixture, false);
  TCSSSelectorSet chain;
  auto* compound = new TCSSSelector;
  compound->FTagNumber = 1;  // A
  compound->FHasTagInfo = true;
  // This bit has no counterpart among the selectors parsed above; it is set in code and written as
  // "-internal-AnyLink".
  compound->Status = TCSSSelector::slHasPseudo | TCSSSelector::slAnyLink;
  // The chain takes over the compound, which is why nothing here frees it.
  chain.AddSelector(compound);
  // Only the type counts; the link condition adds nothing to the score.
  EXPECT_EQ(chain.FScore, 1);
  EXPECT_EQ(chain.AsString(), u"a:-internal-AnyLink"_s);
  EXPECT_TRUE(chain.ValidSelector(*FindElement(*page.Document, u"a"_s, 0)));
  // The second link has no href, so the type alone is not enough to match.
  EXPECT_FALSE(chain.ValidSelector(*FindElement(*page.Document, u"a"_s, 1)));
  // A condition built in code keeps its value as given.
  TCSSSelector dir;
  dir.AddAttributeSelector(u"DIR"_s, u"'rtl'"_s, arEquals);
  // The quotes passed in are part of the value. When written they are doubled inside the outer
  // pair, which gives three on each side.
  EXPECT_EQ(dir.AsString(), u"[DIR='''rtl''']"_s);
  EXPECT_NE((*dir.FAttribSelectorList)[0]->FAttribTagNumber, 0);
}

TEST(CSSSelectors, ClassListsCompareByHash) {
  TMyHashedStringList element;
  // CR separates the names, and the repeated "a" is kept, hence a count of four.
  element.AddStrings(u"b\ra\rc\ra"_s);
  ASSERT_EQ(element.Count(), 4);
  // The list is kept sorted by hash and not in the order given.
  for (int i = 1; i < element.Count(); ++i) EXPECT_LE(element[i - 1]->Hash(), element[i]->Hash());
  struct TRow {
    const char* Classes;
    bool Expected;
  };
  // Order and repetition in the selector do not matter, but each of its names must be present:
  // "a\rd" fails on d alone. An empty text is not accepted as a subset.
  for (const TRow& row : {TRow{"a", true}, TRow{"a\rc", true}, TRow{"c\ra\rb", true}, TRow{"a\ra", true},
                          TRow{"d", false}, TRow{"a\rd", false}, TRow{"", false}}) {
    TMyHashedStringList selector;
    selector.AddStrings(QString::fromLatin1(row.Classes));
    EXPECT_EQ(element.IsSuperSetOf(selector), row.Expected) << row.Classes;
  }
  TMyHashedStringList empty;
  TMyHashedStringList one;
  one.AddStrings(u"a"_s);
  EXPECT_FALSE(empty.IsSuperSetOf(one));
  // An element's class attribute: white space of any kind separates, and loose mode
  // lower-cases.
  for (const bool loose : {true, false}) {
    TParsedDocument page = ParseFixturePage(u"<p class=\"  Note\tx\n  y \">t</p>"_s, loose);
    const TElement* p = FindElement(*page.Document, u"p"_s);
    ASSERT_TRUE(p->SelectionInfo->ClassList);
    // The spaces at both ends of the attribute leave no empty names, so the count is the three
    // real classes.
    EXPECT_EQ(p->SelectionInfo->ClassList->Count(), 3);
    TMyHashedStringList note;
    note.AddStrings(u"note"_s);
    // Loose mode stored "Note" as "note", so the lower-case name is found only there.
    EXPECT_EQ(p->SelectionInfo->ClassList->IsSuperSetOf(note), loose);
  }
  // A run of white space is one cut, as one CR is; runs at the ends leave empty names.
  const struct {
    const char16_t* Spaced;
    const char16_t* Cut;
  } cuts[] = {{u"a", u"a"}, {u"a  b", u"a\rb"}, {u" a", u"\ra"}, {u"a \t\n", u"a\r"}, {u"   ", u"\r"},
              {u"b\fa\r\nc", u"b\ra\rc"}};
  for (const auto& cut : cuts) {
    TMyHashedStringList spaced;
    spaced.AddSpaceSeparated(QString::fromUtf16(cut.Spaced));
    TMyHashedStringList byCR;
    byCR.AddStrings(QString::fromUtf16(cut.Cut));
    // Has to hold before the loop, which indexes both lists by the count of the first.
    ASSERT_EQ(spaced.Count(), byCR.Count()) << QString::fromUtf16(cut.Spaced).toStdString();
    // Comparing by position works because both lists order equal names in the same way.
    for (int i = 0; i < spaced.Count(); ++i) EXPECT_EQ(spaced[i]->StringValue(), byCR[i]->StringValue());
  }
}

}  // namespace

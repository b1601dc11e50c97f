/*
 * Grows one string from randomly chosen pieces of style-sheet text, some well formed and some
 * deliberately broken, until it is long enough. All choices are drawn from a single seeded
 * generator through Next, so the text depends on the exact sequence of draws: an added draw, a
 * changed bound or a longer table alters what existing seeds produce.
 */
#include "uSheetSoup.h"

#include <array>
#include <random>

namespace {

class TSoup {
 public:
  explicit TSoup(quint64 aSeed) : FRandom(aSeed) {}

  // The length is checked only between pieces, so the text can overshoot aLength by a whole piece,
  // which for a long selector may be thousands of units. A length of zero or less gives an empty
  // text.
  QString Make(int aLength) {
    while (FText.size() < aLength) Piece(0);
    return FText;
  }

 private:
  // Gives 0 to aBound - 1; aBound must be positive. The plain remainder keeps results equal on all
  // machines, as the standard fixes the output of mt19937_64 but not that of its distributions.
  int Next(int aBound) { return static_cast<int>(FRandom() % static_cast<quint64>(aBound)); }
  template <size_t N>
  const char* Pick(const std::array<const char*, N>& aChoices) {
    return aChoices[static_cast<size_t>(Next(static_cast<int>(N)))];
  }

  void Piece(int aDepth) {
    switch (Next(12)) {
      case 0: Media(aDepth); break;
      case 1: Import(); break;
      case 2: FText += QString::fromLatin1(Pick(kStray)); break;
      case 3: Noise(); break;
      case 4: LongSelector(); break;
      // Takes the draws 5 to 11, so seven pieces in twelve are ordinary rules.
      default: Rule(); break;
    }
    if (Next(3) == 0) FText += u'\n';
  }

  void Rule() {
    const int chains = 1 + Next(3);
    for (int i = 0; i < chains; ++i) {
      if (i > 0) FText += Next(8) == 0 ? u"," : u", ";
      Chain();
    }
    // The opening brace is left out one time in ten and the closing one, drawn separately below,
    // one time in twelve, so a rule can lack either or both.
    FText += Next(10) == 0 ? u"" : u" {";
    const int declarations = Next(4);
    for (int i = 0; i < declarations; ++i) {
      FText += QString::fromLatin1(Pick(kDeclarations));
      if (Next(6) == 0) FText += u" !important";
      // Without the separator the next declaration runs straight on, as in "color: redwidth:
      // 10px".
      FText += Next(8) == 0 ? u"" : u"; ";
    }
    if (Next(12) != 0) FText += u" }";
  }

  void Chain() {
    const int compounds = 1 + Next(4);
    for (int i = 0; i < compounds; ++i) {
      if (i > 0) FText += QString::fromLatin1(Pick(kCombinators));
      Compound();
    }
  }

  // One compound in sixteen is empty, having neither type nor parts, which leaves combinators next
  // to each other or at the end of a chain.
  void Compound() {
    if (Next(4) != 0) FText += QString::fromLatin1(Pick(kTypes));
    const int parts = Next(4);
    for (int i = 0; i < parts; ++i) FText += QString::fromLatin1(Pick(kParts));
  }

  void LongSelector() {
    // 50 to 549 compounds, each followed by a combinator; the closing "p" gives the last one its
    // right-hand side.
    const int compounds = 50 + Next(500);
    for (int i = 0; i < compounds; ++i) {
      Compound();
      FText += QString::fromLatin1(Pick(kCombinators));
    }
    FText += u"p { color: red }";
  }

  void Media(int aDepth) {
    FText += QString::fromLatin1(Pick(kMediaHeads));
    // Deep nesting now and then, and blocks that never close.
    const int inner = aDepth > 40 ? 0 : 1 + Next(3);
    // The depth is a budget rather than a true level: most steps cost 10 and one in ten costs 1.
    // Steps of 10 alone reach an empty block at the sixth @media, steps of 1 alone at the 42nd, so
    // the recursion always ends.
    for (int i = 0; i < inner; ++i) Piece(Next(10) == 0 ? aDepth + 1 : aDepth + 10);
    // Adds at most one brace, although a head may open two blocks or none.
    if (Next(6) != 0) FText += u'}';
  }

  void Import() {
    FText += QString::fromLatin1(Pick(kImports));
    if (Next(4) != 0) FText += u';';
  }

  void Noise() {
    const int count = 1 + Next(6);
    for (int i = 0; i < count; ++i) {
      switch (Next(6)) {
        // Any unit from D800 to DFFF, usually a surrogate without its partner.
        case 0: FText += QChar(static_cast<char16_t>(0xD800 + Next(0x800))); break;
        case 1: FText += QChar(static_cast<char16_t>(Next(0x20))); break;
        case 2: FText += QString::fromLatin1(Pick(kEscapes)); break;
        default: FText += QString::fromLatin1(Pick(kReferences)); break;
      }
    }
  }

  // The size of each table is also the bound of its draw, so it must match the entries: a surplus
  // slot would hold a null pointer.
  static constexpr std::array<const char*, 12> kTypes{"p", "div", "a", "*", "foo", "LI", "table", "td",
                                                      "\\70", "h1", "x\\ y", "in\\put"};
  static constexpr std::array<const char*, 24> kParts{
      ".a",          ".B",          "#id",          "#A#b",          ":hover",      "::before",
      ":after",      ":first-child", ":last-child", ":lang(en)",     ":nonsense",   "::",
      "[title]",     "[x=y]",       "[x~='a b']",   "[lang|=\"en\"]", "[a^=b][c$=d]", "[x*=\"}\"]",
      "[",           "]",           "[a='x,y']",    ".\\31 a",       ":",           ".c\\"};
  static constexpr std::array<const char*, 6> kCombinators{" ", " > ", "+", ">", " + ", "  "};
  static constexpr std::array<const char*, 14> kDeclarations{
      "color: red",           "display: block",         "width: 10px",         "margin: 1px 2px",
      "content: \"}\"",       "content: '{'",           "font: bold 12px serif", "background: url(x.png)",
      "float: left",          "position: absolute",     "color: #ff0000",      "x: y",
      "background: url(\"a;b\")", "content: \"\\41 \\1F600 \""};
  static constexpr std::array<const char*, 10> kMediaHeads{
      "@media print {", "@MEDIA screen, print {", "@media {", "@media print", "@media all{",
      "@media screen and (color) {", "@media tv,handheld {", "@media\\ print {", "@media print { @media screen {",
      "@media"};
  static constexpr std::array<const char*, 8> kImports{
      "@import url(a.css)", "@import \"b.css\" print", "@import 'c.css' screen, print", "@import url()",
      "@import", "@IMPORT url( 'd.css' ) tv", "@import e.css", "@import url(\"f.css"};
  static constexpr std::array<const char*, 12> kStray{
      "}", "{", "}}", "{{", "\"", "'", "/*", "*/", "<!--", "-->", "@charset \"utf-8\";", "@font-face { x: y }"};
  static constexpr std::array<const char*, 12> kEscapes{
      "\\", "\\\\", "\\0 ", "\\110000", "\\D800", "\\FFFFFF", "\\{", "\\}", "\\;", "\\\"", "\\'", "\\20"};
  static constexpr std::array<const char*, 12> kReferences{
      "&amp;", "&#65;", "&#x41;", "&foo;", "&#0;", "&#x1F600;", "&#xD800;", "&#99999999999999;", "&", "&#;",
      "&#x;", "&lt"};

  std::mt19937_64 FRandom;
  QString FText;
};

}  // namespace

// A new TSoup for each call, so calls share no state and their order does not matter.
QString MakeSheetSoup(quint64 aSeed, int aLength) { return TSoup(aSeed).Make(aLength); }

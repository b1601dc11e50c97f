// The document type node and the document mode it decides.
#include <gtest/gtest.h>

#include "html/dom/uDocTypeLooseList.h"
#include "html/dom/uDocumentType.h"

namespace {
// A declaration as the constructor of TDocumentType takes it, filled by position in the rows
// below. The two flags stand apart from the texts so that a row can tell an identifier that is
// absent from one that is present but empty; both have the same empty text.
struct Declaration {
  const char* root;
  const char* subType;
  const char* publicId;
  const char* systemId;
  bool hasPublicId;
  bool hasSystemId;
  bool internalSubset;
};

// The mode of a declaration on a node that belongs to no document. The constructor takes no
// internal subset flag and leaves the mode at ALMOST, so the flag is set first and SetDocMode is
// called last, before the mode is read.
quint8 ModeOf(const Declaration& aDeclaration) {
  TDocumentType type(nullptr, QStringLiteral("DOCTYPE"), QString::fromLatin1(aDeclaration.root),
                     QString::fromLatin1(aDeclaration.subType), QString::fromLatin1(aDeclaration.publicId),
                     QString::fromLatin1(aDeclaration.systemId), aDeclaration.hasPublicId, aDeclaration.hasSystemId);
  type.SetHasDocTypeInternalSubset(aDeclaration.internalSubset);
  type.SetDocMode();
  return type.DocMode();
}

// Every other letter in the other case, starting with the opposite of the first.
QString OddCase(QStringView aText) {
  QString result;
  for (qsizetype i = 0; i < aText.size(); ++i) {
    const QChar c = aText[i];
    // Positions are counted, not letters, and characters without case pass unchanged: "Html"
    // becomes "htMl", with H and m switched and t and l kept.
    result += i % 2 == 0 ? (c.isUpper() ? c.toLower() : c.toUpper()) : c;
  }
  return result;
}

// Shared by two rows that differ only in the system identifier: without one the mode is LOOSE,
// with one it is ALMOST.
const char* const kHtml401Transitional = "-//W3C//DTD HTML 4.01 Transitional//EN";
}  // namespace

TEST(DocumentType, ModeOfEachKindOfDeclaration) {
  struct Row {
    const char* what;
    Declaration declaration;
    quint8 mode;
  };
  // Neighbouring rows mostly vary one input. A system identifier lifts HTML 4.01 Transitional out
  // of LOOSE but does nothing for HTML 3.2 Final, and the flag alone is enough for that, as the
  // Frameset row with an empty system id shows.
  const Row rows[] = {
      {"root element only", {"html", "", "", "", false, false, false}, DOC_MODE_STRICT},
      {"XHTML 1.0 Transitional without system id",
       {"html", "PUBLIC", "-//W3C//DTD XHTML 1.0 Transitional//EN", "", true, false, false},
       DOC_MODE_ALMOST},
      {"XHTML 1.0 Frameset in lower case",
       {"html", "public", "-//w3c//dtd xhtml 1.0 frameset//en", "", true, false, false},
       DOC_MODE_ALMOST},
      {"HTML 4.01 Transitional without system id",
       {"HTML", "PUBLIC", kHtml401Transitional, "", true, false, false},
       DOC_MODE_LOOSE},
      {"HTML 4.01 Transitional with system id",
       {"HTML", "PUBLIC", kHtml401Transitional, "http://www.w3.org/TR/html4/loose.dtd", true, true, false},
       DOC_MODE_ALMOST},
      {"HTML 4.01 Frameset with an empty system id",
       {"HTML", "PUBLIC", "-//W3C//DTD HTML 4.01 Frameset//EN", "", true, true, false},
       DOC_MODE_ALMOST},
      {"HTML 4.0 Transitional in lower case",
       {"html", "PUBLIC", "-//w3c//dtd html 4.0 transitional//en", "", true, false, false},
       DOC_MODE_LOOSE},
      {"HTML 4.01 strict", {"HTML", "PUBLIC", "-//W3C//DTD HTML 4.01//EN", "", true, false, false}, DOC_MODE_STRICT},
      {"internal subset wins over loose identifiers",
       {"HTML", "PUBLIC", "-//W3C//DTD HTML 3.2//EN", "", true, false, true},
       DOC_MODE_STRICT},
      {"misspelt keyword without identifiers", {"html", "PUBLIK", "", "", false, false, false}, DOC_MODE_LOOSE},
      {"present but empty public id", {"html", "PUBLIC", "", "", true, false, false}, DOC_MODE_STRICT},
      {"system id only", {"html", "SYSTEM", "", "about:legacy-compat", false, true, false}, DOC_MODE_STRICT},
      {"loose list entry that is only a word", {"html", "PUBLIC", "Html", "", true, false, false}, DOC_MODE_LOOSE},
      {"loose list entry with system id",
       {"html", "PUBLIC", "-//W3C//DTD HTML 3.2 Final//EN", "x", true, true, false},
       DOC_MODE_LOOSE},
  };
  for (const Row& row : rows) EXPECT_EQ(ModeOf(row.declaration), row.mode) << row.what;
}

TEST(DocumentType, EveryLooseIdentifierInOddCaseGivesLooseMode) {
  // The count is pinned, so a change to the list has to be made here too; an empty list would
  // otherwise pass the loop without checking anything.
  ASSERT_EQ(kLooseDocTypePublicIDs.size(), 70u);
  for (const QStringView id : kLooseDocTypePublicIDs) {
    const QString odd = OddCase(id);
    // No system identifier is given, because one can turn a Transitional identifier from LOOSE to
    // ALMOST, as the table above shows.
    TDocumentType type(nullptr, QString(), QStringLiteral("HTML"), QStringLiteral("PUBLIC"), odd, QString(), true,
                       false);
    type.SetDocMode();
    EXPECT_EQ(type.DocMode(), DOC_MODE_LOOSE) << odd.toStdString();
  }
}

TEST(DocumentType, CodesNamesAndInspectorRows) {
  // The codes and the inspector texts are held apart because they do not always agree: "book" has
  // root code 4 and "other" has subtype code 3, yet both show an empty text. Code 0 is kept for an
  // empty word.
  struct Row {
    const char* root;
    const char* subType;
    quint8 rootCode;
    quint8 subTypeCode;
    const char* rootText;
    const char* subTypeText;
  };
  for (const Row& row : {Row{"", "", 0, 0, "", ""}, Row{"html", "public", 1, 1, "HTML", "PUBLIC"},
                         Row{"Math", "System", 2, 2, "MATH", "SYSTEM"}, Row{"svg", "other", 3, 3, "SVG", ""},
                         Row{"book", "PUBLIC", 4, 1, "", "PUBLIC"}}) {
    TDocumentType type(nullptr, QStringLiteral("DOCTYPE"), QString::fromLatin1(row.root),
                       QString::fromLatin1(row.subType), QStringLiteral("it's"), QString(), true, false);
    EXPECT_EQ(type.RootElementType(), row.rootCode) << row.root;
    EXPECT_EQ(type.SubTypeType(), row.subTypeCode) << row.subType;
    EXPECT_EQ(type.DocMode(), DOC_MODE_ALMOST);  // until SetDocMode
    QStringList names, values;
    type.GetAllPropertiesAsText(names, values);
    // Names and values are parallel lists read by fixed position up to 12, so a wrong count has to
    // end the test before the indexing.
    ASSERT_EQ(names.size(), 13);
    EXPECT_EQ(names[0], "NodeName");
    EXPECT_EQ(values[0], "'DOCTYPE'");
    EXPECT_EQ(names[4], "DocumentType.PublicID");
    // Texts are shown in single quotes with an inner quote doubled, which is why the public
    // identifier above holds an apostrophe.
    EXPECT_EQ(values[4], "'it''s'");
    EXPECT_EQ(names[6], "DocumentType.HasPublicID");
    EXPECT_EQ(values[6], "True");
    EXPECT_EQ(values[7], "False");
    EXPECT_EQ(names[10], "DocumentType.RootElementint");
    EXPECT_EQ(values[10], QString::fromLatin1(row.rootText));
    EXPECT_EQ(values[11], QString::fromLatin1(row.subTypeText));
    EXPECT_EQ(names[12], "DocumentType.DocMode");
    EXPECT_EQ(values[12], "ALMOST");
  }
  TDocumentType type(nullptr, QStringLiteral("DOCTYPE"), QStringLiteral("html"), QString(), QString(), QString(), false,
                     false);
  // The name given to the constructor shows only in the inspector's NodeName row; nodeName and
  // name answer a fixed text instead.
  EXPECT_EQ(type.nodeName(), "#document-type");
  EXPECT_EQ(type.name(), "#document-type");
  EXPECT_EQ(type.nodeType(), DOCUMENT_TYPE_NODE);
  EXPECT_FALSE(type.IsHandledNode());
  const TConditionalSection section(nullptr);
  EXPECT_EQ(section.nodeName(), "#conditional-section");
  EXPECT_EQ(section.nodeType(), CONDITIONAL_SECTION_NODE);
}

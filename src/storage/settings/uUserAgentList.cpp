/*
 * Keeps user-agent rules in a list ordered by domain and exchanges them with XML files. Lookups
 * and placed inserts share one binary search, which is valid while the list is in the order
 * SortList gives. The appending methods do not keep that order, so SortList must run after them
 * before the next lookup. Loading parses the whole file into a temporary vector and merges it once
 * the parse has succeeded; saving sorts first and replaces the target file in one step.
 */
#include "storage/settings/uUserAgentList.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <memory>
#include <vector>

#include "storage/core/uStorageLog.h"

// Binary search by exact, case-sensitive comparison. With a.com, c.com, e.com and a search for
// d.com, mid 1 is smaller, so lo becomes 2; mid 2 is larger, so hi becomes 1 and the loop ends.
// The result 2 is the place where d.com keeps the order. An empty list gives 0.
int TUserAgentList::FindSlot(const QString& aDomain, bool& aFound) const {
  int lo = 0;
  int hi = Count() - 1;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    const int order = QString::compare((*this)[mid]->domain, aDomain, Qt::CaseSensitive);
    if (order == 0) {
      aFound = true;
      return mid;
    }
    if (order < 0)
      lo = mid + 1;
    else
      hi = mid - 1;
  }
  aFound = false;
  return lo;
}

int TUserAgentList::SearchDomain(const QString& aDomain) const {
  bool found = false;
  const int index = FindSlot(aDomain, found);
  return found ? index : -1;
}

int TUserAgentList::AddItem(int aID, int aUAType, const QString& aDomain, const QString& aText) {
  bool found = false;
  const int index = FindSlot(aDomain, found);
  if (found) return -1;
  auto item = std::make_unique<TUserAgentItem>();
  item->id = aID;
  item->uatype = aUAType;
  item->domain = aDomain;
  item->text = aText;
  Insert(index, item.release());
  return index;
}

bool TUserAgentList::AddItems(const QStringList& aDomains, int aUAType, const QString& aText) {
  bool all = true;
  for (const QString& domain : aDomains) {
    auto item = std::make_unique<TUserAgentItem>();
    item->uatype = aUAType;
    item->domain = domain;
    item->text = aText;
    // Ownership passes to the list when Add succeeds; a refused rule is freed here and the loop
    // goes on with the next domain.
    if (Add(item.get()) < 0)
      all = false;
    else
      item.release();
  }
  return all;
}

int TUserAgentList::AddItem(std::unique_ptr<TUserAgentItem> aItem, bool aUniqueItems) {
  if (!aItem) return -1;
  // The duplicate test is a binary search, so with aUniqueItems the list must be in domain order
  // at each call, although the Add below appends at the end.
  if (aUniqueItems && SearchDomain(aItem->domain) >= 0) return -1;
  return Add(aItem.release());
}

bool TUserAgentList::AddItems(const TUserAgentList* aSrcList) {
  if (aSrcList == nullptr) return false;
  for (int I = 0; I < aSrcList->Count(); ++I) {
    const TUserAgentItem& Src = *(*aSrcList)[I];
    auto Copy = std::make_unique<TUserAgentItem>();
    // The id is left at 0 because a row id belongs to the source's stored rule, not to the copy.
    Copy->domain = Src.domain;
    Copy->uatype = Src.uatype;
    Copy->text = Src.text;
    Add(Copy.release());
  }
  return true;
}

bool TUserAgentList::CopyItems(const TUserAgentList* aSrcList) {
  // Copying a list onto itself would free what it copies.
  if (aSrcList == this) return true;
  // The own rules go before the source is checked, so a null source leaves this list empty and
  // returns false.
  ClearAndFree();
  return AddItems(aSrcList);
}

bool TUserAgentList::MoveItems(TUserAgentList* aSrcList) {
  if (aSrcList == nullptr) return false;
  if (aSrcList == this) return true;
  ClearAndFree();
  for (int I = 0; I < aSrcList->Count(); ++I) Add((*aSrcList)[I]);
  // The pointers now belong to this list, so the source must forget them without freeing them.
  aSrcList->Clear();
  return true;
}

bool TUserAgentList::RemoveItem(int aIndex) {
  if (aIndex < 0 || aIndex >= Count()) return false;
  // Both ends of the range are inclusive, so equal bounds remove one rule.
  FreeAndDeleteRange(aIndex, aIndex);
  return true;
}

void TUserAgentList::SortList() {
  // Must compare exactly as FindSlot does, or the binary search would miss rules that are present.
  Sort([](const TUserAgentItem* aLeft, const TUserAgentItem* aRight) {
    return QString::compare(aLeft->domain, aRight->domain, Qt::CaseSensitive);
  });
}

// Scans from the start, since the list is ordered by domain and not by id.
int TUserAgentList::SearchID(int aID) const {
  for (int I = 0; I < Count(); ++I)
    if ((*this)[I]->id == aID) return I;
  return -1;
}

// " ..Example.COM. " becomes "example.com" and passes; "com" fails for want of a dot, and "..."
// shrinks to an empty string. aDomain is overwritten even when the result is false.
bool TUserAgentList::NormalizeDomain(QString& aDomain) {
  QString Domain = aDomain.toLower().trimmed();
  qsizetype From = 0;
  while (From < Domain.size() && Domain[From] == u'.') ++From;
  qsizetype To = Domain.size();
  while (To > From && Domain[To - 1] == u'.') --To;
  // The second trim removes blanks that stood between the outer dots and the name.
  aDomain = Domain.mid(From, To - From).trimmed();
  return aDomain.size() >= 3 && aDomain.contains(u'.');
}

namespace {

const QString kDomainTag = QStringLiteral("domain");
const QString kAddressTag = QStringLiteral("address");
const QString kTypeTag = QStringLiteral("uatype");
const QString kTextTag = QStringLiteral("text");

// An optional sign and decimal digits; anything else reads 0.
int ReadKind(const QString& aText) {
  static const QRegularExpression Number(QStringLiteral("^[+-]?[0-9]+$"));
  const QString Text = aText.trimmed();
  if (!Number.match(Text).hasMatch()) return 0;
  bool Ok = false;
  // The pattern does not limit the length, so a number too large for int still fails here and
  // reads 0.
  const int Kind = Text.toInt(&Ok);
  return Ok ? Kind : 0;
}

// The rule elements of the document, in document order; false for a document
// that does not parse or that brings a DTD (entities with it).
bool ReadRules(QXmlStreamReader& aReader, std::vector<TUserAgentItem>& aRules) {
  // Depth counts open elements: 1 is the document element, whose name is not checked, 2 a rule and
  // 3 one of its fields.
  int Depth = 0;
  bool InRule = false;
  QString Field;  // the rule's child element being read, empty between them
  TUserAgentItem Rule;
  bool HasAddress = false;
  while (!aReader.atEnd()) {
    switch (aReader.readNext()) {
      case QXmlStreamReader::DTD:
        return false;
      case QXmlStreamReader::EntityReference:
        return false;
      case QXmlStreamReader::StartElement:
        ++Depth;
        // The rule's tag matches in any letter case, while the field tags below must match
        // exactly.
        if (Depth == 2 && aReader.name().compare(kDomainTag, Qt::CaseInsensitive) == 0) {
          InRule = true;
          Rule = TUserAgentItem();
          HasAddress = false;
        } else if (Depth == 3 && InRule) {
          // Copied to a string before the text is read, because the reader's name view does not
          // outlive the next token.
          Field = aReader.name().toString();
          const QString Text = aReader.readElementText(QXmlStreamReader::IncludeChildElements);
          --Depth;  // readElementText consumed the end element
          if (aReader.hasError()) return false;
          if (Field == kAddressTag) {
            Rule.domain = Text;
            HasAddress = true;
          } else if (Field == kTypeTag) {
            Rule.uatype = ReadKind(Text);
          } else if (Field == kTextTag) {
            Rule.text = Text;
          }
        }
        break;
      case QXmlStreamReader::EndElement:
        if (Depth == 2 && InRule) {
          InRule = false;
          // A rule is complete only at its end tag, as its fields may come in any order; one
          // without a usable address is dropped and reading goes on.
          if (HasAddress && TUserAgentList::NormalizeDomain(Rule.domain)) aRules.push_back(Rule);
        }
        --Depth;
        break;
      default:
        break;
    }
  }
  // The loop also ends on a parse error, such as a truncated document, so reaching the end is not
  // yet success.
  return !aReader.hasError();
}

}  // namespace

bool TUserAgentList::LoadFromFile(const QString& aFilePath) {
  QFile File(aFilePath);
  if (!File.open(QIODevice::ReadOnly)) {
    qCWarning(lcStorage).noquote() << "the user-agent file cannot be opened:" << aFilePath;
    return false;
  }
  QXmlStreamReader Reader(&File);
  std::vector<TUserAgentItem> Rules;
  // Rules gathered before an error stay in the local vector, so a refused file leaves the list
  // unchanged.
  if (!ReadRules(Reader, Rules)) {
    qCWarning(lcStorage).noquote() << "the user-agent file is refused:" << aFilePath
                                   << (Reader.hasError() ? Reader.errorString() : QStringLiteral("DTD or entity"));
    return false;
  }
  // Each rule goes in its domain's place, so a repeated domain is found whatever
  // the file's order and whatever the list held before.
  for (const TUserAgentItem& Rule : Rules) (void)AddItem(0, Rule.uatype, Rule.domain, Rule.text);
  SortList();
  return true;
}

bool TUserAgentList::SaveAsFile(const QString& aFilePath) {
  // Reorders the live list, so indexes obtained earlier may no longer point at the same rules.
  SortList();
  // QSaveFile writes to a temporary file and replaces the target on commit; on any earlier return
  // the previous file stays as it was.
  QSaveFile File(aFilePath);
  if (!File.open(QIODevice::WriteOnly)) {
    qCWarning(lcStorage).noquote() << "the user-agent file cannot be written:" << aFilePath;
    return false;
  }
  QXmlStreamWriter Writer(&File);
  Writer.setAutoFormatting(true);
  Writer.writeStartDocument(QStringLiteral("1.0"));
  Writer.writeStartElement(QStringLiteral("xbel"));
  for (int I = 0; I < Count(); ++I) {
    const TUserAgentItem& Rule = *(*this)[I];
    Writer.writeStartElement(kDomainTag);
    Writer.writeTextElement(kAddressTag, Rule.domain);
    Writer.writeTextElement(kTypeTag, QString::number(Rule.uatype));
    Writer.writeTextElement(kTextTag, Rule.text);
    Writer.writeEndElement();
  }
  Writer.writeEndElement();
  Writer.writeEndDocument();
  // A write error short-circuits the test, so a partly written document is never committed.
  if (Writer.hasError() || !File.commit()) {
    qCWarning(lcStorage).noquote() << "the user-agent file cannot be written:" << aFilePath;
    return false;
  }
  return true;
}

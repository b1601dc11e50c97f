/*
 * Expands the member table into constant rows and answers two questions from them: which row
 * belongs to a tag, and which tag owns a rule type. The order of the rows is checked against the
 * tag table at compile time, which lets ElementMember index directly.
 */
#include "html/elements/uElementMembers.h"

#include <array>

#include "html/dom/uHtmlTagList.h"
#include "html/dom/uHtmlTagNames.h"
#include "html/elements/uElementMemberTable.h"

namespace {
namespace letters {
// These names exist so that table entries such as B | E | C compile as sums of flags.
constexpr quint8 B = epBlock;
constexpr quint8 N = epInlineBlock;
constexpr quint8 R = epReplaced;
constexpr quint8 E = epEmpty;
constexpr quint8 I = epIgnored;
constexpr quint8 C = epChildless;
constexpr quint8 F = epRTF;
}  // namespace letters

using namespace letters;

constexpr std::array<TElementMember, 100> kMembers{{
#define QUILL_MEMBER_ROW(Number, Word, Base, Predicates, First, Last, Direction) \
  {Number, #Word, #Base, static_cast<quint8>(Predicates), First, Last, Direction != 0},
    QUILL_ELEMENT_MEMBERS(QUILL_MEMBER_ROW)
#undef QUILL_MEMBER_ROW
}};

// The member rows follow the tag rows word for word.
constexpr std::array<const char*, 100> kTagWords{{
#define QUILL_TAG_WORD(Number, Word, Name) #Word,
    QUILL_HTML_TAGS(QUILL_TAG_WORD)
#undef QUILL_TAG_WORD
}};

// Written out because the comparison must run at compile time. DT and DTX differ where the first
// one ends.
constexpr bool SameWord(const char* a, const char* b) {
  while (*a != 0 && *a == *b) {
    ++a;
    ++b;
  }
  return *a == *b;
}

constexpr bool RowsFollowTags() {
  for (size_t i = 0; i < kMembers.size(); ++i) {
    // A missing row would leave a zero Tag at the end, which fails here too.
    if (kMembers[i].Tag != i + 1 || !SameWord(kMembers[i].Word, kTagWords[i])) return false;
  }
  return true;
}
static_assert(RowsFollowTags(), "the member table must list the tags in the order of the tag table");

constexpr TElementMember kUnlistedMember{static_cast<quint8>(kTagUnknown), "Element", "TNodeExt", 0, 0, 0, false};
constexpr TElementMember kAutoMember{static_cast<quint8>(kTagAuto), "AUTO", "TElement", 0, 0, 0, false};
}  // namespace

const TElementMember& ElementMember(qint32 aTagNumber) {
  if (aTagNumber >= 1 && aTagNumber <= 100) return kMembers[aTagNumber - 1];
  if (aTagNumber == kTagAuto) return kAutoMember;
  // Zero, negative and too large numbers all get this row.
  return kUnlistedMember;
}

qint32 TagOfRuleType(qint32 aRuleType) {
  for (const TElementMember& member : kMembers) {
    // Both ends count: type 60 lies within 58 to 67 and gives INPUT, 48. Without the zero test,
    // type 0 would match APPLET, which has no rules.
    if (member.FirstRuleType != 0 && aRuleType >= member.FirstRuleType && aRuleType <= member.LastRuleType)
      return member.Tag;
  }
  return 0;
}

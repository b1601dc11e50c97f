#pragma once
// The member table of the element classes as data (rows in uElementMemberTable.h):
// for each tag number its class's base, the frame predicates a new element of the
// class answers true, the fixed user-agent rule types it registers and whether its
// attribute reading begins with the direction rule. The frame reads the direction
// column; the tests hold every class to its row.
#include <QtGlobal>

// The frame predicates, as bits.
enum TElementPredicate : quint8 {
  epBlock = 0x01,        // IsGenericBlockElement
  epInlineBlock = 0x02,  // IsInlineBlockElement
  epReplaced = 0x04,     // IsReplacedNode
  epEmpty = 0x08,        // EmptyNode
  epIgnored = 0x10,      // IgnoreNode
  epChildless = 0x20,    // HandledChildren answers false
  epRTF = 0x40,          // writes RTF control words of its own
};

struct TElementMember {
  quint8 Tag = 0;
  // The class's name without its T and _Element ("A", "TD"), or "Element" for the
  // element of an unlisted tag.
  const char* Word = "";
  const char* Base = "";
  quint8 Predicates = 0;
  // 0 and 0 when the class registers no fixed rule.
  quint8 FirstRuleType = 0;
  quint8 LastRuleType = 0;
  bool DirectionRule = false;
};

// The row of a tag number: 1 to 100, 102 (unlisted tags) or 103 (the generated box);
// the row of 102 for any other number.
const TElementMember& ElementMember(qint32 aTagNumber);
// The tag number of the class that registers rule type aRuleType; 0 for a type no
// class uses (1 to 15, 83, 85 and beyond 122).
qint32 TagOfRuleType(qint32 aRuleType);

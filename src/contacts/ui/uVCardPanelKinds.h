#pragma once
// The 42 kinds of groups of the contact editor, one per editable property: its
// code (the property's index in the name table, also the group's panel type),
// how many values a card may hold (0 exactly one, 1 at most one, 2 one or more,
// 3 any number), the header controls of its rows (preference slider, language
// list, Home and Work boxes), the group's caption slot (0: none) and whether
// the editor's pages show it.
#include <QtGlobal>
#include <array>

struct TVCardPanelKind {
  qint32 Code;
  const char* Property;
  int Cardinality;
  bool ShowPref;
  bool ShowLang;
  bool ShowType;
  int CaptionSlot;
  bool Editor;
};

extern const std::array<TVCardPanelKind, 42> kVCardPanelKinds;

// The kind of the code; nullptr for a code without a group (AGENT, BEGIN, CLASS,
// END, LABEL, MAILER, NAME, PROFILE, VERSION and anything outside the table).
const TVCardPanelKind* FindVCardPanelKind(qint32 aCode);

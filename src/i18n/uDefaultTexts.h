#pragma once
// The built-in texts of the translation slots, UTF-8, one entry per slot; nullptr
// for a slot that has no text.
// The last slots are this program's own: the chat tab's notice that a typed
// command is not known (2044), the e-mail tab's box for accounts that could not
// be stored (2045) and its date fields' text for no date (2046).
constexpr int kTranslationSlotCount = 2047;

extern const char* const DefaultEnglishTexts[kTranslationSlotCount];
extern const char* const DefaultSpanishTexts[kTranslationSlotCount];
extern const char* const DefaultFrenchTexts[kTranslationSlotCount];

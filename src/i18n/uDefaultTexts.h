#pragma once
// The built-in texts of the translation slots, UTF-8, one entry per slot; nullptr
// for a slot that has no text.
// The last slot is this program's own: the chat tab's notice that a typed
// command is not known.
constexpr int kTranslationSlotCount = 2045;

extern const char* const DefaultEnglishTexts[kTranslationSlotCount];
extern const char* const DefaultSpanishTexts[kTranslationSlotCount];
extern const char* const DefaultFrenchTexts[kTranslationSlotCount];

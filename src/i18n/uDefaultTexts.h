#pragma once
// The built-in texts of the translation slots, UTF-8, one entry per slot; nullptr
// for a slot that has no text.
constexpr int kTranslationSlotCount = 2044;

extern const char* const DefaultEnglishTexts[kTranslationSlotCount];
extern const char* const DefaultSpanishTexts[kTranslationSlotCount];
extern const char* const DefaultFrenchTexts[kTranslationSlotCount];

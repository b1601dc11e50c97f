#pragma once
// The built-in texts of the translation slots, UTF-8, one entry per slot; nullptr
// for a slot that has no text.
// The last slots are this program's own: the chat tab's notice that a typed
// command is not known (2044), the e-mail tab's box for accounts that could not
// be stored (2045), its date fields' text for no date (2046), the web settings'
// line that a changed proxy takes effect at the next start (2047) and the WebView2
// and legacy settings' line that their tabs use the Chromium tabs' proxy (2048), and
// the web settings' lines on QUIC and WebRTC choices that wait for the next start
// (2049, 2051), on the WebRTC choices the policy overrides (2050) and on media
// streaming, which the engine never turns off (2052).
constexpr int kTranslationSlotCount = 2053;

extern const char* const DefaultEnglishTexts[kTranslationSlotCount];
extern const char* const DefaultSpanishTexts[kTranslationSlotCount];
extern const char* const DefaultFrenchTexts[kTranslationSlotCount];

/*
 * Turns Qt key events into Windows virtual-key codes and key-message data, and keeps the key state
 * that GetKeyState() answers from. VirtualKeyFor() tries its lookups in a fixed order, named keys
 * and letters before positions, and falls back to the character alone when no scan code is known.
 * The layout last recognised, the keys held down, the modifiers of their presses and those of the
 * current event live in file-level variables between calls. For each event the modifiers have to
 * be noted before the key, since NoteKey() copies a press's Ctrl and Shift from them.
 */
#include "platform/vcl/Keyboard.h"

#include <QKeyEvent>
#include <array>
#include <bitset>

namespace {

using namespace win;

// X key codes (Linux key numbers plus 8) of the key positions that matter.
constexpr quint32 kFirstDigitKey = 10;  // 1 ... 9, 0 follow
// The 0 key sits after 9, so VirtualKeyFor() has to treat this position apart from the run of 1 to
// 9.
constexpr quint32 kLastDigitKey = 19;

enum TLayout { lyUS, lyGerman };

// One punctuation key of a layout: where it sits, what it types without and
// with Shift, and its virtual-key code.
struct TOemKey {
  // Compared with the native scan code as it arrives, so the 8 that X adds is included.
  quint32 Position;
  TLayout Layout;
  // Plain and Shifted hold Qt::Key values, not characters. Qt has one key value for both cases of
  // a letter, which is why the umlaut rows carry the same value twice.
  int Plain;
  int Shifted;
  int VirtualKey;
};

// Both layouts list the same twelve positions, one row each. OemKey() relies on it: once a
// position is known, the layout in gLastLayout has a row for it. A position added for one layout
// therefore needs a row for the other.
constexpr std::array<TOemKey, 24> kOemKeys = {{
    {49, lyUS, Qt::Key_QuoteLeft, Qt::Key_AsciiTilde, VK_OEM_3},
    {20, lyUS, Qt::Key_Minus, Qt::Key_Underscore, VK_OEM_MINUS},
    {21, lyUS, Qt::Key_Equal, Qt::Key_Plus, VK_OEM_PLUS},
    {34, lyUS, Qt::Key_BracketLeft, Qt::Key_BraceLeft, VK_OEM_4},
    {35, lyUS, Qt::Key_BracketRight, Qt::Key_BraceRight, VK_OEM_6},
    {51, lyUS, Qt::Key_Backslash, Qt::Key_Bar, VK_OEM_5},
    {47, lyUS, Qt::Key_Semicolon, Qt::Key_Colon, VK_OEM_1},
    {48, lyUS, Qt::Key_Apostrophe, Qt::Key_QuoteDbl, VK_OEM_7},
    {59, lyUS, Qt::Key_Comma, Qt::Key_Less, VK_OEM_COMMA},
    {60, lyUS, Qt::Key_Period, Qt::Key_Greater, VK_OEM_PERIOD},
    {61, lyUS, Qt::Key_Slash, Qt::Key_Question, VK_OEM_2},
    {94, lyUS, Qt::Key_Less, Qt::Key_Greater, VK_OEM_102},
    {49, lyGerman, Qt::Key_Dead_Circumflex, Qt::Key_degree, VK_OEM_5},
    {20, lyGerman, Qt::Key_ssharp, Qt::Key_Question, VK_OEM_4},
    {21, lyGerman, Qt::Key_Dead_Acute, Qt::Key_Dead_Grave, VK_OEM_6},
    {34, lyGerman, Qt::Key_Udiaeresis, Qt::Key_Udiaeresis, VK_OEM_1},
    {35, lyGerman, Qt::Key_Plus, Qt::Key_Asterisk, VK_OEM_PLUS},
    {51, lyGerman, Qt::Key_NumberSign, Qt::Key_Apostrophe, VK_OEM_2},
    {47, lyGerman, Qt::Key_Odiaeresis, Qt::Key_Odiaeresis, VK_OEM_3},
    {48, lyGerman, Qt::Key_Adiaeresis, Qt::Key_Adiaeresis, VK_OEM_7},
    {59, lyGerman, Qt::Key_Comma, Qt::Key_Semicolon, VK_OEM_COMMA},
    {60, lyGerman, Qt::Key_Period, Qt::Key_Colon, VK_OEM_PERIOD},
    {61, lyGerman, Qt::Key_Minus, Qt::Key_Underscore, VK_OEM_MINUS},
    {94, lyGerman, Qt::Key_Less, Qt::Key_Greater, VK_OEM_102},
}};

// Letters by their US position, for layouts whose keys type other scripts and
// for AltGr characters (AltGr+Q types @ on a German keyboard, VK_Q all the same).
constexpr std::array<std::pair<quint32, char>, 26> kLetterPositions = {{
    {24, 'Q'}, {25, 'W'}, {26, 'E'}, {27, 'R'}, {28, 'T'}, {29, 'Y'}, {30, 'U'}, {31, 'I'}, {32, 'O'},
    {33, 'P'}, {38, 'A'}, {39, 'S'}, {40, 'D'}, {41, 'F'}, {42, 'G'}, {43, 'H'}, {44, 'J'}, {45, 'K'},
    {46, 'L'}, {52, 'Z'}, {53, 'X'}, {54, 'C'}, {55, 'V'}, {56, 'B'}, {57, 'N'}, {58, 'M'},
}};

// The layout the last unambiguous punctuation key came from: a key whose
// character neither table knows (AltGr+ß types \ on a German keyboard) gets
// that layout's code for its position.
TLayout gLastLayout = lyUS;

// Returns 0 for keypad keys that type no digit or operator, such as Enter or the arrows of a
// keypad without NumLock. VirtualKeyFor() then looks them up in SpecialKey().
int KeypadKey(int aQtKey) {
  if (aQtKey >= Qt::Key_0 && aQtKey <= Qt::Key_9) return VK_NUMPAD0 + (aQtKey - Qt::Key_0);
  switch (aQtKey) {
    case Qt::Key_Asterisk: return VK_MULTIPLY;
    case Qt::Key_Plus: return VK_ADD;
    case Qt::Key_Minus: return VK_SUBTRACT;
    // The decimal key types a point or a comma depending on the layout, but has one virtual-key
    // code.
    case Qt::Key_Period:
    case Qt::Key_Comma: return VK_DECIMAL;
    case Qt::Key_Slash: return VK_DIVIDE;
    default: return 0;
  }
}

// Covers keys that mean the same on every layout, so the scan code is not needed. 0 sends
// VirtualKeyFor() on to its other lookups.
int SpecialKey(int aQtKey) {
  if (aQtKey >= Qt::Key_F1 && aQtKey <= Qt::Key_F24) return VK_F1 + (aQtKey - Qt::Key_F1);
  switch (aQtKey) {
    case Qt::Key_Backspace: return VK_BACK;
    // Qt reports Shift+Tab as Backtab; Windows sees the Tab key with Shift held.
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Clear: return VK_CLEAR;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return VK_MENU;
    case Qt::Key_Pause: return VK_PAUSE;
    case Qt::Key_CapsLock: return VK_CAPITAL;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Print:
    case Qt::Key_SysReq: return VK_SNAPSHOT;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Help: return VK_HELP;
    case Qt::Key_Meta:
    case Qt::Key_Super_L: return VK_LWIN;
    case Qt::Key_Super_R: return VK_RWIN;
    case Qt::Key_Menu: return VK_APPS;
    case Qt::Key_Sleep: return VK_SLEEP;
    case Qt::Key_NumLock: return VK_NUMLOCK;
    case Qt::Key_ScrollLock: return VK_SCROLL;
    case Qt::Key_Back: return VK_BROWSER_BACK;
    case Qt::Key_Forward: return VK_BROWSER_FORWARD;
    case Qt::Key_Refresh: return VK_BROWSER_REFRESH;
    case Qt::Key_Stop: return VK_BROWSER_STOP;
    case Qt::Key_Search: return VK_BROWSER_SEARCH;
    case Qt::Key_Favorites: return VK_BROWSER_FAVORITES;
    case Qt::Key_HomePage: return VK_BROWSER_HOME;
    case Qt::Key_VolumeMute: return VK_VOLUME_MUTE;
    case Qt::Key_VolumeDown: return VK_VOLUME_DOWN;
    case Qt::Key_VolumeUp: return VK_VOLUME_UP;
    case Qt::Key_MediaNext: return VK_MEDIA_NEXT_TRACK;
    case Qt::Key_MediaPrevious: return VK_MEDIA_PREV_TRACK;
    case Qt::Key_MediaStop: return VK_MEDIA_STOP;
    case Qt::Key_MediaPlay:
    case Qt::Key_MediaTogglePlayPause: return VK_MEDIA_PLAY_PAUSE;
    case Qt::Key_LaunchMail: return VK_LAUNCH_MAIL;
    case Qt::Key_LaunchMedia: return VK_LAUNCH_MEDIA_SELECT;
    case Qt::Key_Launch0: return VK_LAUNCH_APP1;
    case Qt::Key_Launch1: return VK_LAUNCH_APP2;
    default: return 0;
  }
}

// The four punctuation keys every Windows layout names by what they type.
int NamedByCharacter(int aQtKey) {
  switch (aQtKey) {
    case Qt::Key_Plus: return VK_OEM_PLUS;
    case Qt::Key_Minus: return VK_OEM_MINUS;
    case Qt::Key_Comma: return VK_OEM_COMMA;
    case Qt::Key_Period: return VK_OEM_PERIOD;
    default: return 0;
  }
}

// Finds the row by position and character together, for example position 20 with ß gives the
// German row and VK_OEM_4. Returns 0 for a position outside the tables, so that VirtualKeyFor()
// can try the letter positions.
int OemKey(int aQtKey, quint32 aScanCode) {
  bool KnownPosition = false;
  for (const TOemKey& K : kOemKeys) {
    if (K.Position != aScanCode) continue;
    KnownPosition = true;
    if (aQtKey == K.Plain || aQtKey == K.Shifted) {
      // A key both tables put here alike says nothing about the layout.
      bool Shared = false;
      for (const TOemKey& Other : kOemKeys)
        Shared |= &Other != &K && Other.Position == aScanCode && (Other.Plain == aQtKey || Other.Shifted == aQtKey);
      // A comma at position 59 fits both tables and leaves gLastLayout alone, while a semicolon
      // there is found in the German one only and switches it.
      if (!Shared) gLastLayout = K.Layout;
      return K.VirtualKey;
    }
  }
  if (!KnownPosition) return 0;
  // The position is known but neither table has this character there, as on a third layout. Plus,
  // minus, comma and period are settled by what they type before the position in the last layout
  // decides.
  if (const int Named = NamedByCharacter(aQtKey)) return Named;
  for (const TOemKey& K : kOemKeys)
    if (K.Position == aScanCode && K.Layout == gLastLayout) return K.VirtualKey;
  return 0;
}

// For events without a scan code. The US table goes first, so a semicolon gives VK_OEM_1 although
// the German table has it on the comma key.
int ByCharacterAlone(int aQtKey) {
  if (aQtKey >= Qt::Key_0 && aQtKey <= Qt::Key_9) return '0' + (aQtKey - Qt::Key_0);
  if (const int Named = NamedByCharacter(aQtKey)) return Named;
  for (const TLayout Layout : {lyUS, lyGerman})
    for (const TOemKey& K : kOemKeys)
      if (K.Layout == Layout && (K.Plain == aQtKey || K.Shifted == aQtKey)) return K.VirtualKey;
  return 0;
}

// The PC keyboard's scan code of an extended key (the one after its E0 prefix).
quint32 ExtendedScanCode(int aVirtualKey) {
  switch (aVirtualKey) {
    case VK_HOME: return 0x47;
    case VK_UP: return 0x48;
    case VK_PRIOR: return 0x49;
    case VK_LEFT: return 0x4B;
    case VK_RIGHT: return 0x4D;
    case VK_END: return 0x4F;
    case VK_DOWN: return 0x50;
    case VK_NEXT: return 0x51;
    case VK_INSERT: return 0x52;
    case VK_DELETE: return 0x53;
    case VK_RETURN: return 0x1C;
    case VK_DIVIDE: return 0x35;
    case VK_SNAPSHOT: return 0x37;
    case VK_NUMLOCK: return 0x45;
    case VK_LWIN: return 0x5B;
    case VK_RWIN: return 0x5C;
    case VK_APPS: return 0x5D;
    default: return 0;
  }
}

// Navigation keys exist twice on a PC keyboard with the same virtual-key codes, and this flag
// tells the two apart. The separate block is extended, the keypad's copies are not; for Enter it
// is the other way round.
bool IsExtended(int aVirtualKey, bool aKeypad) {
  switch (aVirtualKey) {
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_INSERT:
    case VK_DELETE: return !aKeypad;
    case VK_RETURN: return aKeypad;
    case VK_DIVIDE:
    case VK_NUMLOCK:
    case VK_SNAPSHOT:
    case VK_LWIN:
    case VK_RWIN:
    case VK_APPS: return true;
    default: return false;
  }
}

// Keys held down, by virtual-key code, the Ctrl and Shift each held key was
// pressed with, and the modifiers of the event being handled (main thread only).
std::bitset<256> gKeysDown;
// Indexed by virtual-key code. Written at a press and emptied at the release, after TKeyRelease
// has read it.
std::array<Qt::KeyboardModifiers, 256> gPressModifiers{};
Qt::KeyboardModifiers gModifiers;

// Alt is left out, so a release takes Alt from its own event.
constexpr Qt::KeyboardModifiers kChordModifiers = Qt::ControlModifier | Qt::ShiftModifier;

bool IsModifierKey(int aVirtualKey) {
  return aVirtualKey == VK_SHIFT || aVirtualKey == VK_CONTROL || aVirtualKey == VK_MENU;
}

}  // namespace

// The order of the lookups matters. The keypad comes first, because its digits and operators share
// Qt keys with the main block. Letters go by character before position, so the German Z key at
// position 29 gives Z and not the Y of the US table.
int VirtualKeyFor(int aQtKey, Qt::KeyboardModifiers aModifiers, quint32 aScanCode) {
  if (aModifiers & Qt::KeypadModifier) {
    if (const int Key = KeypadKey(aQtKey)) return Key;
  }
  if (const int Key = SpecialKey(aQtKey)) return Key;
  if (aQtKey >= Qt::Key_A && aQtKey <= Qt::Key_Z) return 'A' + (aQtKey - Qt::Key_A);
  // Digits go by position because Shift changes what they type: Shift+7 on a German keyboard
  // arrives as a slash at position 16, and '1' + (16 - 10) gives '7'.
  if (aScanCode >= kFirstDigitKey && aScanCode <= kLastDigitKey)
    return aScanCode == kLastDigitKey ? '0' : '1' + static_cast<int>(aScanCode - kFirstDigitKey);
  if (const int Key = OemKey(aQtKey, aScanCode)) return Key;
  for (const auto& [Position, Letter] : kLetterPositions)
    if (Position == aScanCode) return Letter;
  // With a scan code given, a key that got this far has no code here; guessing from its character
  // is kept for events without one.
  return aScanCode == 0 ? ByCharacterAlone(aQtKey) : 0;
}

int VirtualKeyOf(const QKeyEvent& aEvent) {
  return VirtualKeyFor(aEvent.key(), aEvent.modifiers(), aEvent.nativeScanCode());
}

win::LPARAM KeyDataOf(const QKeyEvent& aEvent, int aVirtualKey, bool aUp) {
  // Linux key numbers below 89 are the PC keyboard's scan codes; the extended
  // keys have codes of their own there.
  const quint32 Native = aEvent.nativeScanCode();
  const bool Extended = IsExtended(aVirtualKey, aEvent.modifiers() & Qt::KeypadModifier);
  // Q has X key code 24, so its scan code is 16. Codes outside the range that are not extended
  // keys give 0.
  const quint32 Scan = Extended                          ? ExtendedScanCode(aVirtualKey)
                       : Native > 8 && Native - 8 < 89 ? Native - 8
                                                         : 0;
  std::uint32_t Data = 1u | (Scan << 16);
  if (Extended) Data |= KF_EXTENDED;
  if (aEvent.modifiers() & Qt::AltModifier) Data |= KF_ALTDOWN;
  // A release marks the key as previously down too; a press does so only when it is an
  // auto-repeat.
  if (aUp)
    Data |= static_cast<std::uint32_t>(KF_REPEAT) | static_cast<std::uint32_t>(KF_UP);
  else if (aEvent.isAutoRepeat())
    Data |= KF_REPEAT;
  // Sign-extended, as a 32-bit LPARAM is on a 64-bit system.
  return static_cast<win::LPARAM>(static_cast<std::int32_t>(Data));
}

// The three modifiers are read from gModifiers and not from gKeysDown, so they follow the event
// being handled, including what TKeyRelease puts back. Codes outside 1 to 255 count as up.
short GetKeyState(int aVirtualKey) {
  bool Down = false;
  switch (aVirtualKey) {
    case VK_SHIFT: Down = gModifiers & Qt::ShiftModifier; break;
    case VK_CONTROL: Down = gModifiers & Qt::ControlModifier; break;
    case VK_MENU: Down = gModifiers & Qt::AltModifier; break;
    default: Down = aVirtualKey > 0 && aVirtualKey < 256 && gKeysDown.test(static_cast<std::size_t>(aVirtualKey));
  }
  return Down ? static_cast<short>(0x8000) : 0;
}

void NoteInputModifiers(Qt::KeyboardModifiers aModifiers) { gModifiers = aModifiers; }

// A press needs NoteInputModifiers() to have run for the same event. An auto-repeat overwrites the
// modifiers stored by the press before it.
void NoteKey(int aVirtualKey, bool aDown) {
  if (aVirtualKey <= 0 || aVirtualKey >= 256) return;
  const auto Index = static_cast<std::size_t>(aVirtualKey);
  gKeysDown.set(Index, aDown);
  gPressModifiers[Index] = aDown ? gModifiers & kChordModifiers : Qt::KeyboardModifiers();
}

// Ctrl down, F down, Ctrl up, F up: the last event carries no Ctrl, but the press of F stored it,
// so GetKeyState(VK_CONTROL) is negative until this object goes.
TKeyRelease::TKeyRelease(int aVirtualKey, Qt::KeyboardModifiers aModifiers) : FModifiers(aModifiers) {
  Qt::KeyboardModifiers Held = aModifiers;
  // A modifier's own release is left out, or letting go of Ctrl could count Ctrl as still held. A
  // key not known to be down has no press to take modifiers from.
  if (aVirtualKey > 0 && aVirtualKey < 256 && !IsModifierKey(aVirtualKey) &&
      gKeysDown.test(static_cast<std::size_t>(aVirtualKey)))
    Held |= gPressModifiers[static_cast<std::size_t>(aVirtualKey)];
  gModifiers = Held;
  // Comes last, because it erases the stored press modifiers read above.
  NoteKey(aVirtualKey, false);
}

// Goes back to the modifiers passed to the constructor, not to whatever was noted before it.
TKeyRelease::~TKeyRelease() { gModifiers = FModifiers; }

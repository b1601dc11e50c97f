#pragma once
// Small types and fixed values of the central service object's settings.
#include <QString>
#include <QtGlobal>
#include <bitset>
#include <type_traits>

// Window corner style of the main window, stored by ordinal.
enum class TDWMRoundedCorners : quint8 { rcDefault, rcNotRounded, rcRound, rcRoundSmall };

// The start-up status of the central service object that blocks the guarded setters.
constexpr int DM_STATUS_STARTING_UP = 1;

// The main window never gets smaller than this at 96 pixels per inch; the stores
// also clamp a stored window size to it.
constexpr int kFormMinWidth96 = 800;
constexpr int kFormMinHeight96 = 600;

constexpr int kGestureActionCount = 34;
// A set of standard gestures: bit n stands for gesture n (1 to 34).
using TStandardGestures = std::bitset<kGestureActionCount + 1>;

// Number of the system metrics that give the primary screen's size.
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;

// How a setter takes its value: numbers and enumerations by value, the rest by
// reference.
template <typename T>
using TSettingIn = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

/*
 * Defines a 32-bit UINT and two window message numbers with it.
 */
#pragma once
#include <cstdint>
using UINT = std::uint32_t;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_APP = 0x8000;

/*
 * Control message numbers as a UINT enum, offset from CM_BASE.
 */
#pragma once
#include <QWidget>
#include "platform/gfx/Pen.h"
enum : UINT {
  CM_BASE = 0xB000,
  CM_ENTER = CM_BASE + 1,
  CM_LEAVE = CM_BASE + 0x1,
};

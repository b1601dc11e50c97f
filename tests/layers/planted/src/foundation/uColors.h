/*
 * Message numbers as constants: two offsets from WM_APP, one literal.
 */
#pragma once
#include <QString>
#include <QImage>
#include <QtWidgets/QWidget>
#include "platform/win/WinTypes.h"
constexpr UINT PING_MSG = WM_APP + 1;
constexpr UINT PONG_MSG = WM_APP + 2;
constexpr UINT PANG_MSG = 0x8002u;

/*
 * Sets one message number, WM_APP + 1, which is 0x8001.
 */
#pragma once
#include "storage/uQueue.h"
constexpr UINT DM_READY_MSG = WM_APP + 1;

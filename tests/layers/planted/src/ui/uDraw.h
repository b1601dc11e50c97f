#pragma once
#include <QPainter>
#include "platform/gfx/Pen.h"

#pragma once
// A process message the render-process handlers send to the browser process, as
// the checks build it before it becomes the runtime's message: its name and its
// arguments in order, each a QString, an int or a bool.
#include <QString>
#include <QVariantList>

struct TRenderMessage {
  QString Name;
  QVariantList Arguments;
};

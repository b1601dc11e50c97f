#pragma once
// A page painted as the program paints it: a document made from the page's text,
// run through every stage on its own engine threads, drawing into the back buffer
// of a headless panel on this (the main) thread. The picture is the panel's buffer
// once the document reported its end.
#include <QImage>
#include <QString>

struct TEngineRenderOptions {
  // The panel's size, reference units; with WholePage at least this tall, as tall
  // as the page.
  int Width = 800;
  int Height = 600;
  bool WholePage = false;
  // Device pixels per reference unit: the screen's pixels per inch over 96.
  float Zoom = 1.0f;
  // Every page font is the box font (registered before), else the DejaVu faces.
  bool BoxFont = false;
  // How long the document may take to finish, milliseconds.
  int TimeoutMs = 20000;
  // Where the page's relative picture addresses point; the working folder when empty.
  QString PageFolder;
};

// The picture, or a null image with the reason in aError (a panel the document
// never painted into gives none). Needs a running application object and
// win::InitMainThread; the lookup tables must have been made.
QImage RenderThroughEngine(const QString& aText, const TEngineRenderOptions& aOptions, QString& aError);

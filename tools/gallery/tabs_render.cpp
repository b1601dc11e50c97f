// Renders the tab strips (a top and a left strip with selected, hovered,
// coloured, highlighted and scrolled tabs; the configuration dialogs' strip,
// classic and themed) offscreen into docs/controls/tab-row.png and
// generic-tabs.png. The tab tests compare their own renders with these files.
// Usage: tabs-render [output folder], default docs/controls.
#include <QDir>
#include <QImage>
#include <cstdio>
#include <memory>

#include "TabScenes.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/QtDialogService.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  TApplication App(argc, argv);
  App.DialogService().SetPixelsPerInch(96);
  SetMenuMetrics(std::make_shared<tabscenes::TSceneMenuMetrics>());
  const QString Folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/controls");
  QDir().mkpath(Folder);

  bool Ok = true;
  const auto Save = [&](const QImage& aImage, const char* aName) {
    const QString Path = Folder + QLatin1Char('/') + QLatin1String(aName);
    if (aImage.isNull() || !aImage.save(Path)) {
      std::fprintf(stderr, "tabs-render: cannot write %s\n", qPrintable(Path));
      Ok = false;
      return;
    }
    std::printf("tabs-render: wrote %s (%dx%d)\n", qPrintable(Path), aImage.width(), aImage.height());
  };
  Save(tabscenes::RenderTabRows(), "tab-row.png");
  Save(tabscenes::RenderGenericTabs(), "generic-tabs.png");
  SetMenuMetrics(nullptr);
  return Ok ? 0 : 1;
}

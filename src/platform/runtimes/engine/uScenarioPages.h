#pragma once
// The pages a scenario serves: what a browser shows when it loads an address (its
// title, its HTTP status and its DOM snapshot for the render host).
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

namespace engine {

struct TScenarioPage {
  QString Url;
  QString Title;
  int HttpStatus = 200;
  QJsonObject Document;  // the snapshot's root node; empty: the page has none
};

constexpr int CMaxScenarioPages = 256;

// Reads the scenario's "pages" list (absent: none); false with the fault.
[[nodiscard]] bool ReadScenarioPages(const QJsonValue& aValue, QList<TScenarioPage>& aPages, QString& aError);

}  // namespace engine

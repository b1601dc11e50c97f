#pragma once
// The data of the per-tag attribute lists (uHtmlAttribListTable.cpp): one run of
// entries per list, list i from kHtmlAttribListStart[i] up to kHtmlAttribListStart[i + 1].
#include <QStringView>
#include <QtGlobal>
#include <array>

struct THtmlAttribrSearchItem {
  qint32 number;     // the attribute number, 1 to 148
  QStringView name;  // lower case
};

constexpr int kHtmlAttribListCount = 101;
constexpr int kHtmlAttribItemCount = 1835;

extern const std::array<THtmlAttribrSearchItem, kHtmlAttribItemCount> kHtmlAttribItems;
extern const std::array<int, kHtmlAttribListCount + 1> kHtmlAttribListStart;

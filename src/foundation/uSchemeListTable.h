#pragma once
// The rows of the URL scheme table as they are compiled in; TSchemeList copies them.

constexpr int kSchemeCount = 145;
constexpr int kSchemeDefaultPortCount = 13;

struct TSchemeDefaultPort {
  int scheme;
  int port;
};

// In id order: the id of a name is its position.
extern const char* const SchemeNames[kSchemeCount];
// In ascending id order.
extern const TSchemeDefaultPort SchemeDefaultPorts[kSchemeDefaultPortCount];

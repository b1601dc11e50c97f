#include "support/TestChild.h"

#include <QFileInfo>
#include <cstdio>
#include <map>
#include <string>

namespace {
std::map<std::string, TTestChildMain>& Children() {
  static std::map<std::string, TTestChildMain> children;
  return children;
}
}  // namespace

TRegisterTestChild::TRegisterTestChild(const char* name, TTestChildMain main) {
  Children()[name] = std::move(main);
}

int RunTestChild(int argc, char** argv) {
  auto it = Children().find(argv[2]);
  if (it == Children().end()) {
    std::fprintf(stderr, "no test child named %s\n", argv[2]);
    return 127;
  }
  QStringList args;
  for (int i = 3; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  return it->second(args);
}

QString TestProgramPath() { return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath(); }

#pragma once
// Tests that need a second process start the test program again in a child mode:
// `<test binary> --quill-child <name> [args…]` runs the registered function and
// exits with its result.
#include <QString>
#include <QStringList>
#include <functional>

using TTestChildMain = std::function<int(const QStringList& args)>;

struct TRegisterTestChild {
  TRegisterTestChild(const char* name, TTestChildMain main);
};

int RunTestChild(int argc, char** argv);

// Path of the running test program, for starting it as a child.
QString TestProgramPath();

// A library of its own for the module file's test, which opens it and asks it where it is.

#include "platform/ModuleFile.h"

extern "C" __attribute__ ((visibility ("default"))) const char* moduleFileOfTheProbe()
{
    static const auto path = platform::moduleFile().string();
    return path.c_str();
}

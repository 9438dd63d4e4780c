// Entry point of the window tests: one application object, offscreen unless a
// platform is named, shared by every test of the executable.
#include "vcl/Forms.h"

#include <gtest/gtest.h>

#include <QByteArray>

// The window tests, test discovery included, read the tests' leak suppressions without
// being told: the toolkit's libraries lose a little memory of their own.
extern "C" const char* __lsan_default_options()
{
    return "suppressions=" SORTDEMO_LEAK_SUPPRESSIONS;
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // test discovery runs the executable without the tests' environment
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    TApplication application(argc, argv);
    application.Initialize();
    return RUN_ALL_TESTS();
}

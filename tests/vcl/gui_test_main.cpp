// Entry point of the window tests: one application object, offscreen unless a
// platform is named, shared by every test of the executable.
#include "vcl/Application.h"
#include "vcl/Fonts.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cstdio>
#include <cstring>

// The window tests, test discovery included, read the tests' leak suppressions without
// being told: the toolkit's libraries lose a little memory of their own.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name LeakSanitizer looks for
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
    // The tests registered in the fallback faces run in them or fail before they start:
    // the variable that selects the faces comes from the registration and can be lost on
    // the way. (A failure in a test environment's set-up would only skip them.)
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--faces=fallback") == 0 && MetricFacesInUse()) {
            std::fprintf(stderr, "FAILED: run with --faces=fallback, but the metric faces are in use "
                                 "(SORTDEMO_FONTS=fallback did not arrive)\n");
            return 1;
        }
    }
    return RUN_ALL_TESTS();
}

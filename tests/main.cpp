#include <QApplication>

#include <gtest/gtest.h>

/// Fontconfig keeps its configuration for the life of the process, by offsets that look like leaks.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}

int main(int argc, char* argv[]) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("no_proxy", "127.0.0.1");
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

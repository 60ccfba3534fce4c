#include <QProcess>

#include <gtest/gtest.h>

namespace tavik {

namespace {

QString probe(const QString& question, const QProcessEnvironment& environment) {
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(TAVIK_RUNTIME_PROBE, {question});
    if (!probe.waitForFinished() || probe.exitCode() != 0)
        return "the probe failed";
    return probe.readAllStandardOutput();
}

QString languageUnder(const QString& locale) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(variable);
    environment.insert("LANG", locale);
    return probe("language", environment);
}

} // namespace

// The saved record and the texts take the bare language, so a region or an encoding must not come with it.
TEST(SystemRuntime, ReportsTheDevicesLanguageWithoutItsRegion) {
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "de"}, {"sv_SE.UTF-8", "sv"}, {"fr_CA.UTF-8", "fr"},
        {"pt_BR.UTF-8", "pt"}, {"en_GB.UTF-8", "en"}, {"C", "en"},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(languageUnder(locale), QString(language)) << locale;
}

// The sound system would cost every start time and memory; it comes with the first sound.
TEST(SystemRuntime, LoadsTheSoundSystemWithTheFirstSound) {
    EXPECT_EQ(probe("sound", QProcessEnvironment::systemEnvironment()), "not loaded, loaded");
}

// So would the network system, which comes with the first check.
TEST(ModuleReachability, LoadsTheNetworkSystemWithTheFirstCheck) {
    EXPECT_EQ(probe("network", QProcessEnvironment::systemEnvironment()), "not loaded, loaded");
}

} // namespace tavik

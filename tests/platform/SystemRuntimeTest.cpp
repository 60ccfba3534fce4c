#include "platform/runtime/Modules.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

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

#ifdef Q_OF_ELF
// The loader would map the missing parts of a module cut short, as by an interrupted copy, and the process
// would end at the first sound.
TEST(Modules, AFileCutShortOrOfAnotherKindIsNotLoaded) {
    QFile module(QFileInfo(TAVIK_RUNTIME_PROBE).dir().filePath("libtavik_sound.so"));
    ASSERT_TRUE(isWholeModule(module.fileName()));
    ASSERT_TRUE(module.open(QIODevice::ReadOnly));
    const QByteArray whole = module.readAll();

    const QTemporaryDir folder;
    const std::pair<QByteArray, const char*> damaged[] = {
        {whole.first(whole.size() / 2), "cut in half"},
        {whole.first(64), "its header alone"},
        {QByteArray(4096, 'x'), "not a module"},
        {QByteArray(), "empty"},
    };
    for (const auto& [content, what] : damaged) {
        QFile file(folder.filePath(what));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        EXPECT_FALSE(isWholeModule(file.fileName())) << what;
    }
    EXPECT_FALSE(isWholeModule(folder.filePath("missing")));
}
#endif

} // namespace tavik

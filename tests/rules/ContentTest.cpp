#include "ImageData.h"
#include "common/model/ContentWalk.h"
#include "common/utilities/InputXmlParser.h"
#include "common/utilities/LevelKey.h"
#include "common/utilities/StringLocaliserUtility.h"
#include "fixtures/Printers.h"
#include "platform/runtime/Files.h"

#include <QDirIterator>
#include <QImage>
#include <QRegularExpression>
#include <QSet>

namespace tavik {

namespace {

void expectWellFormed(const InputXmlParser& pack, int packIndex, int index) {
    const QString answer = pack.getLevelName(index);
    SCOPED_TRACE(answer.toStdString());
    EXPECT_TRUE(answer.contains(QRegularExpression("^[A-Z]+( [A-Z]+)*$")));
    EXPECT_THAT(pack.getDifficulty(index), testing::AllOf(testing::Ge(1), testing::Le(4)));
    EXPECT_TRUE(pack.getWikilink(index).startsWith("https://en.wikipedia.org/wiki/"));

    QString pool = pack.getOptions(index);
    const QString letters = QString(answer).remove(u' ');
    EXPECT_TRUE(pool.contains(QRegularExpression("^[A-Z]{14}$")));
    EXPECT_FALSE(pool.contains(letters.left(4))) << "the answer can be read off the keypad";
    for (const QChar letter : letters) {
        ASSERT_TRUE(pool.contains(letter));
        pool.remove(pool.indexOf(letter), 1);
    }

    EXPECT_FALSE(pack.getClueOne(index).isEmpty());
    EXPECT_TRUE(packIndex > 0 || !pack.getClueTwo(index).isEmpty());
    for (const QString& clue : {pack.getClueOne(index), pack.getClueTwo(index)}) {
        EXPECT_LE(clue.size(), 140);
        EXPECT_FALSE(
            clue.contains(QRegularExpression("\\b" + answer, QRegularExpression::CaseInsensitiveOption)));
    }

    const auto flag = ImageData::find(ImageData::key(packIndex, index));
    ASSERT_TRUE(flag);
    EXPECT_EQ(QImage(flag->smallFile).width(), 250);
    EXPECT_EQ(QImage(flag->largeFile).width(), 1000);
}

TEST(Content, EveryLevelKeepsTheRulesOfForm) {
    const LevelPacksModel packs;
    InputXmlParser pack;
    std::vector<int> sizes;
    std::vector<double> meanDifficulties;
    QSet<QString> answers;
    QSet<QByteArray> flags;
    for (int packIndex = 0; packIndex < packs.totalPacks(); ++packIndex) {
        pack.initializeInputData(packs.getPackAt(packIndex));
        double points = 0;
        for (int index = 0; index < pack.totalLevels(); ++index) {
            expectWellFormed(pack, packIndex, index);
            points += pack.getDifficulty(index);
            answers.insert(levelKey(pack.getLevelName(index)));
            flags.insert(
                readFile(ImageData::find(ImageData::key(packIndex, index)).value().smallFile).value());
        }
        EXPECT_FALSE(ImageData::find(ImageData::key(packIndex, pack.totalLevels())));
        sizes.push_back(pack.totalLevels());
        meanDifficulties.push_back(points / pack.totalLevels());
    }
    EXPECT_THAT(sizes, testing::ElementsAre(25, 24, 21, 22, 22, 19, 14));
    EXPECT_TRUE(std::ranges::is_sorted(meanDifficulties));
    EXPECT_EQ(answers.size(), 147);
    EXPECT_EQ(flags.size(), 147);
}

/// For each key of a translation file, whether its text holds the placeholder.
QMap<QString, bool> keysOf(const QString& locale) {
    const auto file =
        XmlElement::parse(readFile(TAVIK_SOURCE_DIR "/assets/texts/resources_" + locale + ".ts").value());
    QMap<QString, bool> keys;
    for (const XmlElement& message : file.value()["context"].children) {
        if (message.name == "message")
            keys[message.attributes.value("id").toString()] = message["translation"].text.contains("{0}");
    }
    return keys;
}

TEST(Texts, AllSevenLocalesHaveTheSameKeysAndPlaceholders) {
    const StringLocaliserUtility texts;
    const auto english = keysOf("en_US");
    EXPECT_THAT(english.keys(true),
                testing::ElementsAre("levelup.description", "levelup.summary", "offer.description"));

    QSet<QString> questions;
    for (const QString locale : {"en_US", "de_DE", "fr_FR", "pl_PL", "es_ES", "sv_SE", "it_IT"}) {
        EXPECT_EQ(keysOf(locale), english) << locale;
        StringLocaliserUtility::setNewLocale(locale.left(2));
        for (const QString& key : english.keys())
            EXPECT_FALSE(localised(key.toUtf8()).isEmpty()) << locale << ' ' << key;
        questions.insert(localised("homeScreen.exitQuestion"));
    }
    EXPECT_EQ(questions.size(), 7);
}

TEST(Texts, EveryKeyInTheCodeExists) {
    const auto keys = keysOf("en_US");
    const QRegularExpression quotedKey(
        R"re("((?:\w+Screen|levelup|dialog|leaderboard|offer|share)\.[\w-]+)")re");
    int found = 0;
    for (QDirIterator sources(TAVIK_SOURCE_DIR "/src", QDir::Files, QDirIterator::Subdirectories);
         sources.hasNext();) {
        for (const auto& match : quotedKey.globalMatch(QString(readFile(sources.next()).value()))) {
            EXPECT_TRUE(keys.contains(match.captured(1))) << match.captured(1);
            ++found;
        }
    }
    EXPECT_GT(found, 0);
}

TEST(Texts, AnyOtherCodeMeansEnglishAndAMissingKeyNothing) {
    const StringLocaliserUtility texts;
    EXPECT_EQ(localised("homeScreen.play"), "Play");
    for (const char* code : {"DE", "de_DE", "de-AT", "ja", ""}) {
        StringLocaliserUtility::setNewLocale("de");
        StringLocaliserUtility::setNewLocale(code);
        EXPECT_EQ(localised("homeScreen.play"), "Play") << code;
    }
    EXPECT_EQ(localised("no.such.key"), "");
}

} // namespace

} // namespace tavik

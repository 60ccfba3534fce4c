/*
 * Walks the real packs, flags, clues and translation files and fails where one breaks the rules of
 * form. The level test hands each record to expectWellFormed, which draws on the country data and
 * on two search helpers that answer with the faults they found. Another test feeds those helpers
 * known faults, since a helper that found nothing would let any level pass. The text tests compare
 * the translation files with each other, with the keys quoted in the sources and with what
 * localised answers after a change of locale.
 */
#include "ImageData.h"
#include "common/model/LevelPacksModel.h"
#include "common/utilities/InputXmlParser.h"
#include "common/utilities/LevelKey.h"
#include "common/utilities/StringLocaliserUtility.h"
#include "common/utilities/XmlElement.h"
#include "fixtures/Printers.h"
#include "platform/runtime/Files.h"

#include <QDirIterator>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <atomic>

namespace tavik {

namespace {

/// Each answer's flag code, and the capitals and people that its first clue must not name.
const QJsonObject& countries() {
    static const QJsonObject all =
        QJsonDocument::fromJson(readFile(TAVIK_SOURCE_DIR "/assets/levels/countries.json").value()).object();
    return all;
}

QString withoutAccents(const QString& text) {
    // Form D splits é into e and a combining mark, so dropping the marks turns Lomé into Lome. A
    // letter without such a decomposition, like ł, stays as it is.
    QString folded = text.normalized(QString::NormalizationForm_D);
    folded.removeIf([](QChar letter) { return letter.category() == QChar::Mark_NonSpacing; });
    return folded;
}

/// The capitals and names of the people that a clue names, from which a player who knows them needs no flag.
/// A name also finds its plurals, and "Lome" finds "Lomé".
QStringList giveawaysIn(const QString& clue, const QJsonObject& country) {
    QStringList named;
    for (const char* field : {"capitals", "people"}) {
        for (const QJsonValue name : country[field].toArray()) {
            // The word boundary stands only in front, so Ukrainian also finds Ukrainians. Case
            // counts: Malé, folded to Male, is not found in "male birds".
            const QRegularExpression word("\\b" +
                                          QRegularExpression::escape(withoutAccents(name.toString())));
            if (withoutAccents(clue).contains(word))
                named << name.toString();
        }
    }
    return named;
}

/// Runs of four of the answer's letters that a keypad row shows in order, forwards or backwards.
QStringList runsOnTheKeypad(const QString& answer, const QString& pool) {
    // A pool of 14 letters makes two rows of seven, and each row is searched alone. KIRIBATI
    // backwards is ITABIRIK, whose last run IRIK lies in the row OTIRIKD. An answer shorter than
    // four letters has no runs.
    constexpr int ROW = 7, RUN = 4;
    // Spaces go first, so a run may cross two words, like THAF in SOUTH AFRICA.
    const QString forwards = QString(answer).remove(u' ');
    QString backwards = forwards;
    std::ranges::reverse(backwards);
    QStringList runs;
    for (int row = 0; row < pool.size(); row += ROW) {
        for (const QString& letters : {forwards, backwards}) {
            for (int start = 0; start + RUN <= letters.size(); ++start) {
                if (pool.mid(row, ROW).contains(letters.mid(start, RUN)))
                    runs << letters.mid(start, RUN);
            }
        }
    }
    return runs;
}

// A failed ASSERT ends only this helper, so the caller still goes on to the next level.
void expectWellFormed(const LevelRecord& level, int packIndex, int index) {
    const QString& answer = level.answer;
    SCOPED_TRACE(answer.toStdString());
    EXPECT_TRUE(answer.contains(QRegularExpression("^[A-Z]+( [A-Z]+)*$")));
    EXPECT_THAT(level.difficulty, testing::AllOf(testing::Ge(1), testing::Le(4)));
    EXPECT_TRUE(level.wikilink.startsWith("https://en.wikipedia.org/wiki/"));

    QString pool = level.options;
    const QString letters = QString(answer).remove(u' ');
    EXPECT_TRUE(pool.contains(QRegularExpression("^[A-Z]{14}$")));
    // Unlike the search by rows, this also catches the first four letters where they cross from
    // one row into the other.
    EXPECT_FALSE(pool.contains(letters.left(4))) << "the answer can be read off the keypad";
    EXPECT_THAT(runsOnTheKeypad(answer, pool), testing::IsEmpty());
    // Each letter is taken out once found, so KIRIBATI needs three separate I's in its pool.
    for (const QChar letter : letters) {
        ASSERT_TRUE(pool.contains(letter));
        pool.remove(pool.indexOf(letter), 1);
    }

    EXPECT_FALSE(level.clueOne.isEmpty());
    const QJsonObject country = countries()[answer].toObject();
    // Both lists need entries, or the search for giveaways would have too little to look for and
    // pass. An answer missing from the country file fails here too, because its object is empty.
    EXPECT_FALSE(country["capitals"].toArray().isEmpty() || country["people"].toArray().isEmpty());
    EXPECT_THAT(giveawaysIn(level.clueOne, country), testing::IsEmpty()) << "the clue hands over the answer";
    // Levels of the first pack must have a second clue; in later packs it may be empty.
    EXPECT_TRUE(packIndex > 0 || !level.clueTwo.isEmpty());
    for (const QString& clue : {level.clueOne, level.clueTwo}) {
        EXPECT_LE(clue.size(), 140);
        // With no boundary behind the answer, a longer word that starts with it is refused as
        // well, as Omani would be for OMAN.
        EXPECT_FALSE(
            clue.contains(QRegularExpression("\\b" + answer, QRegularExpression::CaseInsensitiveOption)));
    }

    const auto flag = ImageData::find(ImageData::key(packIndex, index));
    ASSERT_TRUE(flag);
    // A picture that cannot be read has width 0, so it fails here as well.
    EXPECT_EQ(QImage(flag->smallFile).width(), 250);
    EXPECT_EQ(QImage(flag->largeFile).width(), 1000);
}

TEST(Content, EveryLevelKeepsTheRulesOfForm) {
    const LevelPacksModel packs{InputXmlParser()};
    std::vector<int> sizes;
    std::vector<double> meanDifficulties;
    QSet<QString> answers;
    QSet<QByteArray> flags;
    for (int packIndex = 0; packIndex < packs.totalPacks(); ++packIndex) {
        const auto pack = packs.getPackAt(packIndex);
        const int totalLevels = static_cast<int>(pack.size());
        double points = 0;
        for (int index = 0; index < totalLevels; ++index) {
            expectWellFormed(pack[index], packIndex, index);
            EXPECT_EQ(pack[index].packName, packs.findPackName(packIndex));
            points += pack[index].difficulty;
            answers.insert(levelKey(pack[index].answer));
            // The set holds the bytes of the small pictures, so one flag used twice is noticed
            // even under two file names.
            flags.insert(
                readFile(ImageData::find(ImageData::key(packIndex, index)).value().smallFile).value());
        }
        // The key just past the last level must find nothing, or the pack and its pictures have
        // drifted apart.
        EXPECT_FALSE(ImageData::find(ImageData::key(packIndex, totalLevels)));
        sizes.push_back(totalLevels);
        meanDifficulties.push_back(points / totalLevels);
    }
    // These sizes add up to the 147 distinct answers and flags wanted below.
    EXPECT_THAT(sizes, testing::ElementsAre(25, 24, 21, 22, 22, 19, 14));
    // Equal means pass; a pack fails only when it is easier on average than the one before it.
    EXPECT_TRUE(std::ranges::is_sorted(meanDifficulties));
    EXPECT_EQ(answers.size(), 147);
    EXPECT_EQ(flags.size(), 147);
}

// A start reads the packs while the window system starts, and the model must not read them again.
TEST(Content, TheModelTakesThePacksReadAheadInTheirOrder) {
    struct CountingReader : InputXmlParser {
        std::vector<LevelRecord> readPack(const QByteArray& pack) const override {
            ++reads;
            return InputXmlParser::readPack(pack);
        }
        // Atomic so that reads on several threads are all counted, and mutable because readPack is
        // const.
        mutable std::atomic<int> reads = 0;
    };
    const auto reader = std::make_shared<CountingReader>();
    PacksReadAhead ahead = LevelPacksModel::readAhead(reader);
    Injector injector;
    injector.mapValue(ahead);
    injector.mapValue<IInputDataParser>(*reader);

    const LevelPacksModel packs(injector);
    // The model has been built by now, so the count covers its constructor as well as the reading
    // ahead.
    EXPECT_EQ(reader->reads, LevelData::PACK_COUNT);
    EXPECT_EQ(packs.levels().size(), LevelPacksModel(InputXmlParser()).levels().size());
    EXPECT_EQ(packs.getPackAt(6).front().packName, "level7");
    EXPECT_EQ(packs.levels().front().answer, "FRANCE");
}

TEST(Content, TheChecksOfTheCluesAndTheKeypadFindTheirFaults) {
    const QJsonObject togo = countries()["TOGO"].toObject();
    EXPECT_THAT(giveawaysIn("The beaches of Lome.", togo), testing::ElementsAre("Lomé"));
    EXPECT_THAT(giveawaysIn("Dancers from Togolese villages.", togo), testing::ElementsAre("Togolese"));
    const QJsonObject maldives = countries()["MALDIVES"].toObject();
    EXPECT_THAT(giveawaysIn("A ferry to Male.", maldives), testing::ElementsAre("Malé"));
    EXPECT_THAT(giveawaysIn("Only the male birds sing.", maldives), testing::IsEmpty());
    // Kyiv is listed first because capitals are searched before people, whatever their order in
    // the clue.
    EXPECT_THAT(giveawaysIn("Ukrainians and Kyiv.", countries()["UKRAINE"].toObject()),
                testing::ElementsAre("Kyiv", "Ukrainian"));

    EXPECT_THAT(runsOnTheKeypad("KIRIBATI", "OTIRIKDILACBAK"), testing::ElementsAre("IRIK"));
    EXPECT_THAT(runsOnTheKeypad("SOUTH AFRICA", "ZZTHAFZZZZZZZZ"), testing::ElementsAre("THAF"));
    EXPECT_THAT(runsOnTheKeypad("KIRIBATI", "ZZZZZIRIKZZZZZ"), testing::IsEmpty()) << "split by the rows";
}

/// For each key of a translation file, whether its text holds the placeholder.
QMap<QString, bool> keysOf(const QString& locale) {
    const auto file =
        XmlElement::parse(readFile(TAVIK_SOURCE_DIR "/assets/texts/resources_" + locale + ".ts").value());
    // The map is sorted by key, so two files compare equal whatever the order of their messages.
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
    // Asking for the keys with the value true gives the texts that hold the placeholder, in key
    // order.
    EXPECT_THAT(english.keys(true),
                testing::ElementsAre("levelup.description", "levelup.summary", "offer.description"));

    QSet<QString> questions;
    for (const QString locale : {"en_US", "de_DE", "fr_FR", "pl_PL", "es_ES", "sv_SE", "it_IT"}) {
        EXPECT_EQ(keysOf(locale), english) << locale;
        StringLocaliserUtility::setNewLocale(locale.left(2));
        for (const QString& key : english.keys())
            EXPECT_FALSE(localised(key.toUtf8()).isEmpty()) << locale << ' ' << key;
        // Seven different questions show that each code really switched the language; one that
        // fell back to English would leave fewer.
        questions.insert(localised("homeScreen.exitQuestion"));
    }
    EXPECT_EQ(questions.size(), 7);
}

TEST(Texts, EveryKeyInTheCodeExists) {
    const auto keys = keysOf("en_US");
    // Finds whole keys written in quotes that start with one of these prefixes; a key put together
    // at run time goes unseen. The captured group leaves the quotes out.
    const QRegularExpression quotedKey(
        R"re("((?:\w+Screen|levelup|dialog|leaderboard|offer|share)\.[\w-]+)")re");
    // Without this count, an empty or wrongly named source folder would pass with nothing checked.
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
        // German is set first, so that English afterwards proves the code was taken as English and
        // not merely ignored.
        StringLocaliserUtility::setNewLocale("de");
        StringLocaliserUtility::setNewLocale(code);
        EXPECT_EQ(localised("homeScreen.play"), "Play") << code;
    }
    EXPECT_EQ(localised("no.such.key"), "");
}

} // namespace

} // namespace tavik

#include "common/utilities/GameDataEncoder.h"

#include "common/utilities/LevelKey.h"
#include "common/utilities/PackedField.h"

#include <ranges>

namespace tavik {

GameDataVO
GameDataEncoder::buildAndGetEncodedGameState(const std::vector<std::vector<LevelStatusVO>>& packs) const {
    PackedField completion, clueOne, clueTwo, options, answer, render;
    LevelIndex index;
    int position = 0;
    for (const LevelStatusVO& level : std::views::join(packs)) {
        index[levelKey(level.packLevelName)] = position;
        completion.setBit(position, level.isCompleted);
        clueOne.setBit(position, level.clueOneStatus);
        clueTwo.setBit(position, level.clueTwoStatus);
        options.setFlags(position, level.optionsState);
        answer.setFlags(position, level.answerState);
        render.setFlags(position, level.renderString);
        ++position;
    }
    return {
        .completionStatus = completion.toBase64(),
        .clueOneStatus = clueOne.toBase64(),
        .clueTwoStatus = clueTwo.toBase64(),
        .optionsState = options.toBase64(),
        .answerState = answer.toBase64(),
        .renderString = render.toBase64(),
        .indexMap = index,
    };
}

QString GameDataEncoder::updateAndGetEncodedCompletionStatus(const QString& packName, const QString& answer,
                                                             const QString& content) const {
    return withBit(record.completionStatus, levelKey(packName, answer), content);
}

QString GameDataEncoder::updateAndGetEncodedClueOneStatus(const QString& packName, const QString& answer,
                                                          const QString& content) const {
    return withBit(record.clueOneStatus, levelKey(packName, answer), content);
}

QString GameDataEncoder::updateAndGetEncodedClueTwoStatus(const QString& packName, const QString& answer,
                                                          const QString& content) const {
    return withBit(record.clueTwoStatus, levelKey(packName, answer), content);
}

QString GameDataEncoder::updateAndGetEncodedOptionsState(const QString& packName, const QString& answer,
                                                         const QString& content) const {
    return withFlags(record.optionsState, levelKey(packName, answer), content);
}

QString GameDataEncoder::updateAndGetEncodedRenderString(const QString& packName, const QString& answer,
                                                         const QString& content) const {
    return withFlags(record.renderString, levelKey(packName, answer), content);
}

QString GameDataEncoder::withBit(const QString& field, const QString& key, const QString& content) const {
    PackedField bits(field);
    bits.setBit(record.positionOf(key), content == "true");
    return bits.toBase64();
}

QString GameDataEncoder::withFlags(const QString& field, const QString& key, const QString& content) const {
    PackedField words(field);
    words.setFlags(record.positionOf(key), content);
    return words.toBase64();
}

} // namespace tavik

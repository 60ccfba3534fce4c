#pragma once

#include "common/model/LevelPacksModel.h"
#include "platform/bus/Context.h"

#include <QObject>

namespace tavik {

class Navigator;
class Runtime;
struct OutsideServices;

/// The one place that knows everybody: it wires models, services, mediators and commands to the bus.
class TavikContext : public QObject, public Context {
public:
    /// Without a context view the whole game can still be played over the bus.
    TavikContext(Runtime& runtime, OutsideServices& outside, Navigator* contextView = nullptr);

    /// The model takes these packs instead of reading them.
    void takePacks(PacksReadAhead packs) { packsAhead = std::move(packs); }

    /// The saved record is in memory when this returns.
    void startup() override;

private:
    void mapModels();
    void mapMediators();
    void mapStorageCommands();
    void mapGameCommands();
    void mapServiceCommands();
    void mapServices();

    PacksReadAhead packsAhead;
};

} // namespace tavik

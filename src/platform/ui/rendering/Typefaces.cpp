#include "platform/ui/rendering/Typefaces.h"

#include <QFile>
#include <QFontDatabase>
#include <QRawFont>
#include <QResource>
#include <QThreadPool>

#include <memory>
#include <set>

// Only where Qt itself takes the system's fonts from fontconfig.
#if defined(TAVIK_FONTCONFIG) && QT_CONFIG(fontconfig)
#define READS_FONTCONFIG_AHEAD
#include <fontconfig/fontconfig.h>
#endif

namespace tavik {

namespace {

/// Registering a font starts the font system, which would read the configuration itself.
std::shared_future<void> systemFonts;

} // namespace

Typefaces::~Typefaces() {
    if (ahead.valid())
        ahead.wait();
    loaded.clear();
    QFontDatabase::removeAllApplicationFonts();
}

Typefaces::Typefaces(std::span<const Face> faces) {
    std::set<QString> unloaded;
    for (const auto& [family, weight, file] : faces) {
        files[family][weight] = file;
        unloaded.insert(file);
    }
    auto task = std::make_shared<std::packaged_task<NamesOfFiles()>>([unloaded = std::move(unloaded)] {
        if (systemFonts.valid())
            systemFonts.wait();
        NamesOfFiles names;
        for (const QString& file : unloaded)
            names.emplace(file, registered(file));
        return names;
    });
    ahead = task->get_future();
    QThreadPool::globalInstance()->start([task] { (*task)(); });
}

std::shared_future<void> Typefaces::readSystemFontsAhead() {
#ifdef READS_FONTCONFIG_AHEAD
    systemFonts = std::async(std::launch::async, [] { FcInit(); }).share();
#endif
    return systemFonts;
}

QFont Typefaces::font(std::string_view family, FontWeight weight) {
    Typefaces& self = getInstance();
    const std::scoped_lock lock(self.guard);
    self.takeLoadedAhead();
    const auto& weights = self.files.at(family);
    const auto exact = weights.find(weight);
    return self.load((exact != weights.end() ? exact : weights.begin())->second);
}

/// The font database guards itself with a lock, so this may run on any thread. An uncompressed resource
/// is read in place rather than copied.
Typefaces::Names Typefaces::registered(const QString& file) {
    const QResource resource(file);
    QByteArray data;
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        data = QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
    } else if (QFile source(file); source.open(QIODevice::ReadOnly)) {
        data = source.readAll();
    }
    QFontDatabase::addApplicationFontFromData(data);
    const QRawFont face(data, 1);
    return {face.familyName(), face.styleName()};
}

/// The names of a registered face, and the rendering that every text of the game asks of it.
QFont Typefaces::fontNamed(const Names& names) {
    QFont font;
    font.setFamily(names.family);
    font.setStyleName(names.style);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoSubpixelAntialias | QFont::NoFontMerging));
    return font;
}

void Typefaces::takeLoadedAhead() {
    if (!ahead.valid())
        return;
    for (const auto& [file, names] : ahead.get())
        loaded.try_emplace(file, fontNamed(names));
}

const QFont& Typefaces::load(const QString& file) {
    auto entry = loaded.find(file);
    if (entry == loaded.end())
        entry = loaded.emplace(file, fontNamed(registered(file))).first;
    return entry->second;
}

} // namespace tavik

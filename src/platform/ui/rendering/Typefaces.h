#pragma once

#include "platform/runtime/OnePerRun.h"

#include <QFont>

#include <future>
#include <map>
#include <mutex>
#include <span>
#include <string_view>

namespace tavik {

enum class FontWeight { Normal, Bold };

/// Resolves the family names that styles use to font files embedded in the executable.
class Typefaces : public OnePerRun<Typefaces> {
public:
    struct Face {
        std::string_view family;
        FontWeight weight;
        const char* file;
    };

    /// Registers the files on a pooled thread. Starting the font system takes longer than anything else
    /// before the first text, which then need not wait for all of it.
    explicit Typefaces(std::span<const Face> faces);
    ~Typefaces();

    /// Has the system's font configuration read on a thread of its own, for the font system to start from.
    /// Reading it takes about as long as connecting to the window system, so call this before the
    /// application object. Where Qt's fonts do not come from that configuration, this does nothing and
    /// answers with no future.
    static std::shared_future<void> readSystemFontsAhead();

    /// An unhinted font, fit for scaling. A family without the given weight answers with the one it has.
    /// Any thread may ask.
    static QFont font(std::string_view family, FontWeight weight = FontWeight::Normal);

private:
    struct Names {
        QString family;
        QString style;
    };
    using NamesOfFiles = std::map<QString, Names>;

    static Names registered(const QString& file);
    static QFont fontNamed(const Names& names);
    void takeLoadedAhead();
    const QFont& load(const QString& file);

    std::map<std::string_view, std::map<FontWeight, QString>> files;
    std::map<QString, QFont> loaded;
    std::future<NamesOfFiles> ahead;
    std::mutex guard;
};

} // namespace tavik
